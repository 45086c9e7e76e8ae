/*
 * Registers both skewed picture types with the same four corner offsets.
 */
#include "ui/effects/skewed.h"

#include "engine/object/type_builder.h"

namespace tz {

ENGINE_TYPE(UISkewSprite, "UISkewSprite") { DescribeSkew(type); }

ENGINE_TYPE(UISkewTexture, "UISkewTexture") { DescribeSkew(type); }

}  // namespace tz
