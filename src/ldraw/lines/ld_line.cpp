// The base answers of the line interface.
#include "ldraw/lines/ld_line.h"

#include "base/bounding_box.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/lines/ld_line_edit_tracker.h"
#include "ldraw/lines/ld_mirror_request.h"
#include "ldraw/lines/line_arena.h"
#include "ldraw/lines/props_dlg_registry.h"
#include "ldraw/lines/source_text_writer.h"
#include "library/copy_paste_options.h"

// The initial state depends on the sub-file: a line made for one is lsActive at once, a line
// without one is only lsCreated.
TLDLine::TLDLine(TLDFile* file, const TWideString& text, int lineType, TLDSubFile* subFile)
    : file(file), subFile(subFile), text(text), lineType(static_cast<uint8_t>(lineType)),
      state(subFile ? lsActive : lsCreated)
{
}

TLDLine::~TLDLine() = default;

// ---- rarely used runtime state ----

TLDLineRuntime& TLDLine::runtimeState()
{
    // Allocated on first use, so a line that never needs these fields carries just an empty
    // pointer. Calling this merely to look at a value would allocate.
    if (!runtime) runtime = std::make_unique<TLDLineRuntime>();
    return *runtime;
}

void TLDLine::setGroupStamp(int stamp)
{
    // A missing runtime already stands for -1, so storing -1 there allocates nothing. Once the
    // runtime exists -1 has to be stored, to replace an earlier stamp.
    if (runtime || stamp != -1) runtimeState().groupStamp = stamp;
}

void TLDLine::setHiddenMark(int mark)
{
    if (runtime || mark != -1) runtimeState().hiddenMark = mark;
}

void TLDLine::setGroup(TItemGroup* newGroup, int stamp)
{
    // This local hides the line's own state member. Unlike the two setters above, this one
    // allocates even for a null group.
    TLDLineRuntime& state = runtimeState();
    state.group = newGroup;
    state.groupingStamp = stamp;
}

// ---- bulk storage ----

void* TLDLine::operator new(size_t size)
{
    // Has to be declared because the placement form below hides the global operator new inside the
    // class; without it a plain new of a line would not compile.
    return ::operator new(size);
}

void* TLDLine::operator new(size_t size, TArenaPlace& place)
{
    // One block holds the object and then its text. With a size of 120 and 40 extra bytes, 160 are
    // requested and the text starts at offset 120. The size passed in is that of the class being
    // created, so derived fields are covered.
    const size_t bytes = size + place.extraBytes;
    void* storage = place.arena->allocate(bytes);
    place.inArena = storage != nullptr;
    // A line too large for the arena's blocks gets storage of its own, its
    // text behind it all the same.
    if (!storage) storage = ::operator new(bytes);
    place.extra = static_cast<char*>(storage) + size;
    return storage;
}

// A delete expression uses the destroying form below; this one matches plain new and frees the
// storage when a constructor throws.
void TLDLine::operator delete(void* storage)
{
    ::operator delete(storage);
}

// Called by the language when a constructor throws after the placement new. The line's own inArena
// cannot be asked then, so the origin is taken from place.
void TLDLine::operator delete(void* storage, TArenaPlace& place)
{
    if (place.inArena) {
        TLineArena::release(storage);
    } else {
        ::operator delete(storage);
    }
}

// The destroying form receives the line still alive and must run the destructor itself. That is
// what allows it to ask the line where its storage came from.
void TLDLine::operator delete(TLDLine* line, std::destroying_delete_t)
{
    // Read before the destructor runs; afterwards the member may no longer be accessed.
    const bool fromArena = line->inArena;
    line->~TLDLine();
    if (fromArena) {
        TLineArena::release(line);
    } else {
        ::operator delete(static_cast<void*>(line));
    }
}

void TLDLine::adoptArenaPlace(const TArenaPlace& place, const TWideString& rawText)
{
    // Copied into the line because delete gets the line alone, without place. A line built in an
    // arena must pass through here, or its storage would be released the wrong way.
    inArena = place.inArena;
    text.place(rawText, place.textLayout, place.extra);
}

bool TLDLine::isPersistent() const { return true; }
void TLDLine::stopListening() {}
void TLDLine::handleNotification(TEvent*) {}

