#pragma once

#include <memory>
#include <string>

#include "engine/ui/rect_transform.h"
#include "script/extension.h"
#include "ui/core/item_vo.h"

namespace tz {

// One page of a tab navigation: loads its object, and fills it through the hooks of a script's
// type.
class BaseView : public std::enable_shared_from_this<BaseView> {
 public:
  // `type` is a script's table of hooks, or nil.
  static std::shared_ptr<BaseView> Create(const script::Value& type);

  const script::Value& script_self() const { return extension_.self(); }
  const script::Value& data() const { return data_; }
  bool is_loading() const { return loading_; }
  engine::Handle<engine::RectTransform> self_transform() const;

  // Setting it runs InitUI, and then OnGUI when there is data.
  const engine::Handle<engine::GameObject>& page() const { return page_; }
  void set_page(engine::Handle<engine::GameObject> page);

  void LoadTemplate(const std::string& asset_name);
  void LoadComplete(const ItemVo& item);

  // Runs OnGUI while there is a page.
  void SetData(script::Value data);

  // A page that is hidden while it loads arrives hidden.
  void SetActive(bool active);

  void InitUI() { extension_.Call("InitUI"); }
  void OnGUI(const script::Value& data) { extension_.Call("OnGUI", data); }
  void OnDestroy();

  std::string lua_view_name;                 // its key for the host's open check
  engine::Handle<engine::Transform> parent;  // of a page that is loaded

 private:
  script::Extension extension_;
  script::Value data_;
  engine::Handle<engine::GameObject> page_;
  bool loading_ = false;
  bool arrives_hidden_ = false;
};

}  // namespace tz
