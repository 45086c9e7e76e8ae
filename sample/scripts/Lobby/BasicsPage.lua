local Ui = require("Common.Ui")

local LIT, UNLIT = Engine.Color(0.35, 0.42, 0.94), Engine.Color(0.2, 0.23, 0.47)

local function Textures(exhibit, gallery)
  local picture = Ui.Find(exhibit, "Web", "CWTexture")
  local address = Ui.Find(exhibit, "Address", "CTextInput")
  picture:SetLoadCompleteBack(function(texture)
    gallery:Note(texture and "图片已下载" or "图片下载失败")
  end)
  address:AddSubmit(function() picture.Path = address.text end)
end

local function Buttons(exhibit, gallery)
  local click = Ui.Find(exhibit, "Click", "CButton")
  click:AddClick(function()
    click:ShowRedTip(false)
    gallery:Note("单击")
  end)
  click:AddDoubleClick(function() gallery:Note("双击") end)

  local hold, repeats = Ui.Find(exhibit, "Hold", "CButton"), 0
  hold:AddFirstLongClick(function()
    repeats = 0
    gallery:Note("长按")
  end)
  hold:AddLongClick(function()
    repeats = repeats + 1
    gallery:Note("长按 %d 次", repeats)
  end)
end

local function Dragging(exhibit)
  local count, gems = Ui.Find(exhibit, "Chest/Count", "CLabel"), 0
  Ui.Find(exhibit, "Gem", "CDrag").Data = {worth = 1}
  Ui.Find(exhibit, "Chest", "CDrop"):AddDrop(function(gem)
    gems = gems + (gem and gem.worth or 0)
    count.text = tostring(gems)
  end)
end

-- The CSelect hears of the selection, which the Selectable beside it takes at a press.
local function Pointer(exhibit, gallery)
  local function Light(name)
    local sprite = Ui.Find(exhibit, name, "CSprite")
    return function(on) sprite.color = on and LIT or UNLIT end
  end
  local hover, LightHover = Ui.Find(exhibit, "Hover", "CEnterExit"), Light("Hover")
  hover:AddEnter(function() LightHover(true) end)
  hover:AddExit(function() LightHover(false) end)
  Ui.Find(exhibit, "Select", "CSelect"):AddSelect(Light("Select"))
  Ui.Find(exhibit, "Collider", "CBoxCollider"):AddClick(function() gallery:Note("单击") end)
end

return {
  title = "基础",
  template = "Gallery.Basics",
  {name = "Labels", title = "文字", widgets = "CLabel"},
  {name = "Sprites", title = "图集", widgets = "CSprite, CAtlas"},
  {name = "Textures", title = "贴图", widgets = "CTexture, CWTexture", Init = Textures},
  {name = "Buttons", title = "按钮", widgets = "CButton, CButtonEffect", Init = Buttons},
  {name = "Dragging", title = "拖放", widgets = "CDrag, CDrop", Init = Dragging},
  {name = "Pointer", title = "指针", widgets = "CEnterExit, CSelect, CBoxCollider", Init = Pointer},
}
