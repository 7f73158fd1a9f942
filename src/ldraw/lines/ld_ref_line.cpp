/*
 * Places another sub-file by a matrix and a colour. Parsing fills the colour code, the placement
 * and the name but leaves the link to the sub-file to a later resolving call, so the methods that
 * follow the link must cope with its absence. Drawing, picking, bounds and snap queries are
 * forwarded to the linked sub-file, with this line's placement applied on top. Two pairs of state
 * have to stay in step: the colour code with its colour record, and the cached box with the
 * placement and link it was computed from, for which boxStale is the signal.
 */
#include "ldraw/lines/ld_ref_line.h"

#include "base/log_main_context.h"
#include "base/logger.h"
#include "base/number_text.h"
#include "base/number_word_reader.h"
#include "base/pick_ray.h"
#include "base/pick_region.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_render_walk.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/line_correction.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"
#include "library/ld_library_manager.h"
#include "library/ldraw_color.h"

namespace {

// The orientation as the matrix messages show it: [a b c] [d e f] [g h i].
TWideString oriText(const TMatrix& m, int decimals)
{
    return matrixToStr(m, false, true, decimals, true, true, true);
}

bool isZeroTriple(const TMatrix& m, int i0, int i1, int i2)
{
    return m[i0] == 0.0 && m[i1] == 0.0 && m[i2] == 0.0;
}

// The index of the only all-zero triple among three, -1 when none or several.
int onlyZeroTriple(const TMatrix& m, const int (&triples)[3][3])
{
    int found = -1;
    for (int t = 0; t < 3; t++) {
        if (!isZeroTriple(m, triples[t][0], triples[t][1], triples[t][2])) continue;
        if (found >= 0) return -1;
        found = t;
    }
    return found;
}

// a b c, d e f and g h i are the columns of the orientation (see TMatrix::set);
// a d g, b e h and c f i its rows.
constexpr int oriColumns[3][3] = {{0, 4, 8}, {1, 5, 9}, {2, 6, 10}};
// The matrix is indexed with four entries to a row, which is why 3, 7 and 11 are passed over in
// both tables.
constexpr int oriRows[3][3] = {{0, 1, 2}, {4, 5, 6}, {8, 9, 10}};

}  // namespace

// The cast holds because the constructor hands this line to ref as its owner.
void TLDRefLine::TOwnRef::onChanged() { static_cast<TLDRefLine*>(owner)->onRefChanged(); }

TLDRefLine::TLDRefLine(TLDFile* file, const TWideString& text, TLDSubFile* subFile)
    : TLDLine(file, text, ltRef, subFile), ref(this)
{
}

// ---- reading and writing ----

void TLDRefLine::parseLine(TWideString& text, TLogContext* log)
{
    // Set first, so that each early end of parsing leaves the line out of use; only the last
    // statement makes it active.
    state = lsMalformed;
    TNumberWordReader reader(text);
    unsigned code = 16;
    reader.readUInt(code, 16);
    colourCode = static_cast<int>(code);
    double v[12];
    for (double& x : v) reader.readDouble(x, 0.0);
    posOri.set(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
    // A malformed line is written back as read, so nothing of it is corrected.
    const bool wellFormed = reader.wellFormed();
    if (!wellFormed && log && logAdmits(logLevelError)) {
        logMsg(log, logLevelError, "Malformed number \"%s\" detected, reference will not be used.",
               reader.badWord().toUTF8().c_str());
    }
    // The short circuit matters: checkMatrix may rewrite the orientation and mark a correction,
    // which must not happen to a malformed line.
    const bool valid = wellFormed && checkMatrix(log);

    // The rest, blanks inside kept, is the name.
    text.del(0, reader.position());
    text.trim();
    if (!wellFormed) {
        // Nothing more to report or correct.
    } else if (text.isEmpty()) {
        if (log && logAdmits(logLevelWarning)) logMsg(log, logLevelWarning, "Reference has no file name.");
    } else if (text.flipPathSeps(true)) {
        markCorrected(false, lcSeparators);
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning, "Reference uses wrong separator(s), corrected.");
        }
    }
    // Resolving is left to setRefName, but a link to a sub-file of another
    // name (text edited in place) would write and draw the old one meanwhile.
    if (ref.subFile && !(text == currentName())) ref.subFile = nullptr;
    // Assigned after the comparison above, because currentName can fall back on the old ref.name,
    // and after the move text can no longer be relied on.
    ref.name = std::move(text);

    // Done before the colour record is looked up, so that the record belongs to 16 and not to 24.
    if (colourCode == 24 && wellFormed) {
        if (log && logAdmits(logLevelWarning)) {
            logMsg(log, logLevelWarning,
                   "Type %i line is using colour #24, it will be used as if it was #16.", 1);
        }
        markCorrected(false, lcColour24);
        colourCode = 16;
    }
    // A matrix beyond repair ends here too: the name and any colour correction are kept, but the
    // line stays malformed and gets no new colour record.
    if (!valid) return;
    colour = libMan ? libMan->getColor(colourCode, true) : nullptr;
    state = lsActive;
}

