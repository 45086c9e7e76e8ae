#include "ui/containers/c_combo_box.h"
#include "ui/containers/c_hoop.h"
#include "ui/containers/c_loop_list.h"
#include "ui/containers/c_tab_navigation.h"
#include "ui/containers/c_tree.h"
#include "ui/containers/layout_element_container.h"
#include "ui/core/widget_bindings.h"

namespace tz {
namespace {

using engine::Vector2;
using script::ClassBinder;
using script::Defaults;
using script::Pick;
using script::Value;

template <class T>
ClassBinder<T> WithItems(ClassBinder<T> widget) {
  return widget
      .Property(
          "DataProvider", [](T& self) { return self.data().items(); },
          [](T& self, const Value& data) { self.set_data(DataList(data)); })
      .Property("ItemWidth", [](T& self) { return self.item_size().x; })
      .Property("ItemHeight", [](T& self) { return self.item_size().y; });
}

// What lists and trees have alike.
template <class T>
ClassBinder<T> WithRows(ClassBinder<T> widget) {
  return WithItems(widget)
      .Property("itemRender", &T::item_render, &T::set_item_render)
      .Property("DataCount", &T::data_count)
      .Property("ItemOffset", &T::item_offset)
      .Property("ItemWidthOffset", [](T& self) { return self.item_offset().x; })
      .Property("ItemHeightOffset", [](T& self) { return -self.item_offset().y; })
      .Property("SelectIndex", &T::select_index, &T::set_select_index)
      .Property("SelectList", &T::select_list, &T::set_select_list)
      .Method("GetItemData", [](T& self, int index) { return self.data().At(index); })
      .Method("DataChanged", &T::DataChanged, Defaults(false))
      .Method("IsSelected", &T::IsSelected)
      .Method("AppendSelect", &T::AppendSelect)
      .Method("DeSelect", &T::DeSelect)
      .Method("AddSelect", &T::AddSelect)
      .Method("RemoveSelect", &T::RemoveSelect)
      .Method("AddDeSelect", &T::AddDeSelect)
      .Method("RemoveDeSelect", &T::RemoveDeSelect)
      .Method("GotoIndex", &T::GotoIndex, Defaults(false, nullptr));
}

// What renderers and views have alike.
template <class T>
ClassBinder<T> WithHooks(ClassBinder<T> object) {
  return object.Property("Script", &T::script_self)
      .Property("data", &T::data)
      .Property("SelfTransform", &T::self_transform)
      .Method("SetData", &T::SetData)
      .Method("InitUI", &T::InitUI)
      .Method("OnGUI", &T::OnGUI)
      .Method("OnDestroy", &T::OnDestroy);
}

template <class T>
std::shared_ptr<T> NewRenderer(const Value& type) {
  std::shared_ptr<T> renderer = BaseRender::Create<T>(type);
  if (!renderer) base::Throw("expected a table of hooks, got {}", type.TypeName());
  return renderer;
}

// A view, or the type of one.
void AddView(CTabNavigation& tabs, const Value& view, const OptionalText& asset_name) {
  tabs.AddView(view.is_table() ? BaseView::Create(view) : view.As<CTabNavigation::View>(),
               asset_name);
}

}  // namespace

SCRIPT_BINDINGS(WidgetContainers) {
  WithSize(bind.Class<CContainer>())
      .Property("SelfTransform", &CContainer::rect_transform)
      .Property("NumberChildren", &CContainer::child_count)
      .Method("Contains", &CContainer::Contains)
      .Method("AddChild", Pick<engine::GameObject&, Vector2>(&CContainer::AddChild))
      .Method("AddChild", Pick<engine::RectTransform&, Vector2>(&CContainer::AddChild))
      .Method("RemoveChild", &CContainer::RemoveChild)
      .Method("ContentChanged", &CContainer::ContentChanged, Defaults(false))
      .Method("AddContentChange", &CContainer::AddContentChange)
      .Method("RemoveContentChange", &CContainer::RemoveContentChange);

  bind.Class<CCanvas>()
      .Property("IsTop", &CCanvas::IsTop)
      .Property("IsBottom", &CCanvas::IsBottom)
      .Property("IsLeft", &CCanvas::IsLeft)
      .Property("IsRight", &CCanvas::IsRight)
      .Method("ScrollToLeft", &CCanvas::ScrollToLeft, Defaults(false, nullptr))
      .Method("ScrollToRight", &CCanvas::ScrollToRight, Defaults(false, nullptr))
      .Method("ScrollToTop", &CCanvas::ScrollToTop, Defaults(false, nullptr))
      .Method("ScrollToBottom", &CCanvas::ScrollToBottom, Defaults(false, nullptr))
      .Method("ScrollTo", &CCanvas::ScrollTo, Defaults(false, nullptr))
      .Method("Scroll", &CCanvas::Scroll, Defaults(false, nullptr))
      .Method("StopScroll", &CCanvas::StopMovement)
      .Method("Clear", &CCanvas::Clear)
      .Method("ClearTopChild", &CCanvas::ClearTopChild, Defaults(true))
      .Method("GetChildCount", &CCanvas::child_count)
      .Method("AddPositionChange", &CCanvas::AddPositionChange)
      .Method("RemovePositionChange", &CCanvas::RemovePositionChange)
      .Method("AddPositionBound", &CCanvas::AddPositionBound)
      .Method("RemovePositionBound", &CCanvas::RemovePositionBound)
      .Method("AddDragChange", &CCanvas::AddDragChange)
      .Method("RemoveDragChange", &CCanvas::RemoveDragChange);

  WithSize(bind.Class<LayoutElementContainer>())
      .Property("SelfTransform", &LayoutElementContainer::rect_transform);
}

SCRIPT_BINDINGS(WidgetRenderers) {
  bind.Class<CBaseRender>()
      .Property("Index", &CBaseRender::index, &CBaseRender::set_index)
      .Property("Select", &CBaseRender::select, &CBaseRender::set_select)
      .Property("DefultLabel", &CBaseRender::default_text, &CBaseRender::set_default_text)
      .Method("SetDefultLabel", [](CBaseRender&, const Value&) {})
      .Method("AddSelect", &CBaseRender::AddSelect)
      .Method("RemoveSelect", &CBaseRender::RemoveSelect)
      .Method("AddClick", &CBaseRender::AddClick)
      .Method("RemoveClick", &CBaseRender::RemoveClick)
      .Method("AddLogicClick", &CBaseRender::AddLogicClick)
      .Method(
          "RemoveLogicClick", [](CBaseRender& item, PointerDelegate) { item.RemoveLogicClick(); },
          Defaults(nullptr))
      .Method("SetCurrentLogicClickIsValid", &CBaseRender::SetCurrentLogicClickIsValid)
      .Method("OnPointerDown", &CBaseRender::OnPointerDown)
      .Method("OnPointerUp", &CBaseRender::OnPointerUp)
      .Method("OnPointerClick", &CBaseRender::OnPointerClick);

  WithHooks(bind.Class<BaseRender>("BaseRender"))
      .Factory(&NewRenderer<BaseRender>, Defaults(nullptr))
      .Property("Render", &BaseRender::render, &BaseRender::set_render)
      .Field("IsDirty", &BaseRender::is_dirty);

  bind.Class<TreeRender, BaseRender>("TreeRender")
      .Factory(&NewRenderer<TreeRender>, Defaults(nullptr))
      .Field("Level", &TreeRender::level)
      .Field("TreeBgPath", &TreeRender::tree_bg_path)
      .Field("ChildTree", &TreeRender::child_tree)
      .Field("ChildData", &TreeRender::child_data)
      .Field("ChildRenderName", &TreeRender::child_render_name)
      .Field("ChildRenderType", &TreeRender::child_render_type)
      .Field("ChildTreeHeight", &TreeRender::child_tree_height)
      .Field("ChildClickStack", &TreeRender::child_click_stack)
      .Field("HasChildStack", &TreeRender::has_child_stack)
      .Field("IsShowChildTree", &TreeRender::is_show_child_tree)
      .Property("HasChildData", &TreeRender::has_child_data)
      .Method("CreatChildTree", &TreeRender::CreatChildTree);
}

SCRIPT_BINDINGS(WidgetLists) {
  bind.Enum<ListDragMode>("CList.DragMode");
  WithRows(bind.Class<CList>())
      .Method("AppendData", &CList::AppendData, Defaults(false, false))
      .Method("AppendDataList", &CList::AppendDataList, Defaults(false, false))
      .Method("ClearData", &CList::ClearData)
      .Method("SetDataPrivide", [](CList&, const Value&) {})
      .Method("MoveStep", &CList::MoveStep, Defaults(false, nullptr))
      .Method("AddSetData", &CList::AddSetData)
      .Method("RemoveSetData", &CList::RemoveSetData)
      .Method("AddAdhere", &CList::AddAdhere)
      .Method("RemoveAdhere", &CList::RemoveAdhere)
      .Method("AddDataRequest", &CList::AddDataRequest)
      .Method("RemoveDataRequest", &CList::RemoveDataRequest);

  bind.Enum<LoopMode>("CLoopList.Mode");
  bind.Class<CLoopList>()
      .Property("CenterIndex", &CLoopList::center_index, &CLoopList::set_center_index)
      .Property("DrawCount", &CLoopList::draw_count)
      .Property("GapPos", &CLoopList::gap_pos)
      .Method("GetRenderGap", &CLoopList::GetRenderGap)
      .Method("GetRenderScale", &CLoopList::GetRenderScale)
      .Method("AddChange", &CLoopList::AddChange)
      .Method("RemoveChange", &CLoopList::RemoveChange);

  bind.Enum<ComboStyle>("CComboBox.ComboStyle");
  bind.Enum<ComboPosition>("CComboBox.Position");
  bind.Class<ComboBoxBaseVO>("ComboBoxBaseVO")
      .Constructor<>()
      .Field("label", &ComboBoxBaseVO::label);

  WithSelectHandler(bind.Class<CComboBox>())
      .Property("Text", &CComboBox::text, &CComboBox::set_text)
      .Property("SelectIndex", &CComboBox::select_index, &CComboBox::set_select_index)
      .Property("ItemRender", &CComboBox::NewItemRender, &CComboBox::set_item_render)
      .Property(
          "DataProvider", [](CComboBox& box) { return box.list().data().items(); },
          [](CComboBox& box, const Value& data) { box.set_data(DataList(data)); })
      .Method("OnClose", &CComboBox::Close);

  WithRows(bind.Class<CTree>())
      .Property("TreeBgPath", nullptr, &CTree::set_tree_bg_path)
      .Property("level", &CTree::level)
      .Property("parentTree", &CTree::parent_tree)
      .Property("parentRender", &CTree::parent_render)
      .Method("GotoIndex", [](CTree&) {})
      .Method("ClearSelect", &CTree::ClearSelect)
      .Method("DoSelect", &CTree::DoSelect)
      .Method("CallSelectFunc", &CTree::CallSelectFunc)
      .Method("HasChildTreeShow", &CTree::HasChildTreeShow);

  bind.Enum<HoopMode>("CHoop.HoopMode");
  WithItems(bind.Class<CHoop>())
      .Property("itemType", &CHoop::item_type, &CHoop::set_item_type)
      .Method("AddOnCenter", &CHoop::AddOnCenter)
      .Method("AddSelect", &CHoop::AddSelect)
      .Method("ClearSelect", &CHoop::ClearSelect)
      .Method("GotoIndex", &CHoop::GotoIndex)
      .Method("GotoNext", &CHoop::GotoNext)
      .Method("GotoLast", &CHoop::GotoLast)
      .Method("GetPos", &CHoop::GetPos)
      .Method("GetScale", &CHoop::GetScale)
      .Method("GetAlpha", &CHoop::GetScale)
      .Method("GetAngleByDistance", &CHoop::GetAngleByDistance)
      .Method("OnBeginDrag", &CHoop::OnBeginDrag)
      .Method("OnDrag", &CHoop::OnDrag)
      .Method("OnEndDrag", &CHoop::OnEndDrag);
}

SCRIPT_BINDINGS(WidgetNavigation) {
  WithHooks(bind.Class<BaseView>("BaseView"))
      .Factory(&BaseView::Create, Defaults(nullptr))
      .Property("MyObj", &BaseView::page, &BaseView::set_page)
      .Property("IsLoadingTemplate", &BaseView::is_loading)
      .Field("LuaViewName", &BaseView::lua_view_name)
      .Field("ParentTransfrom", &BaseView::parent)
      .Method("LoadTemplate", &BaseView::LoadTemplate)
      .Method("LoadComplete", &BaseView::LoadComplete)
      .Method("SetActive", &BaseView::SetActive);

  using Tabs = CTabNavigation;
  bind.Enum<BindMode>("CTabNavigation.BindMode");
  bind.Class<Tabs>()
      .Property("SelfTransform", &Tabs::rect_transform)
      .Property("AssetList", &Tabs::asset_list)
      .Property("ViewList", &Tabs::view_list)
      .Property("SelectIndex", &Tabs::select_index, &Tabs::set_select_index)
      .Method("AddView", &AddView)
      .Method("GetView", &Tabs::GetView, Defaults(false))
      .Method("SetSelect", &Tabs::SetSelect, Defaults(false, false))
      .Method("Refresh", &Tabs::Refresh)
      .Method("AddPreSelect", &Tabs::AddPreSelect)
      .Method("AddSelect", &Tabs::AddSelect)
      .Method("RemoveSelect", &Tabs::RemoveSelect)
      .Method("AddDoubleSelect", &Tabs::AddDoubleSelect)
      .Method("RemoveDoubleSelect", &Tabs::RemoveDoubleSelect)
      .Method("SetTabBarLabel", &Tabs::SetTabBarLabel)
      .Method("SetTabBarsVisible", &Tabs::SetTabBarsVisible)
      .Method("ShowRedTip", &Tabs::ShowRedTip)
      .Method("SetVisible", &Tabs::SetVisible)
      .Method("SetData", &Tabs::SetData)
      .Method("ShieldTab", &Tabs::ShieldTab)
      .Method("CheckOpen", &Tabs::CheckOpen);
}

}  // namespace tz
