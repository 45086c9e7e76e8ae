/*
 * Exercises the file helpers and the MD5 digests, on real files in a temporary folder wherever
 * files are needed.
 */
#include <gtest/gtest.h>

#include "core/io/file_utils.h"
#include "core/io/md5_util.h"
#include "support/base/temp_dir.h"

namespace tz {
namespace {

namespace fs = std::filesystem;

TEST(FileUtilsTest, CreateFileReplacesInOneStep) {
  const test::TempDir dir;
  const fs::path path = dir / "new/folder/version.ab";
  FileUtils::CreateFile(path, "the old and longer content");
  FileUtils::CreateFile(path, "new");
  EXPECT_EQ(dir.Read("new/folder/version.ab"), "new");

  // A name so long that nothing can be written beside it.
  const std::string cramped(254, 'x');
  // File systems commonly limit a name to 255 bytes: this one fits, but a longer temporary name
  // beside it does not. The failure has to come before the old content is touched.
  EXPECT_ANY_THROW(FileUtils::CreateFile(dir.Write(cramped, "old"), "new"));
  EXPECT_EQ(dir.Read(cramped), "old");
}

TEST(FileUtilsTest, DeleteGoesByExtensionAndDepthAndStaysInItsFolder) {
  const test::TempDir dir;
  for (const char* name : {"in/x.txt", "in/y.TXT", "in/z.ab", "in/sub/x.txt", "out/x.txt"}) {
    dir.Write(name, "");
  }
  // The link leads out of the folder, so a recursive delete that followed it would remove
  // out/x.txt.
  fs::create_directory_symlink(dir / "out", dir / "in/link");

  FileUtils::Delete(dir / "in", std::vector<std::string>{".txt"}, false);
  EXPECT_FALSE(fs::exists(dir / "in/x.txt"));
  for (const char* name : {"in/y.TXT", "in/z.ab", "in/sub/x.txt"}) {
    EXPECT_TRUE(fs::exists(dir / name)) << name;
  }

  // No extension list means files of any kind. Subfolders remain, emptied, and a missing folder is
  // no error.
  FileUtils::Delete(dir / "in", std::nullopt, true);
  FileUtils::Delete(dir / "absent", std::nullopt, true);
  EXPECT_FALSE(fs::exists(dir / "in/z.ab"));
  EXPECT_TRUE(fs::is_empty(dir / "in/sub"));
  EXPECT_TRUE(fs::exists(dir / "out/x.txt"));
}

TEST(FileUtilsTest, GetFileNameTakesTheLastPart) {
  EXPECT_EQ(FileUtils::GetFileName("a/b/c.ab", '/'), "c.ab");
  EXPECT_EQ(FileUtils::GetFileName("a/b", '.'), "a/b");
}

TEST(Md5UtilTest, MatchesThePublishedDigests) {
  const test::TempDir dir;
  // A million bytes fill exactly 15,625 MD5 blocks of 64, so the padding takes a block of its own.
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {std::string(1'000'000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
  };
  for (const auto& [content, digest] : cases) {
    EXPECT_EQ(Md5Util::CreateMd5ByString(content), digest);
    EXPECT_EQ(Md5Util::BuildFileMd5(dir.Write("file", content)), digest);
  }
  EXPECT_EQ(Md5Util::BuildFileMd5(dir / "absent"), std::nullopt);
  EXPECT_EQ(Md5Util::BuildFileMd5(dir.path()), std::nullopt);
}

}  // namespace
}  // namespace tz
