/*
 * Looks up vertices per primitive by kind, giving 0 beyond the table.
 */
#include "render/render_group.h"

int TRenderGroup::verticesPerPrimitive() const
{
    static constexpr int perKind[4] = {3, 4, 2, 4};
    return kind < 4 ? perKind[kind] : 0;
}
