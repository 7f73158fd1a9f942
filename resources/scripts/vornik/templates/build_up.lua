-- A model script with an animation: "Build up" puts the model together one
-- building step (0 STEP) after another, spread evenly over its length; a
-- model without steps gets one part after another. Choose it in animation
-- mode (key A) and play it; stopping shows the whole model again,
-- unchanged. Change lengthSeconds to build it faster or slower.
local lengthSeconds = 10
local framesPerSecond = 10

-- The parts of each building step, in the order the model lists them,
-- taken when the animation starts.
local steps = {}

local function collectSteps()
  local model = vnk.session():getMainSubfile()
  local found = {}
  local current = {}
  for i = 1, model:getLineCount() do
    local line = model:getLine(i)
    if line:isRef() then
      current[#current + 1] = line:asRefLine()
    elseif line:getString():match('^0%s+STEP') and #current > 0 then
      found[#found + 1] = current
      current = {}
    end
  end
  if #current > 0 then found[#found + 1] = current end
  -- Without steps every part is a step of its own.
  if #found == 1 then
    local single = {}
    for _, ref in ipairs(found[1]) do single[#single + 1] = {ref} end
    found = single
  end
  return found
end

function buildUpStart()
  steps = collectSteps()
end

function buildUpFrame()
  local animation = vnk.animation.getCurrent()
  local shown = math.floor(animation:getFrameNr() * #steps / animation:getFrameCount()) + 1
  for number, parts in ipairs(steps) do
    for _, ref in ipairs(parts) do ref:setVisible(number <= shown) end
  end
end

local buildUp = vnk.animation('Build up')
buildUp:setHint('Put the model together one building step after another.')
buildUp:setFPS(framesPerSecond)
buildUp:setLength(lengthSeconds)
buildUp:setEvent('start', 'buildUpStart')
buildUp:setEvent('frame', 'buildUpFrame')
