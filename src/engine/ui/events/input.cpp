/*
 * Appends input to the event system's queue without delivering it, and keeps the requested text
 * area in process-wide state, empty until a field sets it.
 */
#include "engine/ui/events/input.h"

#include "base/process_state.h"
#include "engine/ui/events/event_system.h"

namespace engine {
namespace {

struct TextRequest {
  std::optional<Rect> area;
};
using State = base::ProcessState<TextRequest>;

}  // namespace

void Input::Push(Event event) { EventSystem::Get().queue_.push_back(std::move(event)); }

const std::optional<Rect>& Input::text_input_area() { return State::Get().area; }
void Input::set_text_input_area(std::optional<Rect> area) { State::Get().area = area; }

}  // namespace engine
