#include "engine/ui/canvas/canvas.h"
#include "ui/controls/c_button_effect.h"
#include "ui/controls/c_panel.h"
#include "ui/core/c_box_collider.h"
#include "ui/core/c_drag.h"
#include "ui/core/c_drop.h"
#include "ui/core/c_enter_exit.h"
#include "ui/core/c_select.h"
#include "ui/core/game_ui_util.h"
#include "ui/core/item_vo.h"
#include "ui/core/ui_event_listener.h"
#include "ui/core/widget_bindings.h"

namespace tz {

using script::Defaults;

SCRIPT_BINDINGS(WidgetUtilities) {
  bind.ValueClass<ItemVo>("ItemVo")
      .Property("resName", &ItemVo::res_name)
      .Property("getObject", &ItemVo::get_object)
      .Property("getInstance", &ItemVo::get_instance)
      .Property("onRelease", &ItemVo::on_release);

  bind.Class<GameUIUtil>("GameUIUtil")
      .Static("CreateSceneObject", &GameUIUtil::CreateSceneObject)
      .Static("AutoSize", &GameUIUtil::AutoSize)
      .Static("AddChild", &GameUIUtil::AddChild)
      .Static("SwapChildIndex", &GameUIUtil::SwapChildIndex)
      .Static("SetLayer", &GameUIUtil::SetLayer)
      .Static("EnableEvent", &GameUIUtil::EnableEvent)
      .Static("SetGroupAlpha", &GameUIUtil::SetGroupAlpha)
      .Static("SetGroupAlphaInTime", &GameUIUtil::SetGroupAlphaInTime,
              Defaults(engine::Ease::Unset, nullptr))
      .Static("GetGroupAlpha", &GameUIUtil::GetGroupAlpha)
      .Static("SetGray", &GameUIUtil::SetGray)
      .Static("SetShader", &GameUIUtil::SetShader)
      .Static("AddButtonEffect", &GameUIUtil::AddButtonEffect)
      .Static("AddCanvas", &GameUIUtil::AddCanvas)
      .Static("GetCPanel", &GameUIUtil::GetCPanel)
      .Static("GetCPanelOrder", &GameUIUtil::GetCPanelOrder)
      .Static("SetSelectedSceneObject", &GameUIUtil::SetSelectedSceneObject)
      .Static("ApplayClickEvent", &GameUIUtil::ApplayClickEvent);
}

SCRIPT_BINDINGS(WidgetEvents) {
  bind.Class<UIEventListener>("UIEventListener")
      .Static("AddMouseDown", &UIEventListener::AddMouseDown)
      .Static("AddMouseUp", &UIEventListener::AddMouseUp)
      .Static("AddClick", &UIEventListener::AddClick)
      .Static("AddDoubleClick", &UIEventListener::AddDoubleClick)
      .Static("AddDrag", &UIEventListener::AddDrag)
      .Static("AddDrop", &UIEventListener::AddDrop)
      .Static("AddSelect", &UIEventListener::AddSelect)
      .Static("AddEnter", &UIEventListener::AddEnter)
      .Static("AddExit", &UIEventListener::AddExit)
      .Static("ChangeDragMode", &UIEventListener::ChangeDragMode)
      .Static("AddSimpleDragFilter", &UIEventListener::AddSimpleDragFilter)
      .Static("Print", &UIEventListener::Print);

  WithSelectHandler(WithMouseHandlers(bind.Class<CBoxCollider>()))
      .Method("OnPointerEnter", &CBoxCollider::OnPointerEnter)
      .Method("OnPointerExit", &CBoxCollider::OnPointerExit)
      .Method("OnPointerDown", &CBoxCollider::OnPointerDown)
      .Method("OnPointerUp", &CBoxCollider::OnPointerUp)
      .Method("OnPointerClick", &CBoxCollider::OnPointerClick)
      .Method("OnInitializePotentialDrag", &CBoxCollider::OnInitializePotentialDrag)
      .Method("OnBeginDrag", &CBoxCollider::OnBeginDrag)
      .Method("OnDrag", &CBoxCollider::OnDrag)
      .Method("OnEndDrag", &CBoxCollider::OnEndDrag)
      .Method("OnDrop", &CBoxCollider::OnDrop)
      .Method("OnScroll", &CBoxCollider::OnScroll)
      .Method("OnSubmit", &CBoxCollider::OnSubmit)
      .Method("OnCancel", &CBoxCollider::OnCancel);

  WithSelectHandler(bind.Class<CSelect>());

  bind.Class<CEnterExit>()
      .Method("AddEnter", &CEnterExit::AddEnter)
      .Method("RemoveEnter", &CEnterExit::RemoveEnter)
      .Method("AddExit", &CEnterExit::AddExit)
      .Method("RemoveExit", &CEnterExit::RemoveExit);

  bind.Enum<DragMode>("DragMode");
  bind.Class<CDrag>()
      .Property("SelfTransform", &CDrag::rect_transform)
      .Property("Data", nullptr, &CDrag::set_data)
      .Method("AddInitDrag", &CDrag::AddInitDrag)
      .Method("RemoveInitDrag", &CDrag::RemoveInitDrag)
      .Method("AddBeginDrag", &CDrag::AddBeginDrag)
      .Method("RemoveBeginDrag", &CDrag::RemoveBeginDrag)
      .Method("AddDrag", &CDrag::AddDrag)
      .Method("AddDragSimple", &CDrag::AddDragSimple)
      .Static("AddFilter", &CDrag::AddFilter)
      .Method("RemoveDrag", &CDrag::RemoveDrag)
      .Method("AddEndDrag", &CDrag::AddEndDrag)
      .Method("RemoveEndDrag", &CDrag::RemoveEndDrag)
      .Method("OnInitializePotentialDrag", &CDrag::OnInitializePotentialDrag)
      .Method("OnBeginDrag", &CDrag::OnBeginDrag)
      .Method("OnDrag", &CDrag::OnDrag)
      .Method("OnEndDrag", &CDrag::OnEndDrag);

  bind.Class<CDrop>().Method("AddDrop", &CDrop::AddDrop).Method("OnDrop", &CDrop::OnDrop);
}

}  // namespace tz