TLDLine* TLDLine::duplicate(const TMatrix* posOri, TLDrawColor* colour, TLDFile* file,
                            TLDSubFile* subFile)
{
    // The copy is made from text first and then adjusted. Matrix and colour are applied only where
    // the copy reports having one, so for other lines these arguments have no effect.
    TLDLine* copy = cloneByText(file, subFile);
    if (posOri && copy->getPosOri()) copy->setPosOri(*posOri);
    if (colour && copy->getColour()) copy->setColour(colour, false);
    return copy;
}

void TLDLine::writeSourceText(TSourceTextWriter& block, int) const
{
    TWideString out;
    writeLineText(out, false, false);
    block.addText(out, "LDrawHL_default");
}

bool TLDLine::isHotTrackable() const { return false; }
void TLDLine::invalidateCache() {}
TLDLineEditTracker* TLDLine::createEditTracker() { return new TLDLineEditTracker(this); }

int TLDLine::getDecimalCount(bool forFile) const
{
    // A line outside a sub-file has no setting to follow and uses 8 decimals.
    return subFile ? subFile->getDecimalCount(forFile) : 8;
}

void TLDLine::clearText()
{
    text.clear();
    // Without raw text the fields are what counts, so a line that was malformed or unusable
    // becomes active as well.
    state = lsActive;
    markChanged();
}

bool TLDLine::isHeaderLine(int, int, bool) const { return false; }
bool TLDLine::isPolygon() const { return false; }
bool TLDLine::isAllowedInShadow() const { return true; }
bool TLDLine::isAllowedInShadowMerge() const { return isAllowedInShadow(); }
bool TLDLine::hasOwnGeometry() const { return false; }
bool TLDLine::isSelectable() const { return true; }
bool TLDLine::isPlaceableVariant() const { return isPlaceable(); }
bool TLDLine::isCopyable() const { return true; }
bool TLDLine::isInPartEditing() const { return false; }
bool TLDLine::isModelItem() const { return isPlaceable() && !isInPartEditing(); }
bool TLDLine::isStep() const { return false; }
bool TLDLine::isGroupable() const { return isPlaceable(); }
bool TLDLine::isTransferable() const { return true; }

bool TLDLine::canTransform(const TMirrorRequest& request) const
{
    // getPosOri hands out the line's own matrix and so is not const; asking
    // whether there is one changes nothing.
    if (!const_cast<TLDLine*>(this)->getPosOri()) return false;
    // Axes are numbered 1 to 3; 0 or 4 makes the request invalid for lines with and without a
    // reference.
    const bool axisValid = request.axis >= 1 && request.axis <= 3;
    const TLDSubFile* ref = getRefSubFile();
    // A line with a matrix but no referenced sub-file can only have its orientation mirrored: axis
    // 2 with mirrorPos alone is refused here, yet passes the next test when there is a reference.
    if (!ref) return axisValid && request.mirrorOri;
    if (!axisValid || !(request.mirrorOri || request.mirrorPos || request.swapPart)) return false;
    // A reference that is not part level needs the explicit permission of the request.
    return request.allowNonParts || ref->isPartLevel;
}

void TLDLine::addPathPoints(TEditManagerSession*, TMutationList*) {}
bool TLDLine::isModelRef() const { return isPlaceable(); }
bool TLDLine::isIncludable() const { return isModelRef(); }
// Several answers above and below build on this one: isPlaceableVariant, isModelItem, isGroupable,
// isModelRef and, through it, isIncludable. A class that overrides it changes them too unless it
// overrides them as well.
bool TLDLine::isPlaceable() const { return false; }
bool TLDLine::renderSnapInfo(TLDRenderWalk*, const TMatrix&, TLDrawColor*) { return true; }
bool TLDLine::render(TLDRenderWalk*, const TMatrix&, TLDrawColor*) { return true; }
void TLDLine::drawGL(int, bool, THotIntObj*, bool) {}
bool TLDLine::isSnapInfo() const { return false; }

bool TLDLine::getSnapNameIndices(int&, int&) const { return false; }

bool TLDLine::getBoundingBox(TBoundingBox*& box)
{
    // A null box with true means that the line has no extent and nothing is out of date.
    box = nullptr;
    return true;
}

bool TLDLine::addToBoundingBox(TBoundingBox& box, const TMatrix* posOri)
{
    TBoundingBox* own = nullptr;
    const bool upToDate = getBoundingBox(own);
    if (!own) return true;
    // Replaces the caller's box instead of merging into it, while a line without a box leaves it
    // untouched. The result tells whether the line's box was up to date, not whether there was
    // one.
    box = *own;
    if (posOri) box.transform(*posOri);
    return upToDate;
}

