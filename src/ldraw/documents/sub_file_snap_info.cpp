/*
 * Holds the process-wide factory, null until installed, and makes snap info lists through it, each
 * owned by the caller.
 */
#include "ldraw/documents/sub_file_snap_info.h"

namespace {

TSubFileSnapInfo::TFactory snapInfoFactory = nullptr;

}  // namespace

void TSubFileSnapInfo::installFactory(TFactory factory) { snapInfoFactory = factory; }

std::unique_ptr<TSubFileSnapInfo> TSubFileSnapInfo::create(TLDSubFile* owner, TLogContext* log)
{
    return snapInfoFactory ? snapInfoFactory(owner, log) : nullptr;
}
