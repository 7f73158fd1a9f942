-- Part count by colour: a macro that counts the parts of the current model,
-- its sub-models' parts included, for each colour, and prints the table to
-- the scripting console. Scripts > Global > part_count_by_colour >
-- "Count parts by colour". It reads the model only.
local walk = require('vnk_walk')

function countByColour()
  local session = vnk.session()
  if not session:isLinked() then
    print('Part count: open a model first.')
    return
  end
  local counts = {}
  local total = 0
  walk.parts(session:getMainSubfile(), function(ref, colour)
    counts[colour] = (counts[colour] or 0) + 1
    total = total + 1
  end)
  local colours = {}
  for colour in pairs(counts) do colours[#colours + 1] = colour end
  table.sort(colours)
  print(string.format('Part count of %s: %d parts in %d colours.', session:getName(), total, #colours))
  for _, colour in ipairs(colours) do
    print(string.format('  colour %d: %d', colour, counts[colour]))
  end
end

local macro = vnk.macro('Count parts by colour')
macro:setHint('Print how many parts of each colour the current model holds, sub-models included.')
macro:setEvent('run', 'countByColour')
