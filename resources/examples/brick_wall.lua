-- Brick wall: the model script of the brick wall example. Its macro
-- "Build wall" (Scripts > Local > brick_wall) lays four courses of red
-- bricks in a running bond on the green plate; the whole wall is one undo
-- step, so one Ctrl+Z takes it back.
local courses = 4
local brickHeight = 24
local red = 4

function buildWall()
  local model = vnk.session():getMainSubfile()
  local laid = 0
  for course = 0, courses - 1 do
    local y = -brickHeight * (course + 1)
    if course % 2 == 0 then
      model:addNewRef('3001.dat', red, -40, y, 0)
      model:addNewRef('3001.dat', red, 40, y, 0)
      laid = laid + 2
    else
      model:addNewRef('3003.dat', red, -60, y, 0)
      model:addNewRef('3001.dat', red, 0, y, 0)
      model:addNewRef('3003.dat', red, 60, y, 0)
      laid = laid + 3
    end
  end
  print(string.format('Brick wall: %d bricks laid in %d courses.', laid, courses))
end

local macro = vnk.macro('Build wall')
macro:setHint('Lay four courses of bricks in a running bond on the plate.')
macro:setEvent('run', 'buildWall')
