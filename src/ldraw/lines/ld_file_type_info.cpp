/*
 * Translates a file's type between three forms: the words of a header line, the stored fields, and
 * the display kind number used by the header editor. parse and initFromKeywords read the two
 * header forms, set takes the editor's choices, and getText and getKeywordPair give back the parts
 * to write. Each of the three ways in ends with updateDisplayKind, because the display kind
 * follows from type and orgForm; code that changes either field directly has to call it as well.
 */
#include "ldraw/lines/ld_file_type_info.h"

#include <iterator>
#include <string>
#include <string_view>

#include "base/logger.h"
#include "ldraw/lines/ld_vocabulary.h"

namespace {

constexpr int typeNone = 0;
constexpr int typePart = 1;
constexpr int typePrimitive = 3;
constexpr int typeShortcut = 6;
constexpr int typeModel = 7;
constexpr int typeConfiguration = 8;
constexpr int typeHelper = 9;
// Types from here up to 16, submodel and hi-res primitive included, share display kind 15, so that
// kind alone does not tell which type is meant.
constexpr int typeFirstObsolete = 10;
constexpr int typeSubmodel = 11;
constexpr int typeHiResPrimitive = 14;
constexpr int typeCount = 17;   // also "no type" where a type is tested

constexpr int displayObsolete = 15;
// Where the obsolete kind's text takes the type's name.
constexpr std::string_view typeNamePlace = "%s";
// Kinds 6 to 14 stand for types 1 to 9 in the same order; kinds 1 to 5 are the generic ones of the
// older form.
constexpr int displayFirstOfficial = 6;

const TWideString unofficialPrefix("UNOFFICIAL_");

// The file class decides which display kinds the header editor offers together.
enum TFileClass { fcNone, fcModel, fcConfiguration, fcPart };

TFileClass classOfType(int type)
{
    if (type == typeModel || type == typeSubmodel) return fcModel;
    if (type == typeConfiguration) return fcConfiguration;
    if (type > typeNone && type < typeCount) return fcPart;
    return fcNone;
}

TFileClass classOfDisplayKind(int displayKind)
{
    switch (displayKind) {
    // 3 is the generic model and 12 the "!LDRAW_ORG" one, as type 7 - 1 + 6 = 12. Kind 13 is type
    // 8 in the same way.
    case 3: case 12: return fcModel;
    case 13: return fcConfiguration;
    case 0: case displayObsolete: return fcNone;
    default: return fcPart;
    }
}

TWideString nextWordUpper(const TWideString& text, int& pos)
{
    // Moves pos past the word, so repeated calls walk along the line.
    TWideString word = text.getWord(pos, &pos);
    word.setCase(1);
    return word;
}

}  // namespace

void TLDFileTypeInfo::initFromKeywords(int firstKeywordId, int typeKeywordId)
{
    // All fields are reset, since the object may still hold what an earlier line said.
    orgForm = false;
    updateKind = ukNone;   // the older form carries no update information
    updateText = TWideString();
    physicalColour = alias = flexibleSection = false;
    extraQualifiers.reset();
    official = firstKeywordId == kwOfficial;
    switch (typeKeywordId) {
    case kwPart: type = typePart; break;
    case kwModel: type = typeModel; break;
    case kwPrimitive: type = typePrimitive; break;
    // Any other keyword leaves the file without a type, which gives display kind 0.
    default: type = typeNone; break;
    }
    updateDisplayKind();
}

