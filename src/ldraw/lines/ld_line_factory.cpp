// The line factory: which class each LDraw text line becomes, and the default
// line of each item kind.
#include "ldraw/lines/ld_line_factory.h"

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
#include "ldraw/lines/vnk_mirror_info_meta_line.h"
#include "ldraw/lines/vnk_script_meta_line.h"

namespace {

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
    return pos + 1 < n && text[pos] >= L'0' && text[pos] <= L'5' && text[pos + 1] == L' ';
}

struct TClassified {
    TLDLine* line;
    int pos;   // where the rest begins
};

// The old header form "0 OFFICIAL PART": a file type line when the type word is
// PRIMITIVE, PART or MODEL and nothing follows it.
TLDLine* createOldFileType(TLDFile* file, TLDSubFile* subFile, const TWideString& text, int firstKeywordId,
                           int& pos)
{
    int next = pos;
    const int typeId = keywordIdOf(wordAt(text, pos, next));
    if (typeId != kwPrimitive && typeId != kwPart && typeId != kwModel) return nullptr;
    int after = next;
    if (!wordAt(text, next, after).isEmpty()) return nullptr;
    auto* line = new TLDFileTypeMetaLine(file, text, subFile);
    line->info.initFromKeywords(firstKeywordId, typeId);
    pos = next;
    return line;
}

// The class of a type-0 line chosen by its first keyword; null for the
// keywords that take the unknown-keyword path.
TLDLine* createByKeyword(TLDFile* f, TLDSubFile* sf, const TWideString& t, int keywordId, int& pos)
{
    switch (keywordId) {
    case kwLDrawOrgPlain: case kwLDrawOrg: case kwLDrawOrgNoBang: return new TLDFileTypeMetaLine(f, t, sf);
    case kwOfficial: case kwUnofficial: case kwUnDashOfficial: return createOldFileType(f, sf, t, keywordId, pos);
    case kwTheme: return new TLDThemeMetaLine(f, t, sf);
    case kwCategory: return new TLDPartCategoryMetaLine(f, t, sf);
    case kwKeywords: return new TLDKeywordsMetaLine(f, t, sf);
    case kwLicense: return new TLDLicenseMetaLine(f, t, sf);
    case kwHelp: return new TLDHelpMetaLine(f, t, sf);
    case kwCmdLine: return new TLDCmdLineMetaLine(f, t, sf);
    case kwHistory: return new TLDHistoryMetaLine(f, t, sf);
    case kwFile: return new TLDFileMetaLine(f, t, sf, miFile);
    case kwNoFile: return new TLDFileMetaLine(f, t, sf, miNoFile);
    case kwData: return new TLDFileMetaLine(f, t, sf, miData);
    case kwStep: return new TLDStepMetaLine(f, t, sf, false);
    case kwRotStep: return new TLDStepMetaLine(f, t, sf, true);
    case kwPrint: return new TLDUnsupportedMetaLine(f, t, sf, miPrint);
    case kwWrite: return new TLDUnsupportedMetaLine(f, t, sf, miWrite);
    case kwGroup: return new TLDUnsupportedMetaLine(f, t, sf, miMLCadGroup);
    case kwPause: return new TLSimpleMetaLine(f, t, sf, miPause);
    case kwClear: return new TLSimpleMetaLine(f, t, sf, miClear);
    case kwSave: return new TLSimpleMetaLine(f, t, sf, miSave);
    case kwBFC: return new TLDBFCMetaLine(f, t, sf);
    case kwNameUpper: case kwName: return new TLDNameMetaLine(f, t, sf, keywordId == kwName);
    case kwAuthorUpper: case kwAuthor: return new TLDAuthorMetaLine(f, t, sf, keywordId == kwAuthor);
    case kwColour: return new TLDColourMetaLine(f, t, sf);
    case kwMLCad: return new TLDMLCadMetaLine(f, t, sf);
    case kwBufExchg: return new TLDBufExchgMetaLine(f, t, sf);
    case kwSynth: return new TLDSynthMetaLine(f, t, sf);
    case kwLPub: return new TLDLPubMetaLine(f, t, sf);
    case kwAvatar: return new TLDAvatarMetaLine(f, t, sf);
    case kwPreview: return new TLDPreviewMetaLine(f, t, sf);
    case kwTexMap: return new TLDTexMapMetaLine(f, t, sf);
    case kwVornik: return createVornikMetaLine(f, sf, t, pos);
    default: return nullptr;
    }
}

