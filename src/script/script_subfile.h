#pragma once
// TScriptSubfile: the vnk class "subfile", a link to one sub-file: its name,
// header texts and kind, its lines and references walked by number, and the
// lines and references a script adds, deletes or moves through the session.
#include <vector>

#include "script/script_link.h"

class TLDLine;
class TLDSubFile;
struct luaL_Reg;

class TScriptSubfile : public TScriptLink {
public:
    explicit TScriptSubfile(TLDSubFile* target);
    ~TScriptSubfile() override;

    TScriptObject* clone() const override { return new TScriptSubfile(target); }
    const char* getMetaName() const override { return metaName; }
    const void* getLinked() const override { return target; }
    const char* getLinkNeededMsg() const override { return "Active subfile link needed."; }
    void handleNotification(const TEvent& event) override;
    // Header texts, kind flags, counts and bounds of the sub-file, read only.
    void stringProp(TWideString& value, int index, bool get, TScriptContext& ctx) override;
    void boolProp(bool& value, int index, bool get, TScriptContext& ctx) override;
    void intProp(int& value, int index, bool get, TScriptContext& ctx) override;
    void doubleProp(double& value, int index, bool get, TScriptContext& ctx) override;
    void vectorProp(TVec3d& value, int index, bool get, TScriptContext& ctx) override;

    void link(TLDSubFile* newTarget);
    // The active numbered lines of the user content, and the references among
    // them, built on first use.
    const std::vector<TLDLine*>& lines();
    const std::vector<TLDLine*>& refs();
    // The 1-based position of the line in the list; 0 when it is not there.
    static int numberIn(const std::vector<TLDLine*>& list, const TLDLine* line);

    static constexpr const char* metaName = "vnkSF";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TLDSubFile* target;

private:
    void dropLists();

    std::vector<TLDLine*> lineList;
    std::vector<TLDLine*> refList;
    bool listsBuilt = false;
};
