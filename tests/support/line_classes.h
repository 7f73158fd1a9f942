#pragma once
// What folders above the line model register with it at start-up (the line
// factory's snap and group metas, the shell's property dialogs, the shell's
// host of the rendering core), registered for a test program.
namespace vornik::test {

void registerLineClasses();

}  // namespace vornik::test
