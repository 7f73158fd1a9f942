#pragma once
// TUTF8Decoder: incremental UTF-8 decoding for text that arrives in blocks.
//
// Valid sequences of one to four bytes become their character (up to U+10FFFF).
// A byte that cannot be part of a valid sequence (stray continuation byte,
// overlong form, surrogate, value above U+10FFFF, sequence cut short) becomes
// the character with the byte's own value, and the bytes after it are read
// afresh, so invalid input decodes as its Latin-1 reading instead of vanishing.
#include <cstddef>
#include <string>

class TUTF8Decoder {
public:
    // Reads one byte and appends the characters it completes to out: none while
    // a sequence is incomplete, several when an interrupted sequence is given
    // back byte by byte.
    void feed(unsigned char byte, std::wstring& out);
    // Reads a block of bytes; a sequence cut at the end of the block stays
    // pending for the next block.
    void feed(const char* data, size_t size, std::wstring& out);
    // Ends the input (a line or a file): a pending incomplete sequence is
    // appended byte by byte and the decoder starts fresh.
    void flush(std::wstring& out);
    // True when no sequence is pending.
    bool isReady() const { return received == 0; }

    // Decodes a complete input and appends it to out.
    static void decode(const char* data, size_t size, std::wstring& out);

private:
    int expected = 0;        // length of the pending sequence
    int received = 0;        // bytes of it read so far
    unsigned char bytes[4];  // the pending bytes
    void givePendingBack(std::wstring& out);
};
