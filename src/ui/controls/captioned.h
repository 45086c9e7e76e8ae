#pragma once

#include <string>

#include "base/error.h"
#include "engine/ui/text/text.h"

namespace tz {

// Gives a control a caption: a text somewhere in its template.
template <class Base>
class Captioned : public Base {
 public:
  const engine::Handle<engine::Text>& label() const { return label_; }
  void set_label(engine::Handle<engine::Text> label) { label_ = std::move(label); }

  // These throw without a label.
  const std::string& text() const { return RequiredLabel().text(); }
  void set_text(std::string text) { RequiredLabel().set_text(std::move(text)); }

 protected:
  template <class Builder>
  static void DescribeCaption(Builder& type) {
    type.template Field<&Captioned::label_>("label");
  }

 private:
  engine::Text& RequiredLabel() const {
    if (!label_) base::Throw("\"{}\" has no label", this->name());
    return *label_;
  }

  engine::Handle<engine::Text> label_;
};

}  // namespace tz
