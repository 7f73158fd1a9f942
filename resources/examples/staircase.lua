-- Staircase: the model script of the staircase example. Its macro
-- "Add step" (Scripts > Local > staircase) puts one more brick a course up
-- and a stud back from the last one, so each run climbs one step.
local rise = -24
local tread = 20

function addStep()
  local model = vnk.session():getMainSubfile()
  local count = model:getRefCount()
  local last = model:getRef(count)
  local x, y, z = last:getPos():get()
  model:addNewRef('3001.dat', last:getColor(), x, y + rise, z + tread)
  print(string.format('Staircase: %d steps.', count + 1))
end

local macro = vnk.macro('Add step')
macro:setHint('Put one more step on top of the staircase.')
macro:setEvent('run', 'addStep')
