#pragma once
// What a line's property dialog commits: the edited value of the line's kind
// (one of TLinePropsValue), handed to the committer the editor registers at
// start-up, which makes it one undo step of the editing session. The dialogs
// live below the editor, so this slot is how they reach it; and the user's
// defaults that some pages set at once (author, user, licence) are reached
// through the editor's TUserDefaults in the same way.
#include <variant>
#include <vector>

#include "base/matrix.h"
#include "base/vec3f.h"
#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "ldraw/lines/hints_info.h"
#include "ldraw/lines/history_entry.h"
#include "ldraw/lines/ld_avatar_props.h"
#include "ldraw/lines/ld_rot_step_info.h"
#include "ldraw/lines/ldraw_colour_def.h"
#include "ldraw/lines/mirror_info.h"
#include "ldraw/lines/tex_map_props.h"

class TEditManagerSession;
class TLDLine;

struct TBufExchgValue {
    bool store = true;       // save to the buffer; retrieve otherwise
    char bufferName = 'A';   // 'A' to 'Z'
};

struct TPreviewValue {
    int32_t colourCode = 0;
    TMatrix placement;
};

// A geometry line's colour and as many points as it has.
struct TGeoLineValue {
    int colourCode = 0;
    std::vector<TVec3f> points;
};

// The text of a text meta, given to its set-text.
struct TMetaTextValue {
    TWideString text;
};

// A keyword list as one text, cut at every ",".
struct TKeywordsValue {
    TWideString keywords;
};

struct TCommentValue {
    TWideString text;
    bool slashStyle = false;   // written with "//"
};

struct TAuthorValue {
    TWideString realName;
    TWideString userName;
    bool userIsLDraw = false;
};

using TLinePropsValue = std::variant<TLDRotStepInfo, TBufExchgValue, TLDrawColourDef, TLDAvatarProps, TPreviewValue,
                                     TTexMapProps, TGeoLineValue, TMetaTextValue, TKeywordsValue, TCommentValue,
                                     TAuthorValue, THistoryEntry, THintsInfo, TMirrorInfo>;

// Registers the value (and, when given, the line's new placement) as one
// undo step of the session, which applies it; false when it could not.
using TLinePropsCommitter = bool (*)(TEditManagerSession* session, TLDLine* line, const TLinePropsValue& value,
                                     const TMatrix* newPlacement);

void registerLinePropsCommitter(TLinePropsCommitter committer);
// What the registered committer answers; false without one.
bool commitLineProps(TEditManagerSession* session, TLDLine* line, const TLinePropsValue& value,
                     const TMatrix* newPlacement = nullptr);

// The editing view a step page samples its angles from and turns to them:
// the session's last used one.
class TStepViewAccess {
public:
    // That view's orientation; false without one. flat: it shows a 2D projection.
    virtual bool viewOrientation(TEditManagerSession* session, TMatrix& out, bool& flat) = 0;
    // Turns that view to the orientation (a 2D view becomes 3D); false without one.
    virtual bool turnView(TEditManagerSession* session, const TMatrix& ori) = 0;

protected:
    ~TStepViewAccess() = default;
};

void registerStepViewAccess(TStepViewAccess* access);
// The editor's access; null while no editor runs.
TStepViewAccess* stepViewAccess();

// The user's defaults as the editor keeps them, to read and to change.
class TUserDefaults {
public:
    virtual TWideString& author() = 0;   // real name
    virtual TWideString& user() = 0;
    virtual bool& userIsLDraw() = 0;
    virtual TWideString& license() = 0;
    // Every licence text used so far.
    virtual TWideStringList& licenses() = 0;

protected:
    ~TUserDefaults() = default;
};

using TUserDefaultsLookup = TUserDefaults* (*)();
void registerUserDefaults(TUserDefaultsLookup lookup);
// The editor's defaults; null while no editor runs.
TUserDefaults* userDefaults();
