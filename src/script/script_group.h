#pragma once
// TScriptGroup: the vnk class "group", a link to one named group of a
// session (a model group read from its GROUP_DEF metas or made by the user).
// A group dissolved or retired leaves the object unlinked, and a group the
// group manager no longer lists is never touched.
#include "script/script_item_set.h"

struct luaL_Reg;

class TScriptGroup : public TScriptItemSet {
public:
    explicit TScriptGroup(TItemGroup* target) : target(target) {}

    TScriptObject* clone() const override { return new TScriptGroup(target); }
    const char* getMetaName() const override { return metaName; }
    TItemGroup* group() const override;
    void handleNotification(const TEvent& event) override;
    void link(TItemGroup* group);

    static constexpr const char* metaName = "vnkGrp";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

private:
    TItemGroup* target;
};
