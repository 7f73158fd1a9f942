#pragma once
// TAppEnvironment: where the installation keeps its folders, the defaults a
// fresh installation starts from, the settings of main.cfg that belong to no
// manager and the notices' states. Other subsystems read its fields directly
// through the process-wide pointer.
#include "app/dialogs/bins/part_bin_display_filter.h"
#include "app/shell/notices.h"
#include "app/shell/seed_options.h"
#include "app/shell/seed_state.h"
#include "app/shell/win_state.h"
#include "base/ini_file.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"

class TLogSection;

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

// Per user folder: its name and its key in the environment configuration's "paths".
extern const char* const userFolderNames[ufCount];
extern const char* const userFolderKeys[ufCount];

class TAppEnvironment {
public:
    // exeFolder is the executable's folder (a full executable path does as
    // well); the folders stay as they are until loadEnvConfig derives them.
    explicit TAppEnvironment(const TWideString& exeFolder);
    TAppEnvironment(const TAppEnvironment&) = delete;
    TAppEnvironment& operator=(const TAppEnvironment&) = delete;

    // ---- environment configuration ----
    // The environment configuration file of the running executable; empty
    // when there is none.
    TWideString locateEnvConfig() const;
    // Reads the file (none for an empty path) and derives every folder; false
    // when a folder is invalid after expansion.
    bool loadEnvConfig(const TWideString& path);
    // Expands the path macros and environment variables of a folder text into
    // out, with one trailing "/"; whether the result is a valid folder.
    bool expandPathMacros(const TWideString& folder, TWideString& out) const;

    // ---- main.cfg ----
    // The settings of main.cfg back to their defaults (before every read).
    void resetMainCfgDefaults();
    // Reads (load) or writes main.cfg: the environment's own groups and every
    // manager's group in their fixed order. Writing replaces the file through
    // a temporary one and does nothing on a read-only installation.
    void mainCfgIO(bool load);
    // Changes the log level; the logger and the hub (channel 4) hear of it.
    void setLogLevel(int newLevel);
    // The GUI template of the next start; false when it is that already.
    bool setNextGuiTemplate(const TWideString& name);
    // The main frame's title; sessionFile is the current editing session's
    // file label (null without a session, empty for a new file).
    TWideString getTitle(const TWideString* sessionFile) const;

    // ---- notices ----
    // Whether the notice is answered without a dialog, and its answer then:
    // the id nagMsgNone and switched-off notices are; an id outside the table
    // is answered "no" with an error line.
    bool getNagAnswer(int id, bool& answer) const;
    // Records what the user answered in the notice dialog; dontAskAgain
    // switches the notice off and keeps its answer, so that a question
    // cancelled for good stays cancelled.
    void storeNagAnswer(int id, bool answer, bool dontAskAgain);

    // ---- folders and log files ----
    // Makes sure the log, configuration, resource and user folders are there
    // and opens the log file; problems are only logged (true in every case).
    bool checkFolders();
    // Whether the folder is available afterwards; create makes missing ones.
    // With a seed archive and its state the folder is first synchronised
    // with the seed (when seeds are used and the installation is writable).
    bool ensureFolder(const char* sectionName, const TWideString& folder, bool create,
                      const TWideString& seedFile = TWideString(), TSeedState* seedState = nullptr);
    // ---- seeds ----
    // The seed archive of a user folder (TUserFolder).
    TWideString getSeedFile(int folder) const;
    // Reads or writes seeds.cfg, the seed states of the user folders.
    void seedsCfgIO(bool load);
    // Brings the folder (with a trailing "/") up to date from the seed;
    // true when nothing failed.
    bool syncSeed(TLogSection& section, const TWideString& seedFile, const TWideString& folder, TSeedState& state);
    // Writes the seed's copy of one file of a user folder (TUserFolder; the
    // name relative to the folder) in place of a missing one, for a reader
    // that set a damaged file aside; false when the seed has none, seeds are
    // not used or the installation may not write.
    bool restoreSeedFile(int folder, const TWideString& name);
    // Moves a file an older version kept elsewhere; false only when a move
    // was tried and failed.
    bool moveOldFile(const TWideString& oldPath, const TWideString& newPath);
    // Deletes the oldest log files of earlier runs so that keepCount files,
    // the current one included, remain.
    void removeOldLogs();

