-- Plays the sample for sample_test.cpp, which runs the client with --tap TapHere: it presses every
-- exhibit, or drags or points at it where that is what its card asks, and checks the answer.
local Language = require("Common.Language")
local Stages = require("Common.Stages")
local Ui = require("Common.Ui")

local FRAMES_BETWEEN_TAPS = 10
local PATIENCE = 3000

local function Wait(frames)
  for _ = 1, frames do coroutine.yield() end
end

local function WaitFor(what, condition)
  for _ = 1, PATIENCE do
    if condition() then return end
    coroutine.yield()
  end
  error("waited in vain for " .. what, 2)
end

local function Find(path, type)
  return Ui.Find(Engine.GameObject.Find("UIRoot"), path, type)
end

-- One press through the event system, which misses an object that is hidden or covered.
local function Tap(object)
  local name = object.name
  object.name = "TapHere"
  Wait(FRAMES_BETWEEN_TAPS)
  if Engine.Object.IsAlive(object) then object.name = name end
  Wait(15)
end

-- Two presses, as close together as the taps come, make a double click.
local function DoubleTap(object)
  local name = object.name
  object.name = "TapHere"
  Wait(2 * FRAMES_BETWEEN_TAPS)
  object.name = name
  Wait(15)
end

local function WaitForStage(name)
  WaitFor(name, function() return Stages.name == name end)
  Wait(15)
end

local function Note()
  return Find("Lobby/Frame/Note", "CLabel").text
end

local function ExpectNote(format, ...)
  assert(Note() == Language.Word(format):format(...), "the note is: " .. Note())
end

local function WaitForNote(format, ...)
  local note = Language.Word(format):format(...)
  WaitFor(note, function() return Note() == note end)
end

-- Held down through the button's own entry, for as many frames.
local function Hold(button, frames)
  local event = Engine.PointerEvent()
  button:OnPointerDown(event)
  Wait(frames)
  button:OnPointerUp(event)
end

-- The exhibits of the Pointer card light up as LIT, (0.35, 0.42, 0.94).
local function Lit(sprite)
  return sprite.color.b > 0.9
end

-- A scroll view dragged through the entries that the event system calls, from its centre by so
-- many pixels, a frame for each of as many moves.
local function Scroll(view, by, moves)
  local drag = Engine.PointerEvent()
  drag.pressCamera = Find("UICamera", "Camera")
  local start = Engine.RectGeometry.WorldToScreenPoint(view.transform.position, drag.pressCamera)
  drag.position = start
  view:OnBeginDrag(drag)
  for move = 1, moves do
    drag.position = start + by * (move / moves)
    view:OnDrag(drag)
    coroutine.yield()
  end
  view:OnEndDrag(drag)
end

-- Answers a function that finds things on the page's cards.
local function OpenPage(index, name)
  Tap(Find("Lobby/Frame/Gallery/Tabs", "CTabGroup")[index].gameObject)
  local page = Find("Lobby/Frame/Gallery/" .. name .. "(Clone)")
  assert(page.activeInHierarchy)
  return function(card, path, type)
    return Ui.Find(page, ("%sCard/%s/%s"):format(card, card, path), type)
  end
end

