#pragma once
// The script library table vnk: its functions and the class tables of every
// vnk class, each class table its own metatable (so that calling it makes an
// instance and assigning to it fails), and the protected instance metatables.
struct lua_State;

// The open function given to luaL_requiref under the name "vnk".
int luaopenVNK(lua_State* state);