bool TLDFileTypeInfo::parse(const TWideString& value, TLogContext* log)
{
    orgForm = true;
    updateKind = ukNone;
    updateText = TWideString();
    extraQualifiers.reset();
    physicalColour = alias = flexibleSection = false;

    int pos = 0;
    TWideString word = nextWordUpper(value, pos);
    // A leading "LCAD" is optional and is skipped; the type is then the next word.
    if (word.compare("LCAD") == 0) word = nextWordUpper(value, pos);
    official = !word.startsWith(unofficialPrefix);
    // "UNOFFICIAL_PART" clears official and leaves "PART" for the lookup. Without the prefix the
    // file counts as official, even when the type is not recognised.
    if (!official) word.del(0, unofficialPrefix.length());
    // This type name has two words, so the second must be read here or the loop below would take
    // it for a qualifier.
    if (word.compare("HI-RES") == 0) {
        type = nextWordUpper(value, pos).compare("PRIMITIVE") == 0 ? typeHiResPrimitive : typeNone;
    } else {
        type = lookupName(word, ldFileTypeNames, typeNone);
    }

    for (;;) {
        // Read in its own spelling, not upper-cased, because an unknown word is kept and written
        // out again.
        word = value.getWord(pos, &pos);
        if (word.isEmpty()) break;
        // Update words are tested before qualifiers because they end the line's meaning: one more
        // word is taken as the update text and reading stops.
        const int kind = lookupName(word, ldUpdateKindNames, -1);
        if (kind >= 0) {
            // Whatever stands behind the update text is not part of the type line.
            updateKind = kind;
            updateText = value.getWord(pos, &pos);
            break;
        }
        switch (lookupName(word, ldFileQualifierNames, -1)) {
        case 0: physicalColour = true; break;
        case 1: alias = true; break;
        case 2: flexibleSection = true; break;
        default:
            if (log) {
                logMsg(log, logLevelWarning, "Unknown qualifiers: \"%s\" will only preserve value.",
                       word.toUTF8().c_str());
            }
            if (extraQualifiers) {
                *extraQualifiers += L' ';
                *extraQualifiers += word;
            } else {
                extraQualifiers = word;
            }
            break;
        }
    }
    updateDisplayKind();
    // Qualifiers and update fields are stored even when the result is false.
    return hasType();
}

void TLDFileTypeInfo::set(int newDisplayKind, bool newOfficial, const TWideString& newUpdateText,
                          int newUpdateKind, bool newAlias, bool newPhysicalColour, bool newFlexibleSection,
                          const TWideString& newExtraQualifiers, int obsoleteType)
{
    displayKind = newDisplayKind;
    updateKind = newUpdateKind;
    official = newOfficial;
    updateText = newUpdateText;
    // For a kind that sets no type (0, or 16 and above) the former type stays, and the closing
    // updateDisplayKind derives the kind from that type instead of keeping the requested one.
    applyDisplayKind(newDisplayKind, newOfficial, obsoleteType);
    alias = newAlias;
    physicalColour = newPhysicalColour;
    flexibleSection = newFlexibleSection;
    // An empty text is stored as no value, because equals would treat an empty string and a
    // missing one as different.
    if (newExtraQualifiers.isEmpty()) {
        extraQualifiers.reset();
    } else {
        extraQualifiers = newExtraQualifiers;
    }
    updateDisplayKind();
}

bool TLDFileTypeInfo::applyDisplayKind(int newDisplayKind, bool newOfficial, int obsoleteType)
{
    displayKind = newDisplayKind;
    official = newOfficial;
    orgForm = true;
    // Ordered by display kind 1 to 5. The switch in updateDisplayKind is the reverse mapping, so
    // the two must change together.
    static const int genericTypes[] = {typePrimitive, typePart, typeModel, typeShortcut, typeHelper};
    if (newDisplayKind >= 1 && newDisplayKind < displayFirstOfficial) {
        // The generic kinds are those of the older "OFFICIAL PART" form.
        orgForm = false;
        type = genericTypes[newDisplayKind - 1];
    } else if (newDisplayKind >= displayFirstOfficial && newDisplayKind < displayObsolete) {
        // Kind 12 gives 12 - 6 + 1 = 7, the model type; updateDisplayKind turns 7 back into 12.
        type = newDisplayKind - displayFirstOfficial + typePart;
    } else if (newDisplayKind == displayObsolete) {
        // Kind 15 covers several types, so the caller has to name the one meant.
        type = obsoleteType;
    } else {
        return false;
    }
    return true;
}

void TLDFileTypeInfo::updateDisplayKind()
{
    if (!hasType() || type < 0 || type > typeCount) {
        displayKind = 0;
    } else if (type >= typeFirstObsolete) {
        displayKind = displayObsolete;
    } else if (orgForm) {
        // Type 7 gives 12 here but 3 in the older form, which has kinds for five types only; its
        // other types below 10 get 0.
        displayKind = type - typePart + displayFirstOfficial;
    } else {
        switch (type) {
        case typePart: displayKind = 2; break;
        case typePrimitive: displayKind = 1; break;
        case typeShortcut: displayKind = 4; break;
        case typeModel: displayKind = 3; break;
        case typeHelper: displayKind = 5; break;
        default: displayKind = 0; break;
        }
    }
}

