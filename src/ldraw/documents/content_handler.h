#pragma once
// TContentHandler: the content of a path or spring sub-file, generated from its
// metas behind its GENERATED meta line (the lines before are the user's). It
// binds that line, gathers the handler's own metas into its lists when they
// went stale (announcing each regeneration request on hubChannelContentRegen),
// and notes animation updates; nothing generates the lines yet, and the
// drawing, picking and export hooks do nothing.
#include "base/grow_array.h"
#include "base/matrix.h"
#include "ldraw/documents/drag_preview.h"

class TBlockRewrite;
class TDependencySink;
class TLDLine;
class TLDSubFile;
class TLDRenderWalk;
class TLDrawColor;
class TLogFileSection;
class TMatrix;
class TBoundingBox;
class TPickRay;
class TPickRegion;
class TVNKContentMetaLine;
class TWideString;

// The end groups a handler keeps: a path's start and end are numbers 0 and
// 1, a spring's 2 and 3; each handler keeps two, one per end.
enum TEndGroupBase : int { egNone = -1, egPath = 0, egSpring = 2 };
constexpr int endGroupsPerHandler = 2;

class TContentHandler {
public:
    explicit TContentHandler(TLDSubFile* subFile) : subFile(subFile) {}
    TContentHandler(const TContentHandler&) = delete;
    TContentHandler& operator=(const TContentHandler&) = delete;
    // A handler still waiting for its animation refresh leaves the queue.
    virtual ~TContentHandler();

    // Marks the handler for an animation refresh (once) and hands it to the
    // animation queue, which regenerates it after the frame under way.
    void requestAniUpdate(TLDLine* line);
    // The queued refresh: a ready part drops its meshes and is prepared again
    // at once. Its file does not become changed: what an animation shows is
    // not saved.
    void processAniUpdate();
    // Marks the owning document changed for the line, or as a whole for null.
    void markFileChanged(TLDLine* line);
    // Marks the handler's meta lists stale and announces it on
    // hubChannelContentRegen, once until they are gathered again: lines of its
    // sub-file were inserted or removed, or a meta line was set removed or
    // restored.
    void requestRegen();
    // Posts a notice with the handler on the channel, at once.
    void postHandlerEvent(int channel);
    // Gathers the meta lists again when they are stale: empties them, collects
    // the metas, then numbers them.
    void refreshMetas();
    // Steps pos (start at -1) to the next active own meta of the user content
    // and hands out the line and its meta id; false at the GENERATED line or
    // the end.
    bool nextOwnMeta(int& pos, TLDLine*& line, int& metaId) const;
    // Binds the handler to its GENERATED line (null: none) and answers the
    // index of the first active line from it on. For a handler that writes its
    // block, a block that is missing (where the CONTENT line's rule wants one)
    // or empty marks the document changed, so that the next save writes it.
    int setGeneratedLine(TLDLine* line);
    // The GENERATED line whose index is the end of the user content; null while unbound.
    TLDLine* getGeneratedLine() const { return generatedLine; }

    // The active metas of the kind in the user content, in line order (the
    // anchors of a path, the points and anchors of a spring).
    void listMetas(int metaId, TGrowArray<TLDLine*>& out) const;

    // A line of the sub-file was removed or restored: a meta line asks for
    // regeneration.
    virtual void onLineStateChanged(TLDLine* line, bool removed);
    // The level the sub-file answers: none (5) for the plain handler.
    virtual int getLevel() const;
    // Whether the handler supplies geometry of its own.
    virtual bool hasGeneratedGeometry() const;
    // The caption of the command that edits the sub-file; the plain handler
    // leaves it empty.
    virtual void getCaption(TWideString& out) const;
    // The part's status (its length), shown in brackets behind the sub-file's
    // name; the plain handler has none.
    virtual void appendStateText(TWideString& out) const;
    // ---- Geometry of the generated content ----
    // The box of the generated geometry in the sub-file's own space, asked
    // only when hasGeneratedGeometry answers true: here the box of the mesh
    // the content was built into (empty before it is built). True when final.
    virtual bool calcOwnBounds(TBoundingBox& box);
    // The ray pick and region test of the sub-file's content; the plain
    // handler owns no content to hit.
    virtual bool pick(TPickRay& ray, TLDRenderWalk* helper);
    virtual bool hitTestRegion(TPickRegion& region, TLDRenderWalk* helper);
    // Whether what the walk shows of the part (a flexible part's handles) can
    // stand out of the sub-file's box, so that a pick or a region test must
    // not stop at the box; the plain handler shows nothing beyond it.
    virtual bool showsBeyondBox(const TLDRenderWalk* walk) const;
    // Starts the hub subscriptions once the sub-file's load state settled.
    virtual void startListening();
    // Releases the handler's GL objects.
    virtual void releaseGLData();
    // Whether the line may be added to the sub-file.
    virtual bool canAddLine(TLDLine* line, bool insertMode, TWideString* message);
    // Whether the item may be referenced from the sub-file; the base lets every
    // item in.
    virtual bool canUseSubFile(TLDSubFile* item, bool insert, TWideString* message);
    // Inserts the item into the sub-file; the base adds a plain reference.
    virtual bool insertItem(TLDSubFile* item, const TMatrix* matrix, TLDrawColor* colour, int& position,
                            bool append, TGrowArray<TLDLine*>& output, bool& refAdded);
    // Whether lines may be pasted into the sub-file, and whether the handler
    // generates content: both true exactly for a handler with a level (path,
    // spring), false for the plain handler.
    virtual bool canPasteInto() const;
    virtual bool isGeneratorKind() const;
    // Whether the sub-file holds plain content besides the generated one: the
    // base has none to report.
    virtual void hasPlainContent(bool& answer) const;
    // The colour of the generated geometry when it is fixed rather than the
    // reference's (a spring's wire colour), for the model's colour counts;
    // null for the base and for generated geometry in the inherited colour.
    virtual TLDrawColor* getFixedColour() const;
    // A line about to go into the sub-file (a paste, a copy or a drop), not
    // yet in it: the handler may change it to fit the lines it has. The base
    // leaves it as it is.
    virtual void fitPlacedLine(TLDLine* line);

