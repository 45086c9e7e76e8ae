#pragma once

#include <string>

#include "battle/models/tz_render_model.h"
#include "engine/object/handle.h"

namespace engine {
class Camera;
}

namespace tz {

// Lets an anchor move the camera that was the main one when the model was made. The camera is
// moved or turned only when it stands or faces otherwise, so that its own pose is left alone.
class CameraModel : public TzRenderModel {
 public:
  // The name is not used.
  CameraModel(const std::string& camera_name, float field_of_view);

  void set_position(engine::Vector3 position) override;
  void set_rotation(engine::Quaternion rotation) override;

 private:
  engine::Handle<engine::Camera> camera_;
};

}  // namespace tz
