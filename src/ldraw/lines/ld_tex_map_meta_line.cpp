/*
 * Reads, writes and edits texture mapping metas and finds the texture they name. Parsing fills the
 * method and props but looks nothing up: it leaves resolvePending set, and the first getter that
 * needs the texture runs resolveTexture, which fills texSubFile or texFile, or neither. Writing
 * builds the line anew from the props, except for a refused line, whose parameters go out as read.
 * Renames, deletions and edits change either the name or the link first and then bring the other
 * into line with it.
 */
#include "ldraw/lines/ld_tex_map_meta_line.h"

#include "base/logger.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"

namespace {

bool hasBlank(const TWideString& name)
{
    return name.findFirstOf(TWideString(blankChars)) >= 0;
}

// A name as one token that the reader's getToken gives back unchanged: bare
// when it is a plain word, otherwise between double quotes. The quoted form is
// written literally, since getToken knows no escapes; an empty name is quoted
// so that what follows it is not taken for the name.
TWideString nameToken(const TWideString& name)
{
    if (!name.isEmpty() && !hasBlank(name)) return name;
    TWideString token("\"");
    token += name;
    token += L'"';
    return token;
}

// Whether nameToken of the name reads back as the same name on the same line:
// no line break, and no double quote where it would end or begin a quoted name.
bool isWritableName(const TWideString& name)
{
    if (name.findChar(L'\n') >= 0 || name.findChar(L'\r') >= 0) return false;
    if (name.findChar(L'"') < 0) return true;
    // A name such as my tex.png is written quoted and a"b.png bare, and both read back. The name a
    // "b.png needs quotes because of its blank, but its own quote would end them early, so it is
    // refused. Reading name[0] is valid here because the name holds at least the quote found
    // above.
    return !hasBlank(name) && name[0] != L'"';
}

double readNumber(const TWideString& text, int& pos)
{
    // Moves pos behind the word, so that calls in a row read successive numbers. A word that is no
    // number counts as 0 and does not make the line unusable.
    return text.getWord(pos, &pos).toDouble(0.0);
}

TVec3d readPoint(const TWideString& text, int& pos)
{
    // Separate statements fix the order x, y, z; as arguments of one function call the three reads
    // could run in any order.
    const double x = readNumber(text, pos);
    const double y = readNumber(text, pos);
    const double z = readNumber(text, pos);
    return {x, y, z};
}

}  // namespace

TLDTexMapMetaLine::TLDTexMapMetaLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile, int method)
    : TLDMetaLine(file, text, subFile, miTexMap)
{
    setMethod(method);
}

void TLDTexMapMetaLine::setMethod(int newMethod)
{
    method = newMethod;
    props.clear();
    texSubFile = nullptr;
    texFile = TWideString();
    // An earlier look-up was for the old name, so the next use has to search again.
    resolvePending = true;
}

void TLDTexMapMetaLine::parseLine(TWideString& params, TLogContext* log)
{
    int pos = 0;
    const TWideString methodWord = params.getWord(0, &pos);
    // Has to come before the parameters are read, because it clears props. It also drops the
    // resolution of an earlier parse without starting a new one.
    setMethod(lookupName(methodWord, texMapVariantNames, tmUnknown));
    extraText = TWideString();
    readParams = TWideString();
    state = lsActive;
    if (method == tmUnknown) {
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Unknown TEXMAP meta variant \"%s\", ignoring line.",
                   methodWord.toUTF8().c_str());
        }
        refuse(params);
        return;
    }
    // For these two kinds paramText gives just the method word, so "END abc" is written back as
    // "END".
    if (!takesTexture()) return;   // END and FALLBACK ignore what follows

    const TWideString projectionWord = params.getWord(pos, &pos);
    props.projection = lookupName(projectionWord, texMapProjectionNames, tpUnknown);
    if (props.projection == tpUnknown) {
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Unknown TEXMAP projection kind \"%s\", will use fall-back if available.",
                   projectionWord.toUTF8().c_str());
        }
        refuse(params);
        return;
    }
    props.point1 = readPoint(params, pos);
    props.point2 = readPoint(params, pos);
    props.point3 = readPoint(params, pos);
    // The count of numbers before the name depends on the projection: 9 for planar, 11 for
    // spherical and 10 for any other known one. A wrong count here would take a number for the
    // texture name.
    if (props.projection != tpPlanar) props.angleA = readNumber(params, pos);
    if (props.projection == tpSpherical) props.angleB = readNumber(params, pos);
    props.textureName = params.getToken(pos);
    // A negative position means that the line ended with the texture name.
    if (pos < 0) return;

    // next runs ahead while pos stays before the word, so that an unexpected word is still part of
    // extraText. With "a.png foo bar" the texture is a.png and extraText becomes "foo bar", which
    // paramText appends again.
    int next = pos;
    const TWideString word = params.getWord(pos, &next);
    if (word.isEmpty()) return;
    if (keywordIdOf(word) == kwGlossMap) {
        props.glossMapName = params.getToken(next);   // anything behind it is ignored
        return;
    }
    if (log && logAdmits(logLevelWarning)) {
        logMsg(log, logLevelWarning, "Unexpected token \"%s\", ignoring.", word.toUTF8().c_str());
    }
    extraText = params.subStr(params.findFirstNotOf(TWideString(blankChars), pos));
    extraText.trim();
}

