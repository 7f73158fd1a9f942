/*
 * Tests settings text for characters that would end its own syntax and builds the lines that may
 * be written. On refusal the line builders leave their output untouched, and logging the loss is
 * up to the caller.
 */
#include "base/ini_text_safety.h"

#include "base/logger.h"

namespace vornik {

namespace {

// The text as it may stand inside one log line: line breaks become blanks.
std::string logText(const TWideString& text)
{
    return text.replaceChars(TWideString("\r\n"), L' ').toUTF8();
}

// Appends a blank to a line that would otherwise be taken for a header.
void disarmHeader(TWideString& line)
{
    // A line "[a]" becomes "[a] ": its last character is now a blank, so the header test no longer
    // matches.
    if (iniLooksLikeHeader(line)) {
        line += L' ';
    }
}

}  // namespace

bool iniHasLineBreak(const TWideString& text)
{
    return text.findFirstOf(TWideString("\r\n"), 0) >= 0;
}

bool iniLooksLikeHeader(const TWideString& line)
{
    const int length = line.length();
    // Also keeps the indexing below off an empty text; "[]" with nothing inside counts as a
    // header.
    if (length < 2) {
        return false;
    }
    const wchar_t first = line[0];
    const wchar_t last = line[length - 1];
    return (first == L'[' && last == L']') || (first == L'<' && last == L'>');
}

bool iniKeyLine(const TWideString& key, const TWideString& value, TWideString& line)
{
    // A key "a=b" with the value "c" would be cut at its first "=" and read back as key "a" with
    // the value "b=c"; an "=" in the value does no harm.
    if (iniHasLineBreak(key) || iniHasLineBreak(value) || key.findChar(L'=', 0) >= 0) {
        return false;
    }
    line = key;
    line += L'=';
    line += value;
    // Tested on the joined line because the parts can be harmless alone: key "[a" and value "b]"
    // give "[a=b]".
    disarmHeader(line);
    return true;
}

bool iniPlainLine(const TWideString& text, TWideString& line)
{
    if (iniHasLineBreak(text)) {
        return false;
    }
    line = text;
    disarmHeader(line);
    return true;
}

bool iniBracketKeyIsSafe(const TWideString& key, const TWideString& value)
{
    return key.findFirstOf(TWideString("=]\r\n"), 0) < 0 && !iniHasLineBreak(value);
}

void logRefusedIniText(const char* what, const TWideString& name, const TWideString* group)
{
    if (!logAdmits(logLevelError)) {
        return;
    }
    const std::string nameText = logText(name);
    if (!group) {
        logMsg(nullptr, logLevelError,
               "%s \"%s\" not written: it holds a line break or a character that would end its own syntax.",
               what, nameText.c_str());
    } else {
        logMsg(nullptr, logLevelError,
               "%s \"%s\" in group \"%s\" not written: it holds a line break or a character that would end "
               "its own syntax.",
               what, nameText.c_str(), logText(*group).c_str());
    }
}

}  // namespace vornik
