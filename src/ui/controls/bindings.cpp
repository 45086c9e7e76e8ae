/*
 * Gives scripts the names, members and help texts of the pictures, buttons, tabs, value controls
 * and panels. Each block opens a class with bind.Class and chains its members onto it; helpers
 * such as WithSizeAndAlpha take that chain, add a shared set of members and hand it on. In a Doc
 * with two texts the first names the parameters and the second describes the member. FieldDoc
 * carries a name and a text but no C++ member, so the field itself has to be registered elsewhere
 * under the same name. The quoted names are what scripts call, so changing one breaks them even
 * when the C++ name stays.
 */
#include "ui/controls/c_button_effect.h"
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
using script::Doc;
using script::Pick;

SCRIPT_BINDINGS(WidgetPictures) {
  // Path, Atlas and SpriteName are three sides of one state. The path "Bag.Icons.coin" sets both
  // atlas and sprite, while "Bag.Icons" changes the atlas and keeps the sprite's name. Setting
  // another Atlas clears SpriteName, so a script that sets the two apart has to set Atlas first or
  // the name is lost. SetAwakeCallback is static because its hook serves all sprites and not a
  // single one.
  WithSizeAndAlpha(bind.Class<CSprite>())
      .Static(
          "SetAwakeCallback", &CSprite::SetAwakeCallback,
          Doc("callback", "Installs the hook called with each sprite as it wakes; nil removes it"))
      .Method("RefreshSprite", &CSprite::RefreshSprite,
              Doc("Looks SpriteName up again in the current atlas"))
      .Method("CheckAtlasSprite", &CSprite::CheckAtlasSprite,
              Doc("Looks SpriteName up again when the image shows another sprite"))
      .Method("AddNativeSize", &CSprite::AddNativeSize,
              Doc("callback", "Handler told the rectangle's size after each change of it"))
      .Method("RemoveNativeSize", &CSprite::RemoveNativeSize, Doc("Clears the size handler"))
      .FieldDoc("Path", Doc("\"module.atlas.sprite\", \"Bag.Icons.coin\", or \"module.atlas\" to "
                            "keep SpriteName; "
                            "loads an atlas of another name"))
      .FieldDoc("Atlas",
                Doc("The atlas it draws from, nil for none; setting another clears SpriteName"))
      .FieldDoc("SpriteName",
                Doc("The sprite shown from Atlas; empty or nil shows none and empties Path"))
      .FieldDoc("autoSnap", Doc("Each sprite applied gives the rectangle its native size"))
      .FieldDoc("showWhiteSource",
                Doc("Draws a plain rectangle in its colour while there is no sprite"))
      .FieldDoc("Gray", Doc("Draws it in grey"))
      .FieldDoc("raycastConsiderAlpha",
                Doc("Lets the pointer through while it or its canvas group has alpha 0"));

  // The lambda turns a nil name into an empty one, so that scripts may pass nil to GetSprite. As
  // the list is searched in order and AddSprite appends, a new sprite with a name already in the
  // list stays hidden behind the earlier one. MarkAsChanged is for a script that has edited
  // spriteList while sprites of this atlas are on screen. OnDestroy leaves the sheet loaded when
  // called on a copy, so the atlas it was copied from can go on drawing.
  bind.Class<CAtlas>()
      .Method("AddSprite", &CAtlas::AddSprite, Doc("sprite", "Appends the sprite to spriteList"))
      .Method(
          "GetSprite",
          [](CAtlas& atlas, OptionalText name) { return atlas.GetSprite(name.value_or("")); },
          Doc("theName",
              "The first sprite of that name; nil for none, or for an empty or nil name"))
      .Method("MarkAsChanged", &CAtlas::MarkAsChanged,
              Doc("Has every active CSprite of this atlas look its sprite up again"))
      .Method("OnDestroy", &CAtlas::OnDestroy,
              Doc("Empties spriteList and unloads the sheet, unless this atlas is a copy"))
      .FieldDoc("mainTexture", Doc("The atlas sheet"))
      .FieldDoc("spriteList", Doc("The sprites, searched in order"))
      .FieldDoc("IsRelease", Doc("A flag for the scripts' own use; the atlas does not read it"));

  // Holds what CTexture and CWTexture have in common, so the two classes below add only their load
  // handler. Path means something different in each: a texture name for one, a URL for the other.
  // Emptying it is also how a script lets go of the texture.
  WithSizeAndAlpha(bind.Class<PathTexture>())
      .FieldDoc("Path", Doc("Texture name to load, as LoadUITexture takes it, \"bg\" (a URL in a "
                            "CWTexture); empty "
                            "shows none and lets go"))
      .FieldDoc("autoSnap",
                Doc("Each texture shown gives the rectangle its native size; true by default"))
      .FieldDoc("showWhiteSource",
                Doc("Draws a plain rectangle in its colour while there is no texture"))
      .FieldDoc("Gray", Doc("Draws it in grey"))
      .FieldDoc("raycastConsiderAlpha",
                Doc("Lets the pointer through while it or its canvas group has alpha 0"));
  // When Path changes twice in quick succession the handler can run for both loads, so one that
  // acts on the picture has to check which load its ItemVo belongs to.
  bind.Class<CTexture>().Method(
      "SetLoadCompleteBack", &CTexture::SetLoadCompleteBack,
      Doc("loadCallBack",
          "Handler told the ItemVo of every load that ends, also one for an old Path"));
  // Unlike the handler of CTexture, this one gets the texture itself and no ItemVo, so it has to
  // test for nil before using it.
  bind.Class<CWTexture>().Method(
      "SetLoadCompleteBack", &CWTexture::SetLoadCompleteBack,
      Doc("loadCallBack",
          "Handler told the texture of every download that ends; nil if it failed"));

  // The two static functions need no widget, so a script can prepare a texture and a camera
  // beforehand. The help text promises an orthographic view and size 1 only for a new camera; a
  // script that depends on them should set them on one from the pool. The target is looked for at
  // enable among active objects, so one that appears later has to be set by the script.
  bind.Class<CRenderTexture>()
      .Static(
          "CreateRenderTexture", &CRenderTexture::CreateRenderTexture,
          Doc("width, height", "A new render texture of that size in pixels, with a depth buffer"))
      .Static("CreateRenderCamera", &CRenderTexture::CreateRenderCamera,
              Doc("A camera from the pool, or a new orthographic \"RenderCamera\" of size 1"))
      .FieldDoc("target", Doc("The object shown and turned: at enable, the active \"Pre_512001\""))
      .FieldDoc("interactable",
                Doc("A flag for the scripts' own use; the widget does not read it"));
}

