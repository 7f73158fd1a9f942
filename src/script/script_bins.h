#pragma once
// The vnk class tables "partBin" and "colorBin": functions only, no objects.
// Scripts read and set the work part (the sub-file the editor inserts next)
// and the work colour as the part bin and the colour bin set them.
struct luaL_Reg;

extern const luaL_Reg partBinFunctions[];
extern const luaL_Reg colorBinFunctions[];