    // ---- Automatic end groups ----
    // The number of the first of the handler's two end groups (TEndGroupBase);
    // the plain handler keeps none.
    virtual int getEndGroupBase() const;
    // The lines that make up one end's group (0 start, 1 end), in order; two
    // or more make a group. Nothing while the handler has not gathered the
    // metas of its ends.
    virtual void collectEndGroupLines(int end, TGrowArray<TLDLine*>& out) const;
    // The line that stands for one end's group: the last of its lines, the
    // end's point; null while the end makes no group.
    TLDLine* getEndGroupLine(int end) const;

    // Where insertMetaLine puts a new line (TMetaInsertMode).
    enum TMetaInsertMode : int {
        mimAt = 0,             // at the index, but never behind the GENERATED line
        mimBeforeGenerated = 1,
        mimAfterLastOfKind = 2,
        // As mimAfterLastOfKind with one line of the kind; with several, in
        // front of the last one.
        mimBeforeLastOfKind = 3,
    };
    // Places the line (owned by the sub-file from then on) in the user
    // content by the mode; a kind without lines yet goes to the end of the
    // user content behind an empty line. The result is the line's index, -1
    // for an unknown mode (the line is then not placed).
    int insertMetaLine(int pos, TLDLine* line, int mode);
    // The index at the end of the user content (pos) where a new group of
    // metas goes: behind the first empty line that ends the content, made
    // when there is none.
    void makeRoomForMeta(int& pos);

    // ---- Own meta lists ----
    // How many meta ids the handler keeps lists of, and the list of an id (-1:
    // not the handler's); the plain handler keeps none.
    virtual int getMetaKindCount() const;
    virtual int getMetaKindIndex(int metaId) const;
    bool isOwnMetaKind(int metaId) const { return getMetaKindIndex(metaId) >= 0; }
    // Empties the lists, files every own meta of the user content into its
    // list, and gives every listed line its position (setListIndex).
    virtual void clearMetaLists();
    virtual void collectMetas();
    virtual void numberMetas();

    // The kind of content the handler generates (TContentKind): none for the
    // plain handler.
    virtual int getContentKind() const;
    // A new CONTENT line of the handler's kind for its sub-file, not yet placed.
    virtual TVNKContentMetaLine* createContentMeta();
    // Runs a pending regeneration.
    virtual void update();
    // Before a save, for a handler of a known kind: the CONTENT line takes the
    // kind and the file type line's role, then its addFallBack rule keeps the
    // generated block ("never"), removes it with its GENERATED line ("remove",
    // and "default" in a template location) or writes it anew when it went
    // stale or is missing ("always", "default" elsewhere).
    virtual void attachGeneratedMeta(TVNKContentMetaLine* contentLine, TLogFileSection* logSection);
    // Whether the handler writes the lines of its generated block; a handler
    // that cannot yet keeps the block as it stands instead of emptying it.
    virtual bool writesFallBackContent() const;
    // Writes the generated lines at writePos through the line writers.
    virtual void writeFallBackContent(TLogFileSection* logSection);

