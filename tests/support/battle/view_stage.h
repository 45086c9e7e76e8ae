#pragma once

#include <memory>

#include "battle/world/objects/tz_sprite_obj.h"
#include "support/engine/test_app.h"
#include "support/pack/content.h"
#include "support/world/terrain_sketch.h"

// A battle with its view and without the host, for tests and benchmarks alike.
namespace test {

// From now on the application's frames step the view as the host's do: the camera, the render list,
// the pipelines and the timers; the late step; and the lighting pass in every fixed step.
void DriveView();

// At the origin, looking along +z.
engine::Transform& AddMainCamera();

// Packs the content with that map added, starts the loader over it, and starts a battle there.
void StartBattle(TestApp& app, Content& content, const Sketch& sketch, int logic_interval_ms = 100,
                 float cell_size = 1, engine::Vector3 offset = {});

// On the battle's map, in world units, facing +y.
std::shared_ptr<tz::TzSpriteObj> PutSprite(double x, double y, int type = 0);

// Of all model pools together.
int InstancesInUse();

}  // namespace test
