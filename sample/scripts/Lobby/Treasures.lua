-- What the gallery's lists are filled with.
local Language = require("Common.Language")

local Treasures = {}

Treasures.all = {
  {name = "星星", sprite = "Common.Kit.star"},
  {name = "爱心", sprite = "Common.Kit.heart"},
  {name = "宝石", sprite = "Common.Kit.gem"},
  {name = "露珠", sprite = "Common.Kit.drop"},
}

function Treasures.Names()
  local names = {}
  for i, treasure in ipairs(Treasures.all) do names[i] = Language.Word(treasure.name) end
  return names
end

-- All of them, over and over.
function Treasures.Repeated(count)
  local list = {}
  for i = 1, count do list[i] = Treasures.all[(i - 1) % #Treasures.all + 1] end
  return list
end

return Treasures