SCRIPT_BINDINGS(WidgetButtons) {
  // The wrappers work from the inside out, and the Doc handed to WithMouseHandlers describes the
  // click as a button has it, behind its time guard. With clickTimeProtect at 2, a click one
  // second after the last is held back: the click handler is not called, the held-back handler is
  // told the wait, and a double click still counts. Long clicks are measured in frames, so the
  // default of 30 is half a second at 60 frames per second and a whole one at 30. SelfTransform
  // has no setter and can only be read.
  WithMouseHandlers(
      WithSize(bind.Class<CButton>()),
      Doc("callback", "Handler told the pointer event at each click that passes clickTimeProtect"))
      .Property("Text", &CButton::text, &CButton::set_text,
                Doc("The label's text; an error without a label"))
      .Property("SelfTransform", &CButton::rect_transform, Doc("Its own rectangle"))
      .Method(
          "AddDoubleClick", &CButton::AddDoubleClick,
          Doc("handler", "Handler told the second of two quick clicks, even if the guard holds"))
      .Method("RemoveDoubleClick", &CButton::RemoveDoubleClick,
              Doc("Clears the double-click handler"))
      .Method("AddLongClick", &CButton::AddLongClick,
              Doc("handler",
                  "Handler called ever faster while the button stays held, down to 5 frames"))
      .Method("RemoveLongClick", &CButton::RemoveLongClick, Doc("Clears the long-click handler"))
      .Method(
          "AddFirstLongClick", &CButton::AddFirstLongClick,
          Doc("handler", "Handler called once the button has been held longClickThreshold frames"))
      .Method("RemoveFirstLongClick", &CButton::RemoveFirstLongClick,
              Doc("Clears the first-long-click handler"))
      .Method("AddPointExitCallBack", &CButton::AddPointExitCallBack,
              Doc("handler", "Handler called whenever the pointer leaves the button"))
      .Method("RemovePointExitCallBack", &CButton::RemovePointExitCallBack,
              Doc("Clears the exit handler"))
      .Method("AddTimeProtectCallBack", &CButton::AddTimeProtectCallBack,
              Doc("handler", "Handler told the seconds still to wait, for each click held back"))
      .Method("RemoveTimeProtectCallBack", &CButton::RemoveTimeProtectCallBack,
              Doc("Clears the held-back handler"))
      .Method("ClearCD", &CButton::ClearCD,
              Doc("Lets the next click past clickTimeProtect at once"))
      .Method("ShowRedTip", &CButton::ShowRedTip,
              Doc("value", "Shows or hides redTip, when there is one"))
      .FieldDoc("label", Doc("The caption; nil for none"))
      .FieldDoc("icon", Doc("The icon, which catches the pointer; nil for none"))
      .FieldDoc("redTip", Doc("The red-dot marker; nil for none"))
      .FieldDoc(
          "isCanSetGray",
          Doc("Disabling greys the whole button; false pales the label instead. True by default"))
      .FieldDoc("disableTxtColor", Doc("Label colour while disabled, where isCanSetGray is false"))
      .FieldDoc("clickTimeProtect",
                Doc("Fewest whole seconds between clicks that reach the handler; 0 for no guard"))
      .FieldDoc("longClickThreshold", Doc("Frames held before the first long click; 30 by default"))
      .FieldDoc("OpenButtonEffect", Doc("Whether the press-scale effect is on; true by default"))
      .FieldDoc("IsEnabled", Doc("False takes no press, and greys the button or pales its label"))
      .FieldDoc("Sound", Doc("Key of the sound played at each press it takes; empty for none"));

  // Both scales are factors of the rest scale, not sizes of their own. A button that rests at 2
  // shrinks to 2 * 0.95 = 1.9 within 0.08 seconds of a press, and springs back to 2 * 1 = 2 in the
  // 0.5 seconds after the release. Any pressUpScale other than 1 leaves it at another size than it
  // had before the press.
  bind.Class<CButtonEffect>()
      .FieldDoc("pressDownTime", Doc("Seconds the shrink at a press takes; 0.08 by default"))
      .FieldDoc("pressDownScale", Doc("Scale at a press, times the rest scale; 0.95 by default"))
      .FieldDoc("pressDownEase", Doc("Curve of the shrink; Linear by default"))
      .FieldDoc("pressUpTime", Doc("Seconds the spring back at a release takes; 0.5 by default"))
      .FieldDoc("pressUpScale", Doc("Scale after a release, times the rest scale; 1 by default"))
      .FieldDoc("pressUpEase", Doc("Curve of the spring back; OutElastic by default"));

  // SetSelect is the silent way to set the box, for a script that fills in a form and does not
  // want its own change handler to answer. Handlers gather here, and RemoveChange takes none to
  // pick out, so it also drops those that other scripts have added. Setting Text needs a label, so
  // a script that is not sure of one checks the label field first.
  bind.Class<CCheckBox>()
      .Property("Text", &CCheckBox::text, &CCheckBox::set_text,
                Doc("The label's text; an error without a label"))
      .Method("SetSelect", &CCheckBox::SetSelect,
              Doc("value", "Switches it on or off without telling the change handlers"))
      .Method(
          "AddChange", &CCheckBox::AddChange,
          Doc("fun", "Adds a handler told the new state at each change; all that are added run"))
      .Method("RemoveChange", &CCheckBox::RemoveChange, Doc("Clears every change handler"))
      .FieldDoc("label", Doc("The caption; nil for none"))
      .FieldDoc("Sound",
                Doc("Key of the sound played at every press, even while not interactable"));

  // The look comes in pairs, one value for off and one for on, for the caption's place, its colour
  // and the red tip's place. Both colours start out white, so switching tabs changes no colour
  // until one of them is set. The spellings normaltTipPos and nomalLabelColor are the names
  // scripts use and have to stay as they are.
  bind.Class<CTabBar>()
      .Method("SetTabBarLabel", &CTabBar::SetTabBarLabel,
              Doc("text", "Sets the caption, when there is a label"))
      .Method("ShowRedTip", &CTabBar::ShowRedTip,
              Doc("visible", "Shows or hides redTip, when there is one"))
      .FieldDoc("OpenButtonEffect", Doc("Whether the press-scale effect is on; true by default"))
      .FieldDoc("redTip", Doc("The red-dot marker; nil for none"))
      .FieldDoc("checkMarkObject", Doc("Shown only while the tab is on; nil for none"))
      .FieldDoc("normalLabelPos", Doc("Anchored position of the caption while off"))
      .FieldDoc("selectLabelPos", Doc("Anchored position of the caption while on"))
      .FieldDoc("normaltTipPos", Doc("Anchored position of redTip while off"))
      .FieldDoc("selectTipPos", Doc("Anchored position of redTip while on"))
      .FieldDoc("nomalLabelColor", Doc("Caption colour while off; white by default"))
      .FieldDoc("selectLabelColor", Doc("Caption colour while on; white by default"));

  // Add is bound twice: the lambda supplies the default of -1, and Pick selects the overload with
  // a caption. Its `auto&` hands back the new toggle itself, where plain auto would try to copy
  // it. With three toggles, Add() and Add(0) both append at index 3, Add(1) inserts at 1 and
  // Add(4) fails. SelectIndex does not follow a removal: if it is 2 and toggle 0 goes, it then
  // means the toggle that was at 3. TabSound has no getter, so scripts can only set it.
  bind.Class<CToggleGroup>()
      .Indexer(&CToggleGroup::At, Doc("The toggle at an index from 0; nil outside the list"))
      .Property("SelectIndex", &CToggleGroup::select_index, &CToggleGroup::set_select_index,
                Doc("Selected index, -1 for none; setting selects and tells the handlers; out of "
                    "range: ignored"))
      .Property("TabSound", nullptr, &CToggleGroup::set_tab_sound,
                Doc("Press sound key of every CTabBar in the group"))
      .Method("SetSelect", &CToggleGroup::SetSelect,
              Doc("index", "Selects the toggle at index without calling a handler"))
      .Method("AddSelect", &CToggleGroup::AddSelect,
              Doc("handler", "Handler told the index of each new selection"))
      .Method("RemoveSelect", &CToggleGroup::RemoveSelect, Doc("Clears the select handler"))
      .Method("AddDoubleSelect", &CToggleGroup::AddDoubleSelect,
              Doc("handler", "Handler told the index when the selected toggle is selected again"))
      .Method("RemoveDoubleSelect", &CToggleGroup::RemoveDoubleSelect,
              Doc("Clears the double-select handler"))
      .Method(
          "Add", [](CToggleGroup & group, int index) -> auto& { return group.Add(index); },
          Defaults(-1),
          Doc("index",
              "A new copy of toggleRender at index; 0 or less appends; past the end fails"))
      .Method("Add", Pick<int, std::string>(&CToggleGroup::Add),
              Doc("index, label", "Add(index), and sets the new toggle's caption"))
      .Method("Remove", &CToggleGroup::Remove,
              Doc("index", "Destroys the toggle at index and lays out again; SelectIndex stays"))
      .Method("RemoveAll", &CToggleGroup::RemoveAll,
              Doc("Destroys every toggle and empties the list; SelectIndex stays"))
      .Method("SetLabel", &CToggleGroup::SetLabel,
              Doc("index, label", "Sets the caption of the check box at index"))
      .Method("SetVisible", &CToggleGroup::SetVisible,
              Doc("index, visible", "Shows or hides the toggle at index, and lays out again"))
      .Method("Reposition", &CToggleGroup::Reposition,
              Doc("Lays the shown toggles out in rows from the top left, unless autoLayout is off"))
      .FieldDoc("columns", Doc("Toggles per row; 0 or less puts them all on one row"))
      .FieldDoc("pad", Doc("Horizontal and vertical gap between cells"))
      .FieldDoc("toggleRender", Doc("The toggle that Add copies; its rectangle sizes the cells"))
      .FieldDoc("toggleList", Doc("The toggles, in index order"))
      .FieldDoc("autoLayout", Doc("Whether Reposition lays the toggles out; true by default"));

  // CTabNavigation passes its own ShowRedTip and SetTabBarLabel on to these methods, so scripts
  // may use either way. In SetTabBarLabelList a value that is no text still takes up its place: a
  // list of a text, false and a text empties the second caption and does not skip that tab.
  bind.Class<CTabGroup>()
      .Method("ShowRedTip", &CTabGroup::ShowRedTip,
              Doc("index, visible", "Shows or hides the red tip of the tab at index"))
      .Method("SetTabBarLabel", &CTabGroup::SetTabBarLabel,
              Doc("index, label", "Sets the caption of the tab at index"))
      .Method("SetTabBarLabelList", &CTabGroup::SetTabBarLabelList,
              Doc("paramList", "The tabs' captions in order; a value that is no text empties one"));
}

