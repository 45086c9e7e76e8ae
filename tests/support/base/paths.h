#pragma once

#include <filesystem>

namespace test {

std::filesystem::path SourceDir();  // the checkout
std::filesystem::path BinaryDir();  // where tz-client and tz-pack are

}  // namespace test
