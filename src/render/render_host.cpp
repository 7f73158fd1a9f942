/*
 * Keeps the one host pointer in a file-local slot shared by setter and getter.
 */
#include "render/render_host.h"

#include "base/installed_slot.h"

namespace {

TInstalledSlot<TRenderHost*> installedHost;

}  // namespace

void setRenderHost(TRenderHost* host)
{
    installedHost.install(host);
}

TRenderHost* renderHost()
{
    return installedHost.get();
}
