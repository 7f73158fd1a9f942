-- vnk_walk: a module for scripts that visit every part of a model. walk.parts
-- follows the references of a sub-file down through its sub-models and
-- calls visit(ref, colour) for each part (or missing file), with the colour
-- the part shows: a part in colour 16 takes the colour of the line above it.
-- A hose or spring (generated content) is one part, as the model uses it,
-- however its file's header reads.
local walk = {}

local inherited = 16

function walk.parts(subfile, visit, colour)
  colour = colour or inherited
  for i = 1, subfile:getRefCount() do
    local ref = subfile:getRef(i)
    local own = ref:getColor()
    local shown = own == inherited and colour or own
    local used = ref:getSubfile()
    if used:isLinked() and not used:isPart() and not used:isGenerated() and not used:isMissing() then
      walk.parts(used, visit, shown)
    else
      visit(ref, shown)
    end
  end
end

return walk
