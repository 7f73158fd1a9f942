#pragma once
// THistoryEntry: one history line of a header detached from its file, as the
// header editor and the shadow header code edit it.
#include "base/wide_string.h"

class TLDHistoryMetaLine;

class THistoryEntry {
public:
    THistoryEntry() = default;
    THistoryEntry(const TWideString& date, const TWideString& userName, const TWideString& text,
                  bool userIsLDraw);
    THistoryEntry(const TWideString& date, const TWideString& userName, bool userIsLDraw);
    explicit THistoryEntry(const TLDHistoryMetaLine& line);

    // Today's date and the edit manager's user (its author in curly braces when
    // no user is set); no text.
    void initNew();
    // Each stores the text trimmed at both ends.
    void setDate(const TWideString& value);
    void setText(const TWideString& value);
    // Takes "[name]", "{name}" or a bare name; square brackets mark an LDraw.org user.
    void setUser(const TWideString& value);
    // "[name]" or "{name}", also for an empty name.
    void formatUser(TWideString& out) const;
    // "Initial info for <name>", with " {unofficial}" when not official.
    void setInitialInfo(const TWideString& name, bool official);
    void clear();
    // Date, then user name, then text (case-sensitive); -1, 0 or 1.
    int compare(const THistoryEntry& other) const;

    TWideString date;
    TWideString userName;
    TWideString text;
    bool userIsLDraw = false;
};
