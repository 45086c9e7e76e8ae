/*
 * Lets a slider and a scrollbar report value changes to one replaceable handler, through a
 * template laid over either engine control.
 */
#pragma once

#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/controls/slider.h"
#include "ui/core/handlers.h"

namespace tz {

// Passes every change of a control's value, whatever its cause, to one handler.
template <class Base>
class ValueReporter : public Base {
 public:
  void AddChange(FloatDelegate handler) { on_change_ = std::move(handler); }
  void RemoveChange() { on_change_ = nullptr; }

 protected:
  void Awake() override {
    Base::Awake();
    // Added once; it reads on_change_ at each call, so a handler set later needs no new listener.
    this->on_value_changed().Add([this](float value) { on_change_(value); });
  }

  void OnDestroy() override {
    Base::OnDestroy();
    RemoveChange();
  }

 private:
  FloatDelegate on_change_;
};

class CSlider : public ValueReporter<engine::Slider> {
  ENGINE_OBJECT(CSlider, engine::Slider)
};

class CScrollBar : public ValueReporter<engine::Scrollbar> {
  ENGINE_OBJECT(CScrollBar, engine::Scrollbar)
};

}  // namespace tz
