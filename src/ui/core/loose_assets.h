#pragma once

#include <string_view>

#include "engine/render/material.h"

// Assets that widgets make. They belong to no bundle and to no one widget, since copies of the
// widget and scripts may share them; each is destroyed some time after its last handle has gone.
namespace tz {

void DestroyWhenUnused(engine::Object& asset);

// Throws for an unknown shader.
engine::Handle<engine::Material> NewLooseMaterial(std::string_view shader_name);

}  // namespace tz
