-- The client calls these: Start once, Update every frame, Destroy when it quits.
local Stages = require("Common.Stages")

GameMain = {}

-- Sequences, played by names such as "hero_run".
GameMain.ActiveConfig = {
  hero = {
    stand = {{type = "anim", name = "Stand", speed = 1}},
    run = {{type = "anim", name = "Run", speed = 1}},
    cast = {
      {type = "anim", name = "Attack", speed = 1, duration = 0.45},
      {type = "effect", name = "charge", speed = 1, bone = "Arm", duration = 0.45},
    },
  },
}

function GameMain.Start()
  Say("%s %s has started", Engine.Application.identifier, Engine.Application.version)
  Stages.Add("lobby", require("Lobby.Lobby"))
  Stages.Add("battle", require("Battle.Battle"))
  Stages.Go("lobby")
end

function GameMain.Update(frameTime)
  Stages.Update(frameTime)
end

function GameMain.Destroy()
  Say("goodbye")
end
