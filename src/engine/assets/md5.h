#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace engine {

// The digest that the build manifest lists for a file, over bytes that may come in pieces.
class Md5 {
 public:
  Md5();

  Md5& Add(std::string_view bytes);

  // One of the two, once: the 16 bytes, or their 32 lower-case hexadecimal digits.
  std::string Finish();
  std::string FinishAsText() { return Format(Finish()); }

  static std::string Format(std::string_view digest);

 private:
  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

}  // namespace engine
