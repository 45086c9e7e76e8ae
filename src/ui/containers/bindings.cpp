/*
 * Declares which members of the container widgets scripts can reach, under which names, with which
 * default arguments and help texts. Templates add what several classes share: each takes a
 * ClassBinder, chains onto it and returns it, so the caller goes on with its own members. Most
 * entries point straight at a C++ member, and lambdas adapt the others. Control also runs the
 * other way: a script passes a table of hooks to a Factory or to AddView, and the renderer or view
 * made from it calls those hooks later. Changing a quoted name or an argument's place changes what
 * scripts must write.
 */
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
using script::Doc;
using script::Pick;
using script::Value;

// `data` says what setting the data does in this widget.
template <class T>
ClassBinder<T> WithItems(ClassBinder<T> widget, const Doc& data) {
  // A widget passed in must offer data(), set_data() and item_size(), or the lambdas do not
  // compile for it. The setter wraps the script's value in a DataList, and the getter hands back
  // the items held inside one. The two sizes have no setter, so scripts can only read them. CHoop
  // uses this template directly; CList and CTree get it by way of WithRows.
  return widget
      .Property(
          "DataProvider", [](T& self) { return self.data().items(); },
          [](T& self, const Value& data) { self.set_data(DataList(data)); }, data)
      .Property(
          "ItemWidth", [](T& self) { return self.item_size().x; },
          Doc("Width of an item, from its template (times itemScale in a list)"))
      .Property(
          "ItemHeight", [](T& self) { return self.item_size().y; },
          Doc("Height of an item, from its template (times itemScale in a list)"));
}

// What lists and trees have alike.
template <class T>
ClassBinder<T> WithRows(ClassBinder<T> widget, const Doc& data) {
  // WithItems goes first, so a widget bound here must meet the needs of both templates. Indices
  // count from 0, unlike Lua's own sequences, and GetItemData passes them to DataList::At
  // unchanged. ItemHeightOffset flips the sign of the stored y: an item_offset() of (50, -40)
  // reads as 50 and 40. AppendSelect, GotoIndex, AddSelect and AddDeSelect are left to the
  // callers, because lists and trees describe them differently.
  return WithItems(widget, data)
      .Property("itemRender", &T::item_render, &T::set_item_render,
                Doc("Renderer type of the items made from now on: a table of hooks, nil for plain"))
      .Property("DataCount", &T::data_count, Doc("Number of data items; 0 without data"))
      .Property("ItemOffset", &T::item_offset,
                Doc("Where item 0's pivot lies: (ItemWidthOffset, -ItemHeightOffset)"))
      .Property(
          "ItemWidthOffset", [](T& self) { return self.item_offset().x; },
          Doc("ItemWidth times the template's horizontal pivot"))
      .Property(
          "ItemHeightOffset", [](T& self) { return -self.item_offset().y; },
          Doc("ItemHeight times 1 - the template's horizontal pivot, not its vertical one"))
      .Property("SelectIndex", &T::select_index, &T::set_select_index,
                Doc("First selected index, -1 for none; setting another selects only that one"))
      .Property(
          "SelectList", &T::select_list, &T::set_select_list,
          Doc("Selected indices in selection order; setting deselects the old, selects these"))
      .Method(
          "GetItemData", [](T& self, int index) { return self.data().At(index); },
          Doc("index", "The item at an index from 0; nil outside the data"))
      .Method(
          "DataChanged", &T::DataChanged, Defaults(false),
          Doc("updateNow", "Takes in changes to the data table; redraws next frame, or at once"))
      .Method("IsSelected", &T::IsSelected, Doc("index", "Whether the index is selected"))
      .Method("DeSelect", &T::DeSelect, Doc("index", "Deselects the index when it is selected"))
      .Method("RemoveSelect", &T::RemoveSelect, Doc("Clears the select handler"))
      .Method("RemoveDeSelect", &T::RemoveDeSelect, Doc("Clears the deselect handler"));
}

// What renderers and views have alike.
template <class T>
ClassBinder<T> WithHooks(ClassBinder<T> object) {
  // Early data fares differently in the two classes: BaseView::set_page runs OnGUI with data set
  // before, while BaseRender::set_render runs InitUI alone, so a renderer needs SetData after its
  // root arrives. InitUI and OnGUI called from a script go directly to the hook, without storing
  // data or looking for a root. OnDestroy takes the hooks away as it runs them, so a second call
  // finds none. It is virtual in BaseRender, and the member pointer still reaches an override.
  return object
      .Property("Script", &T::script_self,
                Doc("The table that is self to the type's hooks; nil for a plain one"))
      .Property("data", &T::data, Doc("The data last given to SetData"))
      .Property("SelfTransform", &T::self_transform,
                Doc("The rectangle of the item root or page; nil until there is one"))
      .Method("SetData", &T::SetData,
              Doc("value", "Keeps the data, and hands it to OnGUI once there is a root or page"))
      .Method("InitUI", &T::InitUI, Doc("Runs the type's InitUI hook, as a root or page arrives"))
      .Method("OnGUI", &T::OnGUI, Doc("value", "Runs the type's OnGUI hook with the data"))
      .Method("OnDestroy", &T::OnDestroy,
              Doc("Runs the type's OnDestroy hook, then forgets the root or page and the data"));
}

