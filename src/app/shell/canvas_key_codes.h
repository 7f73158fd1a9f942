#pragma once
// The toolkit's key codes as the program's keys: the named key a code stands
// for and the characters of the keypad's digit and operator keys.

// The position in the key name table (1 "UP" to 40 "NUM_DEL") of a toolkit
// key code or character code; 0 for codes without a named key.
int keyCodeToKeyIndex(int code);
// The character a keypad digit or operator key types ('0' to '9', '*', '+',
// '-', '.', '/'); 0 for every other key code.
char32_t keypadCharacter(int keyCode);
