/*
 * Gives scripts two of the MD5 helpers: `sum` for the raw digest and `sumhexa` for its text form.
 */
#include "core/io/md5_util.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(Md5) {
  bind.Module("md5")
      .Static("sum", &Md5Util::CreateMd5, script::Doc("data", "The 16 bytes of the text's MD5"))
      .Static(
          "sumhexa", &Md5Util::CreateMd5ByString,
          script::Doc("str", "The MD5 of the text's bytes in 32 lower-case hexadecimal digits"));
}

}  // namespace tz
