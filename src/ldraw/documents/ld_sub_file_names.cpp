// Names, identity and change propagation of a sub-file: the names it is known
// by, the rename of an MPD block and the one entry every content change goes
// through.
#include "base/event_hub.h"
#include "base/folder_paths.h"
#include "base/logger.h"
#include "flex/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_file_meta_line.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_simple_text_meta_line.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"
#include "render/render_data.h"

namespace {

// The sum of the code points, compared before the texts themselves.
int64_t codePointSum(const TWideString& text)
{
    int64_t sum = 0;
    for (int i = 0; i < text.length(); i++) sum += text[i];
    return sum;
}

const TWideString& fileLineName(const TLDLine* fileLine)
{
    static const TWideString none;
    return fileLine ? static_cast<const TLDFileMetaLine*>(fileLine)->metaText : none;
}

constexpr int hubChannelRenderDataDropped = 26;

}  // namespace

void TLDSubFile::updatePathDepsCore()
{
    if (!file) {
        logOutOfSync("TLDSubFile::updatePathDepsCore");
        return;
    }
    fileName = file->subFiles.isEmpty() || file->subFiles[0] == this ? file->fileName : TWideString();
    name = fileLine ? fileLineName(fileLine) : fileName;
    filePath = file->folder + file->fileName;
    fullName = (file->isMPD ? filePath + TWideString("?") : file->folder) + name;
    filePathSum = codePointSum(filePath);
    fullNameSum = codePointSum(fullName);
}

void TLDSubFile::setMPDSubModelFileName(const TWideString& newName)
{
    if (!fileLine) {
        logOutOfSync("TLDSubFile::setMPDSubModelFileName");
        return;
    }
    if (fileLineName(fileLine) == newName) return;
    static_cast<TLDFileMetaLine*>(fileLine)->setFileName(newName, true);
    updatePathDepsCore();
    // A "Name:" line kept in step with the sub-file's name follows it.
    auto* nameLine = static_cast<TLDSimpleTextMetaLine*>(headerInfo.get(hsName));
    if (syncNameLine && nameLine && !(nameLine->metaText == name)) nameLine->setTextAndSync(name, false);
    if (eventHub) {
        TLDEvent event(hubChannelSubFileRenamed, file, this);
        eventHub->post(&event);
    }
}

void TLDSubFile::setSyncNameLine(bool flag)
{
    if (syncNameLine == flag) return;
    syncNameLine = flag;
    if (flag) return;
    auto* nameLine = static_cast<TLDSimpleTextMetaLine*>(headerInfo.get(hsName));
    if (nameLine && nameLine->metaText.isEmpty()) nameLine->setText(name);
}

void TLDSubFile::contentChanged(bool notify, bool dropMesh)
{
    if (!pickCacheDirty) {
        pickCacheDirty = true;
        if (dropMesh && renderData) dropRenderData();
    } else if (state != sfLoaded && dropMesh && renderData) {
        dropRenderData();
    }
    // Views, the part bin and the sessions compare the counter to notice changes.
    if (notify && libMan) libMan->changeCount++;
}

void TLDSubFile::dropRenderData()
{
    if (!renderData && !contentHandler) return;
    state = sfLoaded;
    freeRenderData(false);
    if (renderData) renderData->clear(this);
    if (eventHub) {
        TLDEvent event(hubChannelRenderDataDropped, file, this);
        eventHub->post(&event);
    }
}

void TLDSubFile::onLineStateChanged(TLDLine* line, bool removed)
{
    if (line->lineType == ltMeta) headerInfo.markDirty();
    if (contentHandler) contentHandler->onLineStateChanged(line, removed);
    contentChanged(true, true);
}

TWideString getRefNameOf(const TLDSubFile* target, const TLDSubFile* from)
{
    const TLDFile* file = target->file;
    const bool isMain = file && !file->subFiles.isEmpty() && file->subFiles[0] == target;
    TWideString result;
    if (isMain && (!from || from->file != file)) {
        if (!file->libName.isEmpty()) {
            result = file->libName;
        } else if (from && from->file) {
            result = makeRelPath(file->folder + file->fileName, from->file->folder + from->file->fileName);
        } else {
            result = file->fileName;
        }
    } else {
        result = fileLineName(target->fileLine);
    }
    result.flipPathSeps(true);
    return result;
}
