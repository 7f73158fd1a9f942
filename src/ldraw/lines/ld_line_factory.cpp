// The line factory: which class each LDraw text line becomes, and the default
// line of each item kind.
#include "ldraw/lines/ld_line_factory.h"

#include <algorithm>
#include <cwchar>

#include "base/wide_string_list.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/l_simple_meta_line.h"
#include "ldraw/lines/ld_author_meta_line.h"
#include "ldraw/lines/ld_avatar_meta_line.h"
#include "ldraw/lines/ld_bfc_meta_line.h"
#include "ldraw/lines/ld_buf_exchg_meta_line.h"
#include "ldraw/lines/ld_cmd_line_meta_line.h"
#include "ldraw/lines/ld_colour_meta_line.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_con_line.h"
#include "ldraw/lines/ld_data_chunk_meta_line.h"
#include "ldraw/lines/ld_edge_line.h"
#include "ldraw/lines/ld_empty_line.h"
#include "ldraw/lines/ld_file_meta_line.h"
#include "ldraw/lines/ld_file_type_meta_line.h"
#include "ldraw/lines/ld_help_meta_line.h"
#include "ldraw/lines/ld_history_meta_line.h"
#include "ldraw/lines/ld_keywords_meta_line.h"
#include "ldraw/lines/ld_license_meta_line.h"
#include "ldraw/lines/ld_lpub_meta_line.h"
#include "ldraw/lines/ld_mlcad_meta_line.h"
#include "ldraw/lines/ld_name_meta_line.h"
#include "ldraw/lines/ld_part_category_meta_line.h"
#include "ldraw/lines/ld_preview_meta_line.h"
#include "ldraw/lines/ld_quad_line.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_step_meta_line.h"
#include "ldraw/lines/ld_synth_meta_line.h"
#include "ldraw/lines/ld_tex_map_meta_line.h"
#include "ldraw/lines/ld_theme_meta_line.h"
#include "ldraw/lines/ld_triangle_line.h"
#include "ldraw/lines/ld_unknown_meta_line.h"
#include "ldraw/lines/ld_unsupported_meta_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_hints_meta_line.h"
#include "ldraw/lines/vnk_marker_meta_line.h"
#include "ldraw/lines/vnk_meta_factory.h"
#include "ldraw/lines/vnk_meta_registry.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"
#include "ldraw/lines/vnk_script_meta_line.h"

