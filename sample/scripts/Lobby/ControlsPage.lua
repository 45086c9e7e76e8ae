local Language = require("Common.Language")
local Treasures = require("Lobby.Treasures")
local Ui = require("Common.Ui")

local function Toggles(exhibit, gallery)
  Ui.Find(exhibit, "Check", "CCheckBox"):AddChange(function(on)
    gallery:Note(on and "已勾选" or "未勾选")
  end)

  local group = Ui.Find(exhibit, "Group", "CToggleGroup")
  for i, name in ipairs({"简单", "普通", "困难"}) do
    group:Add(-1, Language.Word(name))
    group:SetVisible(i - 1, true)
  end
  group.SelectIndex = 1
  group:AddSelect(function(index) gallery:Note("选择了 %s", group[index].Text) end)
end

-- Each of the two moves the other.
local function Sliders(exhibit)
  local slider = Ui.Find(exhibit, "Slider", "CSlider")
  local scrollBar = Ui.Find(exhibit, "ScrollBar", "CScrollBar")
  slider:AddChange(function(value)
    Ui.Find(exhibit, "Value", "CLabel").text = ("%d"):format(value)
    scrollBar.value = slider.normalizedValue
  end)
  scrollBar:AddChange(function(share) slider.normalizedValue = share end)
end

local function Progress(exhibit)
  local bar, level = Ui.Find(exhibit, "Bar", "CProgressBar"), 1
  Ui.Find(exhibit, "LevelUp", "CButton"):AddClick(function()
    level = level + 1
    bar:TweenToOffsetValue(1, 0.4, function() bar.Text = "Lv. " .. level end)
  end)
end

local function Inputs(exhibit, gallery)
  local name = Ui.Find(exhibit, "Name", "CTextInput")
  name:AddSubmit(function() gallery:Note("你好，%s！", name.text) end)
end

local function Choice(exhibit, gallery)
  local combo = Ui.Find(exhibit, "Combo", "CComboBox")
  combo.list:AddSetData(function(row, name) row:GetComponent("CBaseRender").DefultLabel = name end)
  combo.DataProvider = Treasures.Names()
  combo.Text = combo.list:GetItemData(0)
  combo:AddSelect(function(name) gallery:Note("选择了 %s", name) end)
end

local function Panels(exhibit)
  local panel = Ui.Find(exhibit, "Panel", "CPanel")
  Ui.Find(exhibit, "Open", "CButton"):AddClick(function()
    panel.gameObject:SetActive(true)
    panel.SortingOrder = 10
    panel:SetTitle(Language.Word("面板"))
    panel:AddClose(function() panel.gameObject:SetActive(false) end)
  end)
end

return {
  title = "控件",
  template = "Gallery.Controls",
  {name = "Toggles", title = "开关", widgets = "CCheckBox, CToggleGroup", Init = Toggles},
  {name = "Sliders", title = "滑块", widgets = "CSlider, CScrollBar", Init = Sliders},
  {name = "Progress", title = "进度", widgets = "CProgressBar", Init = Progress},
  {name = "Inputs", title = "输入", widgets = "CTextInput", Init = Inputs},
  {name = "Choice", title = "下拉框", widgets = "CComboBox", Init = Choice},
  {name = "Panels", title = "面板", widgets = "CPanel", Init = Panels},
}
