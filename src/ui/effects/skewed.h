#pragma once

#include "ui/controls/c_sprite.h"
#include "ui/controls/c_texture.h"

namespace tz {

// Moves each corner of a picture's mesh by an offset of its own. The rectangle stays as it is.
template <class Base>
class Skewed : public Base {
 public:
  // By vertex: bottom left, top left, top right; all further ones move as the bottom right.
  engine::Vector3 GetOffsetVector(int index) const {
    return index == 0   ? left_bottom_
           : index == 1 ? left_top_
           : index == 2 ? right_top_
                        : right_bottom_;
  }

 protected:
  template <class Builder>
  static void DescribeSkew(Builder& type) {
    DescribeCorner<&Skewed::left_bottom_>(type, "OffsetLeftButtom", "offsetLeftButtom");
    DescribeCorner<&Skewed::right_bottom_>(type, "OffsetRightButtom", "offsetRightButtom");
    DescribeCorner<&Skewed::left_top_>(type, "OffsetLeftTop", "offsetLeftTop");
    DescribeCorner<&Skewed::right_top_>(type, "OffsetRightTop", "offsetRightTop");
  }

  void OnPopulateMesh(engine::UiMesh& mesh) override {
    Base::OnPopulateMesh(mesh);
    int index = 0;
    for (engine::UiVertex& vertex : mesh.vertices()) vertex.position += GetOffsetVector(index++);
  }

 private:
  template <auto kCorner, class Builder>
  static void DescribeCorner(Builder& type, std::string_view name, std::string_view data_name) {
    type.template Field<kCorner, &Skewed::SetOffset<kCorner>>(name, data_name);
  }

  template <auto kCorner>
  void SetOffset(engine::Vector3 offset) {
    this->*kCorner = offset;
    this->SetAllDirty();
  }

  engine::Vector3 left_bottom_, right_bottom_, left_top_, right_top_;
};

class UISkewSprite : public Skewed<CSprite> {
  ENGINE_OBJECT(UISkewSprite, CSprite)
};

class UISkewTexture : public Skewed<CTexture> {
  ENGINE_OBJECT(UISkewTexture, CTexture)
};

}  // namespace tz