namespace {

// Lines are made without their text; createLineFromText stores it once the
// class is known, behind the object when the line goes to an arena.
const TWideString noText;

// The next word at pos (empty when none); next gets the position behind the
// one blank that ends it, or pos itself when there is no word.
TWideString wordAt(const TWideString& text, int pos, int& next)
{
    return text.getWord(pos, &next);
}

// "!:" followed by a type digit 0-5 and a space: geometry inside a TEXMAP block.
bool startsTexMapGeometry(const TWideString& text, int pos)
{
    const int n = text.length();
    while (pos < n && (text[pos] == L' ' || text[pos] == L'\t' || text[pos] == L'\n' || text[pos] == L'\r')) pos++;
    // Called with the position right behind the prefix word. The digit must be followed by a blank
    // that still lies inside the text, so a digit ending the text, or one followed by a tab, is
    // not taken for geometry.
    return pos + 1 < n && text[pos] >= L'0' && text[pos] <= L'5' && text[pos + 1] == L' ';
}

// What classify hands back. The line is new and belongs to whoever receives it; pos depends on the
// class: behind the keyword for keyword metas, but still in front of the first word for comments
// and unknown metas.
struct TClassified {
    TLDLine* line;
    int pos;   // where the rest begins
};

// The old header form "0 OFFICIAL PART": a file type line when the type word is
// PRIMITIVE, PART or MODEL and nothing follows it.
TLDLine* createOldFileType(TLDLine::TArenaPlace* place, TLDFile* file, TLDSubFile* subFile, const TWideString& text,
                           int firstKeywordId, int& pos)
{
    // pos is written only on success. On a refusal the null result sends the line down the same
    // path as any other word without a class.
    int next = pos;
    const int typeId = keywordIdOf(wordAt(text, pos, next));
    if (typeId != kwPrimitive && typeId != kwPart && typeId != kwModel) return nullptr;
    int after = next;
    // A further word means ordinary text that happens to begin like a header: "0 OFFICIAL PART
    // list" is refused here and ends up as a comment.
    if (!wordAt(text, next, after).isEmpty()) return nullptr;
    // Nothing is allocated before both checks have passed, because after a refusal the caller
    // makes a line of another class with the same place.
    auto* line = makeLine<TLDFileTypeMetaLine>(place, file, noText, subFile);
    // Both keywords are already known here, and the type word is skipped by the new pos, so the
    // fields are filled now and not left to the parser.
    line->info.initFromKeywords(firstKeywordId, typeId);
    pos = next;
    return line;
}

// The class of a type-0 line chosen by its first keyword; null for the
// keywords that take the unknown-keyword path.
TLDLine* createByKeyword(TLDLine::TArenaPlace* place, TLDFile* f, TLDSubFile* sf, const TWideString& t, int keywordId,
                         int& pos)
{
    // pos arrives pointing behind the keyword. Only the old file type form and the Vornik metas
    // move it further; for the other classes parsing starts right there.
    switch (keywordId) {
    case kwLDrawOrgPlain: case kwLDrawOrg: case kwLDrawOrgNoBang: return makeLine<TLDFileTypeMetaLine>(place, f, noText, sf);
    case kwOfficial: case kwUnofficial: case kwUnDashOfficial: return createOldFileType(place, f, sf, t, keywordId, pos);
    case kwTheme: return makeLine<TLDThemeMetaLine>(place, f, noText, sf);
    case kwCategory: return makeLine<TLDPartCategoryMetaLine>(place, f, noText, sf);
    case kwKeywords: return makeLine<TLDKeywordsMetaLine>(place, f, noText, sf);
    case kwLicense: return makeLine<TLDLicenseMetaLine>(place, f, noText, sf);
    case kwHelp: return makeLine<TLDHelpMetaLine>(place, f, noText, sf);
    case kwCmdLine: return makeLine<TLDCmdLineMetaLine>(place, f, noText, sf);
    case kwHistory: return makeLine<TLDHistoryMetaLine>(place, f, noText, sf);
    // One class serves these three keywords and the meta id tells them apart; the unsupported and
    // simple metas below work the same way.
    case kwFile: return makeLine<TLDFileMetaLine>(place, f, noText, sf, miFile);
    case kwNoFile: return makeLine<TLDFileMetaLine>(place, f, noText, sf, miNoFile);
    case kwData: return makeLine<TLDFileMetaLine>(place, f, noText, sf, miData);
    case kwStep: return makeLine<TLDStepMetaLine>(place, f, noText, sf, false);
    case kwRotStep: return makeLine<TLDStepMetaLine>(place, f, noText, sf, true);
    case kwPrint: return makeLine<TLDUnsupportedMetaLine>(place, f, noText, sf, miPrint);
    case kwWrite: return makeLine<TLDUnsupportedMetaLine>(place, f, noText, sf, miWrite);
    case kwGroup: return makeLine<TLDUnsupportedMetaLine>(place, f, noText, sf, miMLCadGroup);
    case kwPause: return makeLine<TLSimpleMetaLine>(place, f, noText, sf, miPause);
    case kwClear: return makeLine<TLSimpleMetaLine>(place, f, noText, sf, miClear);
    case kwSave: return makeLine<TLSimpleMetaLine>(place, f, noText, sf, miSave);
    case kwBFC: return makeLine<TLDBFCMetaLine>(place, f, noText, sf);
    // Two spellings share one class, and the flag records which one was read. createLineOfKind
    // passes true, so new name and author lines take the kwName and kwAuthor form.
    case kwNameUpper: case kwName: return makeLine<TLDNameMetaLine>(place, f, noText, sf, keywordId == kwName);
    case kwAuthorUpper: case kwAuthor: return makeLine<TLDAuthorMetaLine>(place, f, noText, sf, keywordId == kwAuthor);
    case kwColour: return makeLine<TLDColourMetaLine>(place, f, noText, sf);
    case kwMLCad: return makeLine<TLDMLCadMetaLine>(place, f, noText, sf);
    case kwBufExchg: return makeLine<TLDBufExchgMetaLine>(place, f, noText, sf);
    case kwSynth: return makeLine<TLDSynthMetaLine>(place, f, noText, sf);
    case kwLPub: return makeLine<TLDLPubMetaLine>(place, f, noText, sf);
    case kwAvatar: return makeLine<TLDAvatarMetaLine>(place, f, noText, sf);
    case kwPreview: return makeLine<TLDPreviewMetaLine>(place, f, noText, sf);
    case kwTexMap: return makeLine<TLDTexMapMetaLine>(place, f, noText, sf);
    // The keyword alone does not settle the class, so the factory gets the text and the position
    // too. A null from it is treated like an unknown keyword.
    case kwVornik: return createVornikMetaLine(place, f, sf, t, pos);
    default: return nullptr;
    }
}

// Always returns a line: whatever fits no other class becomes an empty line, a comment or an
// unknown meta. Exactly one line is made per call chain, which the single place relies on.
// texMapGeo is only ever set here, so the caller must start it at false.
TClassified classify(TLDLine::TArenaPlace* place, TLDFile* file, TLDSubFile* subFile, const TWideString& text, int pos,
                     bool& texMapGeo)
{
    // lineTypeOf moves pos behind the type number before a case uses it: for "1 16 0 0 0" the rest
    // begins at position 2, with "16".
    switch (lineTypeOf(text, pos)) {
    case ltRef: return {makeLine<TLDRefLine>(place, file, noText, subFile), pos};
    case ltEdge: return {makeLine<TLDEdgeLine>(place, file, noText, subFile), pos};
    case ltTriangle: return {makeLine<TLDTriangleLine>(place, file, noText, subFile), pos};
    case ltQuad: return {makeLine<TLDQuadLine>(place, file, noText, subFile), pos};
    case ltCondLine: return {makeLine<TLDConLine>(place, file, noText, subFile), pos};
    case ltMeta: break;
    default: return {makeLine<TLDEmptyLine>(place, file, noText, subFile), pos};
    }
    // Kept because comments and unknown metas need their first word back: the rest of "0 // text"
    // is "// text", not "text".
    const int afterZero = pos;
    int next = pos;
    const TWideString word = wordAt(text, pos, next);
    // Tested before the keyword lookup, so a bare "0" and text glued to the slashes, as in "0
    // //STEP", are comments. It also guarantees that word[0] exists further down.
    if (word.isEmpty() || word.startsWith("//")) return {makeLine<TLDCommentLine>(place, file, noText, subFile), afterZero};
    const int keywordId = keywordIdOf(word);
    if (keywordId == kwDataChunk) {
        // The same prefix word introduces both embedded data and texture geometry; only what
        // follows it decides.
        if (startsTexMapGeometry(text, next)) {
            texMapGeo = true;
            // The text behind the prefix is classified as a line of its own. In "0 !: 1 16 0" the
            // prefix starts at 2 and next is 5; the inner call reads type 1 and leaves the rest at
            // 7, "16 0".
            return classify(place, file, subFile, text, next, texMapGeo);
        }
        return {makeLine<TLDDataChunkMetaLine>(place, file, noText, subFile), next};
    }
    int restPos = next;
    if (TLDLine* line = createByKeyword(place, file, subFile, text, keywordId, restPos)) return {line, restPos};
    // An exclamation mark announces a meta, so an unrecognised one is kept apart from plain
    // comments. If FOO is no keyword, "0 !FOO bar" becomes an unknown meta and "0 FOO bar" a
    // comment, each with its first word still in the rest.
    if (word[0] == L'!') return {makeLine<TLDUnknownMetaLine>(place, file, noText, subFile), afterZero};
    return {makeLine<TLDCommentLine>(place, file, noText, subFile), afterZero};
}

}  // namespace

