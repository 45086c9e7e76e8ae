-- The game is in one stage at a time: the lobby or a battle. A stage is a class with a `template`
-- for its screen, Init(screen), Close() and, if it needs one, Update(frameTime).
local Ui = require("Common.Ui")

local Stages = {name = nil, current = nil}

local classes = {}
local wanted, loading, screen

function Stages.Add(name, class)
  classes[name] = class
end

-- Takes effect from the next Update, so that a handler never has its screen pulled from under it.
function Stages.Go(name)
  assert(classes[name], "no such stage")
  wanted = name
end

local function Leave()
  if not Stages.current then return end
  Stages.current:Close()
  Engine.Object.DestroyImmediate(screen)
  Say("left the %s", Stages.name)
  Stages.name, Stages.current = nil, nil
  collectgarbage() -- Lua cannot see how much of the client's memory its garbage holds
end

local function Enter(name)
  local class = classes[name]
  loading = true
  Ui.Load(class.template, function(template)
    loading = false
    Leave()
    screen = Ui.Create(template, Engine.GameObject.Find("UIRoot"))
    Stages.name, Stages.current = name, class(screen)
    Say("entered the %s", name)
  end)
end

function Stages.Update(frameTime)
  if wanted and not loading then
    local name = wanted
    wanted = nil
    Enter(name)
  elseif Stages.current and Stages.current.Update then
    Stages.current:Update(frameTime)
  end
end

return Stages
