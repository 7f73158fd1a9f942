#pragma once
// TLDSearchPath: one configured library location, a line of the "LDrawPaths"
// settings: a plain folder of the user's, an official or unofficial library
// (folder or zip archive) with its shadow source, or a folder of donor parts.
#include "base/wide_string.h"

// Kinds of a search path (stored by their code names, searchPathKindNames).
enum TLDSearchPathKind : int { spkUser = 0, spkOff = 1, spkUnOff = 2, spkDonors = 3, spkCount = 4 };

extern const char* const searchPathKindNames[spkCount];

class TLDSearchPath {
public:
    TLDSearchPath() = default;
    // A validated entry (shadow and name count only for libraries).
    TLDSearchPath(int kind, const TWideString& path, const TWideString& shadow = TWideString(),
                  const TWideString& name = TWideString());

    // Reads one settings line "kind->path->shadow->name" (empty parts dropped)
    // and validates it without filling "none".
    void parseLine(const TWideString& line);
    // The "LDrawPaths" line of the entry: "kind->path->shadow", then "->name"
    // when it has a name.
    TWideString toSettingsText() const;
    // Normalises the entry: plain folders get "/" separators and a trailing
    // "/", only libraries keep a shadow and a name, the flags follow the texts.
    void validate(bool fillNoneShadow);
    // Offers the installation's shadow archive to an entry of that kind that
    // has no shadow yet; true when the entry took it. Entries left without a
    // shadow get "none".
    bool setDefaultShadow(const TWideString& shadowFile, int offeredKind);
    // Whether the location holds the library-relative name ("\" or "/"); an
    // archive found in its index gives the name the archive's own spelling.
    bool containsFile(TWideString& name) const;
    bool isLibrary() const { return kind == spkOff || kind == spkUnOff; }

    TWideString path;    // a folder with a trailing "/", or (libraries only) an archive file
    TWideString shadow;  // a folder ("/" at the end), an archive, "none" or empty
    TWideString name;    // optional name of a library location
    int kind = spkUser;
    bool zipped = false;           // path is an archive file
    bool shadowIsArchive = false;  // shadow does not end with "/"
    bool useShadow = false;        // shadow is neither empty nor "none"
};
