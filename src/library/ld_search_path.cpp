/*
 * Holds one entry of the library search path and converts it to and from a settings line of kind,
 * path, shadow and name joined by "->". The constructor and parseLine both end in validate, which
 * derives the archive and shadow flags from the texts. Code that changes path or shadow later has
 * to bring those flags up to date, as setDefaultShadow does.
 */
#include "library/ld_search_path.h"

#include "base/file_utils.h"
#include "base/wide_string_list.h"
#include "library/ld_lib_location.h"
#include "library/ld_library_manager.h"

// The position in this array is the kind's value for both reading and writing, so the order must
// match the spk constants.
const char* const searchPathKindNames[spkCount] = {"user", "off", "unOff", "donors"};

namespace {

const TWideString noneShadow("none");

}  // namespace

TLDSearchPath::TLDSearchPath(int kind, const TWideString& path, const TWideString& shadow, const TWideString& name)
    : path(path), shadow(shadow), name(name), kind(kind)
{
    validate(false);
}

void TLDSearchPath::parseLine(const TWideString& line)
{
    TWideStringList parts;
    parts.split(line, TWideString("->"), true, 0, false, false);
    // Shorter lines are padded to four parts, so the reads up to index 3 stay in range.
    parts.setCount(parts.count() < 4 ? 4 : parts.count());
    kind = parts[0].indexIn(searchPathKindNames, spkCount, spkUser, false);
    path = parts[1];
    shadow = parts[2];
    name = parts[3];
    validate(false);
}

TWideString TLDSearchPath::toSettingsText() const
{
    const TWideString separator("->");
    TWideString text = TWideString(searchPathKindNames[kind >= 0 && kind < spkCount ? kind : spkUser]);
    text += separator + path + separator;
    if (name.isEmpty()) return text + shadow;
    // The reader drops empty parts: an empty shadow would read the name as the shadow.
    return text + (shadow.isEmpty() ? noneShadow : shadow) + separator + name;
}

void TLDSearchPath::validate(bool fillNoneShadow)
{
    if (kind < spkUser || kind >= spkCount) kind = spkUser;
    if (!isLibrary()) name = TWideString();
    // A trailing "/" marks a folder and anything else an archive; an entry that is not a library
    // is turned back into a folder below.
    zipped = !path.endsWith(TWideString("/"));
    shadowIsArchive = !shadow.endsWith(TWideString("/"));
    if (!isLibrary()) {
        if (zipped) path.fixDir(true, false);
        zipped = false;
        useShadow = false;
        shadowIsArchive = false;
        shadow = TWideString();
    }
    if (fillNoneShadow && shadow.isEmpty()) shadow = noneShadow;
    // An empty shadow means undecided and "none" means declined; neither is used, but
    // setDefaultShadow fills only the empty one.
    useShadow = !shadow.isEmpty() && !(shadow == noneShadow);
}

bool TLDSearchPath::setDefaultShadow(const TWideString& shadowFile, int offeredKind)
{
    if (isLibrary() && kind == offeredKind) {
        // "none" is the user's choice too and is kept.
        if (!shadow.isEmpty()) return false;
        if (!shadowFile.isEmpty()) {
            shadow = shadowFile;
            shadowIsArchive = !shadow.endsWith(TWideString("/"));
            useShadow = true;
            return true;
        }
    }
    // With no shadow to offer, or for another kind, the entry settles on "none", so later offers
    // leave it unchanged.
    if (shadow.isEmpty()) shadow = noneShadow;
    return false;
}

bool TLDSearchPath::containsFile(TWideString& name) const
{
    TWideString relative = name;
    relative.flipPathSeps(false);
    if (!zipped) return fileExists((path + relative).toUTF8());
    // An archive that no root opened yet is opened for this test only.
    const int index = libMan ? libMan->findLocationIndex(path) : -1;
    const bool found = index >= 0 ? libMan->libLocations[index]->findEntry(relative) >= 0
                                  : TLDLibLocation(path).findEntry(relative) >= 0;
    // The caller's name takes the flipped separators only after a hit in an archive; a folder hit
    // or a miss leaves it as it was.
    if (found) name = relative;
    return found;
}
