#pragma once
// TLDFileTypeInfo: what the file type line of a header says: the type (part,
// primitive, model ...), official or not, qualifiers and the library update that
// brought the file. The display kind is always derived from the other fields.
#include <optional>

#include "base/grow_array.h"
#include "base/wide_string.h"

class TLogContext;

// Update kinds of the file type line (index into ldUpdateKindNames; 2 for none).
enum TLDUpdateKind : int { ukOriginal = 0, ukUpdate = 1, ukNone = 2 };

class TLDFileTypeInfo {
public:
    // No type, no update information, "!LDRAW_ORG" form, unofficial.
    TLDFileTypeInfo() = default;

    // The older form "0 OFFICIAL|UNOFFICIAL PART|PRIMITIVE|MODEL" from its two keyword ids.
    void initFromKeywords(int firstKeywordId, int typeKeywordId);
    // Reads the text behind "!LDRAW_ORG"; unknown qualifier words are reported
    // (log may be null) and kept. True when a type was recognised.
    bool parse(const TWideString& value, TLogContext* log);
    // The whole record from the header editor's choices.
    void set(int displayKind, bool official, const TWideString& updateText, int updateKind, bool alias,
             bool physicalColour, bool flexibleSection, const TWideString& extraQualifiers,
             int obsoleteType);
    // Sets the type for a display kind; false (no type set) for 0 and 16 and above.
    bool applyDisplayKind(int displayKind, bool official, int obsoleteType);
    // Derives the display kind from type and form.
    void updateDisplayKind();
    void assign(const TLDFileTypeInfo& other);
    bool equals(const TLDFileTypeInfo& other) const;

    // "Part" or "Unofficial_Part" ...
    TWideString getTypeText() const;
    // The set qualifiers in table order, then the extra words, blank-separated.
    void getQualifiersText(TWideString& out, bool append) const;
    // The text written behind "!LDRAW_ORG": type, qualifiers, update word and text.
    TWideString getText() const;
    // The two keyword ids of the older form (type word 0 when the type has none).
    void getKeywordPair(int& firstKeywordId, int& typeKeywordId) const;
    // The display kinds the header editor must not offer for this type.
    void getExcludedDisplayKinds(TGrowArray<int>& out) const;
    // What the header editor shows for a display kind: the obsolete kind
    // names this file's own obsolete type ("LDraw.org Element (ABSOLETE)").
    TWideString displayKindText(int kind) const;
    // True when the type is a real type (neither 0 nor 17).
    bool hasType() const;
    // True when an update word (ORIGINAL or UPDATE) is written.
    bool hasUpdateWord() const;

    int displayKind = 0;
    int type = 0;             // index into ldFileTypeNames; 0 and 17 mean none
    // The update word is written whenever there is one: "ORIGINAL" alone is the
    // standard form of files from the original release.
    int updateKind = ukNone;
    bool physicalColour = false;
    bool alias = false;
    bool flexibleSection = false;
    bool orgForm = true;      // "!LDRAW_ORG" form; false for the older keyword form
    bool official = false;
    TWideString updateText;
    std::optional<TWideString> extraQualifiers;   // unknown words, blank-separated
};
