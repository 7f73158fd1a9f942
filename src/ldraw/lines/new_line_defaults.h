#pragma once
// TNewLineDefaults: what new lines take from the user's editing settings: the
// author and user name of AUTHOR and HISTORY lines, the license text, whether
// a header keeps its "Name:" line in step with the sub-file's name, and the
// orientation from which step rotations accumulate. The editor keeps these
// settings and registers the lookup once at start-up, so that the line model
// reads them without including the editor's headers. The lookup answers null
// while no editor runs (and when none is registered): new lines then keep
// their empty fields.
class TMatrix;
class TWideString;

class TNewLineDefaults {
public:
    virtual const TWideString& author() const = 0;   // real name
    virtual const TWideString& user() const = 0;     // user name
    // Whether the user name is written in square brackets.
    virtual bool userIsLDraw() const = 0;
    virtual const TWideString& license() const = 0;
    // Whether new headers keep their "Name:" line in step with the sub-file's name.
    virtual bool addNameTag() const = 0;
    // The author of shadow headers; empty when none is set.
    virtual const TWideString& shadowAuthor() const = 0;
    virtual const TMatrix& stepRotation() const = 0;

protected:
    ~TNewLineDefaults() = default;
};

// The current defaults; null while there are none.
using TNewLineDefaultsLookup = const TNewLineDefaults* (*)();

// Sets the lookup (one slot, filled at start-up by the editor).
void registerNewLineDefaults(TNewLineDefaultsLookup lookup);
// What the registered lookup answers; null without one.
const TNewLineDefaults* newLineDefaults();
