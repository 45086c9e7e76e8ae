#include <gmock/gmock.h>

#include "script/type_info.h"

namespace {

// The host links every layer that has bindings.
TEST(AllBindingsTest, EveryClassThatAMemberNamesIsBound) {
  EXPECT_THAT(script::UnusableMembers(), testing::IsEmpty());
}

}  // namespace
