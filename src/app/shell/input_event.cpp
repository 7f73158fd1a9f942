/*
 * Builds a key event's hot key code, a nonzero specialKey taking precedence over upperCharacter;
 * keys without an index give noHotKey, whatever modifiers are held.
 */
#include "app/shell/input_event.h"

#include "app/shell/hot_key.h"

int TInputEvent::computeHotKey() const
{
    if (kind == iekCharacter) return noHotKey;
    if (specialKey == unknownSpecialKey) return noHotKey;
    const int keyIndex = specialKey != 0 ? keyIndexFirstNamed + specialKey : keyIndexOfChar(upperCharacter);
    if (keyIndex == keyIndexNone) return noHotKey;
    return setHotKeyModifiers(keyIndex * hotKeyModifierCount, ctrlDown, altDown, shiftDown);
}
