local Language = require("Common.Language")
local Treasures = require("Lobby.Treasures")
local Ui = require("Common.Ui")

-- Renderer types: a widget makes one renderer for each item object, and OnGUI fills that object.
local Tile, Leaf, Branch = {}, {}, {}

function Tile:OnGUI(treasure)
  Ui.Find(self.Render, "Icon", "CSprite").Path = treasure.sprite
end

function Leaf:OnGUI(name)
  self.Render.DefultLabel = name
end

function Branch:OnGUI(name)
  self.Render.DefultLabel = name
  self.ChildData = Treasures.Names()
  self.ChildRenderName, self.ChildRenderType = "Gallery.Leaf", Leaf
end

local function Long(exhibit, gallery)
  local list, numbers = Ui.Find(exhibit, "List", "CList"), {}
  local function Caption(number)
    return Language.Word("第 %d 行"):format(number)
  end
  for i = 1, 1000 do numbers[i] = i end
  list:AddSetData(function(row, number)
    row:GetComponent("CBaseRender").DefultLabel = Caption(number)
  end)
  list:AddSelect(function(_, index) gallery:Note("选择了 %s", Caption(list:GetItemData(index))) end)
  list.DataProvider = numbers
end

local function Ring(exhibit)
  local list = Ui.Find(exhibit, "List", "CLoopList")
  list.itemRender = Tile
  list.DataProvider = Treasures.Repeated(12)
end

local function Branches(exhibit, gallery)
  local tree = Ui.Find(exhibit, "Tree", "CTree")
  tree.itemRender = Branch
  tree:AddSelect(function(_, _, name) gallery:Note("选择了 %s", name) end)
  tree.DataProvider = {Language.Word("背包"), Language.Word("仓库"), Language.Word("商店")}
end

local function Carousel(exhibit, gallery)
  local hoop = Ui.Find(exhibit, "Hoop", "CHoop")
  hoop.itemType = Tile
  hoop:AddOnCenter(function(treasure) gallery:Note("选择了 %s", Language.Word(treasure.name)) end)
  hoop.DataProvider = Treasures.Repeated(8)
end

return {
  title = "列表",
  template = "Gallery.Lists",
  {name = "Long", title = "长列表", widgets = "CList, CBaseRender", Init = Long},
  {name = "Ring", title = "循环列表", widgets = "CLoopList", columns = 2, Init = Ring},
  {name = "Branches", title = "树", widgets = "CTree", Init = Branches},
  {name = "Carousel", title = "转盘", widgets = "CHoop", columns = 2, Init = Carousel},
}
