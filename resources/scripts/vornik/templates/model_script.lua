-- A model script: it runs when its model opens, once you agreed to run it,
-- and offers its macros in Scripts > Local. This one prints what the model
-- holds; change sayHello, or add macros of your own the same way.
function sayHello()
  local model = vnk.session():getMainSubfile()
  print(string.format('%s holds %d lines, %d of them references.', model:getFileName(),
                      model:getLineCount(), model:getRefCount()))
end

local macro = vnk.macro('Say hello')
macro:setHint('Print how many lines and references the model holds.')
macro:setEvent('run', 'sayHello')
