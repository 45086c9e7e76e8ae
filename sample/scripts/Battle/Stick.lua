-- A joystick: a pad with a CBoxCollider, a CDrag that moves nothing, and a child "Knob".
-- While it is held, `value` leads from the pad's middle to the pointer, and is at most 1 long.
local Ui = require("Common.Ui")

local Stick = Class()

-- `onRelease` gets the last value, and whether the pointer was dragged at all.
function Stick:Init(pad, reach, onRelease)
  self.pad, self.reach = pad.transform, reach
  self.knob = Ui.Find(pad, "Knob").transform

  local collider = pad:GetComponent("CBoxCollider")
  collider:AddMouseDown(function(event)
    self.dragged = false
    self:Follow(event)
  end)
  pad:GetComponent("CDrag"):AddDrag(function(event)
    self.dragged = true
    self:Follow(event)
  end)
  collider:AddMouseUp(function()
    if onRelease and self.value then onRelease(self.value, self.dragged) end
    self.value, self.knob.anchoredPosition = nil, Vector2.zero
  end)
end

function Stick:Follow(event)
  local point = Engine.RectGeometry.ScreenPointToLocal(self.pad, event.position, event.pressCamera)
  self.value = point / math.max(point.magnitude, self.reach)
  self.knob.anchoredPosition = self.value * self.reach
end

return Stick