// Keeps the parameters from the method word on and makes accepted() false, so that writeLineText
// uses this copy and not the partly filled props.
void TLDTexMapMetaLine::refuse(const TWideString& params)
{
    readParams = params;
    readParams.trim();
    state = lsUnusable;
}

// The order of the parts must match what parseLine reads: method, projection, three points,
// angles, texture name, gloss map, extra text. A part added to one of the two methods has to be
// added to the other at the same place.
TWideString TLDTexMapMetaLine::paramText(int decimals) const
{
    TWideString out;
    // Both range checks guard the name tables, which are indexed directly by method and
    // projection.
    if (method < 0 || method >= tmUnknown) return out;
    out.append(texMapVariantNames[method]);
    if (!takesTexture() || props.projection < tpPlanar || props.projection >= tpUnknown) return out;
    out += L' ';
    out.append(texMapProjectionNames[props.projection]);
    for (const TVec3d* point : {&props.point1, &props.point2, &props.point3}) {
        out += L' ';
        out += TWideString(*point, decimals, true, true, false);
    }
    if (props.projection != tpPlanar) {
        out += L' ';
        out.addDouble(props.angleA, decimals, true, true);
    }
    if (props.projection == tpSpherical) {
        out += L' ';
        out.addDouble(props.angleB, decimals, true, true);
    }
    // An empty name at the end of the line is left out rather than written as "".
    if (!props.textureName.isEmpty() || !props.glossMapName.isEmpty() || !extraText.isEmpty()) {
        out += L' ';
        out += nameToken(props.textureName);
    }
    if (!props.glossMapName.isEmpty()) {
        out += L' ';
        out += keywordText(kwGlossMap);
        out += L' ';
        out += nameToken(props.glossMapName);
    }
    if (!extraText.isEmpty()) {
        out += L' ';
        out += extraText;
    }
    return out;
}

void TLDTexMapMetaLine::writeLineText(TWideString& out, bool forFile, bool) const
{
    // What this version could not read is saved as it was read.
    const int keywordId = kwTexMap;
    writeMetaLine(out, &keywordId, 1, accepted() ? paramText(getDecimalCount(forFile)) : readParams);
}

// Reacts just to events about the linked sub-file; while the name is unresolved or stands for a
// library image there is nothing to follow. The group is tested before the cast because only
// events of that group are taken to be a TLDEvent.
void TLDTexMapMetaLine::handleNotification(TEvent* event)
{
    if (!takesTexture() || !event || !texSubFile || event->getGroup() != ldEventGroup) return;
    const auto* docEvent = static_cast<const TLDEvent*>(event);
    TLDSubFile* concerned = docEvent->subFile;
    if (concerned != texSubFile) return;
    switch (docEvent->channel) {
    case hubChannelSubFileDeleted:
        texSubFile = nullptr;
        break;
    case hubChannelSubFileRenamed:
        // The new name must be in place before resolveTexture runs below, which searches by name
        // and would otherwise look for the old one.
        props.textureName = concerned->name;
        break;
    default:
        return;
    }
    // After a deletion the unchanged name is searched again, so that a library image of that name
    // can take the place of the lost sub-file.
    resolveTexture();
    // The deleted sub-file may still stand in the document while it is announced.
    if (docEvent->channel == hubChannelSubFileDeleted && texSubFile == concerned) texSubFile = nullptr;
    markChanged();
}

