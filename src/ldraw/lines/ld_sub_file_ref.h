#pragma once
// TLDSubFileRef: the link of a line to the sub-file it names: the name as
// written and the resolved sub-file (not owned; the library manager owns files
// and sub-files). Embedded in the reference line and in the own metas that
// reference a part.
#include "base/wide_string.h"

class TEvent;
class TLDLine;
class TLDSubFile;
class TLogContext;

class TLDSubFileRef {
public:
    // Empty and unlinked.
    explicit TLDSubFileRef(TLDLine* owner) : owner(owner) {}
    TLDSubFileRef(const TLDSubFileRef&) = delete;
    TLDSubFileRef& operator=(const TLDSubFileRef&) = delete;

    // Called after the reference changed; nothing in the base.
    virtual void onChanged();
    virtual ~TLDSubFileRef() = default;

    // Stores the name and links the sub-file the library manager resolves it
    // to. A resolved spelling that differs corrects the name (a warning to the
    // log context, change state 1; not quiet also marks the owner changed);
    // not quiet also announces the change (notifyChanged).
    void setName(const TWideString& newName, TLogContext* log, bool quiet);
    // When linked: the name becomes the one by which the owner's sub-file
    // refers to the linked sub-file; a different text marks the owner changed.
    void syncName();
    // Links the sub-file, rebuilds the name and, unless quiet, announces it.
    void setSubFile(TLDSubFile* newSubFile, bool quiet);
    // Drops the link and sets the name text, without resolving.
    void setNameText(const TWideString& newName);
    // Owner marked changed, onChanged, the owner's sub-file told.
    void notifyChanged();
    // Follows deletions (channel 18) and renames (19, 20) of the linked sub-file.
    void handleNotification(TEvent* event);

    bool isLinked() const { return subFile != nullptr; }

    TLDLine* const owner;
    TWideString name;                // as written: library path with '\' or sub-model name
    TLDSubFile* subFile = nullptr;   // null while unresolved
};
