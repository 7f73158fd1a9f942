#pragma once
// The LeoCAD checks of the document tests: LeoCAD as an independent reader,
// beside the document fixture those tests build on.
#include "document_fixture.h"
#include "support/leocad_reader.h"
