#include "battle/view/camera/camera_model.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace tz {

CameraModel::CameraModel(float field_of_view) : camera_(engine::Camera::main()) {
  if (camera_) camera_->set_field_of_view(field_of_view);
}

void CameraModel::set_position(engine::Vector3 position) {
  TzRenderModel::set_position(position);
  if (camera_) camera_->transform().set_position(position);
}

void CameraModel::set_rotation(engine::Quaternion rotation) {
  TzRenderModel::set_rotation(rotation);
  if (camera_) camera_->transform().set_rotation(rotation);
}

}  // namespace tz
