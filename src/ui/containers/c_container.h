#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/mask.h"
#include "ui/core/handlers.h"
#include "ui/core/sized.h"

namespace tz {

// A scroll view whose content hangs from its top left corner, and grows to cover its children and
// the visible area. Scrolling down makes the content's y positive, scrolling right its x negative.
class CContainer : public Sized<engine::ScrollView> {
  ENGINE_OBJECT(CContainer, engine::ScrollView)

 public:
  int child_count() const { return RequiredContent().child_count(); }
  bool Contains(const engine::Handle<engine::Transform>& transform) const;

  // Does nothing for an object without a rectangle.
  void AddChild(engine::GameObject& child, engine::Vector2 position);
  void AddChild(engine::RectTransform& child, engine::Vector2 position);
  void RemoveChild(const engine::Handle<engine::Transform>& child);  // destroys it

  // The content is measured again in the next frame, or at once.
  void ContentChanged(bool update_now = false);
  void AddContentChange(VoidDelegate handler) { on_content_change_ = std::move(handler); }
  void RemoveContentChange() { on_content_change_ = nullptr; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnRectChanged() override;

  virtual void OnInit();
  virtual void OnValueChanged(engine::Vector2 /*normalized_position*/) {}
  virtual void OnContentChange();
  virtual void OnDimensionsChange() {}
  virtual engine::Vector2 GetBounds();  // the size that the content should have

  // These two throw when the template has left the field out.
  engine::RectTransform& RequiredContent() const;
  engine::RectTransform& MaskRect() const;
  engine::Vector2 mask_size() const { return MaskRect().rect().size(); }
  static void Resize(engine::RectTransform& rect, engine::Vector2 size);

  bool content_changed_ = true;
  engine::Vector2 bounds_;

 private:
  friend class CComboBox;

  engine::Handle<engine::Mask> mask_;
  engine::Vector2 known_size_;
  VoidDelegate on_content_change_;
};

}  // namespace tz
