#pragma once

#include <string>

#include "base/callback.h"
#include "engine/object/object.h"

namespace tz {

// One loaded asset, as a loader hands it to a widget.
struct ItemVo {
  std::string res_name;  // the path it was asked for by

  // Each call takes a reference on the asset's bundles. Empty when the asset is missing.
  base::Callback<engine::Handle<engine::Object>()> get_object;
  base::Callback<engine::Handle<engine::Object>()> get_instance;

  base::Action on_release;  // gives one reference back
};

}  // namespace tz
