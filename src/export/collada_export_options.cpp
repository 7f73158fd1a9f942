/*
 * Sets the Collada defaults and names the export subfolder; the dialog call returns false when
 * there is no environment manager to show it.
 */
#include "export/collada_export_options.h"

#include "app/shell/env_manager.h"
#include "export/export_macros.h"

// No animation exports to Collada.
TColladaExportOptions::TColladaExportOptions() : TTemplateExportOptions(ekCollada, false) { setDefaults(); }

TWideString TColladaExportOptions::getDefDstDir() const { return makeExportSubDir("-colladaExport"); }

bool TColladaExportOptions::execDialog(TExportDlgView*) { return envMan && envMan->runColladaExportDlg(*this); }
