-- Align to grid: a macro that moves every selected part onto the building
-- grid, 10 LDU (half a stud) across and 8 LDU (one plate) up, so that parts
-- nudged by hand line up again. Scripts > Global > align_to_grid >
-- "Align selection to grid"; one Ctrl+Z takes the whole move back.
local across = 10
local up = 8

local function snap(value, step)
  return math.floor(value / step + 0.5) * step
end

function alignSelection()
  local selection = vnk.selection()
  if not selection:isLinked() then
    print('Align to grid: open a model and select its parts first.')
    return
  end
  local moved = 0
  for i = 1, selection:getRefCount() do
    local ref = selection:getRef(i)
    local x, y, z = ref:getPos():get()
    local gx, gy, gz = snap(x, across), snap(y, up), snap(z, across)
    if gx ~= x or gy ~= y or gz ~= z then
      ref:setPos(gx, gy, gz)
      moved = moved + 1
    end
  end
  print(string.format('Align to grid: %d of %d selected parts moved.', moved, selection:getRefCount()))
end

local macro = vnk.macro('Align selection to grid')
macro:setHint('Move every selected part onto the half stud grid across and the plate grid up.')
macro:setEvent('run', 'alignSelection')
