#pragma once
// TPovRayExportDlgRecord: the POV-Ray export's settings as its dialog edits
// them, the user's include files among them.
#include "app/dialogs/export/export_dlg_record.h"
#include "base/wide_string_list.h"

class TPovRayExportDlgRecord : public virtual TExportDlgRecord {
public:
    static constexpr int defaultImageWidth = 1920;
    static constexpr int defaultImageHeight = 1080;
    static constexpr double defaultGamma = 1.0;
    static constexpr double defaultAa = 0.3;
    static constexpr double defaultSeamSize = 0.3;

    // Item text: the file name; object: its insertion point (povInsertPointNames).
    TWideStringList inclFiles;
    TWideString texPreFix;
    TWideString matPreFix;
    TWideString sfPreFix;
    TWideString cfgSubName;      // the configuration set the scene is made from
    int imgWidth = defaultImageWidth;
    int imgHeight = defaultImageHeight;
    double assumedGamma = defaultGamma;
    double aa = defaultAa;
    double seamSize = defaultSeamSize;
    bool doFloor = true;
    bool doSky = false;
    bool doRadiosity = true;
    bool doRadiosityHQ = false;
    bool doIni = false;
    bool doAA = true;
    bool doSeams = true;
    bool doCorFOV = true;
};
