#pragma once
// Reading the numbers of a line word by word, strictly: a word that is there
// but is not wholly a number within its field's range ("inf", "nan", "0x10"
// as a coordinate, a colour code beyond 32 bits, "#GGGGGG") is malformed,
// where the lenient reads of TWideString take what they can and go on. A
// line that met one keeps its text, so nothing is changed when it is written.
#include "base/wide_string.h"

enum TNumberWordResult : int { nwMissing = 0, nwRead = 1, nwMalformed = 2 };

// Each reads the word at pos, moves pos behind it and the blanks after it
// (pos stays when no word is left) and answers a TNumberWordResult; out gets
// the value, or def when the word is missing or malformed. Unsigned words
// take the hexadecimal prefixes "#", "x" and "0x".
int readUIntWord(const TWideString& text, int& pos, unsigned& out, unsigned def);
int readFloatWord(const TWideString& text, int& pos, float& out, float def);
int readDoubleWord(const TWideString& text, int& pos, double& out, double def);