// Change handlers are not alike in this group. Those of a progress bar gather and are cleared
// together, while the slider, the scroll bar and the text input each speak of one handler.
SCRIPT_BINDINGS(WidgetValueControls) {
  // With nextLv the fill is split into two runs of 0.25 seconds, so it takes 0.5 seconds either
  // way: from 0.7 to an end of 0.2 it goes up to 1, then from 0 to 0.2. TweenToOffsetValue with 2
  // and 0.3 runs full twice and then stops at 0.3. The default of nullptr lets scripts leave the
  // callback out. Since StopTween drops the callback, a script that waits for it has to carry on
  // by itself after stopping a fill.
  bind.Class<CProgressBar>()
      .Property("Text", &CProgressBar::text, &CProgressBar::set_text,
                Doc("The label's text; an error without a label"))
      .Method("AddChange", &CProgressBar::AddChange,
              Doc("handler", "Adds a handler told each new value, 0 to 1; all that are added run"))
      .Method("RemoveChange", &CProgressBar::RemoveChange, Doc("Clears every change handler"))
      .Method("SetValueByTween", &CProgressBar::SetValueByTween,
              Doc("endValue, nextLv",
                  "Fills to endValue in 0.5 s; with nextLv to full, then from empty, 0.25 s each"))
      .Method("TweenToOffsetValue", &CProgressBar::TweenToOffsetValue, Defaults(nullptr),
              Doc("totalOffset, endValue, callback",
                  "Runs full totalOffset times, then to endValue, then calls callback"))
      .Method("SetLoopTweenValue", &CProgressBar::SetLoopTweenValue, Defaults(nullptr),
              Doc("endValue, loopTime, currOffset, totalOffset, callback",
                  "The runs from currOffset on, loopTime seconds each, then to endValue, callback"))
      .Method(
          "SetEndTweenValue", &CProgressBar::SetEndTweenValue,
          Doc("value, time", "Starts a fill to value over time seconds; the tween, to chain on"))
      .Method("StopTween", &CProgressBar::StopTween,
              Doc("Stops a fill where it is; its callback never runs"))
      .FieldDoc("label", Doc("The caption; nil for none"));

  // The lambda takes a handler and ignores it, so scripts can call RemoveChange with the handler
  // they added or with nothing, and both clear the one that is set. Values set by a script reach
  // the handler just as a drag does.
  bind.Class<CSlider>()
      .Method("AddChange", &CSlider::AddChange,
              Doc("handler", "Handler told each new value, whatever changed it"))
      .Method(
          "RemoveChange", [](CSlider& slider, FloatDelegate) { slider.RemoveChange(); },
          Defaults(nullptr), Doc("handler", "Clears the change handler, whichever is given"));

  // RemoveChange is bound directly here and takes no handler, unlike the slider's.
  bind.Class<CScrollBar>()
      .Method("AddChange", &CScrollBar::AddChange,
              Doc("handler", "Handler told each new value, whatever changed it"))
      .Method("RemoveChange", &CScrollBar::RemoveChange, Doc("Clears the change handler"));

  // Clear counts as a change, so a script that empties the field hears from its own change
  // handler. The submit handler is not given what was typed; a script that wants it reads the
  // field or uses AddEndEdit. The focus handler is tied to the click, so it runs again for a click
  // on a field that already has the focus.
  bind.Class<CTextInput>()
      .Method("Clear", &CTextInput::Clear, Doc("Empties the text, which tells the change handler"))
      .Method("AddChange", &CTextInput::AddChange,
              Doc("handler", "Handler told the text at each change"))
      .Method("RemoveChange", &CTextInput::RemoveChange, Doc("Clears the change handler"))
      .Method(
          "AddSubmit", &CTextInput::AddSubmit,
          Doc("handler", "Handler told the fixed text \"提交了\" at each submit, not the field's"))
      .Method("RemoveSubmit", &CTextInput::RemoveSubmit, Doc("Clears the submit handler"))
      .Method("AddEndEdit", &CTextInput::AddEndEdit,
              Doc("handler", "Handler told the final text when editing ends"))
      .Method("RemoveEndEdit", &CTextInput::RemoveEndEdit, Doc("Clears the end-edit handler"))
      .Method("AddFocus", &CTextInput::AddFocus,
              Doc("handler", "Handler called at each click on the field"))
      .Method("RemoveFocus", &CTextInput::RemoveFocus, Doc("Clears the focus handler"))
      .FieldDoc("Sound", Doc("Key of the sound played at each click"));

  // Reading canvas is not free of effects, as the first use sets the order to 0 and brings a
  // raycaster. SortingOrder reports each value set, even an equal one, so setting 5 twice calls
  // the handler twice, and a handler that sets the order of its own panel would call itself
  // without end. ShowClose and SetTitle do nothing where the part is absent, so scripts can call
  // them on panels without a close button or a title.
  bind.Class<CPanel>()
      .Property("canvas", &CPanel::canvas,
                Doc("Its canvas; the first use gives it order 0 and a raycaster"))
      .Property("Raycaster", &CPanel::raycaster, Doc("The pointer raycaster beside its canvas"))
      .Property("SortingOrder", &CPanel::sorting_order, &CPanel::set_sorting_order,
                Doc("Drawing order of its canvas; setting tells the order handler, changed or not"))
      .Property("IgnoreReversedGraphics", &CPanel::ignore_reversed_graphics,
                &CPanel::set_ignore_reversed_graphics,
                Doc("Whether the raycaster passes over graphics that face away"))
      .Method("ShowClose", &CPanel::ShowClose,
              Doc("show", "Shows or hides btnClose, when there is one"))
      .Method("SetTitle", &CPanel::SetTitle,
              Doc("name", "Sets the text of txtTitle, when there is one"))
      .Method("AddClose", &CPanel::AddClose,
              Doc("callback", "Handler called when btnClose is clicked"))
      .Method("RemoveClose", &CPanel::RemoveClose, Doc("Clears the close handler"))
      .Method("AddSortingOrderChange", &CPanel::AddSortingOrderChange,
              Doc("handler", "Handler told each SortingOrder that is set"))
      .Method("RemoveSortingOrderChange", &CPanel::RemoveSortingOrderChange,
              Doc("Clears the order handler"))
      .FieldDoc("btnClose",
                Doc("The close button, whose click runs the close handler; nil for none"))
      .FieldDoc("txtTitle", Doc("The title label; nil for none"));
}

}  // namespace tz
