/*
 * Makes the anchors available to scripts, so that a script can build one, hand it to a model and
 * steer it while the model reads its pose. Each block registers one family under Vek.TZ names,
 * with IModelAnchor as the common root and the nearer bases bound before the classes that name
 * them. The strings are what scripts see, while the member pointers tie them to the C++ side, so
 * either can be renamed without the other. Units differ from class to class, and the Doc texts are
 * where they are told apart.
 */
#include "battle/models/pooled_model.h"
#include "battle/view/anchors/cell_anchors.h"
#include "battle/view/anchors/model_bound_anchors.h"
#include "battle/view/anchors/moveto_anchor.h"
#include "battle/view/anchors/parabola_anchor.h"
#include "battle/view/anchors/point_anchors.h"
#include "battle/view/anchors/sprite_aperture_anchor.h"
#include "battle/view/anchors/sprite_skill_area_anchor.h"
#include "engine/render/line_renderer.h"
#include "script/binding.h"

namespace tz {

using engine::Vector2;
using engine::Vector3;
using script::Doc;

SCRIPT_BINDINGS(Anchors) {
  // Has no constructor here, so scripts get one only as a derived class. The pose is read-only,
  // yet reading it is not always free of effects: a BoneModelAnchor, for one, eases its rotation
  // further with each read.
  bind.Class<IModelAnchor>("Vek.TZ.IModelAnchor")
      .Property("forzen", &IModelAnchor::forzen,
                Doc("Whether it never moves by itself, so keeps no entity rendering"))
      .Property("position", &IModelAnchor::position,
                Doc("Where the entity stands, in scene coordinates"))
      .Property("rotation", &IModelAnchor::rotation, Doc("Which way the entity faces"));
}

SCRIPT_BINDINGS(SpriteAnchors) {
  bind.Class<SpriteCenterAnchor, IModelAnchor>("Vek.TZ.SpriteCenterAnchor")
      .Constructor<int>(Doc("spriteId", "On the sprite as it stands, unsmoothed"));
  // Differs from SpriteCenterAnchor in smoothing only: that one jumps with each logic step, this
  // one glides between them.
  bind.Class<FrameCenterAnchor, IModelAnchor>("Vek.TZ.FrameCenterAnchor")
      .Constructor<int>(
          Doc("spriteId", "On the sprite, gliding between logic steps while the game runs"));

  // Derives from FrameCenterAnchor, so it glides in the same way; until BuildRotate is called it
  // keeps the heading.
  bind.Class<SpriteNormalAnchor, FrameCenterAnchor>("Vek.TZ.SpriteNormalAnchor")
      .Constructor<int>(Doc("spriteId", "As FrameCenterAnchor, and may spin"))
      .Method(
          "BuildRotate", &SpriteNormalAnchor::BuildRotate,
          Doc("speed", "Spins about the up axis, in degrees a second, in place of the heading"));

  // The script name SetIsMoveSate is spelled unlike SetIsMoveState of the skill area below.
  // Scripts call each by its own string, so making them alike here would break the callers of one.
  bind.Class<RoleCenterAnchor, IModelAnchor>("Vek.TZ.RoleCenterAnchor")
      .Constructor<int>(
          Doc("spriteId", "On the own role, shown ahead of the world by the joystick"))
      .Property("m_max_adjust", &RoleCenterAnchor::max_adjust, &RoleCenterAnchor::set_max_adjust,
                Doc("Seconds to blend the shown role back to the world's; 2.5"))
      .Method("SetInput", &RoleCenterAnchor::SetInput,
              Doc("joyHeaderx, joyHeadery", "The joystick's direction; (0, 0) for none"))
      .Method("SetIsMoveSate", &RoleCenterAnchor::SetIsMoveSate,
              Doc("isMoveState", "Whether the role moves; true stops predicting for a second"));

  // Registered for its named values; the constructor below takes the type as a plain int, unlike
  // the cell anchors, which take a MapCellSide as such.
  bind.Enum<ApertureType>("Vek.TZ.ApertureType");
  // With RoleCenterAnchor as its base, it shares that class's joystick input and blending, and
  // adds only the direction for the Input type.
  bind.Class<SpriteApertureAnchor, RoleCenterAnchor>("Vek.TZ.SpriteApertureAnchor")
      .Constructor<int, int, bool>(
          Doc("spriteId, apertureType, bSelf", "A mark on the sprite, turned by an ApertureType"))
      .Method("Input", &SpriteApertureAnchor::Input,
              Doc("x, z", "The direction the Input type faces"));

  using SkillArea = SpriteSkillAreaAnchor;
  bind.Enum<SkillAreaType>("Vek.TZ.SkillAreaType");
  // The aim given to Input is relative to the radius: with a radius of 5, an aim of (0.5, 0) lies
  // 2.5 world units out. The joystick and move state matter only to an anchor built with
  // bNewForecast.
  bind.Class<SkillArea, IModelAnchor>("Vek.TZ.SpriteSkillAreaAnchor")
      .Constructor<int, int, bool>(
          Doc("spriteId, skillAreaType, bNewForecast",
              "The skill area of a sprite; new forecast: where the own role shows"))
      .Method("Input", &SkillArea::Input,
              Doc("radius, x, z", "The range in world units and the aim in units of the range"))
      .Method("SetJoyInput", &SkillArea::SetJoyInput,
              Doc("joyHeaderx, joyHeadery", "The joystick's direction; new forecast only"))
      .Method("SetIsMoveState", &SkillArea::SetIsMoveState,
              Doc("isMoveState", "Whether the role moves; new forecast only"))
      .Method("ShowOrHideModel", &SkillArea::ShowOrHideModel,
              Doc("bshow", "Lets the next rotation snap to the aim"))
      .Method("SetLineRender", &SkillArea::SetLineRender,
              Doc("line, paths", "The line to draw; paths are the rebound's points, or nil"))
      .Method(
          "UpdateParabola", &SkillArea::UpdateParabola,
          Doc("startPos, endPos, high", "Draws 20 points of an arch at height high on the line"));
}

SCRIPT_BINDINGS(CellAnchors) {
  // The side is fixed when the anchor is built; no setter exists, and the rotation is worked out
  // from it at each read.
  bind.Class<CellAnchor, IModelAnchor>("Vek.TZ.CellAnchor")
      .Property("header", &CellAnchor::header, Doc("The cell side it faces"));

  // Translate takes its direction and its length from the vector, so (3, 4, 0) at speed 2 covers 5
  // units in about 2.5 seconds. The anchor is frozen, so the glide advances only while something
  // else keeps the model rendered. Translate is bound here and again on BuildCenterAnchor because
  // their shared C++ base is not registered.
  bind.Class<CellCenterAnchor, CellAnchor>("Vek.TZ.CellCenterAnchor")
      .Constructor<int, int, int, MapCellSide>(Doc(
          "x, y, z, mapCellSide", "At the cell's centre, facing the side; never moves by itself"))
      .Method("Translate", &CellCenterAnchor::Translate,
              Doc("x, y, z, speed", "Glides along the vector, in scene units a second"));

  // The offset is part of the resting place: unlike CellTransformAnchor, nothing brings this one
  // back to the centre. A negative yOffset lowers it.
  bind.Class<BuildCenterAnchor, CellAnchor>("Vek.TZ.BuildCenterAnchor")
      .Constructor<int, int, int, MapCellSide, float>(
          Doc("x, y, z, mapCellSide, yOffset", "At the cell's centre raised by yOffset"))
      .Method("Translate", &BuildCenterAnchor::Translate,
              Doc("x, y, z, speed", "Glides along the vector, in scene units a second"));

  using Rise = CellTransformAnchor;
  // Both overloads share one script name and differ in their arguments, four numbers against a
  // vector, a speed and a callback. Pick names the signature, since the address of an overloaded
  // method is ambiguous by itself. A yOffset of -2 with a glide of (0, 2, 0) lifts the cell into
  // place from two units below.
  bind.Class<Rise, CellAnchor>("Vek.TZ.CellTransformAnchor")
      .Constructor<int, int, int, MapCellSide, float>(Doc(
          "x, y, z, mapCellSide, yOffset", "Raised by yOffset, rising back to the cell's centre"))
      .Method("Translate", script::Pick<float, float, float, float>(&Rise::Translate),
              Doc("x, y, z, speed", "Glides along the vector, never above the cell's centre"))
      .Method("Translate", script::Pick<Vector3, float, base::Action>(&Rise::Translate),
              Doc("pos, speed, onEnd", "Glides afresh along pos; onEnd() when done, nil for none"));

  // yOffset sets both the starting height and how far the swing goes: -0.5 starts half a unit
  // below the centre and swings about half a unit each way. A speed of 0 holds the cell where it
  // is and stops the clock of the 6 seconds.
  bind.Class<CellShakeAnchor, CellAnchor>("Vek.TZ.CellShakeAnchor")
      .Constructor<int, int, int, MapCellSide, float>(
          Doc("x, y, z, mapCellSide, yOffset", "Raised by yOffset, to swing within yOffset of it"))
      .Method("SetSpeed", &CellShakeAnchor::SetSpeed,
              Doc("speed", "Shakes for 6 seconds, then falls; scene units a second"));

  // The three offsets give a direction only, as they are normalised; the distance is length. A
  // length of 2 at speed 4 takes half a second out and half a second back. Speed divides length,
  // so it has to be above 0. Not being frozen, this anchor keeps the model rendered by itself.
  bind.Class<CellRiffAnchor, CellAnchor>("Vek.TZ.CellRiffAnchor")
      .Constructor<int, int, int, MapCellSide, float, float, float, float, float>(
          Doc("x, y, z, mapCellSide, xoffsize, yoffsize, zoffsize, length, speed",
              "A face anchor: pushes the cell length along the offset and back, then detaches"));
}

SCRIPT_BINDINGS(PointAnchors) {
  bind.Class<SimpleAnchor, IModelAnchor>("Vek.TZ.SimpleAnchor")
      .Constructor<float, float, float, int, int>(
          Doc("x, y, z, headerX, headerY", "At a scene point, facing a heading"));

  // Takes its glide as one vector, where the cell anchors' four-argument Translate takes separate
  // numbers.
  bind.Class<EffectTransformAnchor, IModelAnchor>("Vek.TZ.EffectTransformAnchor")
      .Constructor<float, float, float>(Doc("x, y, z", "At a scene point"))
      .Method("Translate", &EffectTransformAnchor::Translate,
              Doc("pos, speed", "Glides along pos, in scene units a second"));

  // Each setter has its own unit: SetAtSprite takes world units, SetAtPosition thousandths, so
  // 1500 means 1.5, and SetCellPosition cell indices. GetHeight tells an empty column from ground
  // level: a top cell at z 0 gives 1, no cell gives 0.
  bind.Class<FixedAnchor, IModelAnchor>("Vek.TZ.FixedAnchor")
      .Constructor<>(Doc("At the origin until a setter places it"))
      .Method("SetAtSprite", &FixedAnchor::SetAtSprite,
              Doc("spriteId, forward, yOffset", "Ahead of the sprite and above it, in world units"))
      .Method("SetAtPosition", &FixedAnchor::SetAtPosition,
              Doc("posx, posy", "On the terrain at a position in thousandths"))
      .Method("SetAtPositionHeader", &FixedAnchor::SetAtPositionHeader,
              Doc("posx, posy, headerx, headery", "As SetAtPosition, facing the heading"))
      .Method("SetCellPosition", &FixedAnchor::SetCellPosition,
              Doc("x, y, z", "Half a unit above the cell's centre"))
      .Method("SetCellPositionHeader", &FixedAnchor::SetCellPositionHeader,
              Doc("x, y, z, headerx, headery", "As SetCellPosition, facing the heading"))
      .Method("GetHeight", &FixedAnchor::GetHeight,
              Doc("pos", "z + 1 of the top cell under pos, in whole units; 0 without one"));
}

SCRIPT_BINDINGS(MotionAnchors) {
  // The start can be set, but the target is read-only, since it follows from whichever SetTarget
  // method was called. SetTargetByMoveTime is a distance in disguise: 0.5 seconds at speed 8 reach
  // 4 world units. The callback's argument tells arrival from giving up, so a script has to check
  // it.
  bind.Class<MovetoAnchor, IModelAnchor>("Vek.TZ.MovetoAnchor")
      .Constructor<int, float>(
          Doc("fromSpriteId, speed", "Flies from the sprite at speed world units a second"))
      .Property("fromPos", &MovetoAnchor::from_pos, &MovetoAnchor::set_from_pos,
                Doc("The start on the map plane"))
      .Property("fromAltitude", &MovetoAnchor::from_altitude, &MovetoAnchor::set_from_altitude,
                Doc("The start's altitude"))
      .Property("targetPos", &MovetoAnchor::target_pos,
                Doc("The target sprite's rim facing the mover, else the fixed target"))
      .Property("targetAltitude", &MovetoAnchor::target_altitude,
                Doc("The target sprite's altitude, else fromAltitude"))
      .Method("SetTargetBySpriteId", &MovetoAnchor::SetTargetBySpriteId,
              Doc("toSpriteId, reachNotify",
                  "Flies at a sprite; reachNotify(true) on arrival, "
                  "false beyond 10 units"))
      .Method("SetTargetByDistance", &MovetoAnchor::SetTargetByDistance,
              Doc("distance", "Flies along the sprite's heading, in world units"))
      .Method("SetTargetByMoveTime", &MovetoAnchor::SetTargetByMoveTime,
              Doc("time", "Flies along the sprite's heading for seconds at its speed"));

  // Speed counts flights, not distance: 0.5 takes two seconds however far apart the ends are. The
  // ends are in thousandths but the height is in whole units, so (2000, 3000) with height 2 starts
  // at (2, 3) and arches by 2. The callback must bear being called repeatedly, because each read
  // past the end calls it again.
  bind.Class<ParabolaAnchor, IModelAnchor>("Vek.TZ.ParabolaAnchor")
      .Constructor<Vector2, Vector2, float, int>(
          Doc("fromPos, toPos, speed, height",
              "An arch; ends in thousandths, speed in flights a second, height in whole units"))
      .Method("GetHeight", &ParabolaAnchor::GetHeight,
              Doc("posx, posy", "z + 1 of the top cell under a position in thousandths; 0 without"))
      .Method("GetPos", &ParabolaAnchor::GetPos,
              Doc("t", "The arch's point at t from 0 to 1, without the terrain's offset"))
      .Method("SetTargetCallback", &ParabolaAnchor::SetTargetCallback,
              Doc("callback", "Called on every read of the position past the end"));
}

// Scripts pass models as shared pointers, but the anchors hold them weakly, so an anchor never
// prolongs a model's life.
SCRIPT_BINDINGS(ModelBoundAnchors) {
  using Model = std::shared_ptr<PooledModel>;

  bind.Class<BoneModelAnchor, IModelAnchor>("Vek.TZ.BoneModelAnchor")
      .Constructor<Model, std::string>(
          Doc("gameItemModel, boneParent", "On the model's bone of that name, facing its forward"))
      .Method("SetDelta", &BoneModelAnchor::SetDelta,
              Doc("delta", "How fast the rotation is smoothed, a rate a second; 8"));

  // Unlike BoneModelAnchor, it turns with the main camera, so the model's own heading has no
  // effect on it.
  bind.Class<BoneUIAnchor, IModelAnchor>("Vek.TZ.BoneUIAnchor")
      .Constructor<Model, std::string, bool>(
          Doc("gameItemModel, boneParent, bSelf", "On the model's bone, facing the camera's view"))
      .Method("SetDelta", &BoneUIAnchor::SetDelta,
              Doc("delta", "How fast the rotation is smoothed, a rate a second; 8"));

  bind.Class<SpriteUIAnchor, IModelAnchor>("Vek.TZ.SpriteUIAnchor")
      .Constructor<Model>(Doc("gameItemModel", "Where the interface actor's own object stands"));

  // Draws nothing until C++ code hands it the effect through SetObj, which is not offered to
  // scripts.
  bind.Class<SpriteConnectAnchor, IModelAnchor>("Vek.TZ.SpriteConnectAnchor")
      .Constructor<Model, Model, std::string, std::string>(
          Doc("selfModel, otherModel, selfBone, otherBone",
              "Draws an effect's line between two bones"));

  // Frozen, and it stays at the last known place plus the offset once the parent is gone. The
  // angles are its own and do not follow the parent's turns.
  bind.Class<CellAttachAnchor, IModelAnchor>("Vek.TZ.CellAttachAnchor")
      .Constructor<Model, float, float, float, float, float, float>(
          Doc("parentModel, posx, posy, posz, headerx, headery, headerz",
              "At the model's position plus an offset, turned by angles in degrees"));
}

}  // namespace tz
