// The CONTENT line of a generated part and the preparation of its generated
// block before the file is written: the content handler owns both, the
// sub-file only places and swaps the line.
#include <functional>
#include <typeinfo>

#include "base/log_file_section.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_content_meta_line.h"
#include "library/ld_library_manager.h"
#include "library/ld_thread_manager.h"

namespace {

// Runs the work with the sub-file's render preparation done first and every
// other preparation held, so that the generated geometry the work writes is
// complete and nothing regenerates it meanwhile.
void withPreparationHeld(TLDSubFile* subFile, const std::function<void()>& work)
{
    TLDThreadManager* pool = libMan ? libMan->threadManager.get() : nullptr;
    if (pool) pool->prepSubFileNow(subFile);
    work();
    if (pool) pool->releasePrepHold();
}

// Slice index of the first CONTENT line, whatever its state; -1 when none.
int findContentLine(const TLDSubFile* subFile)
{
    for (int i = 0; i < subFile->lineCount; i++) {
        if (subFile->getLine(i)->getMetaId() == miContent) return i;
    }
    return -1;
}

}  // namespace

TVNKContentMetaLine* TLDSubFile::getContentMetaLine()
{
    if (!contentHandler) return nullptr;
    if (contentMetaLine) return contentMetaLine;
    const int at = findContentLine(this);
    if (at >= 0) {
        contentMetaLine = adoptContentLine(at);
        return contentMetaLine;
    }
    TVNKContentMetaLine* line = contentHandler->createContentMeta();
    if (insLine(getHeaderEnd(), line, true) < 0) {
        delete line;
        return nullptr;
    }
    ensureEmptyLineAt(line->index + 1);
    contentMetaLine = line;
    return line;
}

void TLDSubFile::adoptContentMetaLine()
{
    if (!contentHandler) return;
    const int at = findContentLine(this);
    if (at >= 0) contentMetaLine = adoptContentLine(at);
}

TVNKContentMetaLine* TLDSubFile::adoptContentLine(int at)
{
    TLDLine* old = getLine(at);
    TVNKContentMetaLine* line = contentHandler->createContentMeta();
    if (typeid(*line) == typeid(*old)) {
        // Already the handler's own: it stays, and nothing holding it loses it.
        delete line;
        return static_cast<TVNKContentMetaLine*>(old);
    }
    // The handler's line takes the place of the one read from the file; an
    // unchanged line is written back exactly as it was read, and a changed
    // one keeps the keys only a later version knows, in their order.
    if (const auto* oldContent = dynamic_cast<const TVNKContentMetaLine*>(old)) line->copyParamsFrom(*oldContent);
    line->text.assign(old->text.wide());
    line->state = old->state;
    line->changeState = old->changeState;
    file->lines[firstLine + at] = line;
    line->assignToSubFile(this, at);
    delete old;
    noteLinesGone();
    return line;
}

void TLDSubFile::prepareContentForSave(TLogFileSection* logSection)
{
    if (!contentHandler) return;
    contentHandler->update();
    if (!contentHandler->isGeneratorKind()) return;
    withPreparationHeld(this, [&] {
        if (TVNKContentMetaLine* line = getContentMetaLine()) contentHandler->attachGeneratedMeta(line, logSection);
    });
}
