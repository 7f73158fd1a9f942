/*
 * Packs a key and its modifiers into one hot key code: the key index picks a block of slots, the
 * modifier combination the slot within it. Letters take indices 0 to 25, digits 26 to 35 and signs
 * 36 to 44, while special keys are shifted by namedKeyIndexOffset.
 */
#include "app/input_event.h"

#include <string_view>

namespace {

constexpr int letterCount = 26;
constexpr int firstDigitIndex = 26;
constexpr int firstSignIndex = 36;
// The signs that have a key index of their own, in index order.
constexpr std::u32string_view hotKeySigns = U"+-*/\\='\"`";

}  // namespace

int hotKeyModifierCombination(bool ctrl, bool alt, bool shift)
{
    // Larger combinations are tested first; otherwise Ctrl+Shift would stop at plain Ctrl and give
    // 1 instead of 4.
    if (ctrl && alt && shift) return 7;
    if (alt && shift) return 6;
    if (ctrl && alt) return 5;
    if (ctrl && shift) return 4;
    if (ctrl) return 1;
    if (alt) return 2;
    if (shift) return 3;
    return 0;
}

int hotKeyCharIndex(char32_t upper)
{
    if (upper >= U'A' && upper < U'A' + letterCount) return static_cast<int>(upper - U'A');
    if (upper >= U'0' && upper <= U'9') return firstDigitIndex + static_cast<int>(upper - U'0');
    const size_t sign = hotKeySigns.find(upper);
    if (sign != std::u32string_view::npos) return firstSignIndex + static_cast<int>(sign);
    return -1;
}

int TInputEvent::computeHotKey() const
{
    if (kind == iekCharacter) return noHotKey;
    int keyIndex = -1;
    if (specialKey != 0) {
        if (specialKey == unknownSpecialKey) return noHotKey;
        keyIndex = specialKey + namedKeyIndexOffset;
    } else {
        keyIndex = hotKeyCharIndex(upperCharacter);
    }
    if (keyIndex < 0) return noHotKey;
    // With 8 slots per key, Ctrl+C gives 2 * 8 + 1 = 17.
    return keyIndex * hotKeyModifierSlots + hotKeyModifierCombination(ctrlDown, altDown, shiftDown);
}
