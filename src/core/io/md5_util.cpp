/*
 * Computes MD5 digests, raw or as text, of bytes in memory or of a file, on top of the engine's
 * incremental hasher.
 */
#include "core/io/md5_util.h"

#include <cstdio>
#include <memory>

#include "engine/assets/md5.h"

namespace tz {

std::string Md5Util::FormatMd5(std::string_view digest) { return engine::Md5::Format(digest); }

std::string Md5Util::CreateMd5(std::string_view data) { return engine::Md5().Add(data).Finish(); }

std::string Md5Util::CreateMd5ByString(std::string_view text) { return FormatMd5(CreateMd5(text)); }

std::optional<std::string> Md5Util::BuildFileMd5(const std::string& filename) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(filename.c_str(), "rbe"),
                                                             &std::fclose);
  if (!file) return std::nullopt;
  engine::Md5 digest;
  char block[65536];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
    digest.Add({block, count});
  }
  // fread returns 0 at the end of the file and on an error alike. Without this check a partly read
  // file would yield the digest of its first part.
  if (std::ferror(file.get())) return std::nullopt;
  return digest.FinishAsText();
}

}  // namespace tz
