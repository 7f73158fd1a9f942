#pragma once
// TContentHandler: generates the content of a path or spring sub-file from its
// metas and keeps it up to date with tracked edits and animation.
class TLDLine;
class TLDSubFile;

class TContentHandler {
public:
    explicit TContentHandler(TLDSubFile* subFile) : subFile(subFile) {}
    TContentHandler(const TContentHandler&) = delete;
    TContentHandler& operator=(const TContentHandler&) = delete;
    virtual ~TContentHandler() = default;

    // Marks the handler for an animation refresh (once).
    void requestAniUpdate(TLDLine* line);
    // Marks the owning document changed for the line, or as a whole for null.
    void markFileChanged(TLDLine* line);
    // A line of the sub-file was removed or restored.
    virtual void lineRemoved(TLDLine* line, bool removed);

    TLDSubFile* subFile;
    bool aniUpdateRequested = false;
    bool outOfDate = false;
};
