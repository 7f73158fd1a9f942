#pragma once
// TJsonWriter: a JSON document built line by line, one value, member or
// bracket per line, one blank of indentation per open level. The writer does
// not know whether an item is the last of its level, so the comma owed
// between two items is appended to the previous line when the next one
// starts. Lines added with addLine alone (prepared member lines) take the
// indentation but are not counted as items and carry their own commas.
//
// What it cannot write as valid JSON (a close that does not match the open
// bracket, a number that is not finite, a level left open) it refuses: the
// first refusal is kept as the writer's fault, and a faulted document is
// never saved.
#include <vector>

#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TJsonWriter : public TWideStringList {
public:
    TJsonWriter() { resetLevels(); }
    ~TJsonWriter() override = default;

    // Back to the top level with no item started; the lines stay.
    void resetLevels();
    int incLevel();
    void decLevel();
    // Starts an item on the innermost level: a comma behind the last line
    // when the level already has one.
    void nextItem();
    void addLine(const TWideString& text);
    // "key" : { (or [) and one level deeper.
    void openKey(const TWideString& key, wchar_t bracket);
    // An unnamed object or array, as an item of an array.
    void open(wchar_t bracket);
    // The closing bracket at the indentation of its opening line.
    void close(wchar_t bracket);
    // "key" : value, the value as given (strings quoted, numbers formatted).
    void addKeyValue(const TWideString& key, const TWideString& value);
    void addKeyInt(const TWideString& key, int value);
    // A number with at most 7 decimals, halves away from zero, trailing
    // zeros and a bare point dropped, never "-0".
    void addKeyDouble(const TWideString& key, double value);
    // Arrays of numbers on one line: [a, b, c].
    void addKeyDoubles(const TWideString& key, const double* values, int count);
    void addKeyFloats(const TWideString& key, const float* values, int count);
    void addKeyUInts(const TWideString& key, const unsigned* values, int count);

    // Escapes and quotes a string value in place: backslash and double
    // quote behind a backslash, the control characters JSON cannot hold
    // raw as \u escapes; everything else passes through.
    static void quote(TWideString& text);
    static TWideString quoted(const TWideString& text);
    // The number form of addKeyDouble; false for a number that is not finite.
    static bool numberText(double value, TWideString& out);

    int levels() const { return static_cast<int>(itemCounts.size()); }
    const TWideString& fault() const { return firstFault; }
    // Every line as UTF-8 followed by a line feed, through a temporary file
    // renamed over the old one; false, with nothing written, when the writer
    // is faulted or a level is still open.
    bool save(const TWideString& fileName);

private:
    void refuse(const TWideString& reason);
    void addNumber(TWideString& out, double value);

    TWideString indent;
    std::vector<int> itemCounts;
    // The bracket of each open level below the top.
    std::vector<wchar_t> brackets;
    TWideString firstFault;
};
