-- Runs before GameMain: what every other script may rely on.

TZ = Vek.TZ
Vector2 = Engine.Vector2

function Say(format, ...)
  print(("[%.2f] " .. format):format(Engine.Time.time, ...))
end

-- A table of methods. Calling it makes an object, and passes the arguments to its Init.
function Class()
  local class = {}
  class.__index = class
  return setmetatable(class, {
    __call = function(_, ...)
      local object = setmetatable({}, class)
      object:Init(...)
      return object
    end,
  })
end
