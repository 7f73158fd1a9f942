#pragma once
// TSelCentreMutation: the centre of a session's selection before and after an
// edit. It only holds while the selection has not discarded its custom centre
// since: the record keeps the selection's centre counter and does nothing
// once the counter moved on.
#include "base/vec3d.h"
#include "edit/mutation.h"

class TEditManagerSession;

class TSelCentreMutation : public TMutation {
public:
    // The selection's present centre (or main position) becomes the old one.
    TSelCentreMutation(TEditManagerSession* session, const TVec3d& newCentre);

    void apply() override;
    // True only when the old centre was written.
    bool undo() override;
    bool concernsSubfile(TLDSubFile*) const override { return false; }
    bool concernsAnyFile(const TGrowArray<TLDFile*>&) const override { return false; }

    TEditManagerSession* session;
    TVec3d oldCentre;
    TVec3d newCentre;
    int centreStamp;

private:
    bool write(const TVec3d& centre);
};
