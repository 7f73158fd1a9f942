// The shadow library clean-up: every shadow file of the folder shadow
// libraries is loaded together with its library file, validated, and the
// shadow libraries' CONTRIBUTING.md tables are brought up to date.
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "base/file_search.h"
#include "base/text_helpers.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/shadow_cleanup_options.h"
#include "ldraw/documents/shadow_validation_counters.h"
#include "library/ld_lib_location.h"
#include "library/ld_progress.h"
#include "library/ld_editor_client.h"
#include "library/ld_environment.h"
#include "library/ld_library_manager.h"
#include "library/ld_shadow_contributing.h"
#include "library/ld_shadow_library.h"
#include "library/ld_thread_manager.h"

namespace {

constexpr int progressStride = 50;
constexpr auto loadPollInterval = std::chrono::milliseconds(25);

TWideString referenceForm(const TWideString& name)
{
    TWideString out = name;
    out.flipPathSeps(true);
    return out;
}

void showMessage(const char* text)
{
    if (TLDEnvironment* environment = TLDEnvironment::shell()) {
        environment->runMessage(TWideString(text, true), TWideString());
    }
}

// One clean-up run: its options, progress dialog, files and messages.
class TShadowCleanupRun {
public:
    TShadowCleanupRun(TLDLibraryManager& manager, const TShadowCleanupOptions& options)
        : manager(manager), options(options)
    {
    }

    // The names of the shadow files to process ("/" separators), each once.
    void listShadowFiles();
    bool hasFiles() const { return names.count() > 0; }
    // What the run will process and write, for the user to agree to.
    bool agreeToRun() const;
    // Opens the progress dialog: loading and validation, one step per file each.
    void start();
    // Opens the library file of every name; orphans are reported.
    void openLibraryFiles();
    // Waits for the loads; false when the user cancelled.
    bool waitForLoads();
    // Validates the files in turn; with "Save changed files" each shadow
    // file it corrects is saved at once. False when the user cancelled.
    bool validate();
    void updateContributingFiles();
    void showResults();

