/*
 * Decodes PNG data from a file, an archive entry or a sub-file into a new image. The three
 * loadImage overloads share one path: check the extension, open a log section, fetch the data,
 * decode, and let decoded hand over the result. getImage skips all that and makes a blank image.
 */
#include "app/resource_manager.h"

#include <wx/image.h>

#include <algorithm>
#include <memory>

#include "app/png_image.h"
#include "base/byte_buffer.h"
#include "base/file_utils.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "base/path_utils.h"
#include "ldraw/documents/ld_sub_file.h"
#include "library/ld_lib_location.h"

TResourceManager* resMan = nullptr;

namespace {


// Only PNG pictures are read; anything else is refused with the key.
bool hasPNGExtension(const TWideString& name, const TWideString& key)
{
    // Takes the name and the key apart because an archive entry is tested by its own name but
    // reported with the archive's path in front.
    if (extractFileExt(name, -1, false) == TWideString("png")) return true;
    if (logAdmits(logLevelError)) {
        logMsg(nullptr, logLevelError, "Requested resource \"%s\" has an unsupported extension.",
               key.toUTF8().c_str());
    }
    return false;
}

// The decoded picture, or null with the read failure logged into the section.
TImage* decoded(std::unique_ptr<TPNGImage> image, bool ok, TLogSection& section)
{
    // Success releases the image to the caller, who must delete it; on failure the unique_ptr
    // deletes it on return.
    if (ok) return image.release();
    if (logAdmits(logLevelError)) logMsg(&section, logLevelError, "Could not open or read from file.");
    return nullptr;
}

}  // namespace

TResourceManager::TResourceManager()
{
    // wxImage keeps one handler list for the process, so the lookup stops a second manager from
    // adding the decoder again. The list takes ownership of the handler.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
}

TImage* TResourceManager::loadImage(const TWideString& path)
{
    if (!hasPNGExtension(path, path)) return nullptr;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "PNG file load | %s", path.toUTF8().c_str());
    // Tested before decoding so that a missing file gets its own message instead of the general
    // read failure.
    if (!isRegularFile(path)) {
        if (logAdmits(logLevelError)) logMsg(&section, logLevelError, "Could not find \"%s\".", path.toUTF8().c_str());
        return nullptr;
    }
    auto image = std::make_unique<TPNGImage>(path);
    image->stamp = getFileModTime(path);
    const bool ok = image->loadFromFile(path);
    return decoded(std::move(image), ok, section);
}

TImage* TResourceManager::loadImage(TLDLibLocation* archive, const TWideString& entryName)
{
    if (!archive) return nullptr;
    const TWideString key = archive->path + TWideString("/") + entryName;
    if (!hasPNGExtension(entryName, key)) return nullptr;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "PNG file load | %s", key.toUTF8().c_str());
    TByteBuffer bytes;
    // The archive reports its own failures.
    if (!archive->readZipEntry(entryName, bytes, false, nullptr, &section, true)) return nullptr;
    auto image = std::make_unique<TPNGImage>(key);
    const bool ok = image->loadFromMemory(bytes.data, bytes.size);
    return decoded(std::move(image), ok, section);
}

TImage* TResourceManager::loadImage(TLDSubFile* dataSubFile)
{
    if (!dataSubFile || !hasPNGExtension(dataSubFile->name, dataSubFile->name)) return nullptr;
    TLogSection section(logLevelProgress, TLogSection::endSuccess, "PNG file load | %s",
                        dataSubFile->name.toUTF8().c_str());
    TByteBuffer bytes;
    dataSubFile->decodeData(bytes, &section);
    // Leaves before decoding, so an empty block does not add the read failure message.
    if (bytes.size == 0) return nullptr;
    auto image = std::make_unique<TPNGImage>(dataSubFile->name);
    const bool ok = image->loadFromMemory(bytes.data, bytes.size);
    // Linked only after a successful decode; the image stores a plain pointer and does not own the
    // sub-file.
    if (ok) image->source = dataSubFile;
    return decoded(std::move(image), ok, section);
}

std::unique_ptr<TImage> TResourceManager::getImage(int width, int height, bool withAlpha)
{
    auto image = std::make_unique<TImage>(TWideString("memory image"));
    if (!image->alloc(width, height, withAlpha)) return nullptr;
    // Clears the whole buffer, including alpha when the image has it, so callers can draw into
    // part of it and rely on the rest being 0.
    std::fill_n(image->pixels.data, image->pixels.size, 0);
    return image;
}