TLDLine* TLDTexMapMetaLine::duplicate(const TMatrix* posOri, TLDrawColor* colour, TLDFile* toFile,
                                      TLDSubFile* toSubFile)
{
    TLDLine* copy = TLDLine::duplicate(posOri, colour, toFile, toSubFile);
    // The cast gives null when the base returned no copy or one of another class, and the copy is
    // then passed on as it is. For another document nothing is carried over, since the linked
    // sub-file belongs to this one.
    auto* texCopy = dynamic_cast<TLDTexMapMetaLine*>(copy);
    // Within the same document the resolution holds for the copy as well.
    if (texCopy && takesTexture() && toFile == file && !resolvePending) {
        texCopy->texSubFile = texSubFile;
        texCopy->props.textureName = props.textureName;
        texCopy->props.glossMapName = props.glossMapName;
        texCopy->texFile = texFile;
        texCopy->resolvePending = false;
    }
    return copy;
}

TLDLine* TLDTexMapMetaLine::createNew(int, TLDFile* newFile, TLDSubFile* newSubFile, int)
{
    return new TLDTexMapMetaLine(newFile, TWideString(), newSubFile, method);
}

void TLDTexMapMetaLine::writeSourceText(TSourceTextWriter& block, int format) const
{
    // A refused line has no usable props to rebuild the text from, so the base shows it.
    if (!accepted()) {
        TLDLine::writeSourceText(block, format);
        return;
    }
    if (!block.addText(TWideString("0"), "LDrawHL_lineType") || !block.addSpace(1)) return;
    if (!block.addText(keywordText(kwTexMap), "LDrawHL_metaKW") || !block.addSpace(1)) return;
    block.addText(paramText(getDecimalCount(false)), "LDrawHL_metaValue");
}

int TLDTexMapMetaLine::getItemKind() const
{
    switch (method) {
    case tmStart: return ikTexMapStart;
    case tmEnd: return ikTexMapEnd;
    case tmNext: return ikTexMapNext;
    case tmFallback: return ikTexMapFallback;
    default: return ikNone;
    }
}

void TLDTexMapMetaLine::getDescription(TWideString& out) const
{
    switch (method) {
    case tmStart: out = TWideString("Texture map start meta."); break;
    case tmEnd: out = TWideString("Texture map end meta."); break;
    case tmNext: out = TWideString("Texture map next meta."); break;
    case tmFallback: out = TWideString("Texture map fallback meta."); break;
    default: out = TWideString("??"); break;
    }
}

bool TLDTexMapMetaLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    return checkPartsOnly(target, message);
}

bool TLDTexMapMetaLine::isRef() const { return takesTexture(); }

bool TLDTexMapMetaLine::isRefResolvable() const { return takesTexture(); }

TLDSubFile* TLDTexMapMetaLine::getRefSubFile() const
{
    resolveIfPending();
    return texSubFile;
}

void TLDTexMapMetaLine::setRefSubFile(TLDSubFile* newSubFile)
{
    if (!canMirror(newSubFile)) return;
    // A linked sub-file is the resolution: no image file, nothing pending.
    texSubFile = newSubFile;
    texFile = TWideString();
    resolvePending = false;
    markChanged();
    // Needs the new link in place: it takes the name from texSubFile and does nothing without one.
    // The sub-file is told last, when link and name agree.
    resolveRef();
    if (subFile) subFile->contentChanged(true, true);
}

TWideString TLDTexMapMetaLine::getRefName() const
{
    return takesTexture() ? props.textureName : TWideString();
}

