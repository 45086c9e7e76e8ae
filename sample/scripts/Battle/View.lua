-- Shows a World: the camera, the lights, the actors in view, the skill's indicator, and effects.
local Scenery = require("Battle.Scenery")
local Sound = require("Common.Sound")
local World = require("Battle.World")

local View = Class()

local CAMERA_UP, CAMERA_BACK, FIELD_OF_VIEW = 10.5, -9, 40
local SEEN_ACROSS, SEEN_ALONG = 14, 10 -- cells to each side of the camera's
local SKY = Engine.Color(0.08, 0.09, 0.22)
local RANGE, RADIUS = World.SKILL.range / 1000, World.SKILL.radius / 1000

local function GroundAnchor(x, y)
  local anchor = TZ.FixedAnchor()
  anchor:SetAtPosition(x, y)
  return anchor
end

local function Indicator(uid, type)
  local anchor = TZ.SpriteSkillAreaAnchor(uid, type, false)
  return TZ.SpriteSkillAreaModel(anchor, "area", type, RANGE, 0, RADIUS)
end

function View:Init(world, sceneId)
  self.world, self.scenery = world, Scenery(world.map)
  self.actors = {} -- models, by uid
  self.effects = {} -- entities, with the frame at which each ends

  TZ.BattleSceneAdapt.LoadScene(sceneId, nil)
  TZ.ReflorRender.EnbleLight(true)
  TZ.RenderAreaAdapt.SetSpriteRenderCallback(
    function(shown, uid)
      if shown == 1 then self:ShowActor(uid) else self:HideActor(uid) end
    end,
    function(shown, x, y, z)
      if shown == 1 then self.scenery:Show(x, y, z) else self.scenery:Hide(x, y) end
    end)

  local uid = world.hero.uid
  self.halo = TZ.TzLight(0.75, 0.9, 1, 0.6, 0.17)
  TZ.GameRenderAdapt.AddLight(self.halo, nil, TZ.FrameCenterAnchor(uid))
  self.range = Indicator(uid, TZ.SkillAreaType.outerCircle)
  self.target = Indicator(uid, TZ.SkillAreaType.innerCircle)
  self:FollowHero()
end

function View:FollowHero()
  Engine.Camera.main.backgroundColor = SKY
  Engine.Camera.main.fieldOfView = FIELD_OF_VIEW
  local camera, hero = TZ.CameraManager.Instance, self.world.hero
  local cell = hero:Cell()
  camera:SetCameraPosition(cell.x, cell.y, cell.z, 0, CAMERA_UP, CAMERA_BACK, false,
                           SEEN_ACROSS, SEEN_ALONG)
  camera:SetFollowTruckStrategy(hero.uid, 0, CAMERA_UP, CAMERA_BACK, 0, 0, false, false)
end

function View:ShowActor(uid)
  local unit = self.world.units[uid]
  if unit then self.actors[uid] = TZ.SpriteModel(TZ.FrameCenterAnchor(uid), unit.kind.actor) end
end

function View:HideActor(uid)
  if self.actors[uid] then self.actors[uid]:Destroy() end
  self.actors[uid] = nil
end

-- `aim` is a share of the skill's range, or nil to hide the indicator.
function View:Aim(aim)
  if aim then self.target:MoveInput(aim.x, aim.y, {}) end
  if (aim ~= nil) == self.aiming then return end
  self.aiming = aim ~= nil
  for _, indicator in ipairs({self.range, self.target}) do
    if aim then indicator:ShowModel() else indicator:HideModel() end
  end
end

-- After each logic frame. An event runs the method "On" .. its name.
function View:Show(events)
  for _, event in ipairs(events) do self["On" .. event.name](self, event) end

  local hero = self.world.hero
  local model, sequence = self.actors[hero.uid], "hero_" .. hero.action
  if model and not model:IsSpriteActiving(sequence, 0) then model:StartSpriteActive(sequence) end

  self:EndEffects(self.world.frame)
end

function View:AddEffect(entity, frames)
  self.effects[entity] = self.world.frame + frames
end

function View:EndEffects(frame)
  for entity, lastFrame in pairs(self.effects) do
    if lastFrame <= frame then
      entity:Destroy()
      self.effects[entity] = nil
    end
  end
end

function View:OnBlast(event)
  local flash = TZ.TzLight(1, 0.5, 0.2, 1.5, 0.45)
  TZ.GameRenderAdapt.AddLight(flash, nil, GroundAnchor(event.x, event.y))
  self:AddEffect(flash, 5)
  self:AddEffect(TZ.SceneEffectModel(GroundAnchor(event.x, event.y), "blast"), 15)
  Sound.Play("blast")
end

function View:OnSlimeHit(event)
  if self.actors[event.uid] then self.actors[event.uid]:BeAttack() end
end

function View:OnSlimePopped(event)
  self:AddEffect(TZ.SceneEffectModel(GroundAnchor(event.x, event.y), "pop"), 12)
  Sound.Play("pop")
end

function View:OnHeroHit()
  TZ.CameraManager.Instance:SetShakeBranchStrategy(0.2, 0.08)
end

-- The client destroys no entity by itself, and leaves the camera as it is.
function View:Close()
  TZ.CameraManager.Instance:FreeBranchStrategy()
  TZ.CameraManager.Instance:FreeTrunkStrategy()
  self:EndEffects(math.huge)
  for uid in pairs(self.actors) do self:HideActor(uid) end
  for _, entity in ipairs({self.halo, self.range, self.target}) do entity:Destroy() end
  self.scenery:Close()
  TZ.ReflorRender.Destroy()
  TZ.ReflorRender.EnbleLight(false)
end

return View
