#pragma once
// The line classes that folders above the line model register with the line
// factory at start-up (snap and group metas), registered for a test program.
namespace vornik::test {

void registerLineClasses();

}  // namespace vornik::test
