#pragma once
// TResource: what the resource manager hands out, named by its key (a file
// path, an archive path + "/" + entry name, a data sub-file's name or a
// pattern key). The stamp tells whether a file behind the name changed since
// the resource was made.
#include <optional>

#include "base/file_utils.h"
#include "base/wide_string.h"

class TLDSubFile;

// Resource kinds; images are the only kind made.
constexpr int resourceKindImage = 0;

class TResource {
public:
    TResource(const TWideString& name, int kind) : name(name), kind(kind) {}
    TResource(const TResource&) = delete;
    TResource& operator=(const TResource&) = delete;
    virtual ~TResource() = default;

    // False without a stamp; true when the file of that name exists and its
    // stamp differs from the one the resource was made for.
    bool needsReload() const;

    TWideString name;
    int kind;
    TLDSubFile* source = nullptr;     // the data sub-file an embedded image came from; not owned
    std::optional<TFileStamp> stamp;  // the file as it was when the resource was made
};
