/*
 * Reads and writes a buffer exchange statement, held as a letter and a store flag. parseLine
 * repairs a bad letter but not a bad command: in that case the line becomes malformed and
 * unreadLine holds its full text, which writeLineText prefers over the fields. The store flag also
 * selects the item kind, and through it the property dialog and the description.
 */
#include "ldraw/lines/ld_buf_exchg_meta_line.h"

#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/line_correction.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"

namespace {

// ASCII only on purpose: bufferName is a single char, so an accented or other wide letter could
// not be stored in it.
bool isAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

// Expects a letter that passed isAsciiLetter; 'c' becomes 'A' + 2, which is 'C', and capitals pass
// through.
char upperLetter(wchar_t c) { return static_cast<char>(c >= L'a' ? c - L'a' + L'A' : c); }

// Library location kinds of the two template folders.
constexpr int locationDefTemplate = 6;
constexpr int locationUsrTemplate = 7;

}  // namespace

TLDBufExchgMetaLine::TLDBufExchgMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile,
                                         bool store, char bufferName)
    : TLDMetaLine(file, text, subFile, miBufExchg), store(store), bufferName(bufferName)
{
}

void TLDBufExchgMetaLine::parseLine(TWideString& text, TLogContext* log)
{
    int pos = 0;
    const TWideString name = text.getWord(0, &pos);
    // A lower-case single letter is accepted silently and raised to upper case; only other names
    // reach the warning and the correction mark.
    if (name.length() == 1 && isAsciiLetter(name[0])) {
        bufferName = upperLetter(name[0]);
    } else {
        if (log) {
            logMsg(log, logLevelWarning,
                   "Buffer exchange meta uses an invalid name \"%s\", will truncate it to the uppercase first "
                   "character if possible.",
                   name.toUTF8().c_str());
        }
        // "foo" becomes 'F', while a single character that is no letter, such as "7", becomes 'A'.
        // The emptiness test must come first, as name[0] is read right after it.
        if (!name.isEmpty() && isAsciiLetter(name[0])) {
            bufferName = upperLetter(name[0]);
        } else if (name.length() == 1) {
            bufferName = 'A';
        }
        markCorrected(false, lcMetaForm);
    }
    // Set before the command is read, so that the failure path below can replace it with
    // lsMalformed.
    state = lsActive;

    const TWideString command = text.getWord(pos);
    const int keywordId = keywordIdOf(command);
    if (keywordId == kwStore || keywordId == kwRetrieve) {
        store = keywordId == kwStore;
        // A successful reading must drop the text kept from an earlier failed one, or
        // writeLineText would go on returning the old line.
        unreadLine.reset();
        return;
    }
    if (log) {
        logMsg(log, logLevelError, "Unknown buffer exchange command: \"%s\", ignoring.", command.toUTF8().c_str());
    }
    store = true;
    state = lsMalformed;
    // The member text is meant, not the parameter of the same name that hides it: writeLineText
    // returns unreadLine as the complete line, without adding the keyword.
    unreadLine = this->text;
}

void TLDBufExchgMetaLine::writeLineText(TWideString& out, bool, bool) const
{
    if (unreadLine) {
        out = *unreadLine;
        return;
    }
    // For buffer 'B' with store false the parameters become "B RETRIEVE", behind the BUFEXCHG
    // keyword.
    TWideString params;
    params += static_cast<wchar_t>(bufferName);
    params += L' ';
    params += keywordText(store ? kwStore : kwRetrieve);
    const int keywordId = kwBufExchg;
    writeMetaLine(out, &keywordId, 1, params);
}

TLDLine* TLDBufExchgMetaLine::createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int)
{
    // ikNone, meaning no particular kind was asked for, gives a STORE line; any other kind that is
    // not ikBufExchgStore gives RETRIEVE. The buffer starts as 'A'.
    return new TLDBufExchgMetaLine(file, TWideString(), subFile, itemKind == ikBufExchgStore || itemKind == ikNone,
                                   'A');
}

void TLDBufExchgMetaLine::writeSourceText(TSourceTextWriter& block, int) const
{
    TWideString name;
    name += static_cast<wchar_t>(bufferName);
    // Each step goes on only if the block accepted the one before it, so a refusal ends the line
    // there.
    if (!block.addText("0", "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(kwBufExchg), "LDrawHL_metaKW") || !block.addSpace(1)) return;
    if (!block.addText(name, "LDrawHL_metaValue") || !block.addSpace(1)) return;
    block.addText(keywordText(store ? kwStore : kwRetrieve), "LDrawHL_metaParam");
}

int TLDBufExchgMetaLine::getItemKind() const { return store ? ikBufExchgStore : ikBufExchgRetrieve; }

void TLDBufExchgMetaLine::getDescription(TWideString& out) const
{
    out = TWideString(store ? "Buffer exchange storage meta." : "Buffer exchange retrieval meta.");
}

bool TLDBufExchgMetaLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    // Buffers belong to model building instructions: parts, templates, data and
    // generated content have no use for them.
    const TLDFile* owner = target ? target->file : nullptr;
    // A null target is refused, with the message, because the tests stop at the first failure
    // before anything is dereferenced. A headerOnly file skips the render mode test, but the part
    // level, template folder, missing, data and contentHandler tests still apply.
    const bool allowed = target && owner && !target->isPartLevel &&
                         (owner->headerOnly || (target->renderMode != rmSubPartMesh && target->renderMode != rmPartMesh)) &&
                         owner->locationKind != locationDefTemplate && owner->locationKind != locationUsrTemplate &&
                         target->state != sfMissing && !target->isData && !target->contentHandler;
    if (!allowed && message) {
        *message = TWideString("Buffer exchange meta's aren\u2019t allowed in this kind of subfile.", true);
    }
    return allowed;
}

bool TLDBufExchgMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    // The kind follows the store flag, so STORE and RETRIEVE lines ask for their dialogs under
    // different kinds.
    return runPropsDlg(getItemKind(), this, session);
}
