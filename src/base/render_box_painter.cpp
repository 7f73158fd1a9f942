#include "base/render_box_painter.h"

#include "base/installed_slot.h"

namespace {

// Written when the rendering core comes up, read by whichever thread draws.
TInstalledSlot<TRenderBoxPainter*> installedPainter;

}  // namespace

TRenderBoxPainter* TRenderBoxPainter::installed() { return installedPainter.get(); }

void TRenderBoxPainter::install(TRenderBoxPainter* painter) { installedPainter.install(painter); }
