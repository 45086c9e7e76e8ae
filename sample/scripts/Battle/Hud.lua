-- The battle's screen: it turns the two sticks into input for the World, and shows how it stands.
local Stages = require("Common.Stages")
local Stick = require("Battle.Stick")
local Ui = require("Common.Ui")
local World = require("Battle.World")

local Hud = Class()

local DEAD_ZONE = 0.2
-- Units across that the interface needs: the sticks in the bottom corners, and between them the help
-- in at most two lines.
local NARROWEST = 960

local function Scaled(vector, length)
  return math.floor(vector.x * length), math.floor(vector.y * length)
end

function Hud:Init(screen, world, view)
  self.world, self.view = world, view
  self.screen, self.canvas = screen.transform, screen.transform.parent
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

-- The canvas keeps its height, so a narrow window is fewer units across. There the whole interface
-- shrinks, and its rectangle grows to make up for it, so that its corners stay the window's.
function Hud:Fit()
  local size = self.canvas.rect.size
  local scale = math.min(size.x / NARROWEST, 1)
  self.screen.localScale = Engine.Vector3.one * scale
  self.screen.sizeDelta = size * (1 / scale - 1)
end

function Hud:Update()
  self:Fit()
  local hero = self.world.hero
  self.view:Aim(self.skill.value)
  self.health.value = hero.health / hero.kind.health
  self.score.Text = tostring(self.world.score)
  self.cooldown.fillAmount = self.world:CooldownLeft() / World.SKILL.cooldown
end

return Hud
