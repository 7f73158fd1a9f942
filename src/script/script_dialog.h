#pragma once
// TScriptDialog: the vnk class "dialog", the program's standard message,
// input, question and choice boxes offered to scripts, directly or through an
// object that keeps a caption, a message, a value and the choices between
// calls. Cancelling a box stops the script.
#include "base/wide_string_list.h"
#include "script/script_object.h"

struct luaL_Reg;

class TScriptDialog : public TScriptObject {
public:
    TScriptObject* clone() const override;
    const char* getMetaName() const override { return metaName; }

    static constexpr const char* metaName = "vnkDlg";
    static const luaL_Reg classFunctions[];
    static const luaL_Reg methods[];

    TWideString caption;
    TWideString message;
    TWideString value;
    TWideStringList choices;
};
