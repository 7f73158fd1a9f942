// Putting an export's results on disk, alike for every exporter: the
// destination folder, the overwrite question, files written through a
// temporary file renamed over the old one, texture images and credits.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/file_utils.h"
#include "base/logger.h"
#include "base/text_helpers.h"
#include "export/export_feedback.h"
#include "export/export_options.h"
#include "export/export_source.h"
#include "export/exporter.h"

namespace {

namespace fs = std::filesystem;

// Takes one path, as writeThroughTemporary supplies; the copy message needs two, which is why
// copyFileTo reports its own errors.
const char* const writeErrorFormat = "Could not create or write \"%s\"";
const char* const writeLogFormat = "Could not open or write to file \"%s\".";
const char* const copyErrorFormat = "Could not copy file \"%s\" to \"%s\"";

// Beside the file, so the rename stays on its file system.
std::string temporaryPath(const std::string& path)
{
    // The process id separates running programs and the counter separates files within one:
    // "car.dae" in process 4711 first gives "car.dae.tmp-4711-export-1".
    static int counter = 0;
    return strFormat("%s.tmp-%ld-export-%d", path.c_str(), static_cast<long>(getpid()), ++counter);
}

int digitCount(int value)
{
    // Starts at 1 so that 0 still takes one digit; 9 gives 1, 10 gives 2 and 120 gives 3.
    int digits = 1;
    for (; value >= 10; value /= 10) digits++;
    return digits;
}

bool writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the test below also catches a disk that fills up at the end.
    // A failed open shows there too, since the stream keeps its failed state.
    out.close();
    return !out.fail();
}

}  // namespace

std::string TExporter::destinationFolder() const
{
    const fs::path folder = fs::path(outputPath).parent_path();
    // A bare file name has an empty parent path, which means the current folder.
    return folder.empty() ? std::string(".") : folder.string();
}

int TExporter::askOverwrite(const std::string& path, bool withCancel)
{
    // A path that does not exist counts as a yes without a question. With no feedback object, an
    // existing file is treated as refused.
    if (!fileExists(path)) return TExportFeedback::answerYes;
    const TWideString question(strFormat("File \"%s\" exists, overwrite?", path.c_str()), true);
    return feedback ? feedback->confirm(question, withCancel) : TExportFeedback::answerCancel;
}

bool TExporter::ensureFolder(const std::string& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    // The error code is tested and not the return value of create_directories, which is false for
    // a folder that was already there.
    if (!error && fs::is_directory(folder, error)) return true;
    errorText = TWideString(strFormat("Could not create folder (or one of its parents) \"%s\"", folder.c_str()), true);
    return false;
}

bool TExporter::ensureFileFolder(const std::string& filePath)
{
    const fs::path folder = fs::path(filePath).parent_path();
    return ensureFolder(folder.empty() ? std::string(".") : folder.string());
}

bool TExporter::writeThroughTemporary(const std::string& path, bool askFirst, const char* errorFormat,
                                      const std::function<bool(const std::string&)>& write)
{
    // A refusal leaves before anything is written and without touching errorText, so the caller
    // can tell it from a failure.
    if (askFirst && askOverwrite(path, false) != TExportFeedback::answerYes) return false;
    const std::string temporary = temporaryPath(path);
    std::error_code error;
    if (write(temporary)) {
        // The rename comes only after write reported success, so an existing file stays intact
        // until its replacement is complete.
        fs::rename(temporary, path, error);
        if (!error) return true;
    }
    // Reached when either the write or the rename failed. A temporary file that was never made is
    // no error for remove.
    fs::remove(temporary, error);
    errorText = TWideString(strFormat(errorFormat, path.c_str()), true);
    if (logAdmits(logLevelError)) logMsg(logContext(), logLevelError, writeLogFormat, path.c_str());
    return false;
}

bool TExporter::writeTextFile(const TWideStringList& lines, const std::string& path, bool askFirst)
{
    std::string text;
    // The last line gets its newline as well; an empty list writes an empty file.
    for (int i = 0; i < lines.count(); ++i) text += lines[i].toUTF8() + "\n";
    return writeTextFile(text, path, askFirst);
}

bool TExporter::writeTextFile(const std::string& text, const std::string& path, bool askFirst)
{
    return writeThroughTemporary(path, askFirst, writeErrorFormat,
                                 [&text](const std::string& temporary) { return writeBytes(temporary, text); });
}

bool TExporter::writeBinaryFile(const std::vector<std::vector<unsigned char>>& chunks, const std::string& path,
                                bool askFirst)
{
    return writeThroughTemporary(path, askFirst, writeErrorFormat, [&chunks](const std::string& temporary) {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // Chunks follow one another with no separator, so any padding or length fields must
        // already be in them.
        for (const auto& chunk : chunks) {
            out.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(chunk.size()));
        }
        out.close();
        return !out.fail();
    });
}

// Follows the same order as writeThroughTemporary: ask, fill a temporary file, rename it, and
// remove it on failure. The source file is left in place.
bool TExporter::copyFileTo(const std::string& from, const std::string& destination, bool askFirst)
{
    if (askFirst && askOverwrite(destination, false) != TExportFeedback::answerYes) return false;
    const std::string temporary = temporaryPath(destination);
    std::error_code error;
    if (copyFile(from, temporary)) {
        fs::rename(temporary, destination, error);
        if (!error) return true;
    }
    fs::remove(temporary, error);
    errorText = TWideString(strFormat(copyErrorFormat, from.c_str(), destination.c_str()), true);
    if (logAdmits(logLevelError)) {
        logMsg(logContext(), logLevelError, "Could not copy file \"%s\" to \"%s\".", from.c_str(), destination.c_str());
    }
    return false;
}

std::string TExporter::textureImageName(const std::string& baseName, int index) const
{
    // The width comes from the last index: 12 textures end at 11, so index 3 becomes
    // "-texImg03.png", while 10 textures end at 9 and need one digit. Names can therefore shift
    // while textures are still being added, so ask for them after gathering.
    const int digits = digitCount(std::max(static_cast<int>(textures.size()) - 1, 0));
    return strFormat("%s-texImg%0*d.png", baseName.c_str(), digits, index);
}

bool TExporter::writeTextureImages(const std::string& folder, const std::string& baseName, bool askFirst)
{
    for (size_t i = 0; i < textures.size(); ++i) {
        // The file number is the texture's index in textures, which ties a name from
        // textureImageName to its image.
        const std::string path = (fs::path(folder) / textureImageName(baseName, static_cast<int>(i))).string();
        const void* texture = textures[i];
        const bool written = writeThroughTemporary(path, askFirst, writeErrorFormat, [&](const std::string& temporary) {
            return source && source->writeTextureImage(texture, temporary, errorText);
        });
        // The first failed or declined image ends the loop; images written before it stay on disk.
        // With no textures the method succeeds.
        if (!written) return false;
    }
    return true;
}

void TExporter::collectCredits(TWideStringList& lines, bool withUsedParts)
{
    // Cleared first, so the caller gets an empty list when there is no source.
    lines.clear();
    if (source) source->collectCredits(lines, withUsedParts);
}
