-- The battle stage. World has the rules and is stepped in logic frames; View and Hud show it.
-- With a server, the frames and each player's input would come from there instead of from Update.
local Hud = require("Battle.Hud")
local Sound = require("Common.Sound")
local View = require("Battle.View")
local World = require("Battle.World")

local Battle = Class()
Battle.template = "Battle.Hud"

local MAP = 1
local FRAME_MS = 66
local LONGEST_CATCH_UP_MS = 4 * FRAME_MS

function Battle:Init(screen)
  TZ.BattleSceneAdapt.StartGame(FRAME_MS, true)
  self.world = World(MAP, FRAME_MS)
  self.view = View(self.world, MAP)
  self.hud = Hud(screen, self.world, self.view)
  self.owedMs = 0
  Sound.PlayMusic("battle")
end

function Battle:Update(frameTime)
  self.owedMs = math.min(self.owedMs + frameTime * 1000, LONGEST_CATCH_UP_MS)
  while self.owedMs >= FRAME_MS do
    self.owedMs = self.owedMs - FRAME_MS
    self.view:Show(self.world:Step(self.hud:TakeInput()))
  end
  self.hud:Update()
end

-- The order matters: models give their instances back, the pools let go of them, and only then can
-- the sweep in Destroy unload their bundles.
function Battle:Close()
  TZ.BattleSceneAdapt.StopGame()
  self.view:Close()
  GameModelPool.Instance:ResetAll(nil)
  TZ.BattleSceneAdapt.Destroy()
  TZ.BattleSceneAdapt.DestroyGame()
end

return Battle
