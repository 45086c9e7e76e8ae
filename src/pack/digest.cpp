/*
 * Hashes the bytes in one call and pads each digest byte to two digits, so 0x0a becomes "0a" and
 * the text has 32 characters.
 */
#include "pack/digest.h"

#include <openssl/evp.h>

#include "base/error.h"

namespace pack {

std::string Md5(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) {
    base::Throw("MD5 is not available");
  }
  std::string text;
  for (unsigned i = 0; i < size; ++i) text += fmt::format("{:02x}", digest[i]);
  return text;
}

}  // namespace pack