bool TLDRefLine::checkMatrix(TLogContext* log)
{
    const double det = posOri.oriDeterminant();
    if (det != 0.0) return true;  // also for a result that is not a number
    const bool warn = log && logAdmits(logLevelWarning);
    const int decimals = getDecimalCount(true);

    bool allZero = true;
    for (const auto& column : oriColumns) {
        allZero = allZero && isZeroTriple(posOri, column[0], column[1], column[2]);
    }
    if (allZero) {
        posOri.setOriABC(1, 0, 0, 0, 1, 0, 0, 0, 1);
        markCorrected(false, lcMatrix);
        if (warn) logMsg(log, logLevelWarning, "Matrix has all zeros, will use identity instead.");
        return true;
    }

    // Taken before the rebuild changes the matrix, and only when a message will show it.
    const TWideString before = warn ? oriText(posOri, decimals) : TWideString();
    const int column = onlyZeroTriple(posOri, oriColumns);
    // Rows are tried only if no single column is zero. For the orientation 0 0 0 0 1 0 0 0 1 the
    // first column and the first row are both zero; the column is found first, so rebuildOriCol(0)
    // runs and the row is not looked at.
    const int row = column < 0 ? onlyZeroTriple(posOri, oriRows) : -1;
    if (column >= 0 || row >= 0) {
        if (column >= 0) {
            posOri.rebuildOriCol(column);
        } else {
            posOri.rebuildOriRow(row);
        }
        markCorrected(false, lcMatrix);
        if (warn) {
            logMsg(log, logLevelWarning, "Invalid matrix detected, corrected from \"%s\" to \"%s\"",
                   before.toUTF8().c_str(), oriText(posOri, decimals).toUTF8().c_str());
        }
        return true;
    }
    if (warn) {
        logMsg(log, logLevelWarning,
               "Invalid matrix \"%s\" detected. It could not be corrected automatically, it might "
               "cause rendering glitches.",
               before.toUTF8().c_str());
    }
    // The matrix is left as read, and the false result keeps parseLine from activating the line.
    return false;
}

void TLDRefLine::writeLineText(TWideString& out, bool forFile, bool) const
{
    out = TWideString("1 ");
    out.addUInt(static_cast<unsigned>(colourCode));
    out += L' ';
    out += matrixToStr(posOri, true, true, getDecimalCount(forFile), true, true, false);
    out += L' ';
    // The linked sub-file's present name is preferred to the stored one, so a renamed target is
    // written under its new name.
    out += currentName();
}

void TLDRefLine::writeSourceText(TSourceTextWriter& block, int format) const
{
    const int decimals = getDecimalCount(true);
    if (!block.addText(TWideString("1"), "LDrawHL_lineType")) return;
    block.addSpace(1);
    if (!block.addText(TWideString(static_cast<unsigned>(colourCode)), "LDrawHL_colNr")) return;
    block.addSpace(2);
    // Format 1 leaves out position and orientation and shows just the type, colour and name.
    if (format != 1) {
        if (!block.addText(matrixToStr(posOri, true, false, decimals, true, true, false), "LDrawHL_pos")) {
            return;
        }
        block.addSpace(2);
        if (!block.addText(matrixToStr(posOri, false, true, decimals, true, true, false), "LDrawHL_ori")) {
            return;
        }
        block.addSpace(1);
    }
    block.addText(currentName(), "LDrawHL_str");
}

