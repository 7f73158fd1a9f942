#pragma once
// TVNKScriptMetaLine: the SCRIPT meta that attaches a script file to the
// sub-file holding it. The source is absolute in memory and written relative
// to the folder of the holding file, so a model and its scripts can move
// together. The line only names the script: reading it runs nothing.
#include "ldraw/lines/vornik_meta_line.h"

class TVNKScriptMetaLine : public TVornikMetaLine {
public:
    TVNKScriptMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TWideString getMetaKeyword() const override;
    // "source": read and made absolute against the holding file's folder,
    // written relative to it (getSourceText).
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    // A new SCRIPT meta without a source.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;

    // The source as written into the file: relative to the folder of the
    // holding file when that file has a name, else the absolute path.
    TWideString getSourceText() const;
    // Stores a new source, marks the line changed and announces the change on
    // the hub (with whether there was no source before). Without force, the
    // current source (compared case-sensitively) changes nothing.
    void setSource(const TWideString& path, bool force);

    TWideString source;   // absolute path of the script file; empty for none
};