bool TLDLine::collectSnapInfo(TBoundingBox& box, TLinePath*, const TMatrix* posOri, bool exact)
{
    if (exact) {
        // A separate box is needed because addToBoundingBox assigns its result; passing box itself
        // would lose what was collected from other lines.
        TBoundingBox fresh;
        const bool result = addToBoundingBox(fresh, posOri);
        box.addBox(fresh);
        return result;
    }
    TBoundingBox* own = nullptr;
    const bool result = getBoundingBox(own);
    if (own) box.addTransformedBox(*own, posOri ? *posOri : TMatrix());
    return result;
}

bool TLDLine::isFlexShapeItem() const { return false; }
int TLDLine::getHotKind() const { return 0; }

bool TLDLine::refersToPart(TLDSubFile*& subFile) const
{
    // Cleared so that a caller never sees an old pointer when the line refers to no part.
    subFile = nullptr;
    return true;
}

bool TLDLine::pick(TPickRay&, TLDRenderWalk*) { return false; }
bool TLDLine::pickSnapInfo(TPickRay& ray, TLDRenderWalk* helper) { return pick(ray, helper); }
bool TLDLine::hitTestRegion(TPickRegion&, TLDRenderWalk*, const TMatrix*) { return false; }
bool TLDLine::isMirrorInfo() const { return false; }
TMutationList* TLDLine::mirrorInfoFor(TLDLine*, TEditManagerSession*) { return nullptr; }
bool TLDLine::showsInfoText() const { return hasColour(); }
bool TLDLine::infoTextNeedsPlacement() const { return true; }
void TLDLine::writeInfoText(TInfoLineSink&) {}
bool TLDLine::isNumbered() const { return true; }
void TLDLine::getDescriptionVariant(TWideString& out) const { getDescription(out); }
bool TLDLine::checkAllowedIn(TLDSubFile*, TWideString*) const { return true; }

bool TLDLine::isAllowedForPaste(const TCopyPasteOptions& options, bool copying) const
{
    // Placeable lines pass whatever the options say. For the rest, copying selects which strip
    // option is consulted, and the line is left out when that option applies.
    if (isPlaceable()) return true;
    return !TCopyPasteOptions::applies(copying ? options.copyStripNonVis : options.pasteStripNonVis);
}

bool TLDLine::isObject() const { return false; }
bool TLDLine::isRemovableByCleanup() const { return true; }
bool TLDLine::becomesMainSelection() const { return false; }
bool TLDLine::isRef() const { return false; }
bool TLDLine::isRefResolvable() const { return true; }
TLDSubFile* TLDLine::getRefSubFile() const { return nullptr; }
void TLDLine::setRefSubFile(TLDSubFile*) {}
void TLDLine::getRefNameText(const TWideString&) {}
bool TLDLine::canMirror() const { return true; }
TWideString TLDLine::getRefName() const { return TWideString(); }
void TLDLine::setRefName(TLogContext*) {}
void TLDLine::setRefNameQuiet(const TWideString&) {}
void TLDLine::resolveRef() {}
// The default for showsInfoText and isColourEditable, and through the latter for hotListsOnSelect,
// so overriding it switches all three.
bool TLDLine::hasColour() const { return false; }
bool TLDLine::isColourEditable() const { return hasColour(); }
bool TLDLine::hotListsOnSelect() const { return isColourEditable(); }
// Null means that the line has no matrix; duplicate and canTransform rely on this to tell such
// lines apart.
TMatrix* TLDLine::getPosOri() { return nullptr; }
void TLDLine::setPosOri(const TMatrix&) {}
bool TLDLine::isScalable() const { return false; }
TLDrawColor* TLDLine::getColour() const { return nullptr; }
void TLDLine::setColour(TLDrawColor*, bool) {}
bool TLDLine::isAllowedInTexMap() const { return false; }
bool TLDLine::isTexMapNextTarget() const { return false; }
void TLDLine::getSaveText(TWideString& out) const { getLineText(out, false, false); }

bool TLDLine::createPropertyPanel(TEditManagerSession*)
{
    // The user is told why no panel appears, and false reports that none was created.
    showLineMessage("The selected line type has no additional properties.");
    return false;
}
