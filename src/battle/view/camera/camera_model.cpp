/*
 * Lets the main camera be placed like a render model: a position or rotation goes to the base
 * class first and then to the camera's transform.
 */
#include "battle/view/camera/camera_model.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace tz {

CameraModel::CameraModel(const std::string& /*camera_name*/, float field_of_view)
    : camera_(engine::Camera::main()) {
  // The camera is looked up once, here; without one, only the base class keeps the pose.
  if (camera_) camera_->set_field_of_view(field_of_view);
}

void CameraModel::set_position(engine::Vector3 position) {
  TzRenderModel::set_position(position);
  if (camera_) Carry(camera_->transform(), position);
}

void CameraModel::set_rotation(engine::Quaternion rotation) {
  TzRenderModel::set_rotation(rotation);
  if (camera_) Carry(camera_->transform(), rotation);
}

}  // namespace tz
