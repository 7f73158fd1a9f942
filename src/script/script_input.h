#pragma once
// The vnk class table "input": functions only, no objects. While an
// interactive animation plays its script captures hot keys and typed
// characters, watches keys go down and up, and redirects the pointer onto a
// plane.
struct luaL_Reg;

extern const luaL_Reg inputFunctions[];