    // ---- Line writers: each writes at writePos and advances it ----
    // The line (owned by the sub-file from then on) is written from its
    // values; the result is its index.
    int writeLine(TLDLine* line);
    int writeEmptyLine();
    // "0 //" + text with slashStyle, else "0 " + text.
    int writeComment(const TWideString& text, bool slashStyle);
    // A type 1 line of the colour, placement and file name.
    int writeRefLine(int colourCode, const TMatrix& placement, const TWideString& fileName);
    // The line the LDraw text reads as ("0 BFC INVERTNEXT" ...).
    int writeTextLine(const TWideString& source);
    // The header of a generated sub-part named by the suffix (see
    // makeSubPartName): its FILE line, the sub-file's description with the
    // suffix, "Name:", the sub-file's author and licence, an empty line and
    // a GENERATED line naming the sub-file as its master.
    void writeSubPartHeader(const TWideString& suffix);
    // The credits of the sub-files whose content the block copies: a thanks
    // line before the first that has credits, then per such sub-file its name
    // and its author, licence and history lines, and an empty line behind.
    void writeCredits(const TGrowArray<TLDSubFile*>& donors);
    // The sub-file's name; a single-model document first gets the FILE line
    // "main.ldr" at its top (writePos follows the lines down).
    TWideString getSubFileName();
    // The name of a generated sub-part: the sub-file's name without its
    // extension, the suffix and ".ldr", with the first number from 1 that
    // makes it free in the document (names compared ignoring case) appended
    // to the suffix too when the plain name is taken.
    void makeSubPartName(TWideString& suffix, TWideString& name);
    // Without a GENERATED line: one is appended behind an active empty line
    // at the end of the sub-file and bound. With one and refresh, it is
    // marked changed (so it is written with this version's name).
    void ensureGeneratedMeta(bool refresh);
    // The check at the end of the sub-file's processing; the plain handler
    // has nothing to check.
    virtual void checkContent(TLogFileSection* logSection, bool fileRelativeLines);

    // ---- Drawing and export ----
    // Builds the sub-file's meshes from the handler's metas, on the worker of
    // the sub-file's render preparation (no GL call), logging into the
    // section; false leaves the sub-file to build its mesh from the generated
    // block. The plain handler builds nothing.
    virtual bool prepRenderData(TLogFileSection* section);
    // Whether the handler draws its content itself; the plain handler does not.
    virtual bool isActive() const;
    // Draws the handles of the content (flag: the edited sub-file); true when
    // anything was drawn.
    virtual bool drawHandles(bool flag);
    // Draws the generated items through the render helper, placed by the
    // matrix (null: none) in the colour (null: inherited); true when drawn.
    virtual bool drawItems(TLDRenderWalk* helper, const TMatrix* matrix, TLDrawColor* colour);
    // Hands the generated content to the export job; the plain handler has none.
    virtual void exportMesh(TDependencySink* exporter);
    // Whether exportMesh hands the content as it is drawn, so that a model's
    // mesh takes it instead of the generated block as last saved; false.
    virtual bool exportsShownContent() const;

    // ---- Render data and released references ----
    // The sub-file dropped its render data: the handler lets go of its own.
    virtual void releaseAll();
    // A sub-file the content is made from changed: what the handler built
    // from it is stale. The plain handler builds nothing from others.
    virtual void invalidateMeshes();
    // The document released references of the sub-file to files being
    // closed: when any was found the generated block is written anew at the
    // next save, the file counts as changed and the content is regenerated.
    void onRefsReleased(bool found);
    // The generated block must be written anew when the document is next saved.
    bool fallBackDirty = false;
    // The lines the user is dragging in the part's editing session: a path or
    // spring is shaped as if they stood where they are shown.
    TDragPreview dragPreview;
    // Tells the hub that the lines behind the GENERATED line were replaced.
    void announceBlockReplaced();

    TLDSubFile* subFile;
    TLDLine* generatedLine = nullptr;
    bool aniQueued = false;        // waits in the animation queue
    // The meta lists are stale; a new handler has not gathered them yet.
    bool regenRequested = true;
    bool busy = false;             // a render preparation of the sub-file runs
    // Where the next generated line goes; -1 while no block is being written.
    int writePos = -1;

private:
    // Takes out the GENERATED line and every line behind it.
    void removeGeneratedBlock();
    // Takes out the lines behind the GENERATED line and lets the handler write them anew.
    void rewriteGeneratedBlock(TLogFileSection* logSection);
    // Takes out every line from the index on: into the record (which keeps
    // them removed for undo) when there is one, else they are deleted.
    void takeOutLinesFrom(int first, TBlockRewrite* record);
    // A line the handler put into the sub-file while a rewrite is recorded.
    void noteWritten(TLDLine* line);
    // The record of the block rewrite under way; null when none is.
    TBlockRewrite* rewrite = nullptr;
};
