/*
 * Shows text requested anew each frame through Text components that persist. Each Gui::Label call
 * takes the next Text from a process-wide pool, creating it if needed, and writes its place,
 * content and style. A frame hook later disables those that were not taken and resets the count,
 * so the next calls start from the first Text again.
 */
#include "engine/ui/gui.h"

#include <limits>

#include "base/process_state.h"
#include "engine/frame_hook.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"

namespace engine {
namespace {

// A frame's labels take the texts of an overlay canvas in order, so one that stays the same from
// frame to frame rebuilds nothing.
class Labels {
 public:
  Text& Next() {
    if (used_ == texts_.size()) texts_.emplace_back();
    Handle<Text>& text = texts_[used_++];
    // Fills a new slot, or one whose handle has become empty, in place, so the later labels keep
    // their Texts.
    if (!text) text = MakeText();
    text->set_enabled(true);
    return *text;
  }

 private:
  Text& MakeText() {
    if (!canvas_) {
      canvas_ = GameObject::Create("Gui").AddComponent<Canvas>();
      canvas_->set_sorting_layer_id(std::numeric_limits<int>::max());
      SceneManager::DontDestroyOnLoad(canvas_->game_object());
    }
    GameObject& object = GameObject::Create("Label");
    object.transform().SetParent(canvas_->transform(), false);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.set_anchor_min({0, 1});
    rect.set_anchor_max({0, 1});
    rect.set_pivot({0, 1});

    Text& text = object.AddComponent<Text>();
    text.set_raycast_target(false);
    text.set_support_rich_text(false);
    text.set_horizontal_overflow(HorizontalWrapMode::Overflow);
    text.set_vertical_overflow(VerticalWrapMode::Overflow);
    return text;
  }

  void HideUnused() {
    // Resets the count and starts at the first Text not taken: with three of five used, those at 3
    // and 4 are disabled.
    for (size_t i = std::exchange(used_, 0); i < texts_.size(); ++i) {
      if (texts_[i]) texts_[i]->set_enabled(false);
    }
  }

  Handle<Canvas> canvas_;
  std::vector<Handle<Text>> texts_;
  size_t used_ = 0;
  // Declared last, so it is constructed after the fields its callback uses and destroyed before
  // them.
  FrameHook hook_{FramePhase::kParticles, [this] { HideUnused(); }};
};

}  // namespace

void Gui::Label(Rect area, std::string_view text, const GuiStyle& style) {
  Text& label = base::ProcessState<Labels>::Get().Next();
  RectTransform& rect = *RectTransform::Of(&label.transform());
  // Anchors and pivot are all at the top left and y grows upward, so an area at (10, 20) goes to
  // (10, -20).
  rect.set_anchored_position({area.x, -area.y});
  rect.set_size_delta(area.size());
  if (label.text() != text) label.set_text(std::string(text));
  label.set_font_size(style.font_size);
  label.set_font_style(style.bold ? FontStyle::Bold : FontStyle::Normal);
  label.set_color(style.color);
}

}  // namespace engine
