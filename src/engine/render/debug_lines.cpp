/*
 * Collects debug lines in one process-wide list that empties itself when first used in a new
 * frame.
 */
#include "engine/render/debug_lines.h"

#include <utility>

#include "base/process_state.h"
#include "engine/device/time.h"

namespace engine {
namespace {

struct FrameLines {
  int64_t frame = 0;
  std::vector<DebugLines::Line> lines;
};

std::vector<DebugLines::Line>& CurrentLines() {
  FrameLines& state = base::ProcessState<FrameLines>::Get();
  // Stores the current frame and compares the one before it: lines from frame 7 go at the first
  // call in frame 8, be it to draw or to read.
  if (std::exchange(state.frame, Time::frame_count()) != Time::frame_count()) state.lines.clear();
  return state.lines;
}

}  // namespace

void DebugLines::Draw(Vector3 start, Vector3 end, Color color) {
  CurrentLines().push_back({start, end, color});
}

const std::vector<DebugLines::Line>& DebugLines::of_this_frame() { return CurrentLines(); }

}  // namespace engine
