-- A model script with an animation: "Turntable" turns the whole model once
-- about the upright axis through its middle. Choose it in animation mode
-- (key A) and play it; what it shows is no change of the model: stopping
-- puts every part back where it was. Change turnSeconds or framesPerSecond
-- to turn it slower or smoother.
local turnSeconds = 8
local framesPerSecond = 25
local fullTurn = 360

-- The parts and where they stand, taken when the animation starts.
local parts = {}
local middle = vnk.vector(0, 0, 0)

function turntableStart()
  local model = vnk.session():getMainSubfile()
  parts = {}
  local sumX, sumZ = 0, 0
  for i = 1, model:getRefCount() do
    local ref = model:getRef(i)
    local placement = ref:getPosOri()
    local pos = ref:getPos()
    parts[#parts + 1] = {ref = ref, placement = placement}
    sumX = sumX + pos:getX()
    sumZ = sumZ + pos:getZ()
  end
  if #parts > 0 then middle = vnk.vector(sumX / #parts, 0, sumZ / #parts) end
end

function turntableFrame()
  local animation = vnk.animation.getCurrent()
  local angle = fullTurn * animation:getFrameNr() / animation:getFrameCount()
  local toMiddle = vnk.matrix()
  toMiddle:setTranslate(-middle:getX(), 0, -middle:getZ())
  local turn = vnk.matrix()
  turn:setRotate(angle, 0, 1, 0)
  local back = vnk.matrix()
  back:setTranslate(middle:getX(), 0, middle:getZ())
  local spin = toMiddle:getMulAB(turn):getMulAB(back)
  for _, part in ipairs(parts) do
    part.ref:setPosOri(part.placement:getMulAB(spin))
  end
end

local turntable = vnk.animation('Turntable')
turntable:setHint('Turn the whole model once about its middle.')
turntable:setFPS(framesPerSecond)
turntable:setLength(turnSeconds)
turntable:setEvent('start', 'turntableStart')
turntable:setEvent('frame', 'turntableFrame')
