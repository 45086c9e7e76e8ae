#include "ui/controls/c_panel.h"
#include "ui/controls/c_progress_bar.h"
#include "ui/controls/c_render_texture.h"
#include "ui/controls/c_tab_bar.h"
#include "ui/controls/c_tab_group.h"
#include "ui/controls/c_text_input.h"
#include "ui/controls/c_texture.h"
#include "ui/controls/c_w_texture.h"
#include "ui/controls/value_controls.h"
#include "ui/core/widget_bindings.h"

namespace tz {

using script::Defaults;
using script::Pick;

SCRIPT_BINDINGS(WidgetPictures) {
  WithSizeAndAlpha(bind.Class<CSprite>())
      .Static("SetAwakeCallback", &CSprite::SetAwakeCallback)
      .Method("RefreshSprite", &CSprite::RefreshSprite)
      .Method("CheckAtlasSprite", &CSprite::CheckAtlasSprite)
      .Method("AddNativeSize", &CSprite::AddNativeSize)
      .Method("RemoveNativeSize", &CSprite::RemoveNativeSize);

  bind.Class<CAtlas>()
      .Method("AddSprite", &CAtlas::AddSprite)
      .Method("GetSprite",
              [](CAtlas& atlas, OptionalText name) { return atlas.GetSprite(name.value_or("")); })
      .Method("MarkAsChanged", &CAtlas::MarkAsChanged)
      .Method("OnDestroy", &CAtlas::OnDestroy);

  WithSizeAndAlpha(bind.Class<PathTexture>());
  bind.Class<CTexture>().Method("SetLoadCompleteBack", &CTexture::SetLoadCompleteBack);
  bind.Class<CWTexture>().Method("SetLoadCompleteBack", &CWTexture::SetLoadCompleteBack);

  bind.Class<CRenderTexture>()
      .Static("CreateRenderTexture", &CRenderTexture::CreateRenderTexture)
      .Static("CreateRenderCamera", &CRenderTexture::CreateRenderCamera);
}

SCRIPT_BINDINGS(WidgetButtons) {
  WithMouseHandlers(
      WithSize(bind.Class<CButton>()),
      script::Doc("callback",
                  "Handler told the pointer event at each click that passes clickTimeProtect"))
      .Property("Text", &CButton::text, &CButton::set_text)
      .Property("SelfTransform", &CButton::rect_transform)
      .Method("AddDoubleClick", &CButton::AddDoubleClick)
      .Method("RemoveDoubleClick", &CButton::RemoveDoubleClick)
      .Method("AddLongClick", &CButton::AddLongClick)
      .Method("RemoveLongClick", &CButton::RemoveLongClick)
      .Method("AddFirstLongClick", &CButton::AddFirstLongClick)
      .Method("RemoveFirstLongClick", &CButton::RemoveFirstLongClick)
      .Method("AddPointExitCallBack", &CButton::AddPointExitCallBack)
      .Method("RemovePointExitCallBack", &CButton::RemovePointExitCallBack)
      .Method("AddTimeProtectCallBack", &CButton::AddTimeProtectCallBack)
      .Method("RemoveTimeProtectCallBack", &CButton::RemoveTimeProtectCallBack)
      .Method("ClearCD", &CButton::ClearCD)
      .Method("ShowRedTip", &CButton::ShowRedTip);

  bind.Class<CCheckBox>()
      .Property("Text", &CCheckBox::text, &CCheckBox::set_text)
      .Method("SetSelect", &CCheckBox::SetSelect)
      .Method("AddChange", &CCheckBox::AddChange)
      .Method("RemoveChange", &CCheckBox::RemoveChange);

  bind.Class<CTabBar>()
      .Method("SetTabBarLabel", &CTabBar::SetTabBarLabel)
      .Method("ShowRedTip", &CTabBar::ShowRedTip);

  bind.Class<CToggleGroup>()
      .Indexer(&CToggleGroup::At)
      .Property("SelectIndex", &CToggleGroup::select_index, &CToggleGroup::set_select_index)
      .Property("TabSound", nullptr, &CToggleGroup::set_tab_sound)
      .Method("SetSelect", &CToggleGroup::SetSelect)
      .Method("AddSelect", &CToggleGroup::AddSelect)
      .Method("RemoveSelect", &CToggleGroup::RemoveSelect)
      .Method("AddDoubleSelect", &CToggleGroup::AddDoubleSelect)
      .Method("RemoveDoubleSelect", &CToggleGroup::RemoveDoubleSelect)
      .Method(
          "Add", [](CToggleGroup & group, int index) -> auto& { return group.Add(index); },
          Defaults(-1))
      .Method("Add", Pick<int, std::string>(&CToggleGroup::Add))
      .Method("Remove", &CToggleGroup::Remove)
      .Method("RemoveAll", &CToggleGroup::RemoveAll)
      .Method("SetLabel", &CToggleGroup::SetLabel)
      .Method("SetVisible", &CToggleGroup::SetVisible)
      .Method("Reposition", &CToggleGroup::Reposition);

  bind.Class<CTabGroup>()
      .Method("ShowRedTip", &CTabGroup::ShowRedTip)
      .Method("SetTabBarLabel", &CTabGroup::SetTabBarLabel)
      .Method("SetTabBarLabelList", &CTabGroup::SetTabBarLabelList);
}

SCRIPT_BINDINGS(WidgetValueControls) {
  bind.Class<CProgressBar>()
      .Property("Text", &CProgressBar::text, &CProgressBar::set_text)
      .Method("AddChange", &CProgressBar::AddChange)
      .Method("RemoveChange", &CProgressBar::RemoveChange)
      .Method("SetValueByTween", &CProgressBar::SetValueByTween)
      .Method("TweenToOffsetValue", &CProgressBar::TweenToOffsetValue, Defaults(nullptr))
      .Method("SetLoopTweenValue", &CProgressBar::SetLoopTweenValue, Defaults(nullptr))
      .Method("SetEndTweenValue", &CProgressBar::SetEndTweenValue)
      .Method("StopTween", &CProgressBar::StopTween);

  bind.Class<CSlider>()
      .Method("AddChange", &CSlider::AddChange)
      .Method(
          "RemoveChange", [](CSlider& slider, FloatDelegate) { slider.RemoveChange(); },
          Defaults(nullptr));

  bind.Class<CScrollBar>()
      .Method("AddChange", &CScrollBar::AddChange)
      .Method("RemoveChange", &CScrollBar::RemoveChange);

  bind.Class<CTextInput>()
      .Method("Clear", &CTextInput::Clear)
      .Method("AddChange", &CTextInput::AddChange)
      .Method("RemoveChange", &CTextInput::RemoveChange)
      .Method("AddSubmit", &CTextInput::AddSubmit)
      .Method("RemoveSubmit", &CTextInput::RemoveSubmit)
      .Method("AddEndEdit", &CTextInput::AddEndEdit)
      .Method("RemoveEndEdit", &CTextInput::RemoveEndEdit)
      .Method("AddFocus", &CTextInput::AddFocus)
      .Method("RemoveFocus", &CTextInput::RemoveFocus);

  bind.Class<CPanel>()
      .Property("canvas", &CPanel::canvas)
      .Property("Raycaster", &CPanel::raycaster)
      .Property("SortingOrder", &CPanel::sorting_order, &CPanel::set_sorting_order)
      .Property("IgnoreReversedGraphics", &CPanel::ignore_reversed_graphics,
                &CPanel::set_ignore_reversed_graphics)
      .Method("ShowClose", &CPanel::ShowClose)
      .Method("SetTitle", &CPanel::SetTitle)
      .Method("AddClose", &CPanel::AddClose)
      .Method("RemoveClose", &CPanel::RemoveClose)
      .Method("AddSortingOrderChange", &CPanel::AddSortingOrderChange)
      .Method("RemoveSortingOrderChange", &CPanel::RemoveSortingOrderChange);
}

}  // namespace tz
