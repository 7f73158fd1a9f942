/*
 * Turns a skin's donor file into a mesh with snap information and keeps both, so that repeated
 * calls to prepare for the same donor do no work. invalidate forces a rebuild but keeps the
 * objects for reuse, while release drops them. box measures the prepared mesh and remembers the
 * result for the last orientation asked for.
 */
#include "flex/path_donors.h"

#include "base/bounding_box.h"
#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "library/ldraw_color_ref.h"
#include "snap/snap_info_list.h"

namespace {

void note(TLogContext* log, int level, const char* text)
{
    if (log && logAdmits(level)) logMsg(log, level, "%s", text);
}

// Whether the donor's copies can be drawn culled: a certified donor can; an
// uncertified part cannot; other files (sub-models used as donors) are
// trusted unless they are data.
bool donorUsesBFC(const TLDSubFile& donor)
{
    if (donor.bfcStatus != bfcNone) return true;
    if (donor.isPartLevel) return false;
    // Tested before the data flag, so a donor from a template location is drawn culled even when
    // it is data.
    if (donor.file && isTemplateLocation(donor.file->locationKind)) return true;
    return !donor.isData;
}

bool sameMatrix(const TMatrix& a, const TMatrix& b)
{
    for (int i = 0; i < 16; i++) {
        if (a.m[i] != b.m[i]) return false;
    }
    return true;
}

}  // namespace

TPathSkinDonor::TPathSkinDonor() = default;
TPathSkinDonor::~TPathSkinDonor() = default;

bool TPathSkinDonor::prepare(TLDSubFile* donor, int skinNumber, TLogContext* log)
{
    if (donor != source) release();
    // A donor found missing also ends here on later calls, so its warning is not repeated until
    // invalidate, release or another donor resets the state.
    if (state != pdsUnprepared) return ready();
    source = donor;
    if (log && logAdmits(logLevelProgress)) logMsg(log, logLevelProgress, "Prepping donor for skin #%i.", skinNumber);
    const bool unreadable = !donor || donor->state == sfMissing || donor->state == sfReadFail;
    // A donor still loading counts as missing for this preparation only.
    if (unreadable || donor->state <= sfLoading) {
        note(log, logLevelWarning, "Donor part is not available or could not be found, will render fallback.");
        release();
        if (unreadable) {
            // Set after release, which would reset both the state and the source.
            state = pdsMissing;
            source = donor;
        }
        return false;
    }
    const bool bfc = donorUsesBFC(*donor);
    if (!mesh) {
        mesh = std::make_unique<TRenderData>(donor, bfc, true);
        snaps = std::make_unique<TSnapInfoList>(donor, log);
    } else {
        // Reached after invalidate, which leaves the old mesh and snaps in place; both are emptied
        // before the walk fills them again.
        mesh->clear(donor);
        mesh->bfcUsable = bfc;
        snaps->clear(true);
        snaps->setLogContext(log);
    }
    if (log && logAdmits(logLevelInfo)) logMsg(log, logLevelInfo, "Using \"%s\".", donor->name.toUTF8().c_str());
    // The walk that builds the mesh gathers the donor's snap information.
    mesh->snapInfo = snaps.get();
    state = mesh->buildFromSubFile(TMatrix(), TLDrawColorRef(), log) ? pdsReady : pdsFailed;
    mesh->snapInfo = nullptr;
    boxStale = true;
    note(log, logLevelProgress, "Done prepping donor.");
    // The snap list outlives this call, so it does not keep the caller's log.
    snaps->clearLogContext();
    if (ready()) return true;
    release();
    return false;
}

void TPathSkinDonor::release()
{
    source = nullptr;
    mesh.reset();
    snaps.reset();
    state = pdsUnprepared;
    boxStale = true;
}

void TPathSkinDonor::invalidate()
{
    state = pdsUnprepared;
    boxStale = true;
}

const TPathDonorBox& TPathSkinDonor::box(const TMatrix& donOri)
{
    if (!boxStale && sameMatrix(boxOri, donOri)) return donorBox;
    donorBox = TPathDonorBox();
    boxOri = donOri;
    // Until the donor is ready the box stays stale, so the empty one returned meanwhile is not
    // taken for a result once prepare succeeds.
    boxStale = !ready();
    if (!ready()) return donorBox;
    TBoundingBox placed;
    mesh->calcBoundingBox(placed, &donOri);
    if (placed.valid) donorBox = {placed.min, placed.max};
    return donorBox;
}
