/*
 * Records refresh requests and passes line changes on to the sub-file's document; without a
 * sub-file or document the change is dropped.
 */
#include "flex/content_handler.h"

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"

void TContentHandler::requestAniUpdate(TLDLine*)
{
    aniUpdateRequested = true;
}

void TContentHandler::markFileChanged(TLDLine* line)
{
    if (subFile && subFile->file) subFile->file->markLineChanged(line);
}

void TContentHandler::lineRemoved(TLDLine*, bool) {}