    // ---- paths of the GUI theme and of other programs ----
    // Fills the list with the folders searched for font files: the GUI
    // template folders, the user's font locations, the system font folder;
    // folders that cannot be opened are left out.
    void listFontFolders(TWideStringList& list) const;
    // The program icon in the resources folder (altIconName when set); unchecked.
    TWideString getIconFile() const;
    // The single-instance identifier: ipcIDStr, else the executable's path
    // with "/" and every non-ASCII character made "_".
    TWideString getIpcId() const;
    // Fills the list with the names of the folder's sub folders; the index of
    // "default" among them, or -1 (also when the folder cannot be read).
    static int listCfgFolders(const TWideString& folder, TWideStringList& list);

    TWideString appDir;                         // with a trailing "/"
    TWideString cfgDir;                         // main.cfg and the managers' files, with a trailing "/"
    TWideString logDir;
    TWideString resourcesDir;                   // read-only resources; appDir + "resources/" until derived
    TWideString seedsDir;
    bool readOnly = false;                      // nothing is created or saved
    bool useSeeds = true;
    TSeedOptions seedOptions;                   // the environment configuration's "options"
    TSeedState seedStates[ufCount];             // per user folder, from seeds.cfg
    bool useSingleInstance = true;
    bool defEditPartSnap = false;
    bool defEditAutoGrid = true;
    bool defLDrawCalcDither = false;            // calculate missing dithered colours
    bool defLDrawCalcTrans = false;             // calculate missing transparent colours
    TWideString ipcIDStr{"VornikIPC"};
    TWideString defLibCSL{"offLib/offLibShadow.csl"};  // default shadow library file, in the shadow folder
    TWideString defConfigLDR{"LDConfig.ldr"};   // default colour definition file name
    TWideString defLibZip{"complete.zip"};      // default name of a zipped library
    TWideString defMainLib;                     // default main library location; empty for none
    TWideString titlePostFix;                   // appended to the main frame's title
    TWideString altIconName;                    // another program icon in the resources folder
    int defLDrawAAKind = 1;                     // anti-alias kind: 0 none, 1 msaa, 2 edges
    double defEditHorFOV = 45.0;                // degrees
    int defEditSteppingVersion = 3;
    TWideStringList defEditMoveStepping;        // "name->values" rows
    TWideStringList defEditRotateStepping;
    TWideStringList websites;                   // pairs: a link, then its description
    TWideStringList disclaimers;
    TWideString userFolders[ufCount];           // each with a trailing "/"; empty until derived
    TIniFile mainCfgStore;                      // main.cfg while it is read or written; kept after a read
    bool cfgDirOk = false;                      // the configuration folder exists or was made
    TWideString guiTemplateName{"default"};     // the template in use
    TWideString nextGuiTemplateName{"default"}; // the template of the next start
    TWideStringList userFontLocations;          // main.cfg group "userFontLocations", in stored order
    int keepCount = 3;                          // log files kept, the current one included
    int level = 3;                              // log level, 0 error to 3 info
    TWinState mainWinState{true, 800, 600};
    // The display filter a part bin level starts from; main.cfg group "partBinDisplayFilterState".
    TPartBinDisplayFilter defaultDisplayFilter;
    bool nagShow[nagMsgCount];
    bool nagAnswer[nagMsgCount];

private:
    void readEnvConfigGroups(const TIniFile& file, TWideString folders[], TWideString userFolderTexts[]);
    // The groups "general" to "userFontLocations".
    void generalCfgIO(TIniFile& store, bool load);
    void nagMsgStateIO(TIniFile& store, bool load);
    // Reads main.cfg into the store; false when there was none (a first
    // start). A damaged file is set aside: of one that is empty or no text
    // nothing is read, of one with broken lines every whole group.
    bool loadMainCfgStore(const TWideString& path, TLogSection& section);
};

// The process-wide environment; null while none exists.
extern TAppEnvironment* appEnv;

// The running executable's full path as the toolkit reports it; empty when
// it has none.
TWideString getExePath();
// The environment configuration for the executable: beside it under its own
// name with ".cfg", in etcDir under its base name, then (for another base
// name than "Vornik") "Vornik.cfg" beside it and in etcDir. Empty when none
// exists.
TWideString findEnvConfig(const TWideString& exePath, const TWideString& appDir, const TWideString& etcDir);
