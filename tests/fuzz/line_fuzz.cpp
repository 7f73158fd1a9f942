// libFuzzer target for the line model: the input is read as one text line and,
// split the way the document loader splits a file, as a whole file. Every line
// goes through the factory and its parser (with an enabled log, so that the
// messages are formatted), is written back from its fields as after an edit,
// and the written text is read and written again.
//
// Besides the sanitizers' findings the target stops on two faults of the
// written text: a line break that does not separate the two triangles of a
// split quad, and written text that does not settle: the first writing may
// still change on a second round (a number beyond the written decimals reads
// back as zero and may then meet a repair), but what the second round writes
// must read back to itself.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "ldraw/lines/ld_line.h"
#include "ldraw/lines/ld_line_factory.h"
#include "support/line_classes.h"

namespace {

// A file section that formats every message but keeps none.
class TDiscardingSection : public TLogFileSection {
public:
    TDiscardingSection() : TLogFileSection("Fuzz", TWideString("fuzz.ldr")) {}
    void write(int, const char*) override {}
};

TLogFileSection& fuzzLog()
{
    static TLogFileSection* log = [] {
        new TLogger;
        logger->open(TWideString("/dev/null"));
        return new TDiscardingSection;
    }();
    return *log;
}

[[noreturn]] void fail(const char* what, const TWideString& read, const TWideString& written,
                       const TWideString& again)
{
    std::fprintf(stderr, "line model fault: %s\n  read:    %s\n  written: %s\n  again:   %s\n", what,
                 read.toUTF8().c_str(), written.toUTF8().c_str(), again.toUTF8().c_str());
    std::abort();
}

std::unique_ptr<TLDLine> readLine(const TWideString& text)
{
    TWideString rest;
    std::unique_ptr<TLDLine> line(createLineFromText(nullptr, nullptr, text, rest));
    line->parseText(rest, false, &fuzzLog());
    return line;
}

// What a save writes: a line that could not be read, or may not be used where
// it stands, keeps its raw text; any other line is written from its fields, so
// that every writer is exercised.
TWideString writtenText(const TLDLine& line)
{
    TWideString out;
    line.getLineText(out, true, line.state >= lsIgnored);
    return out;
}

// The written text of a line that was read from one text line is one line,
// or the two triangle lines of a split quad joined by CR LF (both with the
// "0 !: " prefix when the quad stands in a TEXMAP block).
bool isOneLineOrSplitQuad(const TWideString& written)
{
    const TWideString lineEnd("\r\n");
    const int breakAt = written.findFirstOf(lineEnd);
    if (breakAt < 0) return true;
    const TWideString first = written.subStr(0, breakAt);
    const TWideString second = written.subStr(breakAt + 2);
    if (written.find(lineEnd, breakAt) != breakAt || second.findFirstOf(lineEnd) >= 0) return false;
    const bool texMap = first.startsWith("0 !: ");
    const TWideString prefix(texMap ? "0 !: 3 " : "3 ");
    return first.startsWith(prefix) && second.startsWith(prefix);
}

// Reads each line of text (lines end in CR LF) as the loader reads a line in
// the middle of a file, and writes each back. Nothing is dropped from a line's
// start: a byte order mark there is text of the line.
TWideString rewritten(const TWideString& text)
{
    const TWideString lineEnd("\r\n");
    TWideString out;
    int from = 0;
    for (;;) {
        const int at = text.find(lineEnd, from);
        const int end = at < 0 ? text.length() : at;
        out += writtenText(*readLine(text.subStr(from, end - from)));
        if (at < 0) return out;
        out += lineEnd;
        from = at + lineEnd.length();
    }
}

void checkLine(const TWideString& text, bool loaderLine)
{
    std::unique_ptr<TLDLine> line = readLine(text);
    if (line->state < lsCreated || line->state > lsRemoved) fail("state out of range", text, TWideString(), TWideString());
    const TWideString written = writtenText(*line);
    // A loader line holds no line break; one read as a whole text may.
    if (loaderLine && !isOneLineOrSplitQuad(written)) fail("written text breaks the line", text, written, TWideString());

    const TWideString second = rewritten(written);
    const TWideString third = rewritten(second);
    if (loaderLine && !(third == second)) fail("written text does not settle", text, second, third);
}

// The loader's per-line hook, checking each line of the input as a file.
class TLineChecker : public TWideStringList {
public:
    bool loadLine(const TWideString& line) override
    {
        checkLine(line, true);
        return true;
    }
};

}  // namespace

// The snap and group metas are built only once registered, as at start-up.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    vornik::test::registerLineClasses();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) return 0;  // long inputs only slow the search down
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    checkLine(TWideString(bytes, true), false);
    TLineChecker file;
    file.loadFromBuffer(data, static_cast<int>(size));
    return 0;
}
