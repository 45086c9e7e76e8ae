-- What the rules need to know of the terrain. Positions are in thousandths of a cell.
local Terrain = TZ.TerrianControlAdapt

local Map = Class()

local ZONE_RADIUS = 5
local SLOPE = 100
local Side = TZ.MapCellSide
local TOWARD_SIDE = {
  [Side.Left] = {-1, 0}, [Side.Right] = {1, 0}, [Side.Front] = {0, 1}, [Side.Back] = {0, -1},
}

function Map.Centre(cell)
  return cell.x * 1000 + 500, cell.y * 1000 + 500
end

local function IsSlope(cell)
  for _, type in pairs(cell.types) do
    if type == SLOPE then return true end
  end
  return false
end

function Map:Init(id)
  local data = TZ.BattleSceneAdapt.InitMapData(id, ZONE_RADIUS)
  self.width = data.xSize
  self.cells, self.openCells, self.isOpen = {}, {}, {}
  for _, cell in pairs(data.cellList) do
    self.cells[cell.x + cell.y * self.width] = cell
  end

  -- The path search knows nothing of levels, so it is told to keep away from cliffs.
  for _, cell in pairs(data.cellList) do
    if cell.z > 0 and self:IsCliff(cell) then
      Terrain.SetCellbSuggestAstar(cell.x, cell.y, false)
    elseif cell.bActive and not cell.build then
      table.insert(self.openCells, cell)
      self.isOpen[cell] = true
    end
  end
end

-- Our maps have one cell in each column, and none at the grid's edge.
function Map:Cell(x, y)
  return self.cells[x + y * self.width]
end

function Map:CellUnder(x, y)
  return self:Cell(x // 1000, y // 1000)
end

function Map:IsCliff(cell)
  if IsSlope(cell) then return false end
  for x = cell.x - 1, cell.x + 1 do
    for y = cell.y - 1, cell.y + 1 do
      local other = self:Cell(x, y)
      if other and other.z < cell.z and not other.build then return true end
    end
  end
  return false
end

-- Whether `to` is a slope with its foot at `from`.
function Map.IsClimb(from, to)
  local foot = to and to ~= from and IsSlope(to) and TOWARD_SIDE[to.header]
  return foot and from.x == to.x + foot[1] and from.y == to.y + foot[2] or false
end

-- The cells to walk through, or none when there is no way.
function Map:Path(from, to)
  local x, y = Map.Centre(from)
  local toX, toY = Map.Centre(to)
  local path, last = {}, from
  for _, step in pairs(Terrain.GetPath(x, y, toX, toY, true) or {}) do
    -- The search cuts corners, which a body cannot: go round by the side that is open.
    local across, along = self:Cell(step.x, last.y), self:Cell(last.x, step.y)
    local diagonal = step.x ~= last.x and step.y ~= last.y
    if diagonal and self.isOpen[across] ~= self.isOpen[along] then
      table.insert(path, self.isOpen[across] and across or along)
    end
    last = self:Cell(step.x, step.y)
    table.insert(path, last)
  end
  return path
end

return Map
