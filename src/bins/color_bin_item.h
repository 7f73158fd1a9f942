#pragma once
// TColorBinItem: one entry of a colour bin group: a link to another group or a
// colour. Owned by its group.
#include "base/wide_string.h"

class TColorBinGroup;
class TColorBinViewState;
struct TInputState;

class TColorBinItem {
public:
    TColorBinItem(TColorBinGroup* group, int itemKind) : group(group), itemKind(itemKind) {}
    TColorBinItem(const TColorBinItem&) = delete;
    TColorBinItem& operator=(const TColorBinItem&) = delete;
    virtual ~TColorBinItem() = default;

    // Whether the entry is written to its group's file.
    virtual bool isPersistent() const { return true; }
    // Sets the entry up from a line of its group file's "items"; false when
    // the entry is unusable.
    virtual bool loadText(const TWideString& text) = 0;
    // The line written for the entry.
    virtual TWideString getNameText() const = 0;
    // The hint shown for the entry.
    virtual TWideString getHint() const = 0;
    // What a click on the entry does on the tab; true when something happened.
    virtual bool activate(TColorBinViewState& state, TInputState& event)
    {
        static_cast<void>(state), static_cast<void>(event);
        return false;
    }
    // The text of the entry in a list page.
    virtual TWideString getListText() const { return TWideString(); }

    TColorBinGroup* group;   // the owner
    int itemKind;            // TColorBinItemKind
};
