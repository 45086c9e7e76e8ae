#pragma once

#include "support/assets/started_loader.h"
#include "support/script/script_test.h"

namespace test {

// The fixture of tests that load assets: write `content`, then call StartLoader. Other fixtures
// can do the same with the functions of started_loader.h.
class AssetsTest : public ScriptTest {
 protected:
  void StartLoader() { test::StartLoader(*this, content); }
  void FinishLoading() { test::FinishLoading(*this); }

  Content content;
};

}  // namespace test
