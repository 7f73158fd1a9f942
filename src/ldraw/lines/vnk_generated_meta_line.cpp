/*
 * Keeps one field of its own, the master name, and writes the running program's title beside it.
 * Rename events reach handleNotification, which passes them on to the content handler of the
 * line's sub-file. The other overrides answer no to being created by kind, selected or placed in a
 * shadow.
 */
#include "ldraw/lines/vnk_generated_meta_line.h"

#include "base/event.h"
#include "base/program_version.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "library/ld_event.h"

TVNKGeneratedMetaLine::TVNKGeneratedMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVornikMetaLine(file, text, subFile, miGenerated, false)
{
}

TWideString TVNKGeneratedMetaLine::getMetaKeyword() const { return keywordText(kwGenerated); }

int TVNKGeneratedMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext*, bool)
{
    // A loaded title is not kept, so a line written from its fields names the program that writes
    // it.
    if (!load) list.setValue(TWideString("generator"), TWideString(vornik::programTitle(), true));
    list.strIO(load, "master", master, TWideString());
    return 0;
}

void TVNKGeneratedMetaLine::handleNotification(TEvent* event)
{
    if (!event || (event->channel != hubChannelSubFileRenamed && event->channel != hubChannelFileRenamed)) return;
    TContentHandler* handler = subFile ? subFile->contentHandler.get() : nullptr;
    // Without a sub-file or a content handler there is no generated block to renew.
    if (!handler) return;
    handler->fallBackDirty = true;
    handler->markFileChanged(nullptr);
}

TLDLine* TVNKGeneratedMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }
int TVNKGeneratedMetaLine::getItemKind() const { return ikNone; }
void TVNKGeneratedMetaLine::getDescription(TWideString& out) const { out = TWideString("Vornik generated meta."); }
bool TVNKGeneratedMetaLine::isAllowedInShadow() const { return false; }
bool TVNKGeneratedMetaLine::isSelectable() const { return false; }
