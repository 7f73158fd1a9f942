#pragma once
// What folders above the line model register with it at start-up (the line
// factory's snap and group metas, the editor's hooks, the views' marker
// drawer, the shell's property dialogs), registered for a test program.
namespace vornik::test {

void registerLineClasses();

}  // namespace vornik::test
