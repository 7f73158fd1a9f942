#include "ldraw/lines/vnk_meta_factory.h"

#include "ldraw/lines/ld_vocabulary.h"
#include "ldraw/lines/vnk_content_meta_line.h"
#include "ldraw/lines/vnk_generated_meta_line.h"
#include "ldraw/lines/vnk_hints_meta_line.h"
#include "ldraw/lines/vnk_marker_meta_line.h"
#include "ldraw/lines/vnk_meta_registry.h"
#include "ldraw/lines/vnk_mirror_info_meta_line.h"
#include "ldraw/lines/vnk_script_meta_line.h"
#include "ldraw/lines/vnk_unknown_meta_line.h"

namespace {

// The class of a known own keyword; null for the keywords this version keeps
// as unknown metas (the table keywords that are no own metas, and the own
// metas whose classes it lacks or whose folder has not registered them).
TLDLine* createKnown(TLDFile* f, TLDSubFile* sf, const TWideString& t, int keywordId)
{
    switch (keywordId) {
    case kwContent: return new TVNKContentMetaLine(f, t, sf);
    case kwGenerated: return new TVNKGeneratedMetaLine(f, t, sf);
    case kwScript: return new TVNKScriptMetaLine(f, t, sf);
    case kwMarker: return new TVNKMarkerMetaLine(f, t, sf);
    case kwMirrorInfo: return new TVNKMirrorInfoMetaLine(f, t, sf);
    case kwHints: return new TVNKHintsMetaLine(f, t, sf);
    default: break;
    }
    const TVornikMetaConstructor registered = registeredVornikMeta(keywordId);
    return registered ? registered(f, t, sf) : nullptr;
}

}  // namespace

TLDLine* createVornikMetaLine(TLDFile* file, TLDSubFile* subFile, const TWideString& text, int& pos)
{
    int next = pos;
    const TWideString word = text.getWord(pos, &next);
    if (TLDLine* line = createKnown(file, subFile, text, keywordIdOf(word))) {
        pos = next;
        return line;
    }
    return new TVNKUnknownMetaLine(file, text, subFile);
}
