#pragma once
// Own meta lines made from LDraw text as a file read makes them, and the text
// they write back.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"

namespace vornik::test {

// The line of the text, parsed, as the meta class (null, with a failure, when
// the text makes another class).
template <class TMeta>
std::unique_ptr<TMeta> parseMeta(const std::string& text)
{
    TWideString rest;
    TLDLine* line = createLineFromText(nullptr, nullptr, TWideString(text.c_str()), rest);
    line->parseText(rest, false, nullptr);
    auto* meta = dynamic_cast<TMeta*>(line);
    EXPECT_NE(meta, nullptr) << text;
    if (!meta) delete line;
    return std::unique_ptr<TMeta>(meta);
}

// The text written from the line's values.
inline std::string writtenText(const TLDLine& line)
{
    TWideString out;
    line.getLineText(out, true, true);
    return out.toUTF8();
}

}  // namespace vornik::test
