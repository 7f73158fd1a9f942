#pragma once
// What folders above the line model register with it at start-up (the line
// factory's snap and group metas, the documents' path and spring handlers,
// the editor's hooks, the views' marker drawer, the shell's property dialogs,
// the shell's host of the rendering core, the boxes' painter), registered for
// a test program.
namespace vornik::test {

void registerLineClasses();

}  // namespace vornik::test