TWideString TLDRefLine::currentName() const
{
    TWideString linkedName = ref.subFile ? getRefNameOf(ref.subFile, subFile) : TWideString();
    // The placeholder of a cut reference has no name: the line writes its own.
    return linkedName.isEmpty() ? ref.name : linkedName;
}

// ---- copies ----

TLDLine* TLDRefLine::duplicate(const TMatrix* newPosOri, TLDrawColor* newColour, TLDFile* toFile,
                               TLDSubFile* toSubFile)
{
    auto* copy = new TLDRefLine(toFile, TWideString(), toSubFile);
    TLDSubFile* linked = ref.subFile;
    // Direct means that the target is the first sub-file of its own file. Such a link can be
    // shared by the copy, whereas another sub-file of a document has to be looked up again by
    // name.
    const bool direct = linked && linked->file && linked->file->subFiles.count > 0 &&
                        linked->file->subFiles[0] == linked;
    copy->ref.name = ref.name;
    if (direct) {
        copy->ref.subFile = linked;
        copy->ref.syncName();
    }
    copy->colour = newColour ? newColour : colour;
    // A line set up by code alone (generators) has no record yet: its code is
    // kept rather than lost.
    copy->colourCode = copy->colour ? static_cast<int>(copy->colour->code) : colourCode;
    copy->posOri = newPosOri ? *newPosOri : posOri;
    copy->state = lsActive;
    copy->markChanged();
    // A sub-model copied into another document finds the sub-model of the same
    // name there (or becomes a missing file).
    if (linked && !direct) copy->ref.setName(getRefNameOf(linked, nullptr), logMainContext, true);
    return copy;
}

TLDLine* TLDRefLine::createNew(int, TLDFile* newFile, TLDSubFile* newSubFile, int)
{
    return new TLDRefLine(newFile, TWideString(), newSubFile);
}

// ---- notifications and the reference ----

void TLDRefLine::handleNotification(TEvent* event) { ref.handleNotification(event); }

void TLDRefLine::onRefChanged()
{
    // The cached box was computed from the former target, so it is marked stale before the owning
    // sub-file hears of the change and may ask for it.
    boxStale = true;
    if (subFile) subFile->contentChanged(true, true);
}

TLDSubFile* TLDRefLine::getRefSubFile() const { return ref.subFile; }

void TLDRefLine::setRefSubFile(TLDSubFile* newSubFile)
{
    // Link and name are both updated before the notification, so whoever receives it sees a
    // matching pair.
    ref.subFile = newSubFile;
    ref.syncName();
    ref.notifyChanged();
}

void TLDRefLine::getRefNameText(const TWideString& name) { ref.setNameText(name); }

TWideString TLDRefLine::getRefName() const { return ref.name; }

void TLDRefLine::setRefName(TLogContext* log)
{
    // A copy is passed so that setName does not read from the very field it is there to replace.
    const TWideString name = ref.name;
    ref.setName(name, log, true);
}

void TLDRefLine::setRefNameQuiet(const TWideString& name) { ref.setName(name, nullptr, false); }

void TLDRefLine::resolveRef() { ref.syncName(); }

void TLDRefLine::setRef(int newColourCode, const TMatrix& newPosOri, TLDSubFile* refSubFile)
{
    // Only the code is stored here, as in setRefByName; syncColour(true) derives the colour record
    // from it.
    colourCode = newColourCode;
    posOri = newPosOri;
    ref.subFile = refSubFile;
    ref.syncName();
}

void TLDRefLine::setRefByName(int newColourCode, const TMatrix& newPosOri, const TWideString& name)
{
    colourCode = newColourCode;
    posOri = newPosOri;
    ref.setNameText(name);
}

