/*
 * Gathers a laid out path's snap items into one list: first its own meta lines, then the caps'
 * parts, then copies of the skins' donor items per segment. It reads the finished layout and does
 * not lay out the path itself.
 */
#include "flex/path_snap_info.h"

#include "base/matrix.h"
#include "flex/path.h"
#include "flex/path_donors.h"
#include "flex/path_segments.h"
#include "flex/vnk_path_cap_meta_line.h"
#include "flex/vnk_path_skin_meta_line.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line.h"
#include "snap/snap_info_list.h"

namespace {

void addOwnMetas(TLDSubFile* subFile, TSnapInfoList& list)
{
    // The path's own lines are already in its frame, so they are added unmoved.
    const TMatrix identity;
    const int end = subFile->getUserContentEnd();
    for (int i = 0; i < end; i++) {
        TLDLine* line = subFile->getLine(i);
        if (line->lineType == ltMeta) list.addMetaLine(line, identity);
    }
}

void addSegments(TPath& path, TSnapInfoList& list)
{
    for (const TPathSegment& segment : path.layout.segments) {
        TVNKPathSkinMetaLine* skin = path.skins[segment.skin];
        TPathSkinDonor& donor = skin->donor;
        if (!donor.ready() || !donor.snaps || donor.snaps->items.isEmpty()) continue;
        // Computed per segment because the donor's scaling can depend on the segment's length.
        const TMatrix transform = pathDonorTransform(skin->props, donor.box(skin->props.donOri), segment.length());
        list.addPlacedCopies(*donor.snaps, pathReferencePlacement(skin->props, transform, segment));
    }
}

}  // namespace

std::unique_ptr<TSnapInfoList> collectPathSnapInfo(TPath& path, TLogContext* log)
{
    if (!path.subFile) return nullptr;
    auto list = std::make_unique<TSnapInfoList>(path.subFile, log);
    addOwnMetas(path.subFile, *list);
    for (TVNKPathCapMetaLine* cap : path.caps) list->addSubFile(cap->getRefSubFile(), cap->posOri);
    addSegments(path, *list);
    list->logSummary(log);
    // The list is handed to the caller, so it drops the log context here, after the summary is
    // written.
    list->clearLogContext();
    if (list->items.isEmpty()) return nullptr;
    return list;
}
