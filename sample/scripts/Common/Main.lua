-- Runs before GameMain: what every other script may rely on.

function Say(format, ...)
  print(("[%.2f] " .. format):format(Engine.Time.time, ...))
end
