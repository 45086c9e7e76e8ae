-- The models of the cells in view, with their buildings and lamps.
local Scenery = Class()

-- By the model numbers of the map data.
local GROUNDS = {"Grass", "Path", "Water", "Stone", "Ramp", "Meadow"}
local BUILDINGS = {"Tree", "House", "Rock", "Lantern"}

local Side = TZ.MapCellSide

-- A cell without a side would not know which of its corners is which, and stay unlit.
local function SideOf(thing)
  return thing.header == Side.None and Side.Front or thing.header
end

local function Lamp(cell)
  local light = TZ.TzLight(1, 0.62, 0.22, 1.1, 0.38)
  TZ.GameRenderAdapt.AddLight(light, nil, TZ.SimpleAnchor(cell.x + 0.5, 0, cell.y + 0.5, 0, 1))
  return light
end

function Scenery:Init(map)
  self.map, self.shown = map, {}
end

function Scenery:Show(x, y, z)
  local cell = self.map:Cell(x, y)
  local entities = {TZ.CellModel(x, y, z, SideOf(cell), GROUNDS[cell.model])}
  if cell.build then
    local name = BUILDINGS[cell.build.model]
    table.insert(entities, TZ.BuildModel(x, y, z, SideOf(cell.build), name, false))
    if name == "Lantern" then table.insert(entities, Lamp(cell)) end
  end
  self.shown[cell] = entities
end

function Scenery:Hide(x, y)
  local cell = self.map:Cell(x, y)
  for _, entity in ipairs(self.shown[cell]) do entity:Destroy() end
  self.shown[cell] = nil
end

-- Lighting points outlast a battle unless they are taken away.
function Scenery:Close()
  for cell in pairs(self.shown) do
    self:Hide(cell.x, cell.y)
    TZ.ReflorRender.DelMeshor(cell.x, cell.y)
  end
end

return Scenery
