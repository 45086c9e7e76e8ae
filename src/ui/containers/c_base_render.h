#pragma once

#include <string>

#include "engine/ui/events/handlers.h"
#include "ui/controls/c_sprite.h"
#include "ui/text/c_label.h"

namespace tz {

// The root of an item of a list, a tree or a carousel: its index, its selected look and its clicks.
class CBaseRender : public CSprite,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler,
                    public engine::PointerClickHandler {
  ENGINE_OBJECT(CBaseRender, CSprite)

 public:
  // Of the data it shows.
  int index() const { return index_; }
  void set_index(int index) { index_ = index; }

  // The first assignment always takes effect, later ones only when they change it.
  bool select() const { return select_; }
  void set_select(bool select);

  std::string default_text() const { return default_label_ ? default_label_->text() : ""; }
  void set_default_text(std::string text);

  void AddSelect(BoolDelegate handler) { handlers_.select = std::move(handler); }
  void RemoveSelect() { handlers_.select = nullptr; }
  void AddClick(PointerDelegate handler) { handlers_.click = std::move(handler); }
  void RemoveClick() { handlers_.click = nullptr; }

  // Runs at the press, and may veto the click that follows.
  void AddLogicClick(PointerDelegate handler) { handlers_.logic_click = std::move(handler); }
  void RemoveLogicClick() { handlers_.logic_click = nullptr; }
  void SetCurrentLogicClickIsValid(bool valid) { click_is_valid_ = valid; }

  void OnPointerDown(const engine::PointerEvent& event) override;
  void OnPointerUp(const engine::PointerEvent&) override {}
  void OnPointerClick(const engine::PointerEvent& event) override;

  // From the top left corner of the item to its pivot. The horizontal pivot counts on both axes,
  // and templates are laid out for that.
  engine::Vector2 PivotOffset() const;

  // Becomes item `index` of the owner whose template is `pattern`, and is named after both.
  void Place(const CBaseRender& pattern, int index, engine::Vector2 position);

 protected:
  void OnDestroy() override;

 private:
  struct Handlers {
    BoolDelegate select;
    PointerDelegate click, logic_click;
  };

  bool select_hide_ = false;
  engine::Handle<CSprite> source_bg_;
  engine::Handle<CSprite> select_bg_;
  engine::Handle<CLabel> default_label_;
  OptionalText sound_ = "";

  int index_ = 0;
  bool select_ = false;
  bool force_select_ = true;
  bool click_is_valid_ = true;
  Handlers handlers_;
};

}  // namespace tz
