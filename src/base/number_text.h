#pragma once
// Integer, vector and matrix text of the program.
//
// The double formatter itself is TWideString(double, ...); these build on it.
#include <cstdint>

#include "base/wide_string.h"

// mode 0 (or outside 1-3): decimal; 1: upper-case hex (negative values as two's
// complement); 2: "0x" + hex; 3: "#" + hex. width > 0 pads with '0' in front
// (the prefix does not count).
TWideString intToStr(int value, int mode = 0, int width = 0);
TWideString uintToStr(unsigned value, int mode = 0, int width = 0);
TWideString int64ToStr(int64_t value, int mode = 0, int width = 0);

// 'x y z' or 'x y z w', each number by the double formatter; brackets: '[...]'.
TWideString vec4fToStr(const TVec4f& v, bool withW, int decimals, bool useDot, bool trimZeros,
                       bool brackets);
// Position 'x y z' (elements 12-14) and/or orientation 'a b c d e f g h i'
// (elements 0 4 8 1 5 9 2 6 10); brackets: '[x y z] [a b c] [d e f] [g h i]'.
TWideString matrixToStr(const TMatrix& m, bool withPos, bool withOri, int decimals, bool useDot,
                        bool trimZeros, bool brackets);
