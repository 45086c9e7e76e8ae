local Ui = require("Common.Ui")

-- The widget has moved its model out of the page, to a camera of its own.
local function Model(exhibit, gallery)
  local model = Ui.Find(exhibit, "Picture", "CRenderTexture").target
  gallery:OnClose(function() Engine.Object.Destroy(model) end)
end

return {
  title = "特效",
  template = "Gallery.Effects",
  {name = "Skewed", title = "倾斜", widgets = "UISkewSprite, UISkewTexture"},
  {name = "Lettering", title = "文字效果", widgets = "COutline, Gradient, Shadow"},
  {name = "Frames", title = "动画和数字", widgets = "CSpriteAnimation, CImageLabel"},
  {name = "Particles", title = "界面粒子", widgets = "CParticleGraphic"},
  {name = "Overlay", title = "场景粒子", widgets = "CEffect"},
  {name = "Model", title = "模型", widgets = "CRenderTexture", Init = Model},
}
