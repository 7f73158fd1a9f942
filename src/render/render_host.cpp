#include "render/render_host.h"

namespace {

TRenderHost* installedHost = nullptr;

}  // namespace

void setRenderHost(TRenderHost* host)
{
    installedHost = host;
}

TRenderHost* renderHost()
{
    return installedHost;
}
