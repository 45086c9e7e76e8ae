/*
 * Hands out the folders named by TZ_SOURCE_DIR and TZ_BINARY_DIR as paths.
 */
#include "support/base/paths.h"

namespace test {

std::filesystem::path SourceDir() { return TZ_SOURCE_DIR; }
std::filesystem::path BinaryDir() { return TZ_BINARY_DIR; }

}  // namespace test
