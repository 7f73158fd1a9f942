#include "base/render_box_painter.h"

#include <atomic>

namespace {

// Written when the rendering core comes up, read by whichever thread draws.
std::atomic<TRenderBoxPainter*> installedPainter{nullptr};

}  // namespace

TRenderBoxPainter* TRenderBoxPainter::installed() { return installedPainter.load(); }

void TRenderBoxPainter::install(TRenderBoxPainter* painter) { installedPainter.store(painter); }
