#include "core/io/md5_util.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "base/error.h"

namespace tz {
namespace {

class Digest {
 public:
  Digest() {
    if (!context_ || !EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr)) {
      base::Throw("the system's cryptography library offers no MD5");
    }
  }

  void Add(std::string_view data) { EVP_DigestUpdate(context_.get(), data.data(), data.size()); }

  std::string Finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    EVP_DigestFinal_ex(context_.get(), digest, &size);
    return {digest, digest + size};
  }

 private:
  std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

}  // namespace

std::string Md5Util::FormatMd5(std::string_view digest) {
  std::string text;
  for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

std::string Md5Util::CreateMd5(std::string_view data) {
  Digest digest;
  digest.Add(data);
  return digest.Finish();
}

std::string Md5Util::CreateMd5ByString(std::string_view text) { return FormatMd5(CreateMd5(text)); }

std::optional<std::string> Md5Util::BuildFileMd5(const std::string& filename) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(filename.c_str(), "rbe"),
                                                             &std::fclose);
  if (!file) return std::nullopt;
  Digest digest;
  char block[65536];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) {
    digest.Add({block, count});
  }
  if (std::ferror(file.get())) return std::nullopt;
  return FormatMd5(digest.Finish());
}

}  // namespace tz
