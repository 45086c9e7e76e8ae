-- The rules. They use integers and the seeded generator alone, and never read the view or a clock,
-- so the same inputs give the same battle on every device.
local Bot = require("Battle.Bot")
local Map = require("Battle.Map")
local Unit = require("Battle.Unit")

local World = Class()

-- Lengths are thousandths of a cell, and times are logic frames.
World.SKILL = {range = 4000, radius = 1600, windUp = 4, recovery = 7, cooldown = 22}
local SKILL = World.SKILL
local HERO = {actor = "hero", speed = 4000, health = 25}
local SLIME = {actor = "slime", speed = 1700, health = 2}
local START_X, START_Y = 17, 8
local SEED, BOT_COUNT, SAFE_DISTANCE, DAZE = 7, 9, 6000, 12

function World:Init(mapId, frameMs)
  self.map, self.frameMs = Map(mapId), frameMs
  self.random = FixedRandom(SEED)
  self.frame, self.score = 0, 0
  self.units, self.bots = {}, {}
  self.cast = {frame = -SKILL.cooldown}
  self.hero = self:AddUnit(HERO, self.map:Cell(START_X, START_Y))
  self:AddMissingBots()
end

function World:AddUnit(kind, cell)
  local unit = Unit(self, kind, cell)
  self.units[unit.uid] = unit
  return unit
end

function World:RandomCell()
  local cells = self.map.openCells
  return cells[self.random:Range(1, #cells + 1)]
end

function World:AddMissingBots()
  while #self.bots < BOT_COUNT do
    local cell = self:RandomCell()
    if self.hero:DistanceTo(Map.Centre(cell)) > SAFE_DISTANCE then
      table.insert(self.bots, Bot(self, self:AddUnit(SLIME, cell)))
    end
  end
end

function World:Report(event)
  table.insert(self.events, event)
end

-- One logic frame. `input` has the direction `moveX`, `moveY`, and `cast` to use the skill: with an
-- offset `x`, `y` from the hero, or empty for the nearest slime. Answers the frame's events.
function World:Step(input)
  self.frame, self.events = self.frame + 1, {}
  self:StepHero(input)
  for _, bot in ipairs(self.bots) do bot:Step() end
  self:AddMissingBots()
  TZ.BattleSceneAdapt.UpdateAll(self.frame)
  return self.events
end

function World:CooldownLeft()
  return math.max(self.cast.frame + SKILL.cooldown - self.frame, 0)
end

function World:StepHero(input)
  local hero = self.hero
  if input.cast and self:CooldownLeft() == 0 then
    local x, y = self:Target(input.cast)
    self.cast = {frame = self.frame, x = x, y = y}
    hero:Face(x, y)
  end

  local sinceCast = self.frame - self.cast.frame
  if sinceCast == SKILL.windUp then self:Blast(self.cast.x, self.cast.y) end
  if sinceCast < SKILL.recovery then
    hero.action = "cast"
  else
    hero.action = hero:Walk(input.moveX, input.moveY) and "run" or "stand"
  end
end

function World:Target(offset)
  local hero = self.hero
  if offset.x then return hero.x + offset.x, hero.y + offset.y end
  local nearest, shortest = hero, SKILL.range
  for _, bot in ipairs(self.bots) do
    local distance = hero:DistanceTo(bot.unit.x, bot.unit.y)
    if distance < shortest then nearest, shortest = bot.unit, distance end
  end
  return nearest.x, nearest.y
end

function World:Blast(x, y)
  self:Report({name = "Blast", x = x, y = y})
  for i = #self.bots, 1, -1 do
    if self.bots[i].unit:DistanceTo(x, y) < SKILL.radius then self:HurtBot(i) end
  end
end

function World:HurtBot(index)
  local bot = self.bots[index]
  local unit = bot.unit
  unit.health = unit.health - 1
  if unit.health > 0 then
    unit:Toss()
    bot:Rest(DAZE)
    self:Report({name = "SlimeHit", uid = unit.uid})
  else
    unit:Remove()
    self.units[unit.uid] = nil
    table.remove(self.bots, index)
    self.score = self.score + 1
    self:Report({name = "SlimePopped", x = unit.x, y = unit.y})
  end
end

-- A hero who has had enough starts over.
function World:HurtHero()
  local hero = self.hero
  hero.health = hero.health - 1
  self:Report({name = "HeroHit"})
  if hero.health > 0 then return end
  hero.health, self.score = hero.kind.health, 0
  hero:MoveTo(self.map:Cell(START_X, START_Y))
end

return World
