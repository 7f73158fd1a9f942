/*
 * Reads and writes the three keys of a CONTENT line and answers whether its content gets fall-back
 * lines. Loading marks a line without a known type as unusable. The fall-back answer comes from
 * addFallBack and, for its default value, from the kind of file that holds the line.
 */
#include "ldraw/lines/vnk_content_meta_line.h"

#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

constexpr int locationDefaultTemplates = 6;
constexpr int locationUserTemplates = 7;

}  // namespace

TVNKContentMetaLine::TVNKContentMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TVornikMetaLine(file, text, subFile, miContent, false)
{
}

TWideString TVNKContentMetaLine::getMetaKeyword() const { return keywordText(kwContent); }

int TVNKContentMetaLine::ioParams(TIniKeyList& list, bool load, TLogContext*, bool)
{
    list.enumIO(load, "type", type, contentKindNames, 3, ckNone);
    list.enumIO(load, "addFallBack", addFallBack, contentFallBackNames, 4, cfbDefault);
    list.enumIO(load, "quality", quality, contentQualityNames, 3, cqNotSet);
    // Content of a kind this version does not generate must stay as it is.
    if (load && type == ckNone) state = lsUnusable;
    return 0;
}

TLDLine* TVNKContentMetaLine::createNew(int, TLDFile*, TLDSubFile*, int) { return nullptr; }
int TVNKContentMetaLine::getItemKind() const { return ikNone; }
void TVNKContentMetaLine::getDescription(TWideString& out) const { out = TWideString("Vornik content meta."); }
bool TVNKContentMetaLine::isAllowedInShadow() const { return false; }
bool TVNKContentMetaLine::isSelectable() const { return false; }

bool TVNKContentMetaLine::usesFallBack() const
{
    switch (addFallBack) {
    case cfbNever:
        return false;
    case cfbDefault: {
        // The default says no just when the holding file's locationKind is 6 or 7. A line without
        // a sub-file, or whose sub-file has no file, counts as outside the templates and gets yes.
        const TLDFile* holder = subFile ? subFile->file : nullptr;
        return !holder ||
               (holder->locationKind != locationDefaultTemplates && holder->locationKind != locationUserTemplates);
    }
    default:
        return true;
    }
}
