-- The battle's screen: it turns the two sticks into input for the World, and shows how it stands.
local Stages = require("Common.Stages")
local Stick = require("Battle.Stick")
local Ui = require("Common.Ui")
local World = require("Battle.World")

local Hud = Class()

local DEAD_ZONE = 0.2

local function Scaled(vector, length)
  return math.floor(vector.x * length), math.floor(vector.y * length)
end

function Hud:Init(screen, world, view)
  self.world, self.view = world, view
  self.health = Ui.Find(screen, "Status/Health", "CProgressBar")
  self.score = Ui.Find(screen, "Status/Score", "CImageLabel")
  self.cooldown = Ui.Find(screen, "Skill/Knob/Cooldown", "CSprite")

  self.move = Stick(Ui.Find(screen, "Move"), 70)
  self.skill = Stick(Ui.Find(screen, "Skill"), 70, function(aim, dragged)
    self.cast = {}
    if dragged then self.cast.x, self.cast.y = Scaled(aim, World.SKILL.range) end
  end)
  Ui.Find(screen, "Leave", "CButton"):AddClick(function() Stages.Go("lobby") end)
end

function Hud:TakeInput()
  local input, move = {moveX = 0, moveY = 0, cast = self.cast}, self.move.value
  if move and move.magnitude > DEAD_ZONE then input.moveX, input.moveY = Scaled(move, 1000) end
  self.cast = nil
  return input
end

function Hud:Update()
  local hero = self.world.hero
  self.view:Aim(self.skill.value)
  self.health.value = hero.health / hero.kind.health
  self.score.Text = tostring(self.world.score)
  self.cooldown.fillAmount = self.world:CooldownLeft() / World.SKILL.cooldown
end

return Hud
