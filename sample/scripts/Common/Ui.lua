-- Small helpers for screens.
local Ui = {}

local templates = {}

-- Hands over the template "Module.Name" itself, which then stays loaded for the whole run.
function Ui.Load(name, onLoaded)
  if templates[name] then return onLoaded(templates[name]) end
  AssetLoader.LoadUITemplate(name, function(asset)
    templates[name] = templates[name] or assert(asset:GetObject(), name .. " cannot be loaded")
    onLoaded(templates[name])
  end)
end

-- A copy of a template, or of an inactive object that serves as one.
function Ui.Create(template, parent)
  local object = Engine.Object.Instantiate(template, parent.transform)
  object.name = template.name
  object:SetActive(true)
  return object
end

-- The object at a path below `root`, or its component of the given type.
function Ui.Find(root, path, type)
  local child = root.transform:Find(path) or error(("%s has no %s"):format(root.name, path), 2)
  return type and child:GetComponent(type) or child.gameObject
end

return Ui
