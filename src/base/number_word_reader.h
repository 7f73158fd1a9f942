#pragma once
// TNumberWordReader: the numbers at the start of a line read one word after
// another, remembering the first malformed word, so that a line kind reads
// all its fields and then reports the word that spoilt the line.
#include "base/number_words.h"
#include "base/wide_string.h"

class TNumberWordReader {
public:
    // The text must outlive the reader.
    explicit TNumberWordReader(const TWideString& text) : text(text) {}
    TNumberWordReader(const TNumberWordReader&) = delete;
    TNumberWordReader& operator=(const TNumberWordReader&) = delete;

    // Each reads the next word as readUIntWord and its kin do.
    void readUInt(unsigned& out, unsigned def)
    {
        const int wordAt = pos;
        note(wordAt, readUIntWord(text, pos, out, def));
    }
    void readFloat(float& out, float def)
    {
        const int wordAt = pos;
        note(wordAt, readFloatWord(text, pos, out, def));
    }
    void readDouble(double& out, double def)
    {
        const int wordAt = pos;
        note(wordAt, readDoubleWord(text, pos, out, def));
    }

    // Where the words not read yet start.
    int position() const { return pos; }
    bool wellFormed() const { return badWordAt < 0; }
    // The first malformed word; empty when every word read well.
    TWideString badWord() const { return wellFormed() ? TWideString() : text.getWord(badWordAt); }

private:
    void note(int wordAt, int result)
    {
        if (result == nwMalformed && badWordAt < 0) badWordAt = wordAt;
    }

    const TWideString& text;
    int pos = 0;
    int badWordAt = -1;
};
