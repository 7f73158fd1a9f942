/*
 * Adds the camera and light switches to the template export options, and extends the base class's
 * defaults and key storage with them.
 */
#include "export/gltf_export_options.h"

#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "base/ini_key_list.h"
#include "export/export_macros.h"

TGlTfExportOptions::TGlTfExportOptions(bool animation) : TTemplateExportOptions(ekGlTf, animation)
{
    // During construction this virtual call reaches this class's version, which runs the base
    // defaults first.
    setDefaults();
}

TWideString TGlTfExportOptions::getDefDstDir() const { return makeExportSubDir("-glTfExport"); }

TWideString TGlTfExportOptions::getTemplateDir() const
{
    return appEnv ? appEnv->userFolders[ufGlTF] : TWideString();
}

void TGlTfExportOptions::keysIO(TIniKeyList& keys, bool load)
{
    TTemplateExportOptions::keysIO(keys, load);
    keys.boolIO(load, TWideString("inclCams"), inclCams, inclCams);
    keys.boolIO(load, TWideString("inclLights"), inclLights, inclLights);
}

void TGlTfExportOptions::setDefaults()
{
    TTemplateExportOptions::setDefaults();
    inclCams = true;
    inclLights = true;
}

// Without an environment manager the answer is false, and no dialog is run.
bool TGlTfExportOptions::execDialog(TExportDlgView*) { return envMan && envMan->runGlTfExportDlg(*this); }
