#include "render/resource.h"

#include "base/file_utils.h"

bool TResource::needsReload() const
{
    if (!stamp) return false;
    if (*stamp == 0) return true;
    const int64_t modified = getFileModTime(name);
    return modified != 0 && modified > *stamp;
}
