// Embedding: other files' sub-files copied into this document as MPD
// sub-files, and files of any kind carried along as !DATA blocks.
#include "base/byte_buffer.h"
#include "base/log_file_section.h"
#include "base/path_utils.h"
#include "base/logger.h"
#include "base/wide_string_list.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_file_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_dir_cache.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"

namespace {

void logAdding(TLogFileSection& section, const TWideString& from, const TWideString& as)
{
    if (logAdmits(logLevelProgress)) {
        logMsg(&section, logLevelProgress, "Adding \"%s\" as \"%s\"", from.toUTF8().c_str(), as.toUTF8().c_str());
    }
}

// An active FILE or !DATA line, flagged as changed, not yet in any sub-file.
TLDFileMetaLine* makeBlockLine(TLDFile* file, bool data, const TWideString& name)
{
    auto* line = new TLDFileMetaLine(file, TWideString(), nullptr, data ? miData : miFile);
    line->setFileName(name, false);
    line->state = lsActive;
    line->changeState = csChanged;
    return line;
}

// The lines from the block line at first to the end become a new sub-file.
TLDSubFile* attachNewBlock(TLDFile* file, int first, bool data)
{
    bool reuseMain = false;
    file->attachBlock(first, file->lines.count - first, reuseMain, data);
    TLDSubFile* made = file->subFiles[file->subFiles.count - 1];
    made->fileLine = file->lines[first];
    made->updatePathDepsCore();
    return made;
}

}  // namespace

bool TLDFile::canEmbedInto() const
{
    const char* refusal = nullptr;
    if (!loaded) {
        refusal = "The file is not loaded, nothing can be embedded into it.";
    } else if ((dirCache && dirCache->isArchive) || locationKind == lkOffLibParts || locationKind == lkUnOffLibParts) {
        refusal = "Files of the parts library cannot take embedded subfiles.";
    } else if (shadowMarker) {
        // New blocks go to the end of the line array, which is the shadow
        // content here: they would be written into the shadow file.
        refusal = "A file with shadow content cannot take embedded subfiles.";
    }
    if (refusal && logAdmits(logLevelError)) logMsg(nullptr, logLevelError, "%s", refusal);
    return !refusal;
}

bool TLDFile::embedSubFiles(const TGrowArray<TLDSubFile*>& sources, TGrowArray<TLDSubFile*>& newSubFiles,
                            const TWideString& prefix)
{
    newSubFiles.clear();
    if (sources.isEmpty()) return true;
    if (!canEmbedInto()) return false;
    for (int k = 0; k < sources.count; k++) {
        if (!sources[k] || sources[k]->state <= sfLoading) return false;
    }

    TLogFileSection section("LDraw file embed", folder + fileName);
    makeMPD();
    // The copied lines and, per copy, the sub-file its original referred to.
    TGrowArray<TLDLine*> copies;
    TGrowArray<TLDSubFile*> originalTargets;
    TWideStringList newNames;
    for (int k = 0; k < sources.count; k++) {
        TLDSubFile* source = sources[k];
        TWideString base, extension, name;
        splitExtension(source->getPrefixedRefName(prefix), base, extension);
        makeUniqueSubFileName(base, extension, true, true, name);
        newNames.add(name);
        logAdding(section, getRefNameOf(source, nullptr), name);

        const int first = lines.count;
        lines.add(makeBlockLine(this, source->isData, name));
        const int end = source->holdsShadowContent() ? source->file->shadowMarker->index : source->lineCount;
        for (int i = 0; i < end; i++) {
            TLDLine* line = source->getLine(i);
            if (line == source->fileLine || line->state != lsActive || !line->isTransferable()) continue;
            TLDLine* copy = line->duplicate(nullptr, nullptr, this, nullptr);
            copy->state = lsActive;
            copy->changeState = csChanged;
            lines.add(copy);
            copies.add(copy);
            originalTargets.add(line->isRef() ? line->getRefSubFile() : nullptr);
        }
        if (logAdmits(logLevelInfo)) logMsg(&section, logLevelInfo, "Added %i lines.", lines.count - first);
        newSubFiles.add(attachNewBlock(this, first, source->isData));
    }

    // References among the sources follow their copies; every other one is
    // resolved again from its name.
    for (int i = 0; i < copies.count; i++) {
        TLDLine* copy = copies[i];
        if (!copy->isRef()) continue;
        const int k = originalTargets[i] ? sources.indexOf(originalTargets[i]) : -1;
        copy->getRefNameText(k >= 0 ? newNames[k] : copy->getRefName());
    }
    processAddedSubFiles(newSubFiles, 0, &section);
    mainChanged = true;
    needsSave = true;
    return true;
}

bool TLDFile::embedDataFiles(const TWideStringList& paths, TGrowArray<TLDSubFile*>& newSubFiles,
                             const TWideString& prefix)
{
    newSubFiles.clear();
    if (paths.count() == 0) return true;
    if (!canEmbedInto()) return false;

    TLogFileSection section("Data file embed", folder + fileName);
    makeMPD();
    for (int k = 0; k < paths.count(); k++) {
        const TWideString& path = paths[k];
        TWideString pathFolder, pathName, base, extension, name;
        path.splitPath(pathFolder, pathName, false);
        if (pathName.isEmpty()) pathName = path;
        splitExtension(prefix + pathName, base, extension);
        makeUniqueSubFileName(base, extension, true, true, name);
        logAdding(section, path, name);

        lines.add(makeBlockLine(this, true, name));
        TLDSubFile* made = attachNewBlock(this, lines.count - 1, true);
        // The block must know itself as data before bytes can be encoded into it.
        made->processLines(&section, false);

        if (!readDataInto(made, path)) {
            if (logAdmits(logLevelError)) {
                logMsg(&section, logLevelError, "Could not open or read from file \"%s\".", path.toUTF8().c_str());
            }
            return false;
        }
        newSubFiles.add(made);
    }
    processAddedSubFiles(newSubFiles, 0, &section);
    mainChanged = true;
    needsSave = true;
    return true;
}

bool TLDFile::readDataInto(TLDSubFile* subFile, const TWideString& path)
{
    // Only the document's folder, the library roots and the search paths are read.
    if (!libMan || !libMan->isEmbeddableSource(path, folder)) return subFile->setDataFromFile(path);
    TWideString entry;
    TLDLibLocation* location = libMan->findLocationOfPath(path, entry);
    if (!location) return subFile->setDataFromFile(path);
    TByteBuffer bytes;
    return location->readZipEntry(entry, bytes, true, nullptr, nullptr, false) &&
           subFile->encodeData(bytes.data, bytes.size);
}