// Turns the null that Create gives for an unfit type into a script error. What fits depends on T:
// the class table of TreeRender suits NewRenderer<BaseRender>, since a TreeRender is a BaseRender.
// The class table of BaseRender is refused by NewRenderer<TreeRender>, because Specialize then
// makes a plain BaseRender and the cast to TreeRender fails.
template <class T>
std::shared_ptr<T> NewRenderer(const Value& type) {
  std::shared_ptr<T> renderer = BaseRender::Create<T>(type);
  if (!renderer) base::Throw("expected a table of hooks, got {}", type.TypeName());
  return renderer;
}

// A view, or the type of one.
void AddView(CTabNavigation& tabs, const Value& view, const OptionalText& asset_name) {
  // A table becomes a new BaseView with its hooks, though the table of a bound class gives a view
  // without any. Other values must already be convertible to a view; As throws when they are not,
  // before the tabs are touched.
  tabs.AddView(view.is_table() ? BaseView::Create(view) : view.As<CTabNavigation::View>(),
               asset_name);
}

}  // namespace

// Covers the containers that hold and scroll content. FieldDoc gets a name and a text but no
// member pointer, unlike Field, so the name alone ties the text to its field.
SCRIPT_BINDINGS(WidgetContainers) {
  // AddChild is bound twice under one name. Pick spells out the parameter list, since
  // &CContainer::AddChild alone names more than one overload and the compiler could not choose.
  // The y axis of the position points up, so (10, -20) puts the child 10 to the right of the top
  // left corner and 20 below it. Pass true to ContentChanged when the new size is needed in the
  // same frame.
  WithSize(bind.Class<CContainer>())
      .Property("SelfTransform", &CContainer::rect_transform, Doc("The container's own rectangle"))
      .Property("NumberChildren", &CContainer::child_count,
                Doc("Number of direct children of the content"))
      .Method("Contains", &CContainer::Contains,
              Doc("transform", "Whether the transform is the content or lies anywhere below it"))
      .Method("AddChild", Pick<engine::GameObject&, Vector2>(&CContainer::AddChild),
              Doc("child, position",
                  "Puts it in the content, from its top left (-y down); ignored with no rectangle"))
      .Method("AddChild", Pick<engine::RectTransform&, Vector2>(&CContainer::AddChild),
              Doc("child, position", "Puts the child in the content, from its top left (-y down)"))
      .Method("RemoveChild", &CContainer::RemoveChild,
              Doc("child", "Destroys the child at the frame's end, when it lies in the content"))
      .Method("ContentChanged", &CContainer::ContentChanged, Defaults(false),
              Doc("updateNow", "Measures the content again next frame, or at once"))
      .Method("AddContentChange", &CContainer::AddContentChange,
              Doc("handler", "Handler called after each measuring of the content"))
      .Method("RemoveContentChange", &CContainer::RemoveContentChange,
              Doc("Clears the content-change handler"))
      .FieldDoc("mask", Doc("The visible area; its rectangle sizes the content"));

  // Defaults fill the last arguments: ScrollToTop() passes false and nullptr, so it neither
  // animates nor calls back. ClearTopChild defaults to true instead and measures again unless told
  // not to. Scroll subtracts its delta: with the content at (0, 100), a delta of (0, 30) aims at
  // (0, 70). Since Clear destroys at the frame's end, GetChildCount right after it is no test for
  // emptiness: five cleared children still count as five.
  bind.Class<CCanvas>()
      .Property("IsTop", &CCanvas::IsTop,
                Doc("Whether at the top: the vertical normalised position is 1 or more"))
      .Property("IsBottom", &CCanvas::IsBottom,
                Doc("Whether at the bottom: the vertical normalised position is 0 or less"))
      .Property("IsLeft", &CCanvas::IsLeft,
                Doc("Whether at the left end: the horizontal normalised position is 0 or less"))
      .Property("IsRight", &CCanvas::IsRight,
                Doc("Whether at the right end: the horizontal normalised position is 1 or more"))
      .Method("ScrollToLeft", &CCanvas::ScrollToLeft, Defaults(false, nullptr),
              Doc("anim, callback",
                  "Scrolls to the left end, over easeTime with anim, then calls callback"))
      .Method("ScrollToRight", &CCanvas::ScrollToRight, Defaults(false, nullptr),
              Doc("anim, callback",
                  "Scrolls to the right end, over easeTime with anim, then calls callback"))
      .Method(
          "ScrollToTop", &CCanvas::ScrollToTop, Defaults(false, nullptr),
          Doc("anim, callback", "Scrolls to the top, over easeTime with anim, then calls callback"))
      .Method("ScrollToBottom", &CCanvas::ScrollToBottom, Defaults(false, nullptr),
              Doc("anim, callback",
                  "Scrolls to the bottom, over easeTime with anim, then calls callback"))
      .Method("ScrollTo", &CCanvas::ScrollTo, Defaults(false, nullptr),
              Doc("position, anim, callback",
                  "Scrolls the content to an anchored position, clamped unless unrestricted"))
      .Method("Scroll", &CCanvas::Scroll, Defaults(false, nullptr),
              Doc("delta, anim, callback", "ScrollTo the content's anchored position minus delta"))
      .Method("StopScroll", &CCanvas::StopMovement,
              Doc("Stops the motion and any animated scroll, whose callback then never runs"))
      .Method("Clear", &CCanvas::Clear,
              Doc("Hides every child of the content, and destroys them at the frame's end"))
      .Method("ClearTopChild", &CCanvas::ClearTopChild, Defaults(true),
              Doc("needResetContent", "Destroys the content's first child; re-measures if asked"))
      .Method("GetChildCount", &CCanvas::child_count,
              Doc("Number of direct children of the content, cleared ones until the frame's end"))
      .Method("AddPositionChange", &CCanvas::AddPositionChange,
              Doc("handler",
                  "Handler told the normalised position at each scroll; replaces a list's redraw"))
      .Method("RemovePositionChange", &CCanvas::RemovePositionChange,
              Doc("Clears the position handler, and a list's redraw with it"))
      .Method(
          "AddPositionBound", &CCanvas::AddPositionBound,
          Doc("handler", "Handler told true when the scroll reaches an end, false when it leaves"))
      .Method("RemovePositionBound", &CCanvas::RemovePositionBound, Doc("Clears the end handler"))
      .Method("AddDragChange", &CCanvas::AddDragChange,
              Doc("handler", "Handler called with nil after each drag step within the limits"))
      .Method("RemoveDragChange", &CCanvas::RemoveDragChange, Doc("Clears the drag handler"))
      .FieldDoc("autoAlphaScrollBar",
                Doc("Fades the scroll bars while the content rests; true by default"))
      .FieldDoc("ease", Doc("Curve of animated scrolling; Unset for the default one"))
      .FieldDoc("easeTime", Doc("Length of animated scrolling, in seconds; 0.25 by default"))
      .FieldDoc("horizontalLimit",
                Doc("Lower and upper normalised position past which drags stop; (0, 0) for none"))
      .FieldDoc("verticalLimit",
                Doc("Lower and upper normalised position past which drags stop; (0, 0) for none"));

  WithSize(bind.Class<LayoutElementContainer>())
      .Property("SelfTransform", &LayoutElementContainer::rect_transform,
                Doc("The element's own rectangle, whose size it gives its layout group"));
}

