// The pass over a sub-file's lines after they were loaded or added: it derives
// what the rest of the program reads from the sub-file as a whole (its kind and
// render mode, BFC certification and windings, texture blocks, description
// prefixes, group numbering) and applies the rules of the format. A line that
// breaks a rule is ignored or removed and the rule is reported once; the pass
// never stops on bad input, and running it again gives the same result.
#include <memory>
#include <string>

#include "base/log_file_section.h"
#include "base/logger.h"
#include "base/matrix.h"
#include "base/text_helpers.h"
#include "ldraw/documents/content_handler.h"
#include "ldraw/documents/content_handler_registry.h"
#include "ldraw/documents/group_meta_pass.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_group_metas.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_author_meta_line.h"
#include "ldraw/lines/ld_bfc_meta_line.h"
#include "ldraw/lines/ld_buf_exchg_meta_line.h"
#include "ldraw/lines/ld_comment_line.h"
#include "ldraw/lines/ld_file_type_meta_line.h"
#include "ldraw/lines/ld_mlcad_meta_line.h"
#include "ldraw/lines/ld_name_meta_line.h"
#include "ldraw/lines/ld_polygon_line.h"
#include "ldraw/lines/ld_quad_line.h"
#include "ldraw/lines/ld_ref_line.h"
#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/new_line_defaults.h"
#include "ldraw/lines/vnk_content_meta_line.h"
#include "ldraw/lines/vnk_generated_meta_line.h"
#include "library/ld_editor_client.h"

namespace {

// States of the TEXMAP block stack.
enum TTexMapState : int {
    tsOutside = 0,    // outside any block
    tsInStart = 1,    // inside a START block
    tsAfterNext = 2,  // waiting for the line after a NEXT
    tsFallback = 3    // inside the FALLBACK part of a START block
};

// States of the BFC certification.
enum TBfcState : int {
    bsNothing = 0,    // nothing seen yet
    bsUncertified = 1,  // render content came first
    // The only state in which CLIP, WINDING and INVERTNEXT have an effect.
    bsCertified = 2,
    // No later BFC token leaves this state; only a GENERATED line resets it.
    bsNoCertify = 3
};

// The numbers of the file types (ldFileTypeNames).
enum TFileType : int {
    // The values count up from 1 in the order written, so a name put in the middle would renumber
    // all behind it.
    ftPart = 1, ftSubpart, ftPrimitive, ftPrimitive8, ftPrimitive48, ftShortcut, ftModel, ftConfiguration,
    ftHelper, ftFile, ftSubmodel, ftElement, ftSubPart, ftHiResPrimitive, ftAlias, ftCrossReference
};

// One object serves one pass: visitLines once, then finish once. What the program needs later is
// written straight to the sub-file, whose fields processLines must have reset. What only the rules
// need, such as open blocks, waiting tokens and counts, lives here and goes away with the object.
class TLineProcessor {
public:
    TLineProcessor(TLDSubFile* subFile, TLogFileSection* log) : sf(subFile), file(subFile->file), log(log)
    {
        // This bottom entry is never popped, so texMapTop has something to read at any time.
        texMapStack.add(tsOutside);
        if (TLDGroupMetas* groupMetas = TLDGroupMetas::current()) groupMetaPass = groupMetas->newPass(subFile, log);
    }
    void visitLines();
    void finish();

private:
    // Per line, in the order the rules apply.
    bool checkTexMapGeometry(TLDLine* line);
    void dispatchMeta(TLDLine* line, int index);
    void chainStatements(TLDLine* line);
    bool followTexMapNext(TLDLine* line, int index);
    void applyByType(TLDLine* line);
    void count(const TLDLine* line);

    // Meta commands.
    void onTexMapStatement(TLDLine* line, int index);
    void onFileType(TLDLine* line);
    void onName(TLDLine* line);
    void onAuthor(TLDLine* line);
    void onContent(TLDLine* line);
    void onGenerated(TLDLine* line);
    void reportManagedGeometry();
    void onGroupToken(TLDLine* line);
    void dropPendingTokens();
    void onBfcCertify(int value);
    void onBfcClip(int value);
    void ignore(TLDLine* line, const char* message);

    // After the loop.
    void applyDescriptionPrefixes();
    void createContentHandler();
    void decideRenderMode();
    bool hasScaledReference() const;
    void logLevelText();
    void setSubNameForMPD();

    int texMapTop() const { return texMapStack[texMapStack.count - 1]; }
    void popTexMap()
    {
        if (texMapStack.count > 1) texMapStack.count--;
    }
    int geometryCount() const { return edges + triangles + quads + condLines; }
    bool managed() const { return generatedLine || contentKind != ckNone; }

    TLDSubFile* sf;
    TLDFile* file;
    TLogFileSection* log;

