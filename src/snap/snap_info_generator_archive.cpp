#include "snap/snap_info_generator_archive.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "snap/snap_info_generator.h"
#include "snap/snap_info_generator_source.h"

namespace {

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : std::string();
}

bool writeText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out.flush());
}

// Adds the folder entry and the files; false (error set) when libzip refuses.
bool addEntries(zip_t* archive, const std::vector<std::pair<std::string, std::string>>& files, std::string& error)
{
    if (zip_dir_add(archive, "parts", ZIP_FL_ENC_UTF_8) < 0) {
        error = zip_strerror(archive);
        return false;
    }
    for (const auto& [name, text] : files) {
        // The texts live until the archive is closed, which reads them.
        zip_source_t* data = zip_source_buffer(archive, text.data(), text.size(), 0);
        if (!data || zip_file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            if (data) zip_source_free(data);
            error = zip_strerror(archive);
            return false;
        }
    }
    return true;
}

}  // namespace

std::string snapShadowStampPath(const std::string& archivePath)
{
    return std::filesystem::path(archivePath).replace_extension(".stamp").string();
}

std::string snapShadowStampOf(const TSnapLibrarySource& source)
{
    return "generator " + std::to_string(snapGeneratorVersion) + "\n" + source.stampText() + "\n";
}

bool snapShadowIsCurrent(const std::string& archivePath, const TSnapLibrarySource& source)
{
    std::error_code error;
    return std::filesystem::is_regular_file(archivePath, error) &&
           readText(snapShadowStampPath(archivePath)) == snapShadowStampOf(source);
}

bool writeSnapShadowArchive(const std::string& archivePath, const std::vector<std::pair<std::string, std::string>>& files,
                            const std::string& stamp, std::string& error)
{
    const std::string temporary = archivePath + ".part";
    std::remove(temporary.c_str());
    int code = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        error = zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return false;
    }
    if (!addEntries(archive, files, error)) {
        zip_discard(archive);
        return false;
    }
    if (zip_close(archive) < 0) {
        error = zip_strerror(archive);
        zip_discard(archive);
        std::remove(temporary.c_str());
        return false;
    }
    // The stamp comes last: an archive without a stamp of its own is only built again.
    std::error_code renameError;
    std::filesystem::rename(temporary, archivePath, renameError);
    if (renameError) {
        error = renameError.message();
        std::remove(temporary.c_str());
        return false;
    }
    if (!writeText(snapShadowStampPath(archivePath), stamp)) {
        error = "could not write the stamp";
        return false;
    }
    return true;
}

bool buildSnapShadowArchive(const TWideString& libraryPath, const std::string& archivePath, std::string& error)
{
    const std::unique_ptr<TSnapLibrarySource> source = openSnapLibrarySource(libraryPath);
    if (!source) {
        error = "no library at " + libraryPath.toUTF8();
        return false;
    }
    if (snapShadowIsCurrent(archivePath, *source)) return true;
    TSnapInfoGenerator generator(*source);
    std::vector<std::pair<std::string, std::string>> files;
    for (const std::string& name : source->partNames()) {
        std::string text = generator.shadowText(name);
        if (!text.empty()) files.emplace_back("parts/" + name, std::move(text));
    }
    std::error_code folderError;
    std::filesystem::create_directories(std::filesystem::path(archivePath).parent_path(), folderError);
    return writeSnapShadowArchive(archivePath, files, snapShadowStampOf(*source), error);
}