    std::unique_ptr<TLDProgress> progress;

private:
    TLDLibraryManager& manager;
    const TShadowCleanupOptions& options;
    TWideStringList folders;
    TWideStringList names;
    TGrowArray<TLDSubFile*> subFiles;
    TWideStringList messages{false, true, false};
};

void TShadowCleanupRun::listShadowFiles()
{
    {
        std::lock_guard lock(manager.openFiles.mutex);
        manager.dirCaches.listShadowSourceFolders(folders, options.officialOnly);
    }
    TFileSearch search;
    TWideStringList extensions;
    extensions.add(TWideString("dat"));
    search.setExtensions(extensions);
    for (int i = 0; i < folders.count(); i++) search.search(folders[i], true, true, true);
    for (int i = 0; i < search.results.count(); i++) {
        const TWideString& name = search.results[i];
        if (options.loadedOnly &&
            !manager.getSubFile(referenceForm(name), TWideString(), nullptr, nullptr, false, true)) {
            continue;
        }
        names.add(name);
    }
}

bool TShadowCleanupRun::agreeToRun() const
{
    TLDEnvironment* environment = TLDEnvironment::shell();
    if (!environment) return false;
    std::string text = strFormat("The shadow clean-up will check %i shadow files in:\n", names.count());
    for (int i = 0; i < folders.count(); i++) text += "  " + folders[i].toUTF8() + "\n";
    if (options.saveChanged) text += "It saves each shadow file there as soon as it corrects it.\n";
    else text += "It saves nothing; what it corrects stays unsaved in memory.\n";
    if (options.updateContributing && !options.loadedOnly) {
        text += "It rewrites the CONTRIBUTING.md file of each of those shadow libraries.\n";
    }
    text += "Library files themselves are never changed. Continue?";
    return environment->runConfirmYes(TWideString("Confirm"), TWideString(text, true));
}

void TShadowCleanupRun::start()
{
    progress = TLDEnvironment::shell()->createProgress();
    progress->start(TWideString("Cleaning / validating shadow files"), TWideString("Preparing to load files"),
                    2 * names.count());
}

void TShadowCleanupRun::openLibraryFiles()
{
    for (int i = 0; i < names.count(); i++) {
        TLDSubFile* subFile = manager.getSubFile(referenceForm(names[i]), TWideString(), nullptr, nullptr, true, false);
        if (!subFile || subFile->state == sfMissing) {
            messages.add(TWideString(strFormat("Orphan shadow file \"%s\".", names[i].toUTF8().c_str()), true));
            continue;
        }
        subFiles.add(subFile);
    }
}

bool TShadowCleanupRun::waitForLoads()
{
    const int total = names.count();
    int threshold = progressStride;
    while (true) {
        std::this_thread::sleep_for(loadPollInterval);
        manager.processJobResults();
        const int queued = manager.threadManager ? manager.threadManager->queuedLoadCount() : 0;
        const int done = total - queued;
        bool cancelled = false;
        if (done > threshold) {
            progress->setPos(done, cancelled,
                             TWideString(strFormat("Waiting on file loading, %i files left.", queued), true));
            threshold = done + progressStride;
        } else {
            progress->setPos(progress->currentPosition(), cancelled);
        }
        if (cancelled) return false;
        if (done >= total) break;
    }
    if (manager.threadManager) manager.threadManager->waitUntilIdle();
    bool cancelled = false;
    progress->setPos(total, cancelled);
    return true;
}

bool TShadowCleanupRun::validate()
{
    // A file is saved as soon as it is corrected: a cancel then keeps the
    // work done so far, and every write replaces the old file whole.
    TShadowValidationCounters counters;
    for (int i = 0; i < subFiles.count; i++) {
        subFiles[i]->validateShadow(options, counters, messages);
        if (i % progressStride != 0) continue;
        bool cancelled = false;
        progress->step(cancelled, TWideString(strFormat("Processing files, %i left.", subFiles.count - i), true),
                       progressStride);
        if (cancelled) return false;
    }
    return true;
}

void TShadowCleanupRun::updateContributingFiles()
{
    if (!options.updateContributing) return;
    if (options.loadedOnly) {
        messages.add(TWideString(
            "Could not update CONTRIBUTING.md files, it can only be done if all shadow files are loaded."));
        return;
    }
    TGrowArray<const TLDShadowLibrary*> done;
    for (const TLDSubFile* subFile : subFiles) {
        const TLDShadowLibrary* shadow = subFile->file->getShadowLocation();
        // Only folder shadow libraries are written, and only inside their folder.
        if (!shadow || shadow->isArchive() || done.indexOf(shadow) >= 0) continue;
        done.add(shadow);
        updateContributingFile(*shadow, shadow->folder + TWideString("CONTRIBUTING.md"), messages);
    }
}

void TShadowCleanupRun::showResults()
{
    progress->finish();
    if (messages.count() == 0) {
        showMessage("Done, no messages.");
        return;
    }
    TLDEnvironment* environment = TLDEnvironment::shell();
    if (!environment) return;
    TLDLibraryManager* owner = &manager;
    environment->runListDlg(messages, TWideString("Shadow library clean-up / validation results"), false,
                            [owner](void* object) { owner->openPickedSubFile(static_cast<TLDSubFile*>(object)); });
}

}  // namespace

bool TLDLibraryManager::runShadowCleanup(const TShadowCleanupOptions& options)
{
    TShadowCleanupRun run(*this, options);
    run.listShadowFiles();
    if (!run.hasFiles()) {
        showMessage("There are currently no (non csl/zip) shadow files available, nothing to do.");
        return true;
    }
    if (!run.agreeToRun()) return false;
    run.start();
    run.openLibraryFiles();
    bool completed = run.waitForLoads();
    if (completed) {
        completed = run.validate();
        // Every file is loaded by now, so the tables are whole also when the
        // validation was cancelled part way.
        run.updateContributingFiles();
        run.showResults();
    }
    if (!completed) showMessage("Processing of shadow files has been Cancelled.");
    return true;
}

void TLDLibraryManager::openPickedSubFile(TLDSubFile* subFile)
{
    if (!subFile) return;
    if (!isSubFileOpen(subFile)) {
        showMessage("Validation information is out-of-date, please close this window and rerun the cleaner.");
        return;
    }
    if (TLDEditorClient* editor = TLDEditorClient::current()) editor->activateSessionFor(subFile);
}

bool TLDLibraryManager::isValidLibLocation(const TWideString& path)
{
    const int index = findLocationIndex(path);
    if (index >= 0) return libLocations[index]->isOpen() && libLocations[index]->rootFound;
    const TLDLibLocation probe(path);
    return probe.isOpen() && probe.rootFound;
}
