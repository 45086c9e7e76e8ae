-- A body on the map: one sprite of the client's world. Lengths are whole thousandths of a cell.
local Map = require("Battle.Map")
local Sprites = TZ.SpriteControlAdapt

local Unit = Class()

local WALKER = 0 -- the sprite type that slides along walls
local RADIUS, WEIGHT = 300, 1000

local function Length(x, y)
  return FixedVec2.FromLua(x, y).magnitude:ToLua()
end

-- `kind` names the actor that shows it, and gives its `speed` a second and its `health`.
function Unit:Init(world, kind, cell)
  self.world, self.kind, self.health = world, kind, kind.health
  self.x, self.y = Map.Centre(cell)
  self.uid = Sprites.CreateSprite(WALKER, self.x, self.y, 0, -1000, 0, RADIUS, WEIGHT, 0, 0, 0)
end

function Unit:Cell()
  return self.world.map:CellUnder(self.x, self.y)
end

function Unit:DistanceTo(x, y)
  return Length(x - self.x, y - self.y)
end

function Unit:Face(x, y)
  Sprites.SetHeader(self.uid, x - self.x, y - self.y)
end

function Unit:MoveTo(cell)
  Sprites.MoveSpriteToCell(self.uid, cell.x, cell.y, cell.z)
  self.x, self.y = Map.Centre(cell)
end

-- One logic frame's way in the direction (x, y). Answers whether it got anywhere.
function Unit:Walk(x, y)
  local length = Length(x, y)
  if length == 0 then return false end
  local speedX, speedY = x * self.kind.speed // length, y * self.kind.speed // length

  -- A slope counts as the level above, so only a move with `blockmove` gets onto it.
  local map, ms = self.world.map, self.world.frameMs
  local ahead = map:CellUnder(self.x + speedX * ms // 1000, self.y + speedY * ms // 1000)
  local climbing = Map.IsClimb(self:Cell(), ahead)

  local result
  result, self.x, self.y = Sprites.MoveSprite(self.uid, speedX, speedY, x, y, climbing, 0, 0, 0)
  return result == 0
end

function Unit:Toss()
  Sprites.LiftSprite(self.uid, 500, 25.0)
end

function Unit:Remove()
  Sprites.RemoveSprite(self.uid)
end

return Unit