    TGrowArray<int> texMapStack;
    // Index of a NEXT statement still waiting for its line, or -1.
    int texMapNextIndex = -1;
    int bfcState = bsNothing;
    // The winding in force at the current line. It starts counter-clockwise, and lines of an
    // uncertified sub-file are marked with it too.
    bool ccw = true;
    TLDBFCMetaLine* pendingInvertNext = nullptr;
    TLDMLCadMetaLine* pendingGroupToken = nullptr;
    bool invertNextLine = false;   // the type 1 line being visited follows a valid INVERTNEXT
    bool inHeader = true;
    // Cleared by the first line that is not empty, so only that line can be the description.
    bool descriptionCandidate = true;
    TLDCommentLine* description = nullptr;
    TLDLine* firstFileType = nullptr;
    TLDNameMetaLine* firstName = nullptr;
    // The first CONTENT line and the content kind it declares (only a path or
    // a spring makes the sub-file managed), and the first GENERATED line.
    TLDLine* firstContent = nullptr;
    int contentKind = ckNone;
    TVNKGeneratedMetaLine* generatedLine = nullptr;
    bool configuration = false;

    int refs = 0, edges = 0, triangles = 0, quads = 0, condLines = 0, others = 0;
    int authors = 0, licenses = 0, mirrorInfos = 0, hints = 0, scripts = 0, previews = 0, colours = 0,
        avatars = 0;