local function VisitGallery()
  local On = OpenPage(0, "Basics")
  -- sample_test.cpp serves the picture at this address.
  local address = On("Textures", "Address", "CTextInput")
  address.text = require("TourPicture")
  address:OnSubmit()
  WaitForNote("图片已下载")
  assert(On("Textures", "Web", "CWTexture").texture.width == 960)
  Tap(On("Buttons", "Click"))
  ExpectNote("单击")
  DoubleTap(On("Buttons", "Click"))
  ExpectNote("双击")
  Hold(On("Buttons", "Hold", "CButton"), 60)
  assert(tonumber(Note():match("%d+")) > 1, "the note is: " .. Note())
  local held = Note()
  Tap(On("Buttons", "Disabled"))
  ExpectNote(held)

  -- A drag, through the entries that the event system calls, from the gem to the chest.
  local gem, chest = On("Dragging", "Gem", "CDrag"), On("Dragging", "Chest", "CDrop")
  local drag = Engine.PointerEvent()
  drag.pressCamera = Find("UICamera", "Camera")
  drag.position = Engine.RectGeometry.WorldToScreenPoint(gem.transform.position, drag.pressCamera)
  gem:OnInitializePotentialDrag(drag)
  gem:OnBeginDrag(drag)
  drag.position = Engine.RectGeometry.WorldToScreenPoint(chest.transform.position, drag.pressCamera)
  gem:OnDrag(drag)
  chest:OnDrop(drag)
  gem:OnEndDrag(drag)
  assert(On("Dragging", "Chest/Count", "CLabel").text == "1")

  -- A tap enters and leaves in one frame, so that "Point here" is lit through its own entries.
  local hover, point = On("Pointer", "Hover", "CEnterExit"), Engine.PointerEvent()
  hover:OnPointerEnter(point)
  assert(Lit(On("Pointer", "Hover", "CSprite")))
  hover:OnPointerExit(point)
  assert(not Lit(On("Pointer", "Hover", "CSprite")))
  local select = On("Pointer", "Select", "CSprite")
  assert(not Lit(select))
  Tap(select.gameObject)
  assert(Lit(select))
  Tap(On("Pointer", "Collider"))
  ExpectNote("单击")
  assert(not Lit(select))

  On = OpenPage(1, "Controls")
  Tap(On("Toggles", "Check"))
  ExpectNote(On("Toggles", "Check", "CCheckBox").isOn and "已勾选" or "未勾选")
  Tap(On("Sliders", "Slider"))
  assert(On("Sliders", "Value", "CLabel").text == "50")
  assert(On("Sliders", "ScrollBar", "CScrollBar").value == 0.5)
  local name = On("Inputs", "Name", "CTextInput")
  name.text = "Ann"
  name:OnSubmit()
  ExpectNote("你好，%s！", "Ann")
  Tap(On("Toggles", "Group", "CToggleGroup")[2].gameObject)
  ExpectNote("选择了 %s", Language.Word("困难"))
  Tap(On("Progress", "LevelUp"))
  WaitFor("a level", function() return On("Progress", "Bar", "CProgressBar").Text == "Lv. 2" end)
  Tap(On("Choice", "Combo/Button"))
  Tap(On("Choice", "Combo/List/View/Content/Row2"))
  ExpectNote("选择了 %s", Language.Word("宝石"))
  Tap(On("Panels", "Open"))
  Tap(On("Panels", "Panel/Close"))
  assert(not On("Panels", "Panel").activeSelf)

  On = OpenPage(2, "Effects")
  assert(On("Particles", "Fountain", "CParticleGraphic").mesh.vertexCount > 0)
  local picture = On("Model", "Picture")
  local model = picture:GetComponent("CRenderTexture").target.transform
  local turn, drag = model.localRotation, Engine.PointerEvent()
  drag.delta = Vector2(40, 0)
  picture:GetComponent("CDrag"):OnDrag(drag)
  assert(Engine.Quaternion.Angle(turn, model.localRotation) > 1)

  On = OpenPage(3, "Lists")
  Tap(On("Long", "List/View/Content/Row3"))
  ExpectNote("选择了 %s", Language.Word("第 %d 行"):format(4))
  -- The ring answers no press; its card promises that it turns at a drag to either side.
  local ring = On("Ring", "List", "CLoopList")
  local centre = ring.CenterIndex
  Scroll(ring, Vector2(-300, 0), 10)
  Wait(30)
  assert(ring.CenterIndex ~= centre, "the ring stays at " .. centre)
  Tap(On("Branches", "Tree/View/Content/Row0"))
  Tap(On("Branches", "Tree/View/Content/CTree(Clone)", "CTree").content:GetChild(1).gameObject)
  ExpectNote("选择了 %s", Language.Word("爱心"))
  Tap(On("Carousel", "Hoop/Tile7"))
  Wait(15)
  ExpectNote("选择了 %s", Language.Word("露珠"))

  On = OpenPage(4, "Chat")
  On("Talk", "Input", "CTextInput").text = "&1; <b>"
  Tap(On("Talk", "Send"))
  assert(On("Talk", "Lines", "CCanvas").NumberChildren == 4)
  -- The guide's second line shows a gem and then names it in a link. The link has no object of its
  -- own to press: the line is told of a click just after the picture.
  local line = On("Talk", "Lines", "CCanvas").content:GetChild(1).gameObject
  local picture = Ui.Find(line, "CSprite")
  Tap(picture)
  ExpectNote("选择了 %s", Language.Word("宝石"))
  Find("Lobby/Frame/Note", "CLabel").text = ""
  local click, rect = Engine.PointerEvent(), picture.transform.rect
  click.pressCamera = Find("UICamera", "Camera")
  click.position = Engine.RectGeometry.WorldToScreenPoint(picture.transform:TransformPoint(
    Engine.Vector3(rect.max.x, rect.center.y, 0)), click.pressCamera) + Vector2(12, 0)
  line:GetComponent("CRichLabel"):OnPointerClick(click)
  ExpectNote("选择了 %s", Language.Word("宝石"))
  local middle = On("Stack", "Column/Middle", "LayoutElementContainer")
  local height = middle.Height
  Tap(On("Stack", "Resize"))
  assert(middle.Height == height + 70)
