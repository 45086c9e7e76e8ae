/*
 * Feeds bytes, in as many pieces as they come, into one OpenSSL digest context: the constructor
 * readies it, Add extends it and Finish closes it.
 */
#include "engine/assets/md5.h"

#include <openssl/evp.h>

#include "base/error.h"

namespace engine {

Md5::Md5() : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
  if (!context_ || !EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr)) {
    base::Throw("the system's cryptography library offers no MD5");
  }
}

Md5& Md5::Add(std::string_view bytes) {
  EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size());
  return *this;
}

std::string Md5::Finish() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_DigestFinal_ex(context_.get(), digest, &size);
  return {digest, digest + size};
}

std::string Md5::Format(std::string_view digest) {
  std::string text;
  // As unsigned char, a byte of 0xff prints as "ff" and not as a negative number.
  for (const unsigned char byte : digest) text += fmt::format("{:02x}", byte);
  return text;
}

}  // namespace engine
