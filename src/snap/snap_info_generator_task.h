#pragma once
// The generated shadow archive of the official library, built in the
// background on the library's workers. A check (one piece) opens the library
// and compares the archive's stamp; when the archive is missing or out of
// date the build follows, one piece per slice of the parts, the last piece
// writing the archive. Then the library reads the new archive: every part
// loaded from then on gets its snap lines; parts loaded before keep what they
// were loaded with until they are loaded again.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "base/wide_string.h"
#include "library/ld_background_task.h"

class TLDLibraryManager;
class TSnapInfoGenerator;
class TSnapLibrarySource;

// Parts per build piece: small enough that a worker is soon back for the
// files a user waits for.
inline constexpr int snapPartsPerPiece = 32;

// Starts the check (and so the build) for the default shadow archive when a
// search path uses it; false when none does (the user named a shadow source
// of their own, or there is no shadow folder), when shadow files are switched
// off, or when no official library is set.
bool startSnapShadowGeneration(TLDLibraryManager& manager);

class TSnapShadowBuild : public TLDBackgroundTask {
public:
    TSnapShadowBuild(TLDLibraryManager& manager, std::unique_ptr<TSnapLibrarySource> source,
                     const std::string& archivePath);
    ~TSnapShadowBuild() override;

    int pieceCount() const override;
    // Generates the shadow files of one slice of the parts; the last piece to
    // end writes the archive.
    void runPiece(int piece) override;
    // The library opens the written archive.
    void finish() override;

private:
    void writeArchive();

    TLDLibraryManager& manager;
    std::unique_ptr<TSnapLibrarySource> source;
    std::unique_ptr<TSnapInfoGenerator> generator;
    std::string archivePath;
    std::vector<std::string> parts;
    std::vector<std::string> texts;  // per part; each piece writes its own slice
    std::atomic<int> piecesLeft{0};
    bool written = false;            // set by the last piece, read by finish
};

class TSnapShadowCheck : public TLDBackgroundTask {
public:
    TSnapShadowCheck(TLDLibraryManager& manager, const TWideString& libraryPath, const std::string& archivePath);

    int pieceCount() const override { return 1; }
    // Opens the library and compares the stamp.
    void runPiece(int piece) override;
    // Queues the build when the archive is not current.
    void finish() override;

private:
    TLDLibraryManager& manager;
    TWideString libraryPath;
    std::string archivePath;
    std::unique_ptr<TSnapLibrarySource> source;  // set by the piece when a build is due
};
