#pragma once
// TAppEnvironment: where the installation keeps its folders and the defaults a
// fresh installation starts from. Other subsystems read its fields directly
// through the process-wide pointer.
#include "base/wide_string.h"
#include "base/wide_string_list.h"

// The user data folders, in their fixed order (index into userFolders).
enum TUserFolder : int {
    ufColorBin = 0,
    ufDonors = 1,
    ufExamples = 2,
    ufGlTF = 3,
    ufGui = 4,
    ufPartBin = 5,
    ufPovray = 6,
    ufScripts = 7,
    ufShadow = 8,
    ufTemplates = 9,
    ufCount = 10
};

class TAppEnvironment {
public:
    // appDir is the executable's folder; the user folders stay empty until the
    // environment configuration has been read.
    explicit TAppEnvironment(const TWideString& appDir);
    TAppEnvironment(const TAppEnvironment&) = delete;
    TAppEnvironment& operator=(const TAppEnvironment&) = delete;

    TWideString appDir;                         // with a trailing "/"
    TWideString resourcesDir;                   // read-only resources (shader sources); appDir + "resources/"
    TWideString defLibCSL{"offLib/offLibShadow.csl"};  // default shadow library file, in the shadow folder
    TWideString defLibZip{"complete.zip"};      // default name of a zipped library
    TWideString defMainLib;                     // default main library location; empty for none
    // Defaults of the library settings of a fresh installation.
    TWideString defConfigLDR{"LDConfig.ldr"};   // default colour definition file name
    bool defLDrawCalcTrans = false;             // calculate missing transparent colours
    bool defLDrawCalcDither = false;            // calculate missing dithered colours
    int defLDrawAAKind = 1;                     // anti-alias kind: 0 none, 1 msaa, 2 edges
    TWideString userFolders[ufCount];           // each with a trailing "/"
    TWideString configDir;                      // the folder of main.cfg, with a trailing "/"; empty until known
    TWideStringList userFontLocations;          // main.cfg group "userFontLocations", in stored order

    // ---- Start-up and shutdown ----
    // The environment configuration file ("<executable>.cfg"); empty when none.
    TWideString locateEnvConfig() const;
    // Reads the configuration at the path and derives the folders; false when
    // a folder it names is invalid.
    bool loadEnvConfig(const TWideString& path);
    // Makes sure the log and configuration folders exist and opens the log
    // file; true in every case.
    bool checkFolders();
    // Reads (load) or writes main.cfg, handing each manager its group.
    void mainCfgIO(bool load);
};

// The process-wide environment; null while none exists.
extern TAppEnvironment* appEnv;

// The process's current working folder; empty when it has none.
TWideString getCurrentDir();
