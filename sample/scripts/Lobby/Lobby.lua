-- The lobby stage: the hero, the settings and the way into a battle, beside the widget gallery.
local Gallery = require("Lobby.Gallery")
local Language = require("Common.Language")
local Sound = require("Common.Sound")
local Stages = require("Common.Stages")
local Ui = require("Common.Ui")

local Lobby = Class()
Lobby.template = "Lobby.Lobby"

function Lobby:Init(screen)
  self.screen, self.frame = screen.transform, Ui.Find(screen, "Frame").transform
  self.backdrop = Ui.Find(screen, "Backdrop").transform
  self.gallery = Gallery(Ui.Find(self.frame, "Gallery"), Ui.Find(self.frame, "Note", "CLabel"))
  self:ShowHero(Ui.Find(self.frame, "Hero", "CTexture"))

  Ui.Find(self.frame, "Battle", "CButton"):AddClick(function() Stages.Go("battle") end)
  Ui.Find(self.frame, "Language", "CButton"):AddClick(function()
    Language.Switch()
    Stages.Go("lobby")
  end)
  local music = Ui.Find(self.frame, "Music", "CCheckBox")
  music.isOn = Sound.IsMusicOn()
  music:AddChange(Sound.SetMusicOn)
  Sound.PlayMusic("lobby")
end

function Lobby:ShowHero(picture)
  self.hero = TZ.TextureManager.Instance:SetRenderTexture(picture, "hero", 570, 660, nil)
  self.heroAngle = 165
  picture:GetComponent("CDrag"):AddDrag(function(event)
    self.heroAngle = self.heroAngle - event.delta.x
  end)
end

function Lobby:Update()
  self.hero:ModelLocalPosition(0, 0.14, 0)
  self.hero:ModelRotate(0, self.heroAngle, 0)
  self.hero:ModelScale(1.1)

  -- The canvas keeps its height: a narrow window shrinks the frame, a wide one grows the backdrop.
  local widths = self.screen.rect.width / self.frame.rect.width
  self.frame.localScale = Engine.Vector3.one * math.min(widths, 1)
  self.backdrop.localScale = Engine.Vector3.one * math.max(widths, 1)
end

function Lobby:Close()
  self.gallery:Close()
  TZ.TextureManager.Instance:Release(self.hero)
end

return Lobby
