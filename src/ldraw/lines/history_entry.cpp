/*
 * Builds, edits, formats and orders single history records that are held apart from their file.
 * The setters normalise what they are given, while the constructors and direct field writes store
 * it unchanged. Brackets are never part of the stored user name: setUser turns them into the flag
 * and formatUser puts them back.
 */
#include "ldraw/lines/history_entry.h"

#include <ctime>

#include "base/date_time.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "ldraw/lines/new_line_defaults.h"

namespace {


TWideString trimmedValue(const TWideString& value)
{
    // trim() works in place, so the constant argument is copied first.
    TWideString out = value;
    out.trim();
    return out;
}

}  // namespace

THistoryEntry::THistoryEntry(const TWideString& date, const TWideString& userName, const TWideString& text,
                             bool userIsLDraw)
    : date(date), userName(userName), text(text), userIsLDraw(userIsLDraw)
{
}

THistoryEntry::THistoryEntry(const TWideString& date, const TWideString& userName, bool userIsLDraw)
    : date(date), userName(userName), userIsLDraw(userIsLDraw)
{
}

THistoryEntry::THistoryEntry(const TLDHistoryMetaLine& line)
    : date(line.date), userName(line.userName), text(line.remark), userIsLDraw(line.userIsLDraw)
{
}

void THistoryEntry::initNew()
{
    date = TWideString(timeToStr(std::time(nullptr), isoDateFormat), false);
    userName = TWideString();
    userIsLDraw = false;
    text = TWideString();
    const TNewLineDefaults* defaults = newLineDefaults();
    // Without registered defaults the entry keeps today's date and an empty user.
    if (!defaults) return;
    if (defaults->user().isEmpty()) {
        // The flag stays false here, so the author's name is written in curly braces.
        userName = defaults->author();
    } else {
        userName = defaults->user();
        userIsLDraw = defaults->userIsLDraw();
    }
}

void THistoryEntry::setDate(const TWideString& value) { date = trimmedValue(value); }
void THistoryEntry::setText(const TWideString& value) { text = trimmedValue(value); }

// "[joe]" sets the flag, loses its first character and then its last, leaving "joe". The closing
// bracket need not match the opening one, and a bare name clears the flag.
void THistoryEntry::setUser(const TWideString& value)
{
    userName = trimmedValue(value);
    userIsLDraw = false;
    if (userName.isEmpty()) return;
    if (userName[0] == L'[' || userName[0] == L'{') {
        userIsLDraw = userName[0] == L'[';
        userName.del(0, 1);
    }
    // Measured after the opening bracket is gone: a lone "[" leaves an empty name and last is -1,
    // which the test below must catch before indexing.
    const int last = userName.length() - 1;
    if (last >= 0 && (userName[last] == L']' || userName[last] == L'}')) userName.delLast(1);
}

void THistoryEntry::formatUser(TWideString& out) const
{
    out = TWideString(userIsLDraw ? L"[" : L"{");
    out += userName;
    out += userIsLDraw ? L']' : L'}';
}

void THistoryEntry::setInitialInfo(const TWideString& name, bool official)
{
    text = TWideString("Initial info for ");
    text += name;
    if (!official) text.append(" {unofficial}");
}

void THistoryEntry::clear()
{
    date = userName = text = TWideString();
    userIsLDraw = false;
}

// The bracket flag takes no part, so entries that differ only in it count as equal, in
// THistoryList::equals as well.
int THistoryEntry::compare(const THistoryEntry& other) const
{
    int result = date.compare(other.date);
    if (result == 0) result = userName.compare(other.userName);
    if (result == 0) result = text.compare(other.text);
    return result;
}
