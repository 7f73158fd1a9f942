#pragma once
// The fixture of the own meta tests: a concrete own meta with a parameter of
// each common kind, and the factory and parser run as a file load runs them.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/ini_key_list.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/vornik_meta_line.h"
#include "parse_log_capture.h"

namespace vornik::test {

inline const char* const testModeNames[] = {"plain", "fancy"};

// A concrete own meta with one parameter of each common kind:
//   name (text), count (int, default 1), mode (enum; a name outside the table
//   is not supported), size (number, default 0.5), and "state" to force a
//   load state.
class TTestVornikMeta : public TVornikMetaLine {
public:
    TTestVornikMeta(TLDFile* file, const TWideString& text, TLDSubFile* subFile, bool skipDefaults = false)
        : TVornikMetaLine(file, text, subFile, miVornikUnknown, skipDefaults)
    {
    }
    TWideString getMetaKeyword() const override { return TWideString("TEST"); }
    int ioParams(TIniKeyList& list, bool load, TLogContext*, bool forFile) override
    {
        list.strIO(load, "name", name, TWideString());
        list.intIO(load, "count", count, 1);
        list.enumIO(load, "mode", mode, testModeNames, 2, 0);
        list.doubleIO(load, "size", size, 0.5, getDecimalCount(forFile), true, true);
        if (load) {
            const TWideString modeText = list.getValue(TWideString("mode"), TWideString());
            if (!modeText.isEmpty() && modeText.indexIn(testModeNames, 2, -1) < 0) state = lsUnusable;
            int forced = state;
            list.intIO(true, "state", forced, state);
            state = forced;
        }
        return 0;
    }
    void copyExtraFrom(const TVornikMetaLine& other) override { extraFrom = &other; }
    TLDLine* createNew(int, TLDFile*, TLDSubFile*, int) override { return nullptr; }
    int getItemKind() const override { return ikNone; }
    void getDescription(TWideString& out) const override { out = TWideString("test own meta"); }

    TWideString name;
    int count = 1;
    int mode = 0;
    double size = 0.5;
    const TVornikMetaLine* extraFrom = nullptr;
};

class VornikMetaTest : public ParseTest {
protected:
    // Factory and parser, as a file load runs them.
    std::unique_ptr<TLDLine> load(const char* text, TLogContext* context)
    {
        TWideString rest;
        std::unique_ptr<TLDLine> line(createLineFromText(nullptr, nullptr, TWideString(text), rest));
        line->parseText(rest, false, context);
        return line;
    }
    static std::string saved(const TLDLine& line)
    {
        TWideString out;
        line.getLineText(out, true, false);
        return out.toUTF8();
    }
    std::unique_ptr<TTestVornikMeta> test(const char* text, bool skipDefaults = false)
    {
        auto line = std::make_unique<TTestVornikMeta>(nullptr, TWideString(text), nullptr, skipDefaults);
        TWideString rest = restAfterWords(TWideString(text), 3);
        line->parseText(rest, false, &log);
        return line;
    }
};

}  // namespace vornik::test
