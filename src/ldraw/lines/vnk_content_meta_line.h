#pragma once
// TVNKContentMetaLine: the CONTENT meta, which declares that a content handler
// generates the sub-file's content (a path or a spring) and how fall-back
// lines and quality are handled. Files are read before their content handlers
// exist, so every CONTENT line starts as this class; the path and spring
// content metas derive from it and handle their own keys behind its three.
#include "ldraw/lines/vornik_meta_line.h"

// Content kinds (contentKindNames); none is no content this version knows.
enum TContentKind : int { ckNone = 0, ckPath = 1, ckSpring = 2 };
// Fall-back line handling (contentFallBackNames).
enum TContentFallBack : int { cfbDefault = 0, cfbNever = 1, cfbAlways = 2, cfbRemove = 3 };
// Generation quality (contentQualityNames).
enum TContentQuality : int { cqNotSet = 0, cqLow = 1, cqHigh = 2 };

class TVNKContentMetaLine : public TVornikMetaLine {
public:
    TVNKContentMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile);

    TWideString getMetaKeyword() const override;
    // "type", "addFallBack", "quality"; a missing, empty or unknown type keeps
    // the line inactive (state 2) and written as read.
    int ioParams(TIniKeyList& list, bool load, TLogContext* log, bool forFile) override;
    // Null: only files and content handlers make CONTENT lines.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool isAllowedInShadow() const override;
    bool isSelectable() const override;

    // Whether the generated content gets its fall-back lines: by default yes,
    // except in template files, which are meant to be copied and regenerated.
    bool usesFallBack() const;

    int type = ckNone;          // TContentKind
    int addFallBack = cfbDefault;  // TContentFallBack
    int quality = cqNotSet;     // TContentQuality
};
