#pragma once

#include <memory>

#include "script/extension.h"
#include "ui/containers/c_base_render.h"

namespace tz {

// Holds an item's data and fills the item's root with it, through the hooks of a script's type.
class BaseRender : public std::enable_shared_from_this<BaseRender> {
 public:
  virtual ~BaseRender() = default;

  // A renderer of `type`: nil or a class for a plain one, or a script's table of hooks. Null for
  // anything else, and for a class that is no T.
  template <class T = BaseRender>
  static std::shared_ptr<T> Create(const script::Value& type) {
    std::shared_ptr<BaseRender> plain = std::make_shared<T>();
    return std::dynamic_pointer_cast<T>(Specialize(std::move(plain), type));
  }

  const script::Value& type() const { return type_; }
  const script::Value& script_self() const { return extension_.self(); }
  const script::Value& data() const { return data_; }

  const engine::Handle<CBaseRender>& render() const { return render_; }
  void set_render(engine::Handle<CBaseRender> render);  // runs InitUI
  engine::Handle<engine::RectTransform> self_transform() const;

  // Runs OnGUI while there is a root.
  void SetData(script::Value data);

  void InitUI() { extension_.Call("InitUI"); }
  void OnGUI(const script::Value& data) { extension_.Call("OnGUI", data); }
  virtual void OnDestroy();

  // These do nothing once the root has been destroyed.
  void SetActive(bool active) const;
  void SetSelect(bool select) const;

  bool is_dirty = false;  // the owner must give it its data again

 private:
  static std::shared_ptr<BaseRender> Specialize(std::shared_ptr<BaseRender> plain,
                                                const script::Value& type);

  script::Value type_;
  script::Extension extension_;
  script::Value data_;
  engine::Handle<CBaseRender> render_;
};

// Every renderer that a widget has made. They end with it, whether or not it ever woke.
class RenderOwner {
 public:
  RenderOwner() = default;
  RenderOwner(const RenderOwner&) = delete;
  RenderOwner& operator=(const RenderOwner&) = delete;
  ~RenderOwner() { DestroyAll(); }

  // Gives the renderer a copy of `pattern` as its root, at the origin of `parent` and anchored at
  // `anchor`. Its InitUI runs last.
  void Adopt(const std::shared_ptr<BaseRender>& renderer, const CBaseRender& pattern,
             engine::RectTransform& parent, engine::Vector2 anchor, PointerDelegate on_click);
  void DestroyAll();

 private:
  std::vector<std::shared_ptr<BaseRender>> renderers_;
};

// Takes the last renderer whose root is still there off a pool. Null when there is none.
template <class T>
std::shared_ptr<T> TakeAvailable(std::vector<std::shared_ptr<T>>& pool) {
  while (!pool.empty()) {
    std::shared_ptr<T> renderer = std::move(pool.back());
    pool.pop_back();
    if (renderer->render()) return renderer;
  }
  return nullptr;
}

// The item that answered the press, if one did.
engine::Handle<CBaseRender> PressedItem(const engine::PointerEvent& event);

}  // namespace tz
