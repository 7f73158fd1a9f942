#pragma once
// TScriptSelection: the vnk class "selection", a link to the selection of one
// editing session: what it shares with groups, and adding, removing and
// inverting. A kept object whose session closed is unlinked.
#include "script/script_item_set.h"

class TEditManagerSession;
struct luaL_Reg;

class TScriptSelection : public TScriptItemSet {
public:
    explicit TScriptSelection(TEditManagerSession* session) : session(session) {}

    TScriptObject* clone() const override { return new TScriptSelection(session); }
    const char* getMetaName() const override { return metaName; }
    // The session's selection group while the session is open.
    TItemGroup* group() const override;
    void handleNotification(const TEvent& event) override;
    void link(TEditManagerSession* newSession);

    static constexpr const char* metaName = "vnkSel";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TEditManagerSession* session;
};