// Sets the name, in spite of the get in its own, and searches at once instead of leaving the
// look-up pending. The line is not marked changed here; that is left to the caller.
void TLDTexMapMetaLine::getRefNameText(const TWideString& name)
{
    if (!takesTexture()) return;
    texSubFile = nullptr;
    props.textureName = name;
    resolveTexture();
}

bool TLDTexMapMetaLine::canMirror() const { return takesTexture(); }

bool TLDTexMapMetaLine::canMirror(const TLDSubFile* candidate) const
{
    return takesTexture() && candidate && candidate->state > sfLoading && candidate->isData;
}

void TLDTexMapMetaLine::setRefNameQuiet(const TWideString& name)
{
    // An equal name is skipped, which keeps the present link and saves a new search.
    if (takesTexture() && !(name == props.textureName)) getRefNameText(name);
}

void TLDTexMapMetaLine::resolveRef()
{
    // Works on an existing link only and does not start a pending look-up. A name that already
    // fits returns early, so that the line is not marked changed without need.
    if (!texSubFile) return;
    const TWideString name = getRefNameOf(texSubFile, subFile);
    if (name == props.textureName) return;
    props.textureName = name;
    markChanged();
}

bool TLDTexMapMetaLine::createPropertyPanel(TEditManagerSession* session)
{
    if (!takesTexture()) return TLDLine::createPropertyPanel(session);
    return runPropsDlg(getItemKind(), this, session);
}

bool TLDTexMapMetaLine::isTextureMissing() const
{
    resolveIfPending();
    return texSubFile ? isRefMissing() : false;
}

void TLDTexMapMetaLine::resolveIfPending() const
{
    if (resolvePending && takesTexture()) resolveTexture();
}

// Looks in the multi-part document first and then in the library. It is const because getters call
// it, and it writes only the mutable resolution members.
void TLDTexMapMetaLine::resolveTexture() const
{
    if (!takesTexture()) return;
    // Cleared before the search, so that a name that is not found is not looked up again on each
    // call; setMethod sets it again.
    resolvePending = false;
    texSubFile = nullptr;
    texFile = TWideString();
    if (file && file->isMPD) {
        TWideString name = props.textureName;  // findSubFile may rewrite the spelling
        if (TLDSubFile* found = file->findSubFile(name)) {
            if (found->isData) {
                texSubFile = found;
            } else if (logAdmits(logLevelError)) {
                logMsg(nullptr, logLevelError, "TEXMAP references non data subfile \"%s\".",
                       props.textureName.toUTF8().c_str());
            }
            // A sub-file of that name ends the search even when it is not a data one: the texture
            // then stays unresolved, and a library image of the same name is not used.
            return;
        }
    }
    if (props.textureName.isEmpty() || !libMan) return;
    // The folder the name is looked up from is the document's.
    TLDSubFile* referring = subFile ? subFile : (file && file->subFiles.count > 0 ? file->subFiles[0] : nullptr);
    texFile = libMan->findTextureFile(props.textureName, referring);
}

bool TLDTexMapMetaLine::getMissingTexture(TWideString& out) const
{
    if (!takesTexture()) return false;
    resolveIfPending();
    // At most one of the two is set after a look-up, and a data sub-file has no image path to
    // give. When the result is false, out is left untouched.
    if (texSubFile || texFile.isEmpty()) return false;
    out = texFile;
    return true;
}

bool TLDTexMapMetaLine::setProps(const TTexMapProps& newProps)
{
    if (!takesTexture()) return false;
    // Both names are checked before anything is stored, so that a refusal leaves the line as it
    // was.
    if (!isWritableName(newProps.textureName) || !isWritableName(newProps.glossMapName)) {
        if (logAdmits(logLevelWarning)) {
            logMsg(nullptr, logLevelWarning,
                   "Texture map properties refused: a name holds a line break or a double quote it cannot be "
                   "written with.");
        }
        return false;
    }
    props = newProps;
    // The names may differ from the old ones, so the link is renewed before the sub-file is told
    // and others read it. The extra text is not part of the props and stays.
    resolveTexture();
    markChanged();
    if (subFile) subFile->contentChanged(true, true);
    return true;
}