end

local function PushStick(x, y)
  local pad, event = Find("Hud/Move"), Engine.PointerEvent()
  event.pressCamera = Find("UICamera", "Camera")
  event.position = Engine.RectGeometry.WorldToScreenPoint(
    pad.transform:TransformPoint(Engine.Vector3(x * 90, y * 90, 0)), event.pressCamera)
  pad:GetComponent("CBoxCollider"):OnPointerDown(event)
  return function() pad:GetComponent("CBoxCollider"):OnPointerUp(event) end
end

local function Walk(x, y, what, arrived)
  local Release = PushStick(x, y)
  WaitFor(what, arrived)
  Release()
end

local function Fight()
  local battle = Stages.current
  local world, scenery = battle.world, battle.view.scenery
  local hero, ramp = world.hero, world.map:Cell(31, 10)
  WaitFor("the ground", function() return scenery.shown[hero:Cell()] end)
  local leftBehind = world.map:Cell(8, 9)
  assert(ramp.z == 1 and not scenery.shown[world.map:Cell(33, 9)])

  hero.health = 1000
  Walk(0, 1, "the road", function() return hero.y > 9300 end)
  Walk(1, 0, "the ramp", function() return hero.x > 31300 end)
  Walk(0, 1, "the high ground", function() return hero:Cell().y == 13 end)
  assert(scenery.shown[world.map:Cell(33, 9)] and not scenery.shown[leftBehind])

  local health = hero.health
  WaitFor("a slime to come up the ramp", function() return hero.health < health end)
  WaitFor("a slime to pop", function()
    Tap(Find("Hud/Skill"))
    return Find("Hud/Status/Score", "CImageLabel").Text ~= "0"
  end)
end

local function CountObjects()
  return Engine.Object.FindObjectsOfType(Engine.GameObject).Count
end

local function Tour()
  WaitForStage("lobby")
  local entities = TZ.EntityRender.GetRenderCount()
  VisitGallery()
  local caption = Find("Lobby/Frame/Battle", "CButton").Text
  Tap(Find("Lobby/Frame/Language"))
  assert(Find("Lobby/Frame/Battle", "CButton").Text ~= caption)
  VisitGallery()
  assert(AudioManager.Instance:IsActiving("Music/lobby"))
  local angle, drag = Stages.current.heroAngle, Engine.PointerEvent()
  drag.delta = Vector2(30, 0)
  Find("Lobby/Frame/Hero", "CDrag"):OnDrag(drag)
  assert(Stages.current.heroAngle == angle - 30)
  for _, on in ipairs({false, true}) do
    Tap(Find("Lobby/Frame/Music"))
    assert(AudioManager.Instance:IsActiving("Music/lobby") == on)
  end

  -- The second battle is left at once, while its assets are still on their way.
  Tap(Find("Lobby/Frame/Battle"))
  WaitForStage("battle")
  Fight()
  Tap(Find("Hud/Leave"))
  WaitForStage("lobby")
  local objects = CountObjects()
  Stages.Go("battle")
  WaitFor("battle", function() return Stages.name == "battle" end)
  Stages.Go("lobby")
  WaitForStage("lobby")
  assert(TZ.EntityRender.GetRenderCount() == entities)
  assert(CountObjects() <= objects)
  print("the tour is over")
end

local tour, Update = coroutine.create(Tour), GameMain.Update

function GameMain.Update(...)
  Update(...)
  local ok, message = coroutine.resume(tour)
  if not ok then Engine.Console.Error(debug.traceback(tour, message)) end
  if coroutine.status(tour) == "dead" then Engine.Application.Quit(ok and 0 or 1) end
end
