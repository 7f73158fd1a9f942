#pragma once
// TLineText: the raw text of a line, kept as compactly as the line model
// needs it, in one pointer. Most LDraw lines hold only digits, blanks, signs
// and points; those are packed two characters to a byte. Any other text is
// stored as UTF-8 bytes (a quarter of the wide form). The storage is either
// a heap block the text owns, or storage a loader handed it, which then
// outlives the text. The encodings are this class's own and cover every
// 32-bit character value, so a text reads back exactly as it was stored.
#include <cstddef>
#include <cstdint>

#include "base/wide_string.h"

class TLineText {
public:
    TLineText() = default;
    // Owned storage holding the text.
    explicit TLineText(const TWideString& text) { assign(text); }
    TLineText(const TLineText&) = delete;
    TLineText& operator=(const TLineText&) = delete;
    ~TLineText() { release(); }

    // How a text is stored and in how many bytes: found by one look at every
    // character, which a loader does once per line for both the size and the
    // storing.
    enum TForm : uint8_t {
        tfEmpty,     // nothing stored
        tfPacked,    // two characters to a byte
        tfAscii,     // a byte per character, the count in front
        tfEncoded    // the byte form with sequences beyond ASCII
    };
    struct TLayout {
        TForm form = tfEmpty;
        size_t bytes = 0;
    };
    static TLayout layoutOf(const TWideString& text);
    // The bytes place() needs for the text (0 for an empty text).
    static size_t storedSize(const TWideString& text) { return layoutOf(text).bytes; }
    // Stores the text in bytes the caller provides (storedSize(text) of them,
    // aligned for a 32-bit count), which must stay valid as long as this text
    // uses them.
    void place(const TWideString& text, char* storage) { place(text, layoutOf(text), storage); }
    // The same with the text's layout (layoutOf) known.
    void place(const TWideString& text, const TLayout& layout, char* storage);
    // Stores the text in owned storage (none for an empty text).
    void assign(const TWideString& text);
    TLineText& operator=(const TWideString& text)
    {
        assign(text);
        return *this;
    }
    void clear();

    bool isEmpty() const { return data == 0; }
    // The text as the program's string type.
    TWideString wide() const;
    operator TWideString() const { return wide(); }
    // Whether the text equals the wide text, character for character.
    bool equals(const TWideString& other) const;
    bool operator==(const TWideString& other) const { return equals(other); }

private:
    void release();

    // The storage address with two flags (owned, packed) in its low bits; 0
    // when empty. Packed storage ends with an end code; the byte form starts
    // with its character count (32 bits).
    uintptr_t data = 0;
};
