#pragma once

#include "base/enum_names.h"
#include "engine/render/geometry.h"

namespace engine {

// A Quad stands upright and faces -z; a Plane lies flat and faces up. A Cylinder stands upright.
enum class MeshShape { Box, Sphere, Cylinder, Quad, Plane };
ENUM_NAMES(MeshShape, Box, Sphere, Cylinder, Quad, Plane);

// The shape that fills a box of `size` around `center`.
Geometry MakeShape(MeshShape shape, Vector3 size = {1, 1, 1}, Vector3 center = {});

}  // namespace engine
