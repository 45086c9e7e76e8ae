#pragma once

#include "battle/models/lighting/meshor.h"

namespace tz {

class Reflor;

// The grid lighting: its points, lights and lit entities. While it is off, nothing is added or
// removed (lights aside, which can always leave), and what was made meanwhile stays unknown to it.
class ReflorRender {
 public:
  static void EnbleLight(bool on);

  // A place off the grid is an error.
  static void AddMeshor(int x, int y);
  static void DelMeshor(int x, int y);
  static const MeshorGrid& mesh_meshor();

  // Moving lights refresh only the points below this. It does not resize the grid.
  static int meshsize();
  static void set_meshsize(int size);

  static void AddReflor(Reflor& reflor);
  static void AddLight(TzLight& light);
  static void DelLight(const TzLight& light);

  // File an entity under the grid place of its x and y, which does not light it. A place off the
  // grid is an error.
  static void AddReflorEx(Reflor& reflor, bool is_static);
  static void RemoveReflor(const Reflor& reflor);

  // The lighting pass: moves the lights, then lights the entities whose lighting may have changed
  // since they were last lit. Skipped while there is no light.
  static void Process(float cur_time, float tick);

  // Every writer of something a pass reads calls this, so that the next pass lights again. A pass
  // notices moves of the lights and the lit entities by itself.
  static void NoteChange();

  // From every light as it is now, at a place given by the scene's x and z.
  static engine::Vector3 GetColor(engine::Vector2 place);

  // Forgets the lights and the lit entities; the points stay as they are.
  static void Destroy();

  static int GetLightCount();
  static int GetReflorCount();
  static int rendercounter() { return 0; }
};

}  // namespace tz
