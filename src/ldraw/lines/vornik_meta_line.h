#pragma once
// TVornikMetaLine: the base of every own meta line,
//   0 !VORNIK KEYWORD [key=value] [key=value] ...
// It reads, writes and shows the line once for all of them; a concrete meta
// only names its keyword (getMetaKeyword) and handles its parameters in one
// routine (ioParams) that both reads and writes them through a TIniKeyList.
//
// Files written by newer versions must survive this one: parameters a class
// does not know stay in `params` and are written behind the known ones, and a
// meta whose parameters cannot be read (state 1) or hold something this
// version does not support (state 2) stays inactive and is written with its
// parameters exactly as read.
#include <memory>

#include "base/ini_key_list.h"
#include "ldraw/lines/ld_meta_line.h"

class TVornikMetaLine : public TLDMetaLine {
public:
    // skipDefaults is fixed per class: with it, values equal to their default
    // are not written.
    TVornikMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int metaId, bool skipDefaults);
    ~TVornikMetaLine() override;

    // The text behind the meta keyword: read into params, then ioParams loads
    // the fields; a state of 1 or 2 left by the load is reported as a warning.
    void parseLine(TWideString& text, TLogContext* log) override;
    // "0 !VORNIK KEYWORD " + parameter blocks; in state 1 and 2 the blocks as read.
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    // The parameters as the class understands them (no keys of newer versions).
    void writeSourceText(TSourceTextWriter& block, int format) const override;

    // ---- own virtual interface, in slot order ----

    // The meta keyword as written behind "!VORNIK".
    virtual TWideString getMetaKeyword() const;
    // Reads (load) or writes every parameter of the class, in a fixed order,
    // each with one typed key operation of the list. During a load, and only
    // then, it may set the state to 1 (unreadable) or 2 (unsupported value).
    // Numbers are written with getDecimalCount(forFile) decimals. The result is
    // the class's own; the framework ignores it.
    virtual int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile);
    // Called after another meta's parameters were copied onto this one.
    virtual void copyExtraFrom(const TVornikMetaLine& other);
    // The theme colour of "!VORNIK" in the source view.
    virtual const char* getSourceStyle() const;
    // The line's position in its content handler's list of its kind: index
    // from 0, isLast for the list's last line; nothing by default.
    virtual void setListIndex(int index, bool isLast);

    // Takes over another meta's raw text and parameters and loads the fields
    // from them (a specialised meta replacing a generic one read from a file).
    void copyParamsFrom(const TVornikMetaLine& other);

    std::unique_ptr<TWideString> unknownKeyword;  // only the unknown meta keeps its keyword here
    // The parameters as text. Writing the line regenerates them from the
    // fields, so they change also when the line is only written.
    mutable TIniKeyList params;

protected:
    // "0 !VORNIK " + keyword + " " + the blocks of the list.
    static void writeOwnMeta(TWideString& out, const TWideString& keyword, const TIniKeyList& list);
    // The source-view row of a keyword and a parameter list.
    void writeSourceRow(TSourceTextWriter& block, const TWideString& keyword, const TIniKeyList& list) const;
    // ioParams in the save direction into the list, with the known keys first.
    void saveParams(TIniKeyList& list, bool forFile) const;
};
