#include "render/resource.h"

#include "base/file_utils.h"

bool TResource::needsReload() const
{
    if (!stamp) return false;
    // Any difference counts: the time is kept to the nanosecond, and a
    // picture put in place with an older time (unpacked, copied with its
    // times) changed all the same.
    const TFileStamp now = getFileStamp(name);
    return now.exists && now != *stamp;
}
