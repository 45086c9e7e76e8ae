#include "core/io/md5_util.h"
#include "script/binding.h"

namespace tz {

SCRIPT_BINDINGS(Md5) {
  bind.Module("md5")
      .Static("sum", &Md5Util::CreateMd5)
      .Static("sumhexa", &Md5Util::CreateMd5ByString);
}

}  // namespace tz
