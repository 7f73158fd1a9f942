-- A model script with a macro that works on the selection: it raises every
-- selected part by one plate (8 LDU). Every change a macro makes is one
-- undo step, so one Ctrl+Z lowers them all again.
function raiseSelection()
  local selection = vnk.selection()
  for i = 1, selection:getRefCount() do
    local ref = selection:getRef(i)
    ref:setPos(ref:getPos() + vnk.vector(0, -8, 0))
  end
  print(string.format('Raised %d parts by one plate.', selection:getRefCount()))
end

local macro = vnk.macro('Raise selection')
macro:setHint('Raise every selected part by one plate.')
macro:setEvent('run', 'raiseSelection')