// An item has two halves. CBaseRender sits on the item's root and deals with index, selection and
// clicks; BaseRender is a shared C++ object that keeps the data and the script's hooks. The Render
// property joins them. BaseRender is bound before TreeRender, which names it as its base.
SCRIPT_BINDINGS(WidgetRenderers) {
  // A click passes two handlers in order: OnPointerDown calls the logic-click handler, which may
  // call SetCurrentLogicClickIsValid(false), and OnPointerClick then skips the click handler.
  // RenderOwner::Adopt installs its owner's handler through the same AddClick, so RemoveClick on a
  // widget's item takes that one away. RemoveLogicClick declares a parameter with a default so
  // that calls with and without a handler both work; the lambda drops it. SetDefultLabel ignores
  // its value, so text is changed through the DefultLabel property.
  bind.Class<CBaseRender>()
      .Property("Index", &CBaseRender::index, &CBaseRender::set_index,
                Doc("Data index of the item it shows, set by its widget"))
      .Property(
          "Select", &CBaseRender::select, &CBaseRender::set_select,
          Doc("Selected; setting shows it and tells the handler (at first even if unchanged)"))
      .Property("DefultLabel", &CBaseRender::default_text, &CBaseRender::set_default_text,
                Doc("Text of defaultLabel; empty without one"))
      .Method(
          "SetDefultLabel", [](CBaseRender&, const Value&) {}, Doc("value", "Does nothing"))
      .Method("AddSelect", &CBaseRender::AddSelect,
              Doc("handler", "Handler told the selected state each time Select applies"))
      .Method("RemoveSelect", &CBaseRender::RemoveSelect, Doc("Clears the select handler"))
      .Method(
          "AddClick", &CBaseRender::AddClick,
          Doc("handler", "Click handler, told the pointer event; a list keeps its selection here"))
      .Method("RemoveClick", &CBaseRender::RemoveClick, Doc("Clears the click handler"))
      .Method("AddLogicClick", &CBaseRender::AddLogicClick,
              Doc("handler", "Handler called at each press, which may veto the click that follows"))
      .Method(
          "RemoveLogicClick", [](CBaseRender& item, PointerDelegate) { item.RemoveLogicClick(); },
          Defaults(nullptr), Doc("handler", "Clears the logic-click handler, whichever is given"))
      .Method("SetCurrentLogicClickIsValid", &CBaseRender::SetCurrentLogicClickIsValid,
              Doc("valid", "Lets the next click through, or vetoes it with false"))
      .Method("OnPointerDown", &CBaseRender::OnPointerDown,
              Doc("eventData", "Plays the press sound and calls the logic-click handler"))
      .Method("OnPointerUp", &CBaseRender::OnPointerUp, Doc("eventData", "Does nothing"))
      .Method("OnPointerClick", &CBaseRender::OnPointerClick,
              Doc("eventData", "Calls the click handler, unless the click was vetoed"))
      .FieldDoc("selectHide", Doc("Hides sourceBg, or the item itself, while selected"))
      .FieldDoc("sourceBg", Doc("Background shown while not selected; nil for the item itself"))
      .FieldDoc("selectBg", Doc("Background shown only while selected"))
      .FieldDoc("defaultLabel", Doc("The item's main text"))
      .FieldDoc("Sound", Doc("Key of the sound played at each press"));

  // Without an argument, Defaults passes nil to the Factory, which gives a plain renderer.
  // Assigning Render runs InitUI each time, even for the same root, so a hook that adds things to
  // the root would add them again. IsDirty is a bare flag: setting it runs no hook, and it takes
  // effect when the owner looks at it.
  WithHooks(bind.Class<BaseRender>("BaseRender"))
      .Factory(&NewRenderer<BaseRender>, Defaults(nullptr),
               Doc("type", "A renderer whose hooks are the table type's; nil for a plain one"))
      .Property("Render", &BaseRender::render, &BaseRender::set_render,
                Doc("The item root it is bound to; setting runs InitUI"))
      .Field("IsDirty", &BaseRender::is_dirty,
             Doc("Whether its widget must give it its data again"));

  // The child fields are plain members, so writing one redraws nothing. A script fills in
  // ChildData and the template's name first and then calls CreatChildTree, which loads nothing
  // while ChildData is nil. ChildClickStack is used level by level: {2, 0} clicks row 2 of the
  // child tree, then row 0 of the tree that opens under it. HasChildData follows ChildData and has
  // no setter.
  bind.Class<TreeRender, BaseRender>("TreeRender")
      .Factory(&NewRenderer<TreeRender>, Defaults(nullptr),
               Doc("type", "A row renderer whose hooks are the table type's; nil for a plain one"))
      .Field("Level", &TreeRender::level, Doc("Level of the tree that drew the row; 1 at the top"))
      .Field("TreeBgPath", &TreeRender::tree_bg_path,
             Doc("Sprite path of the child tree's background, as CSprite.Path takes it; empty for "
                 "none"))
      .Field("ChildTree", &TreeRender::child_tree, Doc("The child tree last opened for the row"))
      .Field("ChildData", &TreeRender::child_data,
             Doc("Data of the row's child tree; nil when the row opens nothing"))
      .Field("ChildRenderName", &TreeRender::child_render_name,
             Doc("Template of the child tree's rows, as module.name: \"Bag.Row\""))
      .Field("ChildRenderType", &TreeRender::child_render_type,
             Doc("Renderer type of the child tree's rows"))
      .Field("ChildTreeHeight", &TreeRender::child_tree_height,
             Doc("Height of the child tree; 0 fits all its rows"))
      .Field("ChildClickStack", &TreeRender::child_click_stack,
             Doc("Row indices to click, level by level, when the child tree opens; nil for none"))
      .Field("HasChildStack", &TreeRender::has_child_stack, Doc("Kept for the scripts' own use"))
      .Field("IsShowChildTree", &TreeRender::is_show_child_tree,
             Doc("Whether the row's child tree is open"))
      .Property("HasChildData", &TreeRender::has_child_data, Doc("Whether ChildData is set"))
      .Method("CreatChildTree", &TreeRender::CreatChildTree,
              Doc("callBack",
                  "Loads a new child tree when there is child data; callBack gets its object"));
}