    // The group metas' share of the pass; null while there are no group metas.
    std::unique_ptr<TGroupMetaPass> groupMetaPass;
};

// ---- The line loop ----

void TLineProcessor::visitLines()
{
    for (int index = 0; index < sf->lineCount; index++) {
        TLDLine* line = sf->getLine(index);
        if (line->state != lsActive) continue;
        if (log) log->lineNo = index + 1;
        const int metaId = line->getMetaId();
        // Inside a !DATA block only the data chunks take part in the rules.
        bool ruled = !(sf->isData && metaId != miDataChunk);
        if (!ruled) ignore(line, "Normal LDraw content inside !DATA section will be ignored.");
        // Once the header has ended it stays ended: isHeaderLine is not asked again, and the group
        // pass hears of the end at most once.
        if (ruled && inHeader) {
            inHeader = line->isHeaderLine(index, sf->lineCount, false);
            if (!inHeader && groupMetaPass) groupMetaPass->onHeaderEnd();
        }
        if (ruled) ruled = checkTexMapGeometry(line);
        if (ruled) {
            // dispatchMeta must run before descriptionCandidate is cleared, or the first comment
            // could never become the description. chainStatements follows because it needs the BFC
            // state and sets invertNextLine, which applyByType reads for the same line.
            if (line->lineType == ltMeta) dispatchMeta(line, index);
            if (descriptionCandidate && line->lineType != ltEmpty) descriptionCandidate = false;
            chainStatements(line);
        }
        if (groupMetaPass) groupMetaPass->onLine(line, inHeader);
        // Only an empty line stops here. followTexMapNext has counted it already, and a waiting
        // NEXT goes on waiting.
        if (!followTexMapNext(line, index)) continue;
        applyByType(line);
        count(line);
    }
}

// The line stays in the sub-file, but walks that test for lsActive, such as hasScaledReference,
// pass over it from now on.
void TLineProcessor::ignore(TLDLine* line, const char* message)
{
    logText(log, logLevelWarning, message);
    line->state = lsIgnored;
}

// Geometry marked with !: is valid only in the first part of a START block or as the line after a
// NEXT. Outside a block and in the fall-back part it is ignored. Lines without the mark pass at
// once.
bool TLineProcessor::checkTexMapGeometry(TLDLine* line)
{
    if (!line->texMapGeo) return true;
    const int top = texMapTop();
    if (top == tsOutside || top == tsFallback) {
        ignore(line, "Unexpected TEXMAP \"!:\" geometry, ignoring.");
        return false;
    }
    if (!line->isAllowedInTexMap()) {
        ignore(line, "'!:' content's line type not supported inside texMap block, ignoring.");
        return false;
    }
    return true;
}

void TLineProcessor::dispatchMeta(TLDLine* line, int index)
{
    const int metaId = line->getMetaId();
    switch (metaId) {
    case miComment: {
        auto* comment = static_cast<TLDCommentLine*>(line);
        // A comment in the slash style is never taken as the description.
        if (descriptionCandidate && !description && !comment->slashStyle) description = comment;
        break;
    }
    case miStep:
        // A step ends the innermost open block even without an END.
        if (texMapTop() != tsOutside) popTexMap();
        break;
    case miBufExchg:
        // Only a retrieve sets the flag; a store alone does not.
        if (!static_cast<TLDBufExchgMetaLine*>(line)->store) sf->hasBufExchgRetrieve = true;
        break;
    case miTexMap: onTexMapStatement(line, index); break;
    case miFileType: onFileType(line); break;
    case miName: onName(line); break;
    case miAuthor: onAuthor(line); break;
    case miLicense:
        if (++licenses > 1) {
            logText(log, logLevelWarning,
                   "Multiple license meta's in subfile only the first will be used for header updates.");
        }
        break;
    case miColour:
        if (++colours == 1) {
            logText(log, logLevelWarning,
                   "Please note !COLOUR lines are only used while processing the selected LDConfig files.");
        }
        break;
    case miAvatar:
        if (++avatars == 1) {
            logText(log, logLevelWarning,
                   "Please note !AVATAR lines are only used while processing the selected LDConfig files.");
        }
        break;
    case miPreview:
        if (++previews == 2) {
            logText(log, logLevelWarning, "Multiple !PREVIEW meta lines in subfile, only the first will be used.");
        }
        break;
    case miFile:
    case miData:
        // The first FILE or !DATA line names the sub-file and later ones change nothing. Setting
        // isData here affects only the lines that follow, since visitLines tested this one before
        // the flag was set.
        if (sf->fileLine) break;
        sf->fileLine = line;
        if (metaId == miData) {
            sf->renderMode = rmData;
            sf->isData = true;
        }
        break;
    case miShadowOffset:
        // The merged shadow content has header lines of its own.
        authors = 0;
        licenses = 0;
        break;
    case miMirrorInfo:
        if (++mirrorInfos > 1) {
            logText(log, logLevelWarning,
                   "Multiple mirror info meta's in subfile, only the last one will be applied.");
        }
        break;
    case miHints:
        if (++hints > 1) {
            logText(log, logLevelWarning, "Multiple hints meta's in subfile, only the last one will be applied.");
        }
        break;
    case miPathPoint:
    case miPathSkin:
    case miPathCap:
    case miPathAnchor:
    case miPathLength:
        // contentKind is known only once the CONTENT line has been visited, so path metas in front
        // of it are ignored as well. Spring metas follow the same rule.
        if (contentKind != ckPath) ignore(line, "Path meta not supported outside path content, ignoring meta.");
        break;
    case miSpringPoint:
    case miSpringSection:
    case miSpringCap:
    case miSpringAnchor:
        if (contentKind != ckSpring) {
            ignore(line, "Spring meta not supported outside spring content, ignoring meta.");
        }
        break;
    case miScript:
        // The first script wins and later ones are ignored, unlike mirror info and hints above,
        // where the last one applies and the earlier lines stay active.
        if (++scripts > 1) {
            ignore(line,
                   "Multiple script meta's in subfile, current version only supports one script per subfile. "
                   "Ignoring this one.");
        }
        break;
    case miGroupDef:
    case miGroupNxt:
    case miGroupObj:
        if (groupMetaPass) groupMetaPass->onGroupMeta(line, inHeader);
        break;
    case miContent: onContent(line); break;
    case miGenerated: onGenerated(line); break;
    default: break;
    }
}

// START and NEXT open a block level (NEXT for the one line that follows it),
// FALLBACK switches a START block to its fall-back part and END closes it.
// The statement is the line's item kind.
void TLineProcessor::onTexMapStatement(TLDLine* line, int index)
{
    const int top = texMapTop();
    switch (line->getItemKind()) {
    case ikTexMapStart:
    case ikTexMapNext: {
        const bool next = line->getItemKind() == ikTexMapNext;
        // After a NEXT a line to be textured must come, so no new block may open here.
        if (top == tsAfterNext) {
            ignore(line, next ? "Unexpected TEXMAP NEXT, ignoring." : "Unexpected TEXMAP START, ignoring.");
        } else if (top == tsFallback) {
            ignore(line, "TEXMAP line variant not supported inside fall-back block, ignoring.");
        } else {
            texMapStack.add(next ? tsAfterNext : tsInStart);
            // decideRenderMode takes this flag as a sign of a part, just like geometry.
            sf->hasTexMap = true;
            if (next) texMapNextIndex = index;
        }
        break;
    }
    case ikTexMapFallback:
        if (top == tsInStart) {
            // The entry is replaced and not pushed, so that one END closes both parts of the
            // block.
            texMapStack[texMapStack.count - 1] = tsFallback;
        } else {
            ignore(line, "Unexpected TEXMAP FALLBACK, ignoring.");
        }
        break;
    case ikTexMapEnd:
        if (top == tsInStart || top == tsFallback) {
            popTexMap();
        } else {
            ignore(line, "Unexpected TEXMAP END, ignoring.");
        }
        break;
    default:
        break;
    }
}

void TLineProcessor::onFileType(TLDLine* line)
{
    // Only the first file type line decides, even when its type turns out to be unknown.
    if (firstFileType) return;
    firstFileType = line;
    // A managed sub-file is a generated part whatever its header says; the
    // generated block's own header lines behind the GENERATED line are its own.
    if (managed()) {
        // Inside a generated block the line is passed over silently and stays active; only without
        // a GENERATED line is it ignored with a message.
        if (!generatedLine) ignore(line, "Subfile has managed geometry, ignoring normal file type meta.");
        return;
    }
    const TLDFileTypeInfo& info = static_cast<TLDFileTypeMetaLine*>(line)->info;
    int mode = rmUnknown;
    switch (info.type) {
    case ftPart:
    case ftHelper:
        // A physical colour part or an alias stands for another part, so it is rendered through
        // its references. A normal part or helper gets a mesh of its own.
        if (info.physicalColour) {
            sf->hasRedirectStatus = true;
            sf->isPhysicalColour = true;
            mode = rmRefs;
        } else if (info.alias) {
            sf->hasRedirectStatus = true;
            mode = rmRefs;
        } else {
            mode = rmPartMesh;
        }
        sf->isPartLevel = true;
        break;
    case ftShortcut:
        if (info.physicalColour) {
            sf->isPhysicalColour = true;
            sf->hasRedirectStatus = true;
        } else if (info.alias) {
            sf->hasRedirectStatus = true;
        }
        // Unlike a part, a shortcut gets a mesh even when it is an alias or a physical colour
        // part.
        mode = rmPartMesh;
        sf->isPartLevel = true;
        break;
    case ftSubpart:
    case ftPrimitive:
    case ftPrimitive8:
    case ftPrimitive48:
    case ftElement:
    case ftSubPart:
    case ftHiResPrimitive:
        mode = rmSubPartMesh;
        sf->isPartLevel = true;
        break;
    case ftConfiguration:
        // A configuration is handled like a model, but the mark later switches off the description
        // prefixes and changes the warnings of decideRenderMode.
        configuration = true;
        [[fallthrough]];
    case ftModel:
    case ftFile:
    case ftSubmodel:
        mode = rmRefs;
        sf->isPartLevel = false;
        break;
    case ftAlias:
        sf->hasRedirectStatus = true;
        mode = rmRefs;
        sf->isPartLevel = true;
        break;
    case ftCrossReference:
        mode = rmRefs;
        sf->isPartLevel = true;
        break;
    default:
        // An unknown type leaves the render mode open, and decideRenderMode then guesses it from
        // the content.
        return;
    }
    // A mode set earlier in the pass wins over the file type.
    if (sf->renderMode == rmUnknown) sf->renderMode = mode;
}

void TLineProcessor::onName(TLDLine* line)
{
    if (firstName) return;
    firstName = static_cast<TLDNameMetaLine*>(line);
    if (firstName->upgradeKeyword()) {
        logText(log, logLevelWarning,
               "The header name meta has the unofficial format, new format will be used upon first save.");
    }
}

void TLineProcessor::onAuthor(TLDLine* line)
{
    if (++authors > 1) {
        logText(log, logLevelWarning,
               "Multiple author meta's in subfile only the first will be used for header updates.");
    }
    if (static_cast<TLDAuthorMetaLine*>(line)->upgradeKeyword()) {
        logText(log, logLevelWarning,
               "The header author has the unofficial format, new format will be used upon first save.");
    }
}

void TLineProcessor::chainStatements(TLDLine* line)
{
    // Cleared first, so that an inversion does not carry over from one reference to the next.
    invertNextLine = false;
    const int metaId = line->getMetaId();
    if (metaId == miBfcInvertNext) {
        auto* invertNext = static_cast<TLDBFCMetaLine*>(line);
        // The pass may run again over the same lines, so a target from the last run has to go
        // before a new one is looked for.
        invertNext->target = nullptr;
        if (bfcState != bsCertified) {
            TLDSubFile::reportIgnoredBfcToken(bfcState, log);
        } else if (pendingInvertNext) {
            // The first token stays the waiting one, so two in a row still invert only once.
            logText(log, logLevelWarning, "Duplicate INVERTNEXT token, ignored.");
        } else {
            pendingInvertNext = invertNext;
        }
        return;
    }
    if (metaId == miMLCad && static_cast<TLDMLCadMetaLine*>(line)->isGroupToken()) {
        onGroupToken(line);
        return;
    }
    if (line->lineType == ltMeta) {
        // Any other meta breaks the chain, a comment included, while an empty line leaves the
        // tokens waiting.
        dropPendingTokens();
        return;
    }
    if (line->lineType == ltRef) {
        // An INVERTNEXT and a GROUP token may both wait for the same reference. INVERTNEXT, GROUP,
        // type 1 line gives both tokens this line as target, and applyByType then marks the
        // reference as inverted.
        invertNextLine = pendingInvertNext != nullptr;
        if (pendingInvertNext) pendingInvertNext->target = line;
        if (pendingGroupToken) pendingGroupToken->target = line;
        pendingInvertNext = nullptr;
        pendingGroupToken = nullptr;
    }
}

void TLineProcessor::onGroupToken(TLDLine* line)
{
    auto* token = static_cast<TLDMLCadMetaLine*>(line);
    token->target = nullptr;
    if (pendingGroupToken) logText(log, logLevelWarning, "Duplicate GROUP token, ignored.");
    pendingGroupToken = token;
}

// A meta or comment between a token and its type 1 line breaks the chain.
void TLineProcessor::dropPendingTokens()
{
    if (pendingInvertNext) logText(log, logLevelError, "Expected type 1 line after INVERTNEXT, inversion ignored.");
    if (pendingGroupToken) logText(log, logLevelError, "Expected type 1 line after GROUP, group ignored.");
    pendingInvertNext = nullptr;
    pendingGroupToken = nullptr;
}

// Only the first CONTENT line counts, and only a path or a spring makes the
// sub-file a generated part.
void TLineProcessor::onContent(TLDLine* line)
{
    if (firstContent) return;
    // Noted before the kind is tested, so a first CONTENT line of another kind still keeps a later
    // path or spring line from counting.
    firstContent = line;
    const int kind = static_cast<TVNKContentMetaLine*>(line)->type;
    if (kind != ckPath && kind != ckSpring) return;
    if (sf->renderMode != rmUnknown && sf->renderMode != rmPartMesh) {
        logText(log, logLevelWarning,
               "This line overrides any previous read behaviour control information (e.g. !LDRAW_ORG).");
    }
    sf->renderMode = rmPartMesh;
    // The test comes before contentKind is set, so a sub-file with both a CONTENT and a GENERATED
    // line reports its normal geometry only once.
    if (!managed()) reportManagedGeometry();
    contentKind = kind;
}

// The first GENERATED line starts the generated block: BFC starts afresh and
// the sub-file is a generated part from here on.
void TLineProcessor::onGenerated(TLDLine* line)
{
    auto* generated = static_cast<TVNKGeneratedMetaLine*>(line);
    if (generatedLine) {
        // Merged slave blocks bring their own GENERATED line, naming the master.
        if (generated->master.isEmpty()) logText(log, logLevelWarning, "Duplicate GENERATED meta found, ignoring.");
        return;
    }
    if (!managed()) reportManagedGeometry();
    sf->bfcStatus = bfcNone;
    sf->isPartLevel = false;
    sf->hasRedirectStatus = false;
    // Going back to bsNothing lets the generated block bring its own CERTIFY. Without it, render
    // lines in front of the block would have left bsUncertified, and that CERTIFY would be
    // refused.
    bfcState = bsNothing;
    ccw = true;
    generatedLine = generated;
}

void TLineProcessor::reportManagedGeometry()
{
    // Only lines counted so far matter here, those in front of the line that makes the sub-file
    // managed.
    if (refs + geometryCount() == 0) return;
    logText(log, logLevelWarning,
           "Subfile has managed geometry, yet 'normal' LDraw lines have been encountered. All such lines will be "
           "ignored for this subfile. Do note other LDraw software is likely to render everything.");
}

bool TLineProcessor::followTexMapNext(TLDLine* line, int index)
{
    if (line->lineType == ltEmpty) {
        others++;
        return false;
    }
    if (texMapNextIndex < 0 || texMapNextIndex >= index) return true;
    popTexMap();
    if (!line->isTexMapNextTarget()) {
        logText(log, logLevelWarning, "Expected TEXMAP NEXT follow up geometry, will ignore the NEXT statement.");
        // When the following line cannot be textured, the NEXT is ignored and the line itself is
        // treated as usual.
        sf->getLine(texMapNextIndex)->state = lsIgnored;
    }
    texMapNextIndex = -1;
    return true;
}

void TLineProcessor::applyByType(TLDLine* line)
{
    switch (line->lineType) {
    case ltMeta: {
        const int metaId = line->getMetaId();
        // The cast holds only for BFC metas, so the range test must come first. It relies on the
        // ids from miBfcCertify to miBfcWinding lying together.
        const int value = metaId >= miBfcCertify && metaId <= miBfcWinding
                              ? static_cast<TLDBFCMetaLine*>(line)->value
                              : 0;
        if (metaId == miBfcCertify) {
            onBfcCertify(value);
        } else if (metaId == miBfcClip || metaId == miBfcWinding) {
            if (bfcState != bsCertified) {
                TLDSubFile::reportIgnoredBfcToken(bfcState, log);
            } else if (metaId == miBfcWinding) {
                ccw = value != 0;
            } else {
                onBfcClip(value);
            }
        }
        break;
    }
    case ltRef: {
        // The first render line without a CERTIFY before it settles that the sub-file is
        // uncertified. The other render types below do the same, and a later CERTIFY is then
        // refused.
        if (bfcState == bsNothing) bfcState = bsUncertified;
        auto* ref = static_cast<TLDRefLine*>(line);
        ref->inverted = invertNextLine;
        ref->counterClockwise = ccw;
        break;
    }
    case ltEdge:
    case ltCondLine:
        if (bfcState == bsNothing) bfcState = bsUncertified;
        break;
    case ltTriangle:
        if (bfcState == bsNothing) bfcState = bsUncertified;
        // 1 stands for counter-clockwise and 2 for clockwise; quads use the same values.
        static_cast<TLDPolygonLine*>(line)->winding = ccw ? 1 : 2;
        break;
    case ltQuad: {
        auto* quad = static_cast<TLDQuadLine*>(line);
        if (bfcState == bsNothing) {
            bfcState = bsUncertified;
        } else if (sf->bfcStatus != bfcNone && quad->fixKind >= qfTwisted && quad->fixKind <= qfSplit) {
            sf->bfcStatus = bfcNone;
            logText(log, logLevelError,
                   "Auto corrected quad prevents reliable culling, culling disabled for whole part.");
        }
        quad->winding = ccw ? 1 : 2;
        break;
    }
    default:
        break;
    }
}

// A first CERTIFY CW gives bsCertified, ccw false and status bfcCw. A later CERTIFY CCW turns ccw
// to true for the lines that follow, but the status stays bfcCw. A NOCERTIFY after a CERTIFY takes
// the status back to bfcNone.
void TLineProcessor::onBfcCertify(int value)
{
    switch (bfcState) {
    case bsNothing:
        if (value == bfcCertifyCCW || value == bfcCertifyCW) {
            bfcState = bsCertified;
            ccw = value == bfcCertifyCCW;
            sf->bfcStatus = ccw ? bfcCcw : bfcCw;
        } else if (value == bfcNoCertify) {
            bfcState = bsNoCertify;
        }
        break;
    case bsUncertified:
        logText(log, logLevelError, "BFCCertify token after render content, ignoring.");
        break;
    case bsCertified:
        if (value == bfcNoCertify) {
            bfcState = bsNoCertify;
            sf->bfcStatus = bfcNone;
            logText(log, logLevelWarning,
                   "NOCERTIFY is not supported after a preceding CERTIFY, bfc will be disabled for this file.");
        } else if (value == bfcCertifyCCW || value == bfcCertifyCW) {
            ccw = value == bfcCertifyCCW;
        }
        break;
    default:
        TLDSubFile::reportIgnoredBfcToken(bfcState, log);
        break;
    }
}

void TLineProcessor::onBfcClip(int value)
{
    switch (value) {
    case bfcClipCW: ccw = false; break;
    case bfcClipCCW: ccw = true; break;
    case bfcNoClip:
        // The status covers the whole sub-file, so clipping cannot be off for some lines only.
        // Later CLIP CW or CCW tokens still change the winding but do not bring the status back.
        if (sf->bfcStatus != bfcNone) {
            sf->bfcStatus = bfcNone;
            logText(log, logLevelWarning, "CLIP OFF not supported, culling disabled for whole part.");
        }
        break;
    default: break;
    }
}

void TLineProcessor::count(const TLDLine* line)
{
    switch (line->lineType) {
    case ltRef: refs++; break;
    case ltEdge: edges++; break;
    case ltTriangle: triangles++; break;
    case ltQuad: quads++; break;
    case ltCondLine: condLines++; break;
    // Metas and comments land here. Empty lines do not get this far, as followTexMapNext has
    // counted them.
    default: others++; break;
    }
}

// ---- After the loop ----

void TLineProcessor::finish()
{
    // The rules below concern the sub-file as a whole, not its last line.
    if (log) log->lineNo = 0;
    // A block's name comes from the FILE line this pass has just found, so it must be rewritten
    // before the Name line is compared with it below. The main sub-file is left out.
    if (!file || file->subFiles.isEmpty() || file->subFiles[0] != sf) sf->updatePathDepsCore();
    const TNewLineDefaults* defaults = newLineDefaults();
    const bool addNameTag = defaults && defaults->addNameTag();
    // A Name line that already matches stays in step with later renames. One that differs is kept
    // as written, unless the defaults ask for name tags; without a Name line the defaults alone
    // decide.
    sf->syncNameLine = firstName ? firstName->metaText == sf->name || addNameTag : addNameTag;
    setSubNameForMPD();
    applyDescriptionPrefixes();
    sf->hasOtherLines = others > 0;
    // What follows draws conclusions from the content lines, so a document opened for its header
    // alone ends here with its names, prefixes and header flags.
    if (file && file->headerOnly) return;

    if (groupMetaPass) groupMetaPass->finish();
    // Set before the redirect check and decideRenderMode, which both read it. A sub-file with no
    // references at all does not count as one with only references.
    sf->onlyReferences = refs > 0 && geometryCount() == 0;
    setSubNameForMPD();
    // This has to follow applyDescriptionPrefixes, which may have set the status from a prefix
    // alone.
    if (sf->hasRedirectStatus && !sf->onlyReferences) {
        sf->hasRedirectStatus = false;
        logText(log, logLevelWarning,
               "Subfile contains line(s) of type 2..5, this invalidates its 'redirection/coloured part/alias' "
               "('~Moved' / '_' / '=') status.");
    }
    if (managed()) createContentHandler();
    decideRenderMode();
    sf->updateBufExchgVisibility(nullptr, true, false);
    logLevelText();
}

void TLineProcessor::setSubNameForMPD()
{
    // Messages carry the block's name only for an MPD, where line numbers alone would not tell
    // which sub-file is meant.
    if (!log) return;
    const bool named = file && !file->headerOnly && file->isMPD;
    log->subName = named ? sf->name.toUTF8() : std::string();
    log->hasSubName = named;
}

void TLineProcessor::applyDescriptionPrefixes()
{
    // A redirection the header has already given makes the prefixes pointless, and a
    // configuration's description is not read for them.
    if (!description || sf->hasRedirectStatus || configuration) return;
    TWideString text = description->metaText;
    text.trim(true, false);
    if (text.startsWith("~Moved to", true)) {
        sf->hasRedirectStatus = true;
        sf->isPartLevel = true;
        sf->hasTildePrefix = true;
        logText(log, logLevelInfo, "Description prefix marks subfile as a redirection (~moved).");
        // The rest of such a description names the target, so the other prefix characters are not
        // looked for.
        return;
    }
    const int end = text.findFirstNotOf(TWideString("~=_| \t"), 0);
    if (end < 0) return;   // nothing but prefix characters: no prefix
    // The cut takes in the first character that is no prefix. For "~_Brick", end is 2 and prefix
    // is "~_B"; the extra letter does no harm, because only prefix characters are searched for.
    const TWideString prefix = text.subStr(0, end + 1);
    if (prefix.findChar(L'~') >= 0) sf->hasTildePrefix = true;
    if (prefix.findChar(L'=') >= 0) {
        sf->hasRedirectStatus = true;
        sf->isPartLevel = true;
        logText(log, logLevelWarning,
               "Description prefix '=' marks subfile as an alias, but no such information was given in a "
               "!LDRAW_ORG meta.");
    }
    if (prefix.findChar(L'_') >= 0) {
        sf->hasRedirectStatus = true;
        sf->isPartLevel = true;
        sf->isPhysicalColour = true;
        logText(log, logLevelWarning,
               "Description prefix '_' marks subfile as a physical colour part, but no such information was "
               "given in a !LDRAW_ORG meta.");
    }
    // A bar marks a part-level sub-file but, unlike = and _, no redirection.
    if (prefix.findChar(L'|') >= 0) {
        sf->isPartLevel = true;
        sf->hasBarPrefix = true;
    }
}

void TLineProcessor::createContentHandler()
{
    // finish calls this only for a managed sub-file, so the default case means there is a
    // GENERATED line but neither a path nor a spring. The base class handler then keeps the
    // content as it is.
    switch (contentKind) {
    case ckPath:
    case ckSpring: sf->contentHandler = newContentHandler(contentKind, sf); break;
    default:
        // A slave block merged into its master has no content type of its own.
        if (generatedLine && generatedLine->master.isEmpty()) {
            logText(log, logLevelWarning,
                   "Can not manage a GENERATED content block without a known content type, subfile will be used "
                   "static.");
        }
        sf->contentHandler = std::make_unique<TContentHandler>(sf);
        break;
    }
    // Null when the sub-file has a CONTENT line but no generated block yet.
    sf->contentHandler->setGeneratedLine(generatedLine);
}

bool TLineProcessor::hasScaledReference() const
{
    for (int i = 0; i < sf->lineCount; i++) {
        TLDLine* line = sf->getLine(i);
        if (line->state != lsActive || line->lineType != ltRef) continue;
        // One reference whose matrix scales or mirrors is enough, so the walk stops at the first.
        if (!static_cast<TLDRefLine*>(line)->posOri.hasUnitDet(false, 0.1)) return true;
    }
    return false;
}

void TLineProcessor::decideRenderMode()
{
    // A texture block counts as part content even without a line of type 2 to 5.
    const bool partLike = geometryCount() > 0 || sf->hasTexMap;
    if (sf->renderMode == rmUnknown) {
        logText(log, logLevelWarning, "Filetype is unknown, will try to guess it.");
        if (partLike) {
            sf->renderMode = rmPartMesh;
            sf->isPartLevel = true;
            logText(log, logLevelInfo,
                   "Subfile contains line(s) of type 2..5 or TEXMAP info, will treat it like a part.");
        } else if (sf->onlyReferences) {
            // Only the main sub-file of a named file in a library location qualifies. There a file
            // made of references alone is taken for a part, while the same lines in a user's file
            // or an MPD block make a model.
            const bool libraryMain = file && !file->fileName.isEmpty() && file->subFiles[0] == sf &&
                                     isLibraryLocation(file->locationKind);
            if (!libraryMain) {
                sf->renderMode = rmRefs;
                logText(log, logLevelInfo, "Subfile has only references, will treat it as a model.");
            } else {
                sf->isPartLevel = true;
                // By reference is the normal choice for such a part; a scaled or mirrored
                // reference turns it into a mesh below.
                sf->renderMode = rmRefs;
                if (hasScaledReference()) {
                    sf->renderMode = rmPartMesh;
                    logText(log, logLevelInfo,
                           "Subfile in library location has only references, but one or more of these apply "
                           "scaling/mirroring transformations, will treat it as a part.");
                }
            }
        } else {
            sf->renderMode = rmRefs;
            sf->isPartLevel = false;
            logText(log, logLevelInfo, "Subfile seems to be empty, will treat it as a new model.");
        }
    }
    switch (sf->renderMode) {
    case rmRefs:
        if (configuration) {
            if (refs + geometryCount() > 0) {
                logText(log, logLevelWarning,
                       "Subfile is described as a configuration file, but it contains line(s) of type 2..5. The "
                       "non cfg content might be ignored depending on usage.");
            }
        } else if (partLike) {
            // Corrects a header that promises a model. A guess made above cannot end here, since
            // rmRefs is guessed only without part content. A !LDRAW_ORG model with a single
            // triangle gets rmPartMesh.
            sf->renderMode = rmPartMesh;
            logText(log, logLevelWarning,
                   "Subfile is described as a model in the header, but it contains line(s) of type 2..5 or "
                   "TEXMAP information, will treat it as a part.");
        } else {
            logText(log, logLevelInfo, "Subfile will be rendered by reference.");
        }
        break;
    case rmSubPartMesh:
    case rmPartMesh:
        logText(log, logLevelInfo, "Subfile needs rendering preparation.");
        break;
    default:
        break;
    }
}

void TLineProcessor::logLevelText()
{
    // The order settles overlaps: encoded data is reported as data whatever the other flags say,
    // and part level goes before configuration.
    if (sf->isData) {
        logText(log, logLevelInfo, "Subfile is encoded data.");
    } else if (sf->isPartLevel) {
        logText(log, logLevelInfo, "Subfile is a part level object");
    } else if (configuration) {
        logText(log, logLevelInfo, "Subfile is a config (non gui) level object");
    } else {
        logText(log, logLevelInfo, "Subfile is a model level object");
    }
}

}  // namespace

