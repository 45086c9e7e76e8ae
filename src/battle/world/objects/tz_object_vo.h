#pragma once

#include "battle/world/objects/id_generator.h"
#include "fixed/fixed_num.h"

namespace tz {

enum class ObjType { OBJ_NULL, OBJ_SCENCE, OBJ_MAP, OBJ_ZONE, OBJ_CELL, OBJ_MAP_SPIRIT };

// The record from which the registry creates a world object.
struct TzObjectVO {
  TzObjectVO(int32_t object_id, ObjType class_type)
      : object_id(object_id), class_type(class_type) {}
  virtual ~TzObjectVO() = default;

  int32_t object_id;
  ObjType class_type;
};

// Making one of these two records uses up a uid, whether or not an object follows.
struct MapObjectVO : TzObjectVO {
  MapObjectVO() : TzObjectVO(TzObjIDGenerator::NextId(), ObjType::OBJ_MAP) {}
};

struct SpriteObjectVO : TzObjectVO {
  SpriteObjectVO(FixedNum radius, FixedNum weight)
      : TzObjectVO(TzObjIDGenerator::NextId(), ObjType::OBJ_MAP_SPIRIT),
        radius(radius),
        weight(weight) {}

  FixedNum radius;
  FixedNum weight;
};

}  // namespace tz
