#pragma once
// TShadowCleanupOptions: the choices of one shadow library clean-up run. Every
// run starts from these defaults; the clean-up dialog changes them.
struct TShadowCleanupOptions {
    bool loadedOnly = false;          // only shadow files whose library file is open ("Loaded files")
    bool officialOnly = false;        // only the shadow folders of official roots
    bool forceFormat = true;          // history required, header layout corrected
    bool forceDescription = true;     // description corrected
    bool checkDescr = true;
    bool checkAuthor = true;
    bool checkLicense = true;
    bool checkHistory = true;
    bool checkMoved = true;
    bool checkUseful = true;
    bool checkLibrary = true;
    bool checkContent = true;
    bool saveChanged = false;         // write corrected shadow files
    bool updateContributing = false;  // rewrite the CONTRIBUTING.md tables
    bool regenMetas = true;           // write the own metas anew from their values
};
