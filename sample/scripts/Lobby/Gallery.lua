-- Every widget, on tabbed pages of cards. A page has a `title`, a `template` and a list of cards;
-- a card has a `title`, the names of its `widgets`, and the `name` of its exhibit in the template.
-- It may span `columns` and `rows`, and bring the exhibit to life in Init(exhibit, gallery).
local Language = require("Common.Language")
local Ui = require("Common.Ui")

local Gallery = Class()

local PAGES = {
  (require("Lobby.BasicsPage")),
  (require("Lobby.ControlsPage")),
  (require("Lobby.EffectsPage")),
  (require("Lobby.ListsPage")),
  (require("Lobby.ChatPage")),
}
local COLUMNS, GAP, HEADING = 3, 12, 56

function Gallery:Init(root, noteLabel)
  self.cardTemplate, self.noteLabel = Ui.Find(root, "Card"), noteLabel
  self.cleanUps = {}

  local navigation = root:GetComponent("CTabNavigation")
  for i, page in ipairs(PAGES) do
    navigation.tabBars:Add(-1, Language.Word(page.title))
    navigation.tabBars:SetVisible(i - 1, true)
    navigation:AddView({InitUI = function(view) self:LayOut(page, view.MyObj) end}, page.template)
  end
  navigation:AddSelect(function() noteLabel.text = "" end)
  navigation.SelectIndex = 0
end

function Gallery:LayOut(page, root)
  local gap = Vector2(GAP, GAP)
  local step = self.cardTemplate.transform.sizeDelta + gap
  local place = 0
  for _, card in ipairs(page) do
    local frame = Ui.Create(self.cardTemplate, root)
    frame.name = card.name .. "Card"
    local column, row = place % COLUMNS, place // COLUMNS
    local columns, rows = card.columns or 1, card.rows or 1
    frame.transform.anchoredPosition = Vector2(column * step.x, -row * step.y)
    frame.transform.sizeDelta = Vector2(columns * step.x, rows * step.y) - gap
    place = place + columns
    Ui.Find(frame, "Title", "CLabel").text = Language.Word(card.title)
    Ui.Find(frame, "Widgets", "CLabel").text = card.widgets

    local exhibit = Ui.Find(root, card.name)
    GameUIUtil.AddChild(exhibit, frame)
    exhibit.transform.anchoredPosition = Vector2(0, -HEADING / 2)
    if card.Init then card.Init(exhibit, self) end
  end
end

-- Says under the cards what has just happened.
function Gallery:Note(format, ...)
  self.noteLabel.text = Language.Word(format):format(...)
end

-- For what an exhibit makes outside the screen.
function Gallery:OnClose(cleanUp)
  table.insert(self.cleanUps, cleanUp)
end

function Gallery:Close()
  for _, cleanUp in ipairs(self.cleanUps) do cleanUp() end
end

return Gallery
