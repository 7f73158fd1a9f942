#pragma once
// TScriptSelection: the vnk class "selection", a link to the selection of one
// editing session: the selected items' lines and references by number, and
// adding, removing and inverting.
#include <vector>

#include "script/script_link.h"

class TEditManagerSession;
class TLDLine;
struct luaL_Reg;

class TScriptSelection : public TScriptLink {
public:
    explicit TScriptSelection(TEditManagerSession* session);
    ~TScriptSelection() override;

    TScriptObject* clone() const override { return new TScriptSelection(session); }
    const char* getMetaName() const override { return metaName; }
    const void* getLinked() const override;
    const char* getLinkNeededMsg() const override { return "Active group link needed."; }
    void handleNotification(const TEvent& event) override;

    // The selected items' paths, and those that end in a reference, built on first use.
    const std::vector<std::vector<TLDLine*>>& items();
    const std::vector<std::vector<TLDLine*>>& refItems();
    void dropLists();

    static constexpr const char* metaName = "vnkSel";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TEditManagerSession* session;

private:
    std::vector<std::vector<TLDLine*>> itemList;
    std::vector<std::vector<TLDLine*>> refList;
    bool listsBuilt = false;
};
