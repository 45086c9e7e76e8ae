-- The mind of a slime: it roams along searched paths, and goes for the hero when he is near.
local Map = require("Battle.Map")

local Bot = Class()

local SIGHT, REACH, ARRIVED = 4500, 800, 150
local PATIENCE = 45 -- frames on the way to one cell, before it takes itself to be stuck
local REST_AFTER_BITE = 20

function Bot:Init(world, unit)
  self.world, self.unit = world, unit
  self.path = {}
  self.giveUpAt, self.restUntil = 0, 0
end

function Bot:Rest(frames)
  self.restUntil = self.world.frame + frames
end

function Bot:HeadFor(goal)
  self.goal, self.path = goal, self.world.map:Path(self.unit:Cell(), goal)
  self.giveUpAt = self.world.frame + PATIENCE
end

function Bot:FollowPath()
  local x, y = Map.Centre(self.path[1])
  self.unit:Walk(x - self.unit.x, y - self.unit.y)
  if self.unit:DistanceTo(x, y) < ARRIVED then
    table.remove(self.path, 1)
    self.giveUpAt = self.world.frame + PATIENCE
  end
end

function Bot:Step()
  local world, hero = self.world, self.world.hero
  if world.frame < self.restUntil then return end

  local distance, heroCell = self.unit:DistanceTo(hero.x, hero.y), hero:Cell()
  if distance < REACH and heroCell.z == self.unit:Cell().z then
    self.unit:Face(hero.x, hero.y)
    self:Rest(REST_AFTER_BITE)
    return world:HurtHero()
  end

  if distance < SIGHT and self.goal ~= heroCell and world.map.isOpen[heroCell] then
    self:HeadFor(heroCell)
  elseif #self.path == 0 or world.frame > self.giveUpAt then
    self:HeadFor(world:RandomCell())
  end
  if #self.path > 0 then self:FollowPath() end
end

return Bot
