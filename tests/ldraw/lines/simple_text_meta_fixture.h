#pragma once
// The fixture of the simple text meta tests.
#include "parse_log_capture.h"

namespace vornik::test {

class SimpleTextMetaTest : public ParseTest {};

}  // namespace vornik::test
