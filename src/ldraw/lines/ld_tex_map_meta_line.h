#pragma once
// TLDTexMapMetaLine: "0 !TEXMAP START|NEXT projection x1 y1 z1 x2 y2 z2 x3 y3 z3
// [a [b]] texture [GLOSSMAP glossmap]" and "0 !TEXMAP FALLBACK|END". START and
// NEXT name a texture image: a "!DATA" sub-file of the same multi-part document
// or an image file of the library. The name is resolved lazily, on first use,
// because reading happens on worker threads before the document is complete.
#include "ldraw/lines/ld_meta_line.h"
#include "ldraw/lines/tex_map_props.h"

// Methods: the index into texMapVariantNames, 4 when unknown.
enum TTexMapMethod : int { tmStart = 0, tmEnd = 1, tmNext = 2, tmFallback = 3, tmUnknown = 4 };

class TLDTexMapMetaLine : public TLDMetaLine {
public:
    // Meta id 20; the method set as by setMethod.
    TLDTexMapMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int method = tmStart);

    void parseLine(TWideString& text, TLogContext* log) override;
    // A line that was not accepted writes the parameters as it read them.
    void writeLineText(TWideString& out, bool forFile, bool force) const override;
    // Follows the deletion and renaming of the texture's data sub-file.
    void handleNotification(TEvent* event) override;
    TLDLine* duplicate(const TMatrix* posOri, TLDrawColor* colour, TLDFile* file, TLDSubFile* subFile) override;
    // A line of this line's method; the item kind is not used.
    TLDLine* createNew(int itemKind, TLDFile* file, TLDSubFile* subFile, int lineIndex) override;
    void writeSourceText(TSourceTextWriter& block, int format) const override;
    int getItemKind() const override;
    void getDescription(TWideString& out) const override;
    bool checkAllowedIn(TLDSubFile* subFile, TWideString* message) const override;
    bool isRef() const override;
    bool isRefResolvable() const override;
    TLDSubFile* getRefSubFile() const override;
    void setRefSubFile(TLDSubFile* subFile) override;
    // START and NEXT: the texture name as written (empty for the other kinds).
    TWideString getRefName() const override;
    // START and NEXT: the texture name becomes the name (empty for none) and is
    // resolved.
    void getRefNameText(const TWideString& name) override;
    // START and NEXT take a texture.
    bool canMirror() const override;
    // Whether the sub-file can be the texture of this line: START or NEXT, and
    // a loaded "!DATA" sub-file.
    bool canMirror(const TLDSubFile* subFile) const;
    void setRefNameQuiet(const TWideString& name) override;
    // The texture name follows the name of the linked data sub-file.
    void resolveRef() override;
    bool createPropertyPanel(TEditManagerSession* session) override;

    // With a data sub-file linked: whether it is missing; otherwise false.
    bool isTextureMissing() const;

    // Stores the method and empties everything that belongs to the old one.
    void setMethod(int newMethod);
    // Finds the texture of the present name (START and NEXT only).
    void resolveTexture() const;
    // START and NEXT: out gets the texture file when the texture is an image
    // file of the library (true); false for a data sub-file or none.
    bool getMissingTexture(TWideString& out) const;
    // START and NEXT: takes the projection, names, points and angles over,
    // resolves the texture and marks the line and its sub-file changed. A name
    // that could not be written back as one token is refused (false, log line).
    bool setProps(const TTexMapProps& newProps);

    TTexMapProps props;          // meaningful for START and NEXT
    int method = tmStart;        // TTexMapMethod
    TWideString extraText;       // unexpected text behind the texture name, written back as read
    TWideString readParams;      // the parameters as read, kept while the line is not accepted

    // The resolution of the texture name. The texture sub-file is not owned;
    // it is dropped when the document deletes it.
    mutable TLDSubFile* texSubFile = nullptr;
    mutable TWideString texFile;   // image file found in the library; empty when none
    mutable bool resolvePending = true;

private:
    // Not accepted: the parameters are kept as read.
    void refuse(const TWideString& params);
    // The parameter text behind "!TEXMAP", without a leading blank.
    TWideString paramText(int decimals) const;
    void resolveIfPending() const;
    bool takesTexture() const { return method == tmStart || method == tmNext; }
    bool accepted() const { return state != lsMalformed && state != lsUnusable; }
};