void TLDSubFile::processLines(TLogFileSection* logSection, bool fileRelativeLines)
{
    // The pass mostly switches flags on, so each one is cleared first. A flag left over from an
    // earlier run would survive after the line that caused it is gone, and a render mode left over
    // would keep the file type from being applied.
    fileLine = nullptr;
    renderMode = rmUnknown;
    isPartLevel = false;
    hasRedirectStatus = false;
    isPhysicalColour = false;
    hasTildePrefix = false;
    hasBarPrefix = false;
    isData = false;
    onlyReferences = false;
    hasOtherLines = false;
    hasTexMap = false;
    hasBufExchgRetrieve = false;
    syncNameLine = false;
    bfcStatus = bfcNone;
    // A handler from an earlier run belongs to the old content; finish makes a new one only if the
    // lines still ask for it.
    contentHandler.reset();
    contentMetaLine = nullptr;
    // For a sub-file that starts deeper in its document, messages can count from the document's
    // start: with firstLine 120 the section gets 120 as offset, next to a line number counted from
    // 1 within the sub-file. Without the flag the offset is 0.
    if (logSection) logSection->lineOffset = fileRelativeLines && firstLine > 0 ? firstLine : 0;

    TLineProcessor processor(this, logSection);
    processor.visitLines();
    processor.finish();
    // Taken on first use, the handler's CONTENT line would replace the read
    // one under whatever shows the lines by then, from a worker preparing the
    // render data even; while the lines are processed nothing shows them yet.
    adoptContentMetaLine();

    // The check runs after the pass, when the handler knows its generated line and the CONTENT
    // line has been adopted.
    if (contentHandler) contentHandler->checkContent(logSection, fileRelativeLines);
    headerInfo.changeStamp++;
    // Lines may have changed their state in the pass, so header information gathered earlier no
    // longer counts.
    headerInfo.dirty = true;
    // The section outlives this call, so later messages must not carry the last line number,
    // offset or block name.
    if (logSection) {
        logSection->lineNo = 0;
        logSection->lineOffset = 0;
        logSection->subName.clear();
        logSection->hasSubName = false;
    }
}

