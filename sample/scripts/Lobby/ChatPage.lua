local Language = require("Common.Language")
local Ui = require("Common.Ui")

local MARGIN, SYMBOL_SIZE = 14, 32

local function Talk(exhibit, gallery)
  local lines, input = Ui.Find(exhibit, "Lines", "CCanvas"), Ui.Find(exhibit, "Input", "CTextInput")
  local bottom = MARGIN

  local function AddLine(speaker, markup)
    local line = Ui.Create(Ui.Find(exhibit, "Line"), exhibit):GetComponent("CRichLabel")
    line.HtmlText = HtmlUtil.Color(Language.Word(speaker), "ffb84d") .. "  "
      .. HtmlUtil.ReplaceEmo(markup, 1, SYMBOL_SIZE)
    line.Height = line.preferredHeight + MARGIN
    line:AddLink(function(target) gallery:Note("选择了 %s", target) end)
    line:AddImageClick(function(target) gallery:Note("选择了 %s", target) end)
    lines:AddChild(line.gameObject, Vector2(MARGIN, -bottom))
    bottom = bottom + line.Height
  end

  local function Send()
    if input.text == "" then return end
    AddLine("我", input.text)
    input:Clear()
    lines:ContentChanged(true)
    lines:ScrollToBottom(true, nil)
  end

  local gem = Language.Word("宝石")
  AddLine("向导", Language.Word("欢迎来到萤火岛！") .. " &1;")
  AddLine("向导", Language.Word("我捡到了 %s %s，点点看。"):format(
    HtmlUtil.Img("Common.Kit.gem", 0.5, SYMBOL_SIZE, gem), HtmlUtil.Link(gem, gem, "3fd0c0", true)))
  AddLine("我", Language.Word("谢谢！") .. " &2;")
  input:AddSubmit(Send)
  Ui.Find(exhibit, "Send", "CButton"):AddClick(Send)
end

local function Stack(exhibit)
  local middle = Ui.Find(exhibit, "Column/Middle", "LayoutElementContainer")
  Ui.Find(exhibit, "Resize", "CButton"):AddClick(function()
    middle.Height = middle.Height % 280 + 70
  end)
end

return {
  title = "聊天",
  template = "Gallery.Chat",
  {name = "Talk", title = "富文本", widgets = "CRichLabel, CEmoji, CCanvas", columns = 2, rows = 2,
   Init = Talk},
  {name = "Stack", title = "布局", widgets = "LayoutElementContainer", rows = 2, Init = Stack},
}
