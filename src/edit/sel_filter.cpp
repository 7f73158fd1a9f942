#include "edit/sel_filter.h"

#include "edit/work_part.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_file_type_info.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

int originOf(const TLDSubFile* used)
{
    if (!used->file) return libOriginUser;
    switch (used->file->locationKind) {
    case lkOffLibPrims:
    case lkOffLibParts:
        return libOriginOfficial;
    case lkUnOffLibPrims:
    case lkUnOffLibParts:
        return libOriginUnofficial;
    default:
        return libOriginUser;
    }
}

}  // namespace

TSelFilter::TSelFilter() = default;
TSelFilter::~TSelFilter() = default;

bool TSelFilter::matches(const TLDLine* line, int step) const { return passes(line, step) != invert; }

bool TSelFilter::passes(const TLDLine* line, int step) const
{
    if (parts) {
        bool accepted = false;
        for (const TWorkPart& part : *parts) accepted = accepted || part.matchesLine(line);
        if (!accepted) return false;
    }
    if (colours && (!line->hasColour() || colours->indexOf(line->getColour()) < 0)) return false;
    if (subFile && line->subFile != subFile) return false;
    if (!steps.isEmpty() && (steps.indexOf(step) < 0 || line->getMetaId() == miStep)) return false;
    if (!referencePasses(line)) return false;
    if (libraryOrigin == libOriginAny) return true;
    const TLDSubFile* used = line->getRefSubFile();
    return used && originOf(used) == libraryOrigin;
}

bool TSelFilter::referencePasses(const TLDLine* line) const
{
    TLDSubFile* used = line->getRefSubFile();
    const bool anyKind = missing || unofficial || alias || moved || shortcut || physicalColour;
    if (!anyKind) return true;
    if (!used) return false;
    if (missing && (used->state != sfMissing || (missingTarget && used != missingTarget))) return false;
    if (unofficial && !used->isUnofficial()) return false;
    if (alias) {
        TLDFileTypeInfo type;
        used->getFileType(type);
        if (!type.alias || used->isPhysicalColour) return false;
    }
    if (shortcut && !used->isShortcut()) return false;
    if (moved && !used->isMovedTo()) return false;
    return !physicalColour || used->isPhysicalColour;
}
