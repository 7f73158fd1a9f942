#pragma once
// TTextTableAction: an action whose name, caption, default key, category and
// hint are one row of its provider's table of texts, read at the action's
// index, and whose id is the provider's base plus that index. A provider's
// subclass keeps only what differs: what the command does, its state and
// when it may run.
#include <span>

#include "app/shell/action.h"

// The texts of one command; key is the text form of the default hot key
// ("CTRL+S"), empty for none.
struct TActionText {
    const char* name;
    const char* caption;
    const char* key;
    const char* category;
    const char* hint;
};

class TTextTableAction : public TAction {
public:
    TTextTableAction(int actionIndex, int idBase, std::span<const TActionText> texts)
        : idBase(idBase), texts(texts)
    {
        index = actionIndex;
    }

    int getId() const override { return idBase + index; }
    void getName(TWideString& out) const override;
    int getDefHotKey() const override;
    void getCaption(TWideString& out) const override;
    // The row's hint; a command that is not available says so after it.
    void getHint(TWideString& out) const override;
    void getCategory(TWideString& out) const override;
    // Greyed while it is not available.
    bool isEnabled() const override { return !isUnavailable(); }

protected:
    // The command's operation is not part of the program yet.
    virtual bool isUnavailable() const { return false; }
    // The row of the action; empty texts for an index outside the table.
    const TActionText& text() const;

private:
    int idBase;
    std::span<const TActionText> texts;
};
