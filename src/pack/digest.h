#pragma once

#include <string>
#include <string_view>

namespace pack {

std::string Md5(std::string_view bytes);  // in lower-case hexadecimal

}  // namespace pack
