#pragma once

#include <gtest/gtest.h>

#include "desktop/display.h"

namespace test {

// Draws the running application offscreen. Make it after the application, as a member of a fixture:
//
//   screen.Capture();
//   EXPECT_TRUE(screen.Shows({10, 10}, {1, 0, 0}));
//   screen.Save("/tmp/look.png");
class Screen {
 public:
  // Draws the screen as it now is; the members below speak of that picture.
  Screen& Capture();

  // In pixels from the bottom left.
  engine::Color At(engine::Vector2 point) const;
  testing::AssertionResult Shows(engine::Vector2 point, engine::Color color,
                                 float tolerance = 0.03f) const;

  void Save(const std::string& path) const { desktop::SavePng(picture_, path); }
  const engine::Picture& picture() const { return picture_; }
  int draw_calls() const { return display_.draw_calls(); }

 private:
  desktop::Display display_{desktop::Window::Mode::kOffscreen, "test"};
  engine::Picture picture_;
};

}  // namespace test