namespace {

// Storage is handed out in steps of a pointer's size.
constexpr size_t arenaStep = alignof(void*);
// The count in front of a stored text that is not packed.
constexpr size_t textCountBytes = 4;

// The metas of a file header are among the largest line classes; a meta
// line is counted as one of them, so that the estimate errs on the large side
// (the first block is better a little too large than followed by another).
constexpr size_t metaObjectBytes = sizeof(TLDHistoryMetaLine);

// The object of the class a line of the type digit becomes, and whether its
// text packs two characters to a byte.
size_t objectBytesFor(wchar_t typeDigit, bool& packs)
{
    // Judged by one character only, which is enough for an estimate: "12 x" counts as a reference
    // line here although lineTypeOf makes it an empty line.
    packs = typeDigit >= L'2' && typeDigit <= L'5';
    switch (typeDigit) {
    case L'0': return metaObjectBytes;
    case L'1': return sizeof(TLDRefLine);
    case L'2': return sizeof(TLDEdgeLine);
    case L'3': return sizeof(TLDTriangleLine);
    case L'4': return sizeof(TLDQuadLine);
    case L'5': return sizeof(TLDConLine);
    default: return sizeof(TLDEmptyLine);
    }
}

}  // namespace

// Estimates the arena storage for a whole file before any line is made, by adding up object and
// raw text line by line. An empty list gives 0.
size_t arenaBytesFor(const TWideStringList& texts)
{
    size_t total = 0;
    for (int i = 0; i < texts.count(); i++) {
        const TWideString& text = texts[i];
        int first = 0;
        while (first < text.length() && std::wcschr(blankChars, text[first])) first++;
        bool packs = false;
        // A blank line has no first character to look at; the space passed instead selects the
        // size of an empty line. Its blanks still count as stored text below.
        const size_t object = objectBytesFor(first < text.length() ? text[first] : L' ', packs);
        const auto length = static_cast<size_t>(text.length());
        // An empty text takes no room. Otherwise 7 packed characters take 4 bytes and 8 take 5,
        // while 20 unpacked ones take 4 + 20 = 24.
        const size_t stored = length == 0 ? 0 : (packs ? (length + 2) / 2 : textCountBytes + length);
        // Rounds each line up to the step, since each is handed out separately. The mask needs a
        // power of two: with a step of 8, 93 bytes give 100 & ~7 = 96.
        total += (object + stored + arenaStep - 1) & ~(arenaStep - 1);
    }
    return total;
}