TClassified classify(TLDFile* file, TLDSubFile* subFile, const TWideString& text, int pos, bool& texMapGeo)
{
    switch (lineTypeOf(text, pos)) {
    case ltRef: return {new TLDRefLine(file, text, subFile), pos};
    case ltEdge: return {new TLDEdgeLine(file, text, subFile), pos};
    case ltTriangle: return {new TLDTriangleLine(file, text, subFile), pos};
    case ltQuad: return {new TLDQuadLine(file, text, subFile), pos};
    case ltCondLine: return {new TLDConLine(file, text, subFile), pos};
    case ltMeta: break;
    default: return {new TLDEmptyLine(file, text, subFile), pos};
    }
    const int afterZero = pos;
    int next = pos;
    const TWideString word = wordAt(text, pos, next);
    if (word.isEmpty() || word.startsWith("//")) return {new TLDCommentLine(file, text, subFile), afterZero};
    const int keywordId = keywordIdOf(word);
    if (keywordId == kwDataChunk) {
        if (startsTexMapGeometry(text, next)) {
            texMapGeo = true;
            return classify(file, subFile, text, next, texMapGeo);
        }
        return {new TLDDataChunkMetaLine(file, text, subFile), next};
    }
    int restPos = next;
    if (TLDLine* line = createByKeyword(file, subFile, text, keywordId, restPos)) return {line, restPos};
    if (word[0] == L'!') return {new TLDUnknownMetaLine(file, text, subFile), afterZero};
    return {new TLDCommentLine(file, text, subFile), afterZero};
}

}  // namespace

int lineTypeOf(const TWideString& text, int& pos)
{
    int next = pos;
    const TWideString word = wordAt(text, pos, next);
    pos = next;
    const int type = word.toInt(-1);
    return type >= 0 && type <= 5 ? type + 2 : int(ltEmpty);
}

TLDLine* createLineFromText(TLDFile* file, TLDSubFile* subFile, const TWideString& text, TWideString& rest)
{
    bool texMapGeo = false;
    const TClassified found = classify(file, subFile, text, 0, texMapGeo);
    rest = found.pos < text.length() ? text.subStr(found.pos) : TWideString();
    if (texMapGeo) found.line->texMapGeo = 1;
    return found.line;
}

namespace {

TLDLine* createBfcOfKind(TLDFile* f, TLDSubFile* sf, int metaId)
{
    auto* line = new TLDBFCMetaLine(f, TWideString(), sf, metaId);
    line->setDefaultState();
    return line;
}

TLDLine* createCommentOfKind(TLDFile* f, TLDSubFile* sf)
{
    auto* line = new TLDCommentLine(f, TWideString(), sf);
    line->slashStyle = true;
    return line;
}

}  // namespace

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
    case ikBufExchgStore: return new TLDBufExchgMetaLine(f, t, sf, true, 'A');
    case ikBufExchgRetrieve: return new TLDBufExchgMetaLine(f, t, sf, false, 'A');
    case ikName: return new TLDNameMetaLine(f, t, sf, true);
    case ikAuthor: return new TLDAuthorMetaLine(f, t, sf, true);
    case ikFileType: return new TLDFileTypeMetaLine(f, t, sf);
    case ikLicense: return new TLDLicenseMetaLine(f, t, sf);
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
    default: return nullptr;   // not made by kind, or a kind whose class this version lacks
    }
}
