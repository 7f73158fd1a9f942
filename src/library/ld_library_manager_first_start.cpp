// The first start: without any search path the user is asked where the
// official library is, as a folder or a zip archive inside it.
#include "base/file_search.h"
#include "base/file_utils.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "library/ld_environment.h"
#include "library/ld_library_manager.h"
#include "library/ld_search_path.h"

namespace {


// The level is asked first, so a suppressed line costs no UTF-8 conversion. The format must take
// exactly one string; fixed texts are passed as the argument of "%s".
void logLine(TLogContext* log, int level, const char* format, const TWideString& text)
{
    if (logAdmits(level)) logMsg(log, level, format, text.toUTF8().c_str());
}

// The shell is used unchecked here: askOfficialLibrary has already returned if there is none.
bool askYes(const char* question)
{
    return TLDEnvironment::shell()->runConfirmYes(TWideString("Confirm"), TWideString(question));
}

// The zip files directly in the folder, sorted by name.
void listZipFiles(const TWideString& folder, TWideStringList& names)
{
    TFileSearch search;
    search.extensions.add(TWideString("zip"));
    search.search(folder, false, true, false);
    names.addStrings(search.results);
    // The sort takes the index of the last name, so an empty list would hand it -1; a single name
    // needs no sorting.
    if (names.count() > 1) {
        names.sorted = true;
        names.quickSort(0, names.count() - 1);
    }
}

// Decides what of the folder becomes the library: result gets the folder or
// the folder + a zip name; false when the user turned the folder down.
bool chooseLibraryIn(const TWideString& folder, TWideString& zipName, TWideString& result, TLogContext* log)
{
    // On entry zipName is the archive name to look for; it is replaced when the user picks another
    // zip from the list. An unpacked library is tested first, so a folder holding both kinds leads
    // to a question, not to a silent choice.
    const bool zipped = fileExists((folder + zipName).toUTF8());
    if (TLDLibraryManager::isUnpackedLibrary(folder)) {
        logLine(log, logLevelInfo, "%s", TWideString("Folder seems to contain an unpacked library."));
        result = folder;
        if (!zipped) {
            logLine(log, logLevelInfo, "%s", TWideString("Folder does not contain a (known) zipped library."));
            return true;
        }
        logLine(log, logLevelInfo, "Folder contains zipped library \"%s\".", zipName);
        if (askYes("The given folder contains both a zipped and an unzipped library, use the zipped one?")) {
            result = folder + zipName;
        }
        return true;
    }
    logLine(log, logLevelInfo, "%s", TWideString("Folder doesn't seem to contain an unpacked library."));
    if (!zipped) {
        TWideStringList names;
        listZipFiles(folder, names);
        // An empty list shows no dialog and counts as no choice. A result outside the list, such
        // as -1, leads on to the question whether to use the folder as it is.
        const int choice =
            names.isEmpty() ? -1 : TLDEnvironment::shell()->runChoice(TWideString(), TWideString("Use one of these zip files?"),
                                                                          names);
        if (choice >= 0 && choice < names.count()) {
            zipName = names[choice];
        } else {
            logLine(log, logLevelInfo, "%s", TWideString("Folder does not contain a (known) zipped library."));
            // Saying no here is the one way to false, which sends askOfficialLibrary round its
            // loop again.
            if (!askYes("This is not a valid LDraw library, use it anyway?")) return false;
            result = folder;
            return true;
        }
    }
    logLine(log, logLevelInfo, "Folder contains zipped library \"%s\".", zipName);
    result = folder + zipName;
    return true;
}

// The folder above; the top stays the top.
TWideString parentFolder(const TWideString& folder)
{
    // The folder ends with a separator, which is cut off first; otherwise its own name would not
    // be dropped. "/data/ldraw/" becomes "/data/ldraw" and then "/data/", while "/" leaves nothing
    // and is returned unchanged.
    const TWideString parent = extractFileDir(folder.subStr(0, folder.length() - 1), true);
    return parent.isEmpty() ? folder : parent;
}

}  // namespace

bool TLDLibraryManager::askOfficialLibrary(TLogContext* log)
{
    logLine(log, logLevelWarning, "%s", TWideString("No LDraw search paths known, will ask for official library location."));
    TLDEnvironment* environment = TLDEnvironment::shell();
    // Without a shell nobody can be asked; the warning above is then the only trace.
    if (!environment) return false;
    TWideString startFolder = getCurrentDir();
    TWideString zipName = TLDEnvironment::currentDefaults().libraryZip;
    // Ends when the dialog is cancelled, with searchPaths untouched, or when a folder is accepted
    // and added as the official path. A folder turned down reopens the dialog one level higher.
    for (;;) {
        TWideString folder;
        if (!environment->runFolderDlg(TWideString("Please locate your main (official) LDraw library"), startFolder,
                                  folder)) {
            return false;
        }
        folder.fixDir(true, false);
        logLine(log, logLevelProgress, "User selected \"%s\"", folder);
        TWideString result;
        if (chooseLibraryIn(folder, zipName, result, log)) {
            logLine(log, logLevelProgress, "Using \"%s\".", result);
            searchPaths.add(std::make_unique<TLDSearchPath>(spkOff, result));
            return true;
        }
        startFolder = parentFolder(folder);
    }
}