// Reads the first word as the type number and moves pos behind it, whatever the result. "0" gives
// 2 (ltMeta) and "5" gives 7 (ltCondLine); "6", a negative number or a word that is no number
// gives ltEmpty.
int lineTypeOf(const TWideString& text, int& pos)
{
    int next = pos;
    const TWideString word = wordAt(text, pos, next);
    pos = next;
    const int type = word.toInt(-1);
    return type >= 0 && type <= 5 ? type + 2 : int(ltEmpty);
}

// Chooses and makes the line but does not parse it: the fields keep their constructor values, and
// rest receives the part meant for the line's parser. The result is never null and belongs to the
// caller. Without an arena the line is allocated on its own.
TLDLine* createLineFromText(TLDFile* file, TLDSubFile* subFile, const TWideString& text, TWideString& rest,
                            TLineArena* arena)
{
    bool texMapGeo = false;
    // The layout must be known before the line is made, because the allocation reserves the room
    // for the text together with the object.
    const TLineText::TLayout layout = arena ? TLineText::layoutOf(text) : TLineText::TLayout();
    TLDLine::TArenaPlace place{arena, layout, layout.bytes};
    const TClassified found = classify(arena ? &place : nullptr, file, subFile, text, 0, texMapGeo);
    if (arena) {
        // Has to follow classify: only the allocation fills in inArena and extra. It is also
        // called when the line proved too large for the arena.
        found.line->adoptArenaPlace(place, text);
    } else {
        // The raw text is the complete line, type number and keyword included, however little of
        // it goes into rest.
        found.line->text.assign(text);
    }
    // Assigned in place: a caller that passes the same string for every line
    // of a file reuses its storage.
    if (found.pos < text.length()) {
        // Copies from found.pos to the end. The max keeps a negative position from turning into a
        // huge size_t.
        rest.text.assign(text.text, static_cast<size_t>(std::max(found.pos, 0)));
    } else {
        // Reached when nothing follows the type number or keyword, as with "0 STEP". A reused
        // string must not carry the previous line's rest into the parser.
        rest.text.clear();
    }
    // Set afterwards because the constructors are not told about the prefix. Without the mark the
    // line would lose its "0 !:" in the source window.
    if (texMapGeo) found.line->texMapGeo = 1;
    return found.line;
}

namespace {

TLDLine* createBfcOfKind(TLDFile* f, TLDSubFile* sf, int metaId)
{
    // The four BFC kinds differ only in the meta id. There is no text to parse, so setDefaultState
    // supplies the values that parsing would otherwise set.
    auto* line = new TLDBFCMetaLine(f, TWideString(), sf, metaId);
    line->setDefaultState();
    return line;
}

TLDLine* createCommentOfKind(TLDFile* f, TLDSubFile* sf)
{
    auto* line = new TLDCommentLine(f, TWideString(), sf);
    // Set only for comments made by kind; classify leaves the field alone for comments read from
    // text.
    line->slashStyle = true;
    return line;
}

}  // namespace