// Counts the active lines of the same type and meta id that come before this one in the user
// content. With a comment, an active reference, a malformed reference and then this line, the
// result is 1. Without an owning sub-file, or when the line lies outside the user content, it is
// -1.
int TLDRefLine::getRefIndex() const
{
    if (!subFile) return -1;
    const int end = subFile->getUserContentEnd(false);
    int position = 0;
    for (int i = 0; i < end; i++) {
        const TLDLine* line = subFile->getLine(i);
        if (line == this) return position;
        if (line && line->state == lsActive && line->lineType == lineType &&
            line->getMetaId() == getMetaId()) {
            position++;
        }
    }
    return -1;
}

// ---- placement and colour ----

TMatrix* TLDRefLine::getPosOri() { return &posOri; }

void TLDRefLine::setPosOri(const TMatrix& newPosOri)
{
    posOri = newPosOri;
    markChanged();
    boxStale = true;
    if (subFile) subFile->contentChanged(true, true);
}

TLDrawColor* TLDRefLine::getColour() const { return colour; }

void TLDRefLine::setColour(TLDrawColor* newColour, bool quiet)
{
    // Null stands for the inherited colour; without a library the record stays null and the code
    // falls back to 16.
    colour = newColour ? newColour : (libMan ? libMan->getInheritedColor() : nullptr);
    colourCode = colour ? static_cast<int>(colour->code) : 16;
    // A quiet change updates both fields but neither marks the line changed nor advances the
    // library's colour counter.
    if (quiet) return;
    markChanged();
    if (libMan) libMan->colorChangeCounter++;
}

void TLDRefLine::syncColour(bool fromCode)
{
    if (fromCode) {
        // Code 16 gives a null record here but the inherited record in setColour, so a test for
        // inheritance should look at the code, as passedColour does.
        colour = colourCode == 16 || !libMan ? nullptr : libMan->getColor(colourCode, true);
    } else {
        colourCode = colour ? static_cast<int>(colour->code) : 16;
    }
}

// ---- descending into the referenced sub-file ----

TMatrix TLDRefLine::combined(const TMatrix* outer) const
{
    if (!outer) return posOri;
    TMatrix result;
    // The operand order matters: this line's placement is the inner transform and outer the one
    // around it.
    result.setMul(posOri, *outer);
    return result;
}

TLDrawColor* TLDRefLine::passedColour(TLDrawColor* inherited) const
{
    // A reference with code 4 hands its own colour down, while one with code 16 passes on whatever
    // it received from above.
    return colourCode == 16 ? inherited : colour;
}

bool TLDRefLine::render(TLDRenderWalk* helper, const TMatrix& outer, TLDrawColor* inherited)
{
    // An unresolved reference has nothing to draw and is not a failure, so true is returned. The
    // pick methods return false in the same case, since nothing was hit.
    if (!ref.subFile) return true;
    const TMatrix placement = combined(&outer);
    return helper->addSubFile(ref.subFile, &placement, passedColour(inherited));
}

bool TLDRefLine::renderSnapInfo(TLDRenderWalk* helper, const TMatrix& outer,
                                TLDrawColor* inherited)
{
    if (!ref.subFile) return true;
    return ref.subFile->renderSnapInfo(helper, combined(&outer), passedColour(inherited));
}

bool TLDRefLine::getBoundingBox(TBoundingBox*& out)
{
    // The pointer handed out refers to a box this line owns. A false result means the box could
    // not be brought fully up to date, though out is set all the same.
    if (boxStale || !box) rebuildBox();
    out = box.get();
    return !boxStale;
}

void TLDRefLine::rebuildBox()
{
    TLDSubFile* linked = ref.subFile;
    if (!box) box = std::make_unique<TBoundingBox>();
    if (!linked) {
        *box = TBoundingBox();
        // Without a target the empty box is final until something marks it stale again, for
        // example onRefChanged.
        boxStale = false;
        return;
    }
    // The box that describes the sub-file now: its mesh's, its placeholder's
    // or its own, refreshed when its content changed.
    const bool checked = linked->refreshBounds();
    *box = linked->bounds ? *linked->bounds : linked->boundingBox;
    // Applied to the line's own copy, which turns the target's box into the coordinates of the
    // sub-file holding this line.
    box->transform(posOri);
    // If the target could not refresh its bounds, the flag stays up and the next getBoundingBox
    // tries again.
    boxStale = !checked;
}

