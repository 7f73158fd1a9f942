#pragma once
// TScriptItemSet: what the vnk classes "group" and "selection" share: a link
// to one item group of a session, its items flattened into line paths (all
// of them, and those that end in a reference), built on first use and
// dropped on every notification that may change the group.
#include <vector>

#include "script/script_link.h"

class TItemGroup;
class TLDLine;
struct lua_State;

class TScriptItemSet : public TScriptLink {
public:
    TScriptItemSet();
    ~TScriptItemSet() override;

    // The linked group while it exists; null otherwise.
    virtual TItemGroup* group() const = 0;
    const void* getLinked() const override { return group(); }
    const char* getLinkNeededMsg() const override { return "Active group link needed."; }
    void handleNotification(const TEvent& event) override;

    const std::vector<std::vector<TLDLine*>>& items();
    const std::vector<std::vector<TLDLine*>>& refItems();
    void dropLists();

private:
    std::vector<std::vector<TLDLine*>> itemList;
    std::vector<std::vector<TLDLine*>> refList;
    bool listsBuilt = false;
};

// The methods both classes carry: counts and lines by number, references by
// number or name, the placement read and set, and the colour. Each takes an
// object of either class as its first argument.
int itemSetGetLineCount(lua_State* state);
int itemSetGetLine(lua_State* state);
int itemSetGetRefCount(lua_State* state);
int itemSetGetRef(lua_State* state);
int itemSetGetPosOri(lua_State* state);
int itemSetGetOri(lua_State* state);
int itemSetGetPos(lua_State* state);
int itemSetSetPosOri(lua_State* state);
int itemSetSetOri(lua_State* state);
int itemSetSetPos(lua_State* state);
int itemSetSetColor(lua_State* state);

#define VNK_ITEM_SET_METHODS                                                                                    \
    {"getLineCount", itemSetGetLineCount}, {"getLine", itemSetGetLine}, {"getRefCount", itemSetGetRefCount},   \
        {"getRef", itemSetGetRef}, {"getPosOri", itemSetGetPosOri}, {"getOri", itemSetGetOri},                 \
        {"getPos", itemSetGetPos}, {"setPosOri", itemSetSetPosOri}, {"setOri", itemSetSetOri},                 \
        {"setPos", itemSetSetPos}, {"setColor", itemSetSetColor}
