-- Door: the model script of the door example. Its interactive animation
-- "Open the door" (animation mode, then play) swings the door on its hinge
-- each time the door is clicked: open, and shut again at the next click.
-- Stopping the animation leaves the model as it was.
local swingAngle = -90
-- Nothing moves between clicks: a low rate leaves the computer its time.
local framesPerSecond = 10

local door = vnk.animation('Open the door', true)
door:setHint('Click the door to open or shut it.')
door:setFPS(framesPerSecond)
door:setEvent('start', 'doorStart')

local open = false

function doorStart()
  open = false
  local control = vnk.animation.getCurrent():newControl()
  control:addItem(vnk.subfile():getRef(2))
  control:setEvent('down', 'doorClicked')
end

function doorClicked()
  open = not open
  local swing = vnk.matrix()
  if open then swing:setRotate(swingAngle, 0, 1, 0) end
  vnk.subfile():getRef(2):setOri(swing)
end