// Binds the widgets that draw items from data. The enums are bound ahead of the widgets that use
// them, under dotted names that begin with the widget's own, such as CList.DragMode, so the two
// have to be renamed together.
SCRIPT_BINDINGS(WidgetLists) {
  bind.Enum<ListDragMode>("CList.DragMode");
  // With listloop on and maxBaseRenderNum at 50, index 73 uses renderer 73 % 50 = 23, the same as
  // index 23, so the number must not be smaller than the count of items drawn together. A
  // dataCountLimit of 100 cuts 130 items to the last 100: the old item 30 becomes index 0, and
  // indices that a script remembered no longer fit. MoveStep starts at the first drawn index: from
  // 4, a step of 3 goes to 7, or to 5 when there are only six items.
  WithRows(bind.Class<CList>(),
           Doc("The data, a sequence kept shared; setting clears the selection, drawn next frame"))
      .Method("AppendData", &CList::AppendData, Defaults(false, false),
              Doc("item, goTo, anim", "Adds an item at the end; with goTo scrolls to it"))
      .Method(
          "AppendDataList", &CList::AppendDataList, Defaults(false, false),
          Doc("items, goTo, anim", "Adds items at the end; with goTo scrolls to the first of them"))
      .Method("ClearData", &CList::ClearData,
              Doc("Empties the data without redrawing; DataChanged or an append shows it"))
      .Method(
          "SetDataPrivide", [](CList&, const Value&) {}, Doc("value", "Does nothing"))
      .Method(
          "AppendSelect", &CList::AppendSelect,
          Doc("index",
              "Adds the index to the selection (in place when maxSelectNum is 1); warns when full"))
      .Method("GotoIndex", &CList::GotoIndex, Defaults(false, nullptr),
              Doc("index, anim, callback",
                  "Scrolls the item to the view's top left, then calls callback"))
      .Method("MoveStep", &CList::MoveStep, Defaults(false, nullptr),
              Doc("step, anim, callback",
                  "GotoIndex of the first drawn index plus step, kept within the data"))
      .Method(
          "AddSelect", &CList::AddSelect,
          Doc("handler", "Handler told the object and index of a drawn item that gets selected"))
      .Method(
          "AddDeSelect", &CList::AddDeSelect,
          Doc("handler", "Handler told the object and index of a drawn item that gets deselected"))
      .Method("AddSetData", &CList::AddSetData,
              Doc("handler", "Handler told each drawn item's object and data, to fill the item"))
      .Method("RemoveSetData", &CList::RemoveSetData, Doc("Clears the set-data handler"))
      .Method(
          "AddAdhere", &CList::AddAdhere,
          Doc("handler", "Handler told the object and index of the item that a drag snapped to"))
      .Method("RemoveAdhere", &CList::RemoveAdhere, Doc("Clears the snap handler"))
      .Method("AddDataRequest", &CList::AddDataRequest,
              Doc("handler", "Handler told DataCount when a drag ends pulled past the last item"))
      .Method("RemoveDataRequest", &CList::RemoveDataRequest, Doc("Clears the more-data handler"))
      .FieldDoc("columns", Doc("0 for one horizontal row, 1 for one column, n for a grid of n"))
      .FieldDoc("pad", Doc("Gap between neighbouring items: x between columns, y between rows"))
      .FieldDoc("leftTop", Doc("Margin of the first item from the content's left (x) and top (y)"))
      .FieldDoc("itemScale", Doc("Scale of every item; 1 by default"))
      .FieldDoc("dataCountLimit",
                Doc("Above 0, the data is cut to its last so many items; 0 for no limit"))
      .FieldDoc("maxSelectNum", Doc("Most items selected at once; 1 by default, 0 for any number"))
      .FieldDoc("autoCenter", Doc("Centres the items along an axis on which they all fit the view"))
      .FieldDoc("dragMode",
                Doc("Free scrolling, paging by one item, or scrolling that snaps to one"))
      .FieldDoc("dragThreshold",
                Doc("Pixels of travel that page, or share of an item that snaps; 0.25 by default"))
      .FieldDoc("renderTemplate",
                Doc("The item template's root; its size and pivot set the lattice"))
      .FieldDoc("managerRenderSelect",
                Doc("Clicks select, and drawing shows the selection; true by default"))
      .FieldDoc("listloop",
                Doc("Reuses renderers by index modulo maxBaseRenderNum; true by default"))
      .FieldDoc("maxBaseRenderNum", Doc("Number of renderers when reusing them; 50 by default"))
      .FieldDoc("isScaleTween",
                Doc("Magnifies the centre item of a horizontal list whose dragMode is not Follow"))
      .FieldDoc("scaleIdx", Doc("Offset from the first drawn index to the magnified one"))
      .FieldDoc("scaleSize",
                Doc("Extra scale of the magnified item: 1 + scaleSize at the exact centre"));

  bind.Enum<LoopMode>("CLoopList.Mode");
  // DrawCount is the smaller of two numbers: when 5 items fit, 20 data items draw 5 + 2 = 7, and 4
  // draw 4. GetRenderGap takes the shorter way round the ring: with 10 items and index 9 at the
  // centre, index 1 is 2 steps away and not 8. Outside the data it answers with a huge number, so
  // a script must test for that before multiplying by GapPos. CenterIndex can be -1, which is no
  // index to look up data with.
  bind.Class<CLoopList>()
      .Property("CenterIndex", &CLoopList::center_index, &CLoopList::set_center_index,
                Doc("Data index at the centre, -1 before the first draw; setting moves it at once"))
      .Property("DrawCount", &CLoopList::draw_count,
                Doc("Number of items drawn: DataCount, at most those that fit plus 2"))
      .Property("GapPos", &CLoopList::gap_pos,
                Doc("One step along the scrolling axis: (step, 0) or (0, step)"))
      .Method("GetRenderGap", &CLoopList::GetRenderGap,
              Doc("index",
                  "Signed steps from the centre, the shorter way; 2147483647 outside the data"))
      .Method(
          "GetRenderScale", &CLoopList::GetRenderScale,
          Doc("renderer", "Its scale where it stands: 1 at the centre, lerpScale half a step off"))
      .Method(
          "AddChange", &CLoopList::AddChange,
          Doc("handler", "Handler told the centre index before a redraw for it or for new data"))
      .Method("RemoveChange", &CLoopList::RemoveChange, Doc("Clears the change handler"))
      .FieldDoc("mode", Doc("Whether the ring scrolls horizontally or vertically"))
      .FieldDoc(
          "lerpScale",
          Doc("Scale of items half a step or more from the centre; 0.9 by default, 1 for none"));

  bind.Enum<ComboStyle>("CComboBox.ComboStyle");
  bind.Enum<ComboPosition>("CComboBox.Position");
  // Constructor<> takes no arguments, so a script makes an empty item first and then fills in its
  // label, which Field leaves writable.
  bind.Class<ComboBoxBaseVO>("ComboBoxBaseVO")
      .Constructor<>(Doc("An item whose label the box shows"))
      .Field("label", &ComboBoxBaseVO::label, Doc("Text that the button shows once it is chosen"));

  // The box reads its items from list(), but writing goes to its own set_data and not to the
  // list's, because the box also has to fit the height and choose item 0. ItemRender is not
  // symmetrical: reading makes a new renderer, so two reads give two objects and a script should
  // keep the first, while writing takes a type. With maxHeight at 300, a list that would need 400
  // is held at 300.
  WithSelectHandler(
      bind.Class<CComboBox>(),
      Doc("handler", "Told the picked item: every pick in the Menu style, a new one in Choose"),
      Doc("eventData", "Does nothing"),
      Doc("eventData", "Closes the list at once when the press lay outside the button"))
      .Property("Text", &CComboBox::text, &CComboBox::set_text, Doc("The button's label text"))
      .Property("SelectIndex", &CComboBox::select_index, &CComboBox::set_select_index,
                Doc("The list's first selected index, -1 for none"))
      .Property("ItemRender", &CComboBox::NewItemRender, &CComboBox::set_item_render,
                Doc("A new renderer of the list's item type; setting takes a renderer's type"))
      .Property(
          "DataProvider", [](CComboBox& box) { return box.list().data().items(); },
          [](CComboBox& box, const Value& data) { box.set_data(DataList(data)); },
          Doc("The items; setting fits the list's height, and in a choice selects item 0"))
      .Method("OnClose", &CComboBox::Close, Doc("Closes the list at once, without animation"))
      .FieldDoc("button", Doc("The face, whose label shows the choice"))
      .FieldDoc("arrowSprite", Doc("Arrow turned half a turn while open; nil for none"))
      .FieldDoc("list", Doc("The list that drops down"))
      .FieldDoc("isFixListHeigth", Doc("Keeps the list's designed height when data is set"))
      .FieldDoc("style", Doc("Choose shows the pick and reports changes; Menu reports every pick"))
      .FieldDoc("Pos", Doc("Whether the list opens above or below the button"))
      .FieldDoc("duration",
                Doc("Length of the open and close animation, in seconds; 0.15 by default"))
      .FieldDoc("maxHeight", Doc("Greatest height of the list; 0 for no limit"));

  // TreeBgPath has nullptr in the getter's place, so scripts can write it but not read it. The
  // second GotoIndex lets a call without an index pass without an error. DoSelect takes one index
  // for each level: {1, 0, 2} clicks row 1 of this tree, row 0 of the tree below it and row 2 of
  // the next. ClearSelect tells no handler, so a script that mirrors the selection must reset its
  // own copy. The select handler gets index, level and data here, while a list passes object and
  // index.
  WithRows(bind.Class<CTree>(),
           Doc("The rows' data, a sequence kept shared; setting deselects and closes all rows"))
      .Property(
          "TreeBgPath", nullptr, &CTree::set_tree_bg_path,
          Doc("Sprite path of the tree's own background, as CSprite.Path takes it; empty hides it"))
      .Property("level", &CTree::level, Doc("1 for a top tree, one more for each level below"))
      .Property("parentTree", &CTree::parent_tree, Doc("The tree it opened in; nil at the top"))
      .Property("parentRender", &CTree::parent_render,
                Doc("The row it opened under; nil at the top"))
      .Method("AppendSelect", &CTree::AppendSelect,
              Doc("index", "Adds the index to the selection, without opening its row"))
      .Method(
          "GotoIndex", &CTree::GotoIndex, Defaults(false, nullptr),
          Doc("index, anim, callback",
              "Scrolls a drawn row to the top, then calls callback; ignores an index past them"))
      .Method(
          "GotoIndex", [](CTree&) {}, Doc("Does nothing"))
      .Method("AddSelect", &CTree::AddSelect,
              Doc("handler", "Handler told index, level and data of a row that gets selected"))
      .Method("AddDeSelect", &CTree::AddDeSelect,
              Doc("handler", "Handler told the index of a row of this tree that gets deselected"))
      .Method("ClearSelect", &CTree::ClearSelect,
              Doc("Empties the selection and closes open rows, telling no handler"))
      .Method("DoSelect", &CTree::DoSelect,
              Doc("objList", "Clicks a drawn row on each level, along the path of row indices"))
      .Method("CallSelectFunc", &CTree::CallSelectFunc,
              Doc("theIndex, theLv, theData", "Calls the select handler with these"))
      .Method("HasChildTreeShow", &CTree::HasChildTreeShow,
              Doc("Whether any drawn row has its child tree open"))
      .FieldDoc("dragMode", Doc("Kept from the template; the tree does not use it"))
      .FieldDoc("dragThreshold", Doc("Kept from the template; the tree does not use it"))
      .FieldDoc("pad", Doc("pad.y is the gap between rows"))
      .FieldDoc("renderTemplate", Doc("The row template's root; its size is the row size"))
      .FieldDoc(
          "childTreeOffset",
          Doc("A child tree's offset from its row's lower left (y down), and space around it"))
      .FieldDoc("autoFold", Doc("Opening a row first closes the others and deselects all"))
      .FieldDoc("autoSelectChildFirstRender",
                Doc("A child tree that opens with no remembered path selects its row 0"))
      .FieldDoc("canDrag", Doc("False hands the tree's drags to its parent tree; true by default"));

  bind.Enum<HoopMode>("CHoop.HoopMode");
  // Uses WithItems without WithRows, so the ring gets no list of selected indices. ClearSelect
  // clears a handler here, while on CTree it empties the selection. GetAlpha is bound to GetScale,
  // so one number serves for both. At a radius of 100, a drag of 50 pixels turns the ring 50 * 90
  // / 100 = 45 degrees. At a backSpeed of 2, the quarter turn of GotoNext takes 90 / 2 = 45
  // frames. An empty table does not clear the ring, because empty data keeps the old items.
  WithItems(bind.Class<CHoop>(),
            Doc("The items' data; setting builds the ring at once, empty data keeps the old"))
      .Property("itemType", &CHoop::item_type, &CHoop::set_item_type,
                Doc("Renderer type of the items made from now on: a table of hooks, nil for plain"))
      .Method("AddOnCenter", &CHoop::AddOnCenter,
              Doc("callBack", "Handler told the data of the item that comes to rest at the front"))
      .Method(
          "AddSelect", &CHoop::AddSelect,
          Doc("callBack", "Handler told the data of a clicked item, which then turns to the front"))
      .Method("ClearSelect", &CHoop::ClearSelect, Doc("Clears the select handler"))
      .Method("GotoIndex", &CHoop::GotoIndex,
              Doc("index", "Turns the item to the front at once, then tells the centre handler"))
      .Method("GotoNext", &CHoop::GotoNext, Doc("Starts a quarter turn forward, unless turning"))
      .Method("GotoLast", &CHoop::GotoLast, Doc("Starts a quarter turn back, unless turning"))
      .Method("GetPos", &CHoop::GetPos,
              Doc("angle", "Position in the content at an angle in degrees; 270 is the front"))
      .Method(
          "GetScale", &CHoop::GetScale,
          Doc("angle", "Scale at an angle in degrees: 1 at the front (270), minScale at the back"))
      .Method("GetAlpha", &CHoop::GetScale,
              Doc("angle", "Alpha at an angle in degrees, as GetScale"))
      .Method("GetAngleByDistance", &CHoop::GetAngleByDistance,
              Doc("distance",
                  "Degrees that a drag of distance pixels turns the ring: 90 / radius a pixel"))
      .Method("OnBeginDrag", &CHoop::OnBeginDrag,
              Doc("eventData", "Starts a drag, stopping the ring's own turning"))
      .Method("OnDrag", &CHoop::OnDrag, Doc("eventData", "Turns the ring with the pointer"))
      .Method("OnEndDrag", &CHoop::OnEndDrag,
              Doc("eventData", "Ends a drag; the ring turns on until an item is at the front"))
      .FieldDoc("is3D", Doc("False lays the ring flat and hides its back half; true by default"))
      .FieldDoc("rotationX", Doc("Tilt of the ring, in degrees; 30 by default"))
      .FieldDoc("itemRenderTemplate", Doc("The item template's root; its size is the item size"))
      .FieldDoc("radius", Doc("Horizontal half-axis of the ring; 100 by default"))
      .FieldDoc("minScale", Doc("Scale and alpha of an item at the back; 0.5 by default"))
      .FieldDoc("minAlpha", Doc("Kept from the template; the alpha follows the scale"))
      .FieldDoc("hoopMode", Doc("Kept from the template; nothing reads it"))
      .FieldDoc("content", Doc("The rectangle whose centre is the ring's, and holds the items"))
      .FieldDoc("backSpeed", Doc("Degrees a frame that the ring turns by itself; 2 by default"));
}

