/*
 * Takes a picture of the display and compares single pixels with expected colours. Capture must
 * come first, since At and Shows read the kept picture and not the live display.
 */
#include "support/desktop/screen.h"

namespace test {

Screen& Screen::Capture() {
  picture_ = display_.Capture();
  return *this;
}

engine::Color Screen::At(engine::Vector2 point) const {
  // Four bytes a pixel, row after row: with a width of 100, point (10, 2) starts at byte 840.
  // Fractions of a pixel are cut off.
  const size_t first = 4 * (static_cast<size_t>(point.y) * static_cast<size_t>(picture_.width) +
                            static_cast<size_t>(point.x));
  const auto channel = [&](size_t i) { return picture_.rgba.at(first + i) / 255.0f; };
  return {channel(0), channel(1), channel(2)};
}

testing::AssertionResult Screen::Shows(engine::Vector2 point, engine::Color color,
                                       float tolerance) const {
  const engine::Color found = At(point);
  const engine::Color off = found - color;
  if (std::abs(off.r) <= tolerance && std::abs(off.g) <= tolerance &&
      std::abs(off.b) <= tolerance) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "is " << found.r << ", " << found.g << ", " << found.b;
}

}  // namespace test