void TLDFileTypeInfo::assign(const TLDFileTypeInfo& other) { *this = other; }

bool TLDFileTypeInfo::equals(const TLDFileTypeInfo& other) const
{
    // displayKind is left out because it follows from type and orgForm.
    return official == other.official && orgForm == other.orgForm && type == other.type &&
           updateKind == other.updateKind && updateText == other.updateText &&
           physicalColour == other.physicalColour && alias == other.alias &&
           flexibleSection == other.flexibleSection && extraQualifiers == other.extraQualifiers;
}

TWideString TLDFileTypeInfo::getTypeText() const
{
    TWideString out;
    if (!official) out.append("Unofficial_");
    // The range test keeps 17, the other "no type" value, from reading past the names.
    if (type >= 0 && type < typeCount) out.append(ldFileTypeNames[type]);
    return out;
}

void TLDFileTypeInfo::getQualifiersText(TWideString& out, bool append) const
{
    if (!append) out = TWideString();
    // The order must match ldFileQualifierNames and the case numbers in parse, as the index
    // selects the name.
    const bool flags[] = {physicalColour, alias, flexibleSection};
    for (int i = 0; i < 3; ++i) {
        if (!flags[i]) continue;
        if (!out.isEmpty()) out += L' ';
        out.append(ldFileQualifierNames[i]);
    }
    if (extraQualifiers) {
        out += L' ';
        out += *extraQualifiers;
    }
}

TWideString TLDFileTypeInfo::getText() const
{
    TWideString out = getTypeText();
    getQualifiersText(out, true);
    // updateKind is used as an index only after this test has limited it to 0 or 1. An update text
    // without an update word is not written.
    if (hasUpdateWord()) {
        out += L' ';
        out.append(ldUpdateKindNames[updateKind]);
    }
    if (hasUpdateWord() && !updateText.isEmpty()) {
        out += L' ';
        out += updateText;
    }
    return out;
}

void TLDFileTypeInfo::getKeywordPair(int& firstKeywordId, int& typeKeywordId) const
{
    firstKeywordId = official ? kwOfficial : kwUnofficial;
    switch (type) {
    case typePart: typeKeywordId = kwPart; break;
    case typePrimitive: typeKeywordId = kwPrimitive; break;
    case typeShortcut: typeKeywordId = kwShortcut; break;
    case typeModel: typeKeywordId = kwModel; break;
    case typeHelper: typeKeywordId = kwHelper; break;
    default: typeKeywordId = 0; break;
    }
}

TWideString TLDFileTypeInfo::displayKindText(int kind) const
{
    if (kind < 0 || kind >= static_cast<int>(std::size(ldFileTypeDisplayNames))) return TWideString();
    std::string text = ldFileTypeDisplayNames[kind];
    if (kind == displayObsolete) {
        const char* name = type >= typeFirstObsolete && type < typeCount ? ldFileTypeNames[type] : "";
        // The table's text for kind 15 must contain "%s": if find fails, replace throws
        // std::out_of_range. For a type outside 10 to 16 the name is empty and the placeholder
        // just disappears.
        text.replace(text.find(typeNamePlace), typeNamePlace.size(), name);
    }
    return TWideString(text.c_str());
}

void TLDFileTypeInfo::getExcludedDisplayKinds(TGrowArray<int>& out) const
{
    out.clear();
    // Without a type the list stays empty, so no kind is ruled out.
    if (!hasType()) return;
    const TFileClass own = classOfType(type);
    for (int kind = 1; kind < displayObsolete; ++kind) {
        // A part (type 1) rules out the model kinds 3 and 12 and the configuration kind 13, then
        // 15 below. A submodel (type 11) keeps 3, 12 and 15.
        if (classOfDisplayKind(kind) != own) out.add(kind);
    }
    if (type < typeFirstObsolete) out.add(displayObsolete);
}

bool TLDFileTypeInfo::hasUpdateWord() const { return updateKind == ukOriginal || updateKind == ukUpdate; }

bool TLDFileTypeInfo::hasType() const { return type != typeNone && type != typeCount; }
