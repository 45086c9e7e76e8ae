/*
 * Loads a tab's page and runs the script's hooks on it as it arrives, gets data and ends.
 * LoadTemplate leads through a callback to LoadComplete, then set_page, which runs InitUI and
 * replays data that came early.
 */
#include "ui/containers/base_view.h"

#include "engine/device/console.h"
#include "ui/core/game_ui_agent.h"
#include "ui/core/game_ui_util.h"

namespace tz {

using engine::GameObject;
using engine::Handle;

std::shared_ptr<BaseView> BaseView::Create(const script::Value& type) {
  auto view = std::make_shared<BaseView>();
  if (!type.is_nil() && !script::ClassOfTable(type)) view->extension_ = {type, view};
  return view;
}

Handle<engine::RectTransform> BaseView::self_transform() const {
  return page_ ? engine::RectTransform::Of(&page_->transform()) : nullptr;
}

void BaseView::set_page(Handle<GameObject> page) {
  page_ = std::move(page);
  InitUI();
  if (!data_.is_nil()) SetData(data_);
}

void BaseView::LoadTemplate(const std::string& asset_name) {
  loading_ = true;
  arrives_hidden_ = false;
  GameUIAgent::LoadUITemplate(asset_name, [weak = weak_from_this()](const ItemVo& item) {
    const std::shared_ptr<BaseView> self = weak.lock();
    // The weak pointer lets the view die during a load, and OnDestroy clears loading_, so a late
    // template is dropped.
    if (self && self->loading_) self->LoadComplete(item);
  });
}

void BaseView::LoadComplete(const ItemVo& item) {
  loading_ = false;
  const Handle<GameObject> page = item.get_instance().As<GameObject>();
  if (!page) return;
  if (parent) GameUIUtil::AddChild(*page, parent->game_object());
  // Parenting and hiding come before set_page, so the hooks see the page in its final place and
  // state.
  if (arrives_hidden_) page->SetActive(false);
  set_page(page);
}

void BaseView::SetData(script::Value data) {
  data_ = data;
  if (page_) OnGUI(data);
}

void BaseView::SetActive(bool active) {
  arrives_hidden_ = !active;
  if (page_) page_->SetActive(active);
}

void BaseView::OnDestroy() {
  engine::Guarded([this] { std::exchange(extension_, {}).Call("OnDestroy"); });
  loading_ = false;
  parent = nullptr;
  data_ = nullptr;
  page_ = nullptr;
}

}  // namespace tz