bool TLDRefLine::addToBoundingBox(TBoundingBox& target, const TMatrix* outer)
{
    if (!ref.subFile) return true;
    return ref.subFile->calcBoundingBox(target, combined(outer));
}

bool TLDRefLine::collectSnapInfo(TBoundingBox& target, TLinePath* path, const TMatrix* outer,
                                 bool exact)
{
    if (!ref.subFile) return true;
    return ref.subFile->collectSnapInfo(target, path, combined(outer), exact);
}

bool TLDRefLine::pick(TPickRay& ray, TLDRenderWalk* helper)
{
    if (!ref.subFile) return false;
    // The ray is moved into the target's coordinates for the nested test; the pop must follow on
    // every path, or later lines would be tested with this placement.
    ray.pushTransform(posOri, true);
    const bool hit = ref.subFile->pick(ray, helper);
    ray.popTransform();
    return hit;
}

bool TLDRefLine::pickSnapInfo(TPickRay& ray, TLDRenderWalk* helper)
{
    if (!ref.subFile) return false;
    ray.pushTransform(posOri, true);
    const bool hit = ref.subFile->pickSnapInfo(ray, helper);
    ray.popTransform();
    return hit;
}

bool TLDRefLine::hitTestRegion(TPickRegion& region, TLDRenderWalk* helper,
                               const TMatrix* outer)
{
    if (!ref.subFile) return false;
    region.pushTransform(combined(outer));
    const bool hit = ref.subFile->hitTestRegion(region, helper);
    // The pop is guarded because the count may already be zero when the nested test returns.
    if (region.transformCount() > 0) region.popTransform(false);
    return hit;
}

// ---- plain answers ----

bool TLDRefLine::isHotTrackable() const { return true; }

void TLDRefLine::invalidateCache() { boxStale = true; }

bool TLDRefLine::isPolygon() const { return false; }

int TLDRefLine::getItemKind() const { return ikRef; }

bool TLDRefLine::isInPartEditing() const
{
    // A line without an owning sub-file counts as not being in part editing, which leaves its
    // colour editable.
    return subFile && subFile->getSessionEditLevel() == slPart;
}

bool TLDRefLine::isModelRef() const { return ref.subFile && !isInPartEditing(); }

bool TLDRefLine::isPlaceable() const { return true; }

int TLDRefLine::getHotKind() const { return 2; }

bool TLDRefLine::refersToPart(TLDSubFile*& out) const
{
    out = ref.subFile;
    // A missing target counts as a part as well. Note that out receives the link even when the
    // answer is false.
    return out && (out->isPartLevel || out->state == sfMissing);
}

void TLDRefLine::getDescription(TWideString& out) const
{
    out = TWideString("LDraw file reference line.");
}

bool TLDRefLine::checkAllowedIn(TLDSubFile* target, TWideString* message) const
{
    return checkPartsAndModels(target, message);
}

bool TLDRefLine::isAllowedForPaste(const TCopyPasteOptions&, bool) const { return true; }

bool TLDRefLine::isObject() const { return true; }

bool TLDRefLine::becomesMainSelection() const { return ref.subFile && ref.subFile->hasRedirectStatus; }

bool TLDRefLine::isRef() const { return true; }

bool TLDRefLine::hasColour() const { return true; }

bool TLDRefLine::isColourEditable() const { return !isInPartEditing(); }

bool TLDRefLine::isScalable() const { return true; }

bool TLDRefLine::isAllowedInTexMap() const { return true; }

bool TLDRefLine::isTexMapNextTarget() const { return true; }

bool TLDRefLine::createPropertyPanel(TEditManagerSession* session)
{
    if (!session) return false;
    return runPropsDlg(getItemKind(), this, session);
}
