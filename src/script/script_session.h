#pragma once
// TScriptSession: the vnk class "session", a link to one editing session:
// its model, selection, building step, interaction mode, grid and stepping.
// A kept object whose session closed is unlinked.
#include "script/script_link.h"

class TEditManagerSession;
struct luaL_Reg;

class TScriptSession : public TScriptLink {
public:
    explicit TScriptSession(TEditManagerSession* target);
    ~TScriptSession() override;

    TScriptObject* clone() const override { return new TScriptSession(target); }
    const char* getMetaName() const override { return metaName; }
    // Null once the session is gone, even before its close notice came.
    const void* getLinked() const override;
    const char* getLinkNeededMsg() const override { return "Active session link needed."; }
    void handleNotification(const TEvent& event) override;

    // Slots: bool 0 buffer exchange; int 0 building step, 1 edit mode; double
    // 0 slide step, 1 rotation step; matrix 0 grid placement, 1 work
    // placement; vector 0 move steps. Each needs the link.
    void boolProp(bool& value, int index, bool get, TScriptContext& ctx) override;
    void intProp(int& value, int index, bool get, TScriptContext& ctx) override;
    void doubleProp(double& value, int index, bool get, TScriptContext& ctx) override;
    void matrixProp(TMatrix& value, int index, bool get, TScriptContext& ctx) override;
    void vectorProp(TVec3d& value, int index, bool get, TScriptContext& ctx) override;

    static constexpr const char* metaName = "vnkSes";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TEditManagerSession* target;
};

// Whether the session is linked (not null and still open).
bool scriptSessionAlive(const TEditManagerSession* session);