// Makes a line with default fields and an empty raw text, owned by the caller and never placed in
// an arena. With a sub-file the constructor already sets state lsActive, though index stays -1
// until the line is assigned a position; without one, file is null too and the state is lsCreated.
TLDLine* createLineOfKind(int itemKind, TLDSubFile* sf)
{
    TLDFile* f = sf ? sf->file : nullptr;
    const TWideString t;
    switch (itemKind) {
    case ikEdge: return new TLDEdgeLine(f, t, sf);
    case ikTriangle: return new TLDTriangleLine(f, t, sf);
    case ikQuad: return new TLDQuadLine(f, t, sf);
    case ikConLine: return new TLDConLine(f, t, sf);
    case ikEmpty: return new TLDEmptyLine(f, t, sf);
    case ikComment: return createCommentOfKind(f, sf);
    case ikBfcCertify: return createBfcOfKind(f, sf, miBfcCertify);
    case ikBfcWinding: return createBfcOfKind(f, sf, miBfcWinding);
    case ikBfcClip: return createBfcOfKind(f, sf, miBfcClip);
    case ikBfcInvertNext: return createBfcOfKind(f, sf, miBfcInvertNext);
    case ikColour: return new TLDColourMetaLine(f, t, sf);
    case ikStep: return new TLDStepMetaLine(f, t, sf, false);
    case ikRotStep: return new TLDStepMetaLine(f, t, sf, true);
    // The flag separates store (true) from retrieve (false); both start with buffer A.
    case ikBufExchgStore: return new TLDBufExchgMetaLine(f, t, sf, true, 'A');
    case ikBufExchgRetrieve: return new TLDBufExchgMetaLine(f, t, sf, false, 'A');
    case ikName: return new TLDNameMetaLine(f, t, sf, true);
    case ikAuthor: return new TLDAuthorMetaLine(f, t, sf, true);
    case ikFileType: return new TLDFileTypeMetaLine(f, t, sf);
    case ikLicense: return new TLDLicenseMetaLine(f, t, sf);
    // All four history kinds share one class, which gets the item kind itself, not a meta id.
    case ikHistoryComment: case ikHistoryInitialOfficial: case ikHistoryInitialUnofficial:
    case ikHistoryMadeOfficial: return new TLDHistoryMetaLine(f, t, sf, itemKind);
    case ikPrint: return new TLDUnsupportedMetaLine(f, t, sf, miPrint);
    case ikWrite: return new TLDUnsupportedMetaLine(f, t, sf, miWrite);
    case ikPause: return new TLSimpleMetaLine(f, t, sf, miPause);
    case ikSave: return new TLSimpleMetaLine(f, t, sf, miSave);
    case ikClear: return new TLSimpleMetaLine(f, t, sf, miClear);
    case ikCmdLine: return new TLDCmdLineMetaLine(f, t, sf);
    case ikHelp: return new TLDHelpMetaLine(f, t, sf);
    case ikMLCadGroup: return new TLDUnsupportedMetaLine(f, t, sf, miMLCadGroup);
    case ikKeywords: return new TLDKeywordsMetaLine(f, t, sf);
    case ikTheme: return new TLDThemeMetaLine(f, t, sf);
    case ikCategory: return new TLDPartCategoryMetaLine(f, t, sf);
    case ikAvatar: return new TLDAvatarMetaLine(f, t, sf);
    case ikPreview: return new TLDPreviewMetaLine(f, t, sf);
    // The variant must be given here; a line read from text is constructed without one.
    case ikTexMapStart: return new TLDTexMapMetaLine(f, t, sf, tmStart);
    case ikTexMapNext: return new TLDTexMapMetaLine(f, t, sf, tmNext);
    case ikTexMapFallback: return new TLDTexMapMetaLine(f, t, sf, tmFallback);
    case ikTexMapEnd: return new TLDTexMapMetaLine(f, t, sf, tmEnd);
    case ikSynth: return new TLDSynthMetaLine(f, t, sf);
    case ikLPub: return new TLDLPubMetaLine(f, t, sf);
    case ikScript: return new TVNKScriptMetaLine(f, t, sf);
    case ikMirrorInfo: return new TVNKMirrorInfoMetaLine(f, t, sf);
    case ikHints: return new TVNKHintsMetaLine(f, t, sf);
    case ikMarkerTemp: case ikMarker: return TVNKMarkerMetaLine::createOfKind(itemKind, f, sf);
    default: break;
    }
    // The snap and flexible part metas, from the folders that hold their
    // classes; nothing for the kinds that are not made by kind.
    const TVornikMetaOfKindConstructor registered = registeredVornikMetaOfKind(itemKind);
    // Reached only by kinds without a case above, so a constructor registered for a kind handled
    // there is not used. ikRef and ikMLCad have no case either. Callers must expect null.
    return registered ? registered(itemKind, f, sf) : nullptr;
}
