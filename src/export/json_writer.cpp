/*
 * Builds a JSON document as a list of text lines and follows its nesting in two stacks. itemCounts
 * has an entry for the top level and one for each level below it, while brackets holds the open
 * brackets alone. An item first passes nextItem, which settles the comma owed to the item before
 * it, and then addLine, which indents it. A refusal does not stop the building: the text goes on
 * in step and save gives false at the end.
 */
#include "export/json_writer.h"

#include <cmath>

namespace {

constexpr int jsonDecimals = 7;
constexpr wchar_t jsonFirstPrintable = 0x20;
const wchar_t jsonHexDigits[] = L"0123456789abcdef";

wchar_t jsonClosingOf(wchar_t bracket) { return bracket == L'[' ? L']' : L'}'; }

bool isJsonOpening(wchar_t bracket) { return bracket == L'{' || bracket == L'['; }

TWideString jsonBracketText(wchar_t bracket) { return TWideString(std::wstring(1, bracket)); }

TWideString jsonKeyPrefix(const TWideString& key) { return TJsonWriter::quoted(key) + TWideString(L" : "); }

}  // namespace

void TJsonWriter::resetLevels()
{
    // The top level has a count of its own, so nextItem finds an entry before any bracket is open.
    // firstFault is left alone: a refusal outlives the reset.
    itemCounts.assign(1, 0);
    brackets.clear();
    indent = TWideString();
}

int TJsonWriter::incLevel()
{
    indent += L' ';
    itemCounts.push_back(0);
    return static_cast<int>(itemCounts.size()) - 1;
}

void TJsonWriter::decLevel()
{
    if (!indent.isEmpty()) indent.delLast(1);
    // The entry of the top level stays even after a close too many, because nextItem reads
    // itemCounts.back() without a test.
    if (itemCounts.size() > 1) itemCounts.pop_back();
}

void TJsonWriter::nextItem()
{
    int& started = itemCounts.back();
    // The comma goes to whatever line is last. After a nested object that is its closing bracket,
    // so "}" becomes "},".
    if (started > 0 && count() > 0) (*this)[count() - 1] += L',';
    ++started;
}

void TJsonWriter::addLine(const TWideString& text)
{
    TWideString line = indent + text;
    // Asks for room for one more character, the comma nextItem may append later.
    line.reserveMore(1);
    add(line);
}

void TJsonWriter::openKey(const TWideString& key, wchar_t bracket)
{
    if (!isJsonOpening(bracket))
        refuse(TWideString(L"an object or array opens with the bracket ") + jsonBracketText(bracket));
    // Has to run before incLevel, so that the item is counted on the outer level and the opening
    // line takes the outer indentation. A wrong bracket is written and pushed all the same, which
    // gives its close something to pop.
    nextItem();
    addLine(jsonKeyPrefix(key) + jsonBracketText(bracket));
    incLevel();
    brackets.push_back(bracket);
}

void TJsonWriter::open(wchar_t bracket)
{
    if (!isJsonOpening(bracket))
        refuse(TWideString(L"an object or array opens with the bracket ") + jsonBracketText(bracket));
    nextItem();
    addLine(jsonBracketText(bracket));
    incLevel();
    brackets.push_back(bracket);
}

void TJsonWriter::close(wchar_t bracket)
{
    if (brackets.empty()) {
        refuse(TWideString(L"the bracket ") + jsonBracketText(bracket) + TWideString(L" closes nothing"));
    } else {
        // A mismatch is recorded, but the level is popped anyway, so one wrong bracket does not
        // put the later closes out of step.
        if (jsonClosingOf(brackets.back()) != bracket)
            refuse(TWideString(L"the bracket ") + jsonBracketText(bracket) +
                   TWideString(L" closes ") + jsonBracketText(brackets.back()));
        brackets.pop_back();
    }
    // Must precede addLine, which reads the indentation. nextItem is not called, since a closing
    // bracket is no item and the last item before it must stay without a comma.
    decLevel();
    addLine(jsonBracketText(bracket));
}

void TJsonWriter::addKeyValue(const TWideString& key, const TWideString& value)
{
    nextItem();
    addLine(jsonKeyPrefix(key) + value);
}

void TJsonWriter::addKeyInt(const TWideString& key, int value) { addKeyValue(key, TWideString(value)); }

void TJsonWriter::addKeyDouble(const TWideString& key, double value)
{
    TWideString text;
    addNumber(text, value);
    addKeyValue(key, text);
}

void TJsonWriter::addKeyDoubles(const TWideString& key, const double* values, int count)
{
    // The commas inside the line are set here, as nextItem sees the whole array as one item. A
    // count of 0 gives "[]".
    TWideString text(L"[");
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += TWideString(L", ");
        addNumber(text, values[i]);
    }
    text += L']';
    addKeyValue(key, text);
}

void TJsonWriter::addKeyFloats(const TWideString& key, const float* values, int count)
{
    // Widening shows float noise only beyond the 7 decimals written: 0.1f is about 0.1000000015 as
    // a double and comes out as 0.1.
    std::vector<double> wide(values, values + count);
    addKeyDoubles(key, wide.data(), count);
}

void TJsonWriter::addKeyUInts(const TWideString& key, const unsigned* values, int count)
{
    TWideString text(L"[");
    for (int i = 0; i < count; ++i) {
        if (i > 0) text += TWideString(L", ");
        text.addUInt(values[i]);
    }
    text += L']';
    addKeyValue(key, text);
}

void TJsonWriter::quote(TWideString& text)
{
    // The result grows in a second string, so a backslash put in as an escape is not met again and
    // escaped twice.
    std::wstring out;
    out.reserve(text.text.size() + 2);
    out += L'"';
    for (wchar_t c : text.text) {
        if (c == L'\\' || c == L'"') {
            out += L'\\';
            out += c;
        } else if (c >= 0 && c < jsonFirstPrintable) {
            out += L"\\u00";
            out += jsonHexDigits[(c >> 4) & 0xF];
            out += jsonHexDigits[c & 0xF];
        } else {
            out += c;
        }
    }
    out += L'"';
    text.text = std::move(out);
}

TWideString TJsonWriter::quoted(const TWideString& text)
{
    TWideString out = text;
    quote(out);
    return out;
}

bool TJsonWriter::numberText(double value, TWideString& out)
{
    if (!std::isfinite(value)) return false;
    out.addDouble(value, jsonDecimals, true, true);
    return true;
}

bool TJsonWriter::save(const TWideString& fileName)
{
    // An open level becomes a fault here, before firstFault is tested. The fault stays, so closing
    // the level afterwards does not make a second save succeed.
    if (!brackets.empty())
        refuse(TWideString(L"the bracket ") + jsonBracketText(brackets.back()) +
               TWideString(L" is not closed"));
    return firstFault.isEmpty() && saveToFile(fileName);
}

void TJsonWriter::refuse(const TWideString& reason)
{
    if (firstFault.isEmpty()) firstFault = reason;
}

void TJsonWriter::addNumber(TWideString& out, double value)
{
    if (numberText(value, out)) return;
    refuse(TWideString(L"a number is not finite"));
    // Keeps the line well formed around the refused number, for instance [1, 0, 2].
    out += L'0';
}