// Binds the tab navigation and its views. A script can build a view with the Factory and hand it
// over, or let AddView make one from a table of hooks. Either way the tab's position follows from
// the order of the AddView calls.
SCRIPT_BINDINGS(WidgetNavigation) {
  // Create does not return null, so it serves as the Factory directly, without the check that
  // NewRenderer makes. ParentTransfrom must be set before the load completes, since LoadComplete
  // reads it then. LoadTemplate resets the mark for hiding, so SetActive(false) has to come after
  // it to make the page arrive hidden; called before, it is forgotten. OnDestroy during a load
  // ends the wait, and the template that arrives later is ignored.
  WithHooks(bind.Class<BaseView>("BaseView"))
      .Factory(&BaseView::Create, Defaults(nullptr),
               Doc("type", "A view whose hooks are the table type's; nil for a plain one"))
      .Property("MyObj", &BaseView::page, &BaseView::set_page,
                Doc("The page; setting runs InitUI, then OnGUI when there is data"))
      .Property("IsLoadingTemplate", &BaseView::is_loading,
                Doc("Whether the page's template is loading"))
      .Field("LuaViewName", &BaseView::lua_view_name,
             Doc("The view's key for the host's open check; empty by default"))
      .Field("ParentTransfrom", &BaseView::parent, Doc("Where a loaded page is placed"))
      .Method("LoadTemplate", &BaseView::LoadTemplate,
              Doc("assetName", "Loads the page from the template module.name, \"Bag.Main\""))
      .Method(
          "LoadComplete", &BaseView::LoadComplete,
          Doc("vo", "Puts a new instance of the loaded template under ParentTransfrom as MyObj"))
      .Method("SetActive", &BaseView::SetActive,
              Doc("value", "Shows or hides the page; one hidden while it loads arrives hidden"));

  using Tabs = CTabNavigation;
  bind.Enum<BindMode>("CTabNavigation.BindMode");
  // AddView is the free function above, which accepts a table as well as a view, and not the
  // member of Tabs. SetSelect(2) tells both handlers, SetSelect(2, true) leaves out the one called
  // before the page is shown, and a further true leaves out the one after. SetData may come before
  // the page, because the view keeps the data and runs OnGUI when the page arrives. GetView
  // without its second argument can return a view that has no page yet.
  bind.Class<Tabs>()
      .Property("SelfTransform", &Tabs::rect_transform, Doc("The navigation's own rectangle"))
      .Property("AssetList", &Tabs::asset_list, Doc("Template names of the pages, by tab"))
      .Property("ViewList", &Tabs::view_list, Doc("The views, by tab"))
      .Property("SelectIndex", &Tabs::select_index, &Tabs::set_select_index,
                Doc("Selected tab, -1 until one is; setting shows its page and tells the handlers"))
      .Method("AddView", &AddView,
              Doc("view, assetName", "Adds the next tab's view, a BaseView or a table of hooks"))
      .Method("GetView", &Tabs::GetView, Defaults(false),
              Doc("index, loadIfMissing",
                  "The tab's view, nil outside the list; with loadIfMissing its page is made too"))
      .Method("SetSelect", &Tabs::SetSelect, Defaults(false, false),
              Doc("index, ignoreOnPreSelect, ignoreOnSelect",
                  "Selects a tab, without the handlers it is told to ignore"))
      .Method("Refresh", &Tabs::Refresh, Doc("Selects the current tab again, in full"))
      .Method("AddPreSelect", &Tabs::AddPreSelect,
              Doc("handler", "Handler told the tab index before its page is shown"))
      .Method("AddSelect", &Tabs::AddSelect,
              Doc("handler", "Handler told the tab index after its page is shown"))
      .Method("RemoveSelect", &Tabs::RemoveSelect, Doc("Clears the select handler"))
      .Method("AddDoubleSelect", &Tabs::AddDoubleSelect,
              Doc("handler", "Handler told the tab index when the selected tab is chosen again"))
      .Method("RemoveDoubleSelect", &Tabs::RemoveDoubleSelect,
              Doc("Clears the double-select handler"))
      .Method("SetTabBarLabel", &Tabs::SetTabBarLabel,
              Doc("index, tabLabel", "Sets the tab's label text"))
      .Method("SetTabBarsVisible", &Tabs::SetTabBarsVisible,
              Doc("visible", "Shows or hides the tab bar"))
      .Method("ShowRedTip", &Tabs::ShowRedTip,
              Doc("index, visible", "Shows or hides the tab's red mark"))
      .Method("SetVisible", &Tabs::SetVisible,
              Doc("index, visible", "Shows or hides a tab; hiding the selected one hides its page"))
      .Method("SetData", &Tabs::SetData,
              Doc("index, data", "Hands data to the tab's view, without making its page"))
      .Method("ShieldTab", &Tabs::ShieldTab,
              Doc("index, shield", "Shields a tab: selected, it shows a mask in place of its page"))
      .Method("CheckOpen", &Tabs::CheckOpen,
              Doc("key", "Whether the host lets the view open; true without a check"))
      .FieldDoc("mode",
                Doc("How a page is made: ByLoad from AssetList, Directly from templateList"))
      .FieldDoc("tabBars", Doc("The tab group"))
      .FieldDoc("templateList", Doc("Page templates, by tab, for Directly"))
      .FieldDoc("shieldMaskTemplate", Doc("Template of the mask over a shielded tab"))
      .FieldDoc("shieldMaskPos", Doc("Local position of the shield mask; (0, -16, 0) by default"));
}

}  // namespace tz
