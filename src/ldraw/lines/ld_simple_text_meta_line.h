#pragma once
// TLDSimpleTextMetaLine: a keyword followed by one trimmed text (name, licence,
// theme, category, help, the MPD delimiters and the commands kept as text).
#include "ldraw/lines/ld_text_meta_line.h"

class TLDSimpleTextMetaLine : public TLDTextMetaLine {
public:
    using TLDTextMetaLine::TLDTextMetaLine;
    using TLDTextMetaLine::setText;

    // metaText := the text trimmed at both ends; state active.
    void parseLine(TWideString& text, TLogContext* log) override;
    // "0 KEYWORD [text]"; a meta id without keyword writes the raw text trimmed.
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;

    // Trims, then stores as TLDTextMetaLine::setText does.
    void setText(const TWideString& value) override;
    // Theme colour names of the keyword and of the text in the source window.
    virtual const char* getKeywordStyle() const;
    virtual const char* getValueStyle() const;

    // setText without trimming; when the sub-file keeps its name line in step
    // with its own name and the new text differs from that name, the sub-file
    // stops doing so.
    void setTextAndSync(const TWideString& value, bool removeWhenEmpty);

protected:
    // The keyword this line writes (the keyword of its meta id; kwNone for none).
    virtual int writtenKeywordId() const;
};
