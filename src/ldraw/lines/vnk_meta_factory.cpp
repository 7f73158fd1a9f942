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

// The factory stores the text once the line is made.
const TWideString emptyText;

// The class of a known own keyword; null for the keywords this version keeps
// as unknown metas (the table keywords that are no own metas, and the own
// metas whose classes it lacks or whose folder has not registered them).
TLDLine* createKnown(TLDLine::TArenaPlace* place, TLDFile* f, TLDSubFile* sf, int keywordId)
{
    switch (keywordId) {
    case kwContent: return makeLine<TVNKContentMetaLine>(place, f, emptyText, sf);
    case kwGenerated: return makeLine<TVNKGeneratedMetaLine>(place, f, emptyText, sf);
    case kwScript: return makeLine<TVNKScriptMetaLine>(place, f, emptyText, sf);
    case kwMarker: return makeLine<TVNKMarkerMetaLine>(place, f, emptyText, sf);
    case kwMirrorInfo: return makeLine<TVNKMirrorInfoMetaLine>(place, f, emptyText, sf);
    case kwHints: return makeLine<TVNKHintsMetaLine>(place, f, emptyText, sf);
    default: break;
    }
    const TVornikMetaConstructor registered = registeredVornikMeta(keywordId);
    return registered ? registered(place, f, emptyText, sf) : nullptr;
}

}  // namespace

TLDLine* createVornikMetaLine(TLDLine::TArenaPlace* place, TLDFile* file, TLDSubFile* subFile,
                              const TWideString& text, int& pos)
{
    int next = pos;
    const TWideString word = text.getWord(pos, &next);
    if (TLDLine* line = createKnown(place, file, subFile, keywordIdOf(word))) {
        pos = next;
        return line;
    }
    return makeLine<TVNKUnknownMetaLine>(place, file, emptyText, subFile);
}
