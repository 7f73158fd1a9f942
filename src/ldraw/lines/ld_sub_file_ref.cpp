/*
 * Keeps a reference's name text and its link to a sub-file in agreement. setName goes from name to
 * link through the library manager, and setSubFile goes from link to name through syncName.
 * Changes are passed on to the owning line and the sub-file that holds it, and events about
 * deleted or renamed sub-files and files lead back into the same methods. The owner must be set,
 * as it is used without a check.
 */
#include "ldraw/lines/ld_sub_file_ref.h"

#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_correction.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"

void TLDSubFileRef::onChanged() {}

void TLDSubFileRef::setName(const TWideString& newName, TLogContext* log, bool quiet)
{
    name = newName;
    TLDSubFile* referring = owner->subFile;
    TWideString resolved;
    subFile = libMan ? libMan->getRefSubFile(name, referring, &resolved) : nullptr;
    // A missing sub-file does not correct the name, so the text as written survives until the
    // reference can be found.
    if (subFile && subFile->state != sfMissing && !(resolved == name)) {
        owner->markCorrected(false, lcRefName);
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Reference mismatch detected, \"%s\" should be \"%s\".",
                   name.toUTF8().c_str(), resolved.toUTF8().c_str());
        }
        if (!quiet) owner->markChanged();
        name = std::move(resolved);
    }
    if (!quiet) notifyChanged();
}

void TLDSubFileRef::syncName()
{
    if (!subFile) return;
    TWideString refName = getRefNameOf(subFile, owner->subFile);
    // The placeholder of a cut reference has no name: the line keeps its own.
    if (refName.isEmpty() || refName == name) return;
    name = std::move(refName);
    owner->markChanged();
}

void TLDSubFileRef::setSubFile(TLDSubFile* newSubFile, bool quiet)
{
    // The link is set first because syncName derives the name from it. A null link keeps the old
    // name. quiet holds back notifyChanged only: syncName still marks the owner as changed when
    // the name differs.
    subFile = newSubFile;
    syncName();
    if (!quiet) notifyChanged();
}

void TLDSubFileRef::setNameText(const TWideString& newName)
{
    // No lookup happens here; the reference stays unlinked until it is resolved.
    subFile = nullptr;
    name = newName;
}

void TLDSubFileRef::notifyChanged()
{
    owner->markChanged();
    onChanged();
    if (owner->subFile) owner->subFile->contentChanged(true, true);
}

void TLDSubFileRef::handleNotification(TEvent* event)
{
    // The group check must come before the cast to TLDEvent. An unlinked reference ignores all
    // events.
    if (!event || !subFile || event->getGroup() != ldEventGroup) return;
    const auto* docEvent = static_cast<const TLDEvent*>(event);
    switch (docEvent->channel) {
    case hubChannelSubFileDeleted:
        // The sub-file goes away: look the name up again (a sub-file of the
        // same name elsewhere, or a missing file).
        if (docEvent->subFile == subFile) owner->setRefNameQuiet(owner->getRefName());
        break;
    case hubChannelSubFileRenamed:
        if (docEvent->subFile == subFile) syncName();
        break;
    case hubChannelFileRenamed:
        // An event that names a sub-file concerns references to that one; otherwise it concerns
        // all references into the renamed file.
        if (docEvent->subFile ? docEvent->subFile == subFile : subFile->file == docEvent->file) {
            syncName();
        }
        break;
    default:
        break;
    }
}
