#include "view/source_win.h"

#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/line_path.h"

TSourceWin::TSourceWin() = default;

TSourceWin::~TSourceWin() { clearRows(); }

void TSourceWin::clearRows() { clearPaths(rowPaths); }

void TSourceWin::writeRow(const TLDLine& line, TGLTextBlock& block) const { line.writeSourceRow(block, format); }