// The state arrives as an int because its enum is private to this source file. A certified state
// has nothing to report and returns without a message.
void TLDSubFile::reportIgnoredBfcToken(int bfcState, TLogFileSection* logSection)
{
    const char* message = nullptr;
    switch (bfcState) {
    case bsNothing: message = "First BFC related token must be CERTIFY, ignoring."; break;
    case bsUncertified:
        message = "BFC token encountered among render data, while no BFC information was present in the header, "
                  "ignoring.";
        break;
    case bsNoCertify:
        message = "BFC token encountered among render data, while NOCERTIFY was present in the header, ignoring.";
        break;
    default: return;
    }
    logText(logSection, logLevelWarning, message);
}

bool TLDSubFile::wantsOwnSession(bool consumeMark)
{
    // The mark keeps the sub-file from getting a session. With consumeMark it works once: the
    // first call answers false and clears it, and the next one goes by the rules below.
    if (isLDConfig) {
        if (consumeMark) isLDConfig = false;
        return false;
    }
    // A document with several sub-files gets a session whatever the kind of this one. The document
    // is used without a test, so the sub-file must belong to one.
    if (file->subFiles.count > 1) return true;
    if (getLevel() == slNone) return false;
    const bool prepared = (renderMode == rmSubPartMesh || renderMode == rmPartMesh) && !file->headerOnly;
    // A content handler lifts all these exclusions, because managed content is edited through its
    // own session even though it is rendered as a part.
    if (!contentHandler && (isPartLevel || prepared || isTemplateLocation(file->locationKind) ||
                            state == sfMissing || isData)) {
        return false;
    }
    return file->locationKind == lkNormal || file->locationKind == lkUsrSrc;
}

void TLDFile::processAddedSubFiles(const TGrowArray<TLDSubFile*>& added, int first, TLogFileSection* logSection)
{
    int handled = 0;
    // A negative first starts at the beginning. With five entries and first 2, the last three are
    // handled and the log says 3.
    for (int i = first < 0 ? 0 : first; i < added.count; i++) {
        TLDSubFile* subFile = added[i];
        // The steps build on each other: the lines give the kind, the references are resolved
        // next, and the load state is settled last. Only then can wantsOwnSession answer, as it
        // reads the render mode and the state.
        subFile->processLines(logSection, false);
        subFile->resolveRefs(logSection, false);
        subFile->settleLoadState();
        TLDEditorClient* editor = TLDEditorClient::current();
        if (subFile->wantsOwnSession(false) && editor) editor->openSession(subFile, true);
        handled++;
    }
    if (logAdmits(logLevelInfo)) logMsg(logSection, logLevelInfo, "Added %i subfiles.", handled);
}
