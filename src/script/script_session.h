#pragma once
// TScriptSession: the vnk class "session", a link to one editing session:
// its model, selection and building step. A kept object whose session closed
// is unlinked.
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

    static constexpr const char* metaName = "vnkSes";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TEditManagerSession* target;
};

// Whether the session is linked (not null and still open).
bool scriptSessionAlive(const TEditManagerSession* session);
