-- The client calls these: Start once, Update every frame, Destroy when it quits.
GameMain = {}

local frames = 0

function GameMain.Start()
  Say("%s %s has started", Engine.Application.identifier, Engine.Application.version)
end

function GameMain.Update(frameTime, unscaledFrameTime)
  frames = frames + 1
end

function GameMain.Destroy()
  Say("goodbye after %d frames", frames)
end
