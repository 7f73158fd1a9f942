#pragma once
// Small concrete line classes for testing what the line base class and the
// common operations do on their own, independent of the real line classes.
#include "base/bounding_box.h"
#include "base/matrix.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line_factory.h"
#include "ldraw/lines/ld_meta_line.h"
#include "library/ld_library_manager.h"
#include "support/scoped_global.h"
#include "support/wide_text_printer.h"

namespace vornik::test {

// A meta line that writes a fixed text.
class TTestMetaLine : public TLDMetaLine {
public:
    using TLDMetaLine::TLDMetaLine;
    void parseLine(TWideString&, TLogContext*) override { state = lsActive; }
    void writeLineText(TWideString& out, bool, bool) const override { out = TWideString("0 written"); }
    TLDLine* createNew(int, TLDFile*, TLDSubFile*, int) override { return nullptr; }
    int getItemKind() const override { return ikNone; }
    void getDescription(TWideString& out) const override { out = TWideString("test meta"); }
};

// A placed, coloured line with a box, a referenced sub-file and adjustable answers.
class TTestPlacedLine : public TLDLine {
public:
    TTestPlacedLine(TLDFile* file, TLDSubFile* subFile) : TLDLine(file, TWideString("1 placed"), ltRef, subFile) {}
    void parseLine(TWideString&, TLogContext*) override { state = lsActive; }
    void writeLineText(TWideString& out, bool, bool) const override { out = TWideString("1 written"); }
    TLDLine* createNew(int, TLDFile*, TLDSubFile*, int) override { return nullptr; }
    int getItemKind() const override { return ikRef; }
    void getDescription(TWideString& out) const override { out = TWideString("test placed"); }
    bool isPlaceable() const override { return placeable; }
    bool isHeaderLine(int, int, bool) const override { return headerLine; }
    bool isInPartEditing() const override { return inPartEditing; }
    TMatrix* getPosOri() override { return hasPosOri ? &posOri : nullptr; }
    void setPosOri(const TMatrix& m) override { posOri = m; }
    TLDrawColor* getColour() const override { return colour; }
    void setColour(TLDrawColor* c, bool quiet) override { colour = c; lastQuiet = quiet; }
    TLDSubFile* getRefSubFile() const override { return ref; }
    // A line with a box reports geometry, as the boxed line classes do.
    bool isHotTrackable() const override { return hasBox; }
    bool getBoundingBox(TBoundingBox*& out) override
    {
        out = hasBox ? &box : nullptr;
        return true;
    }
    bool render(TLDRenderWalk*, const TMatrix&, TLDrawColor*) override
    {
        renders++;
        return renderAnswer;
    }
    bool pick(TPickRay&, TLDRenderWalk*) override
    {
        picks++;
        return true;
    }

    TMatrix posOri;
    TLDrawColor* colour = nullptr;
    TLDSubFile* ref = nullptr;
    TBoundingBox box;
    bool placeable = true;
    bool headerLine = false;
    bool inPartEditing = false;
    bool hasPosOri = true;
    bool hasBox = false;
    bool lastQuiet = false;
    bool renderAnswer = false;
    int renders = 0;
    int picks = 0;
};

// A loaded, unchanged file with its main sub-file ready.
struct TTestFile : TLDFile {
    explicit TTestFile(const char* path = "main.ldr")
        : TLDFile(TWideString(path), TWideString(), lkNormal, skModel, false)
    {
        finishLoad();
    }
    // A new MPD block opened by its "0 FILE" line (or "0 !DATA" for a data block).
    TLDSubFile* addBlock(const char* name, const char* opener = "0 FILE ")
    {
        TLDSubFile* block = addSubFile(TWideString());
        TWideString rest;
        TLDLine* fileLine = createLineFromText(this, block, TWideString(opener) + TWideString(name), rest);
        fileLine->parseText(rest, false, nullptr);
        appendLine(fileLine);
        block->fileLine = fileLine;
        block->updatePathDepsCore();
        return block;
    }
    // The main sub-file, under a name of its own as an MPD block has one.
    TLDSubFile* mainNamed(const char* name)
    {
        subFiles[0]->name = TWideString(name);
        return subFiles[0];
    }
};

// A library manager installed for the scope of a test; its change counter
// grows with every content change a sub-file announces.
struct TScopedLibrary {
    TLDLibraryManager manager;
    vornik::test::TScopedGlobal<TLDLibraryManager> useManager{libMan, &manager};
};

// A file "main.ldr" with one ready model sub-file.
struct TTestDocument {
    TTestFile file;
    TLDSubFile* subFile = file.subFiles[0];
    template <class T>
    T* add(T* line)
    {
        file.appendLine(line);
        return line;
    }
    TTestMetaLine* addMeta(const char* text = "0 meta", int metaId = miComment)
    {
        return add(new TTestMetaLine(&file, TWideString(text), subFile, metaId));
    }
};

}  // namespace vornik::test
