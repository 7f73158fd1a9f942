// TPath: the exchange of the path's options with the header dialog's page.
#include <algorithm>

#include "flex/path.h"
#include "flex/path_content_props.h"
#include "flex/vnk_path_content_meta_line.h"
#include "flex/vnk_path_length_meta_line.h"
#include "ldraw/documents/ld_sub_file.h"

namespace {

// Writes the value into the line's field when it differs and flags the line
// as edited; whether it differed.
template <class T>
bool writeChanged(TVNKPathContentMetaLine& line, T& field, const T& value)
{
    if (field == value) return false;
    field = value;
    line.markChanged();
    return true;
}

}  // namespace

void TPath::getContentProps(TPathContentProps& out) const
{
    out = TPathContentProps();
    if (const TVNKPathContentMetaLine* content = getContentMeta()) {
        out.addFallBack = content->addFallBack;
        out.quality = content->quality;
        out.looped = content->looped;
        out.displayKind = content->displayKind;
        out.curveStep = content->curveStep;
        out.displayLenCor = content->displayLenCor;
    }
    getLengthPropsList(out.lengths);
}

void TPath::getLengthPropsList(std::vector<TPathLengthProps>& out) const
{
    for (const TVNKPathLengthMetaLine* line : fresh().lengthMetas) out.push_back(line->props);
}

bool TPath::setContentProps(const TPathContentProps& props)
{
    TVNKPathContentMetaLine* content = getContentMeta();
    if (!content) return false;
    refreshMetas();
    // The fall-back rule and the quality are written even when unchanged:
    // the save then writes them in the edited form.
    content->addFallBack = props.addFallBack;
    content->markChanged();
    content->quality = props.quality;
    content->markChanged();
    bool touched = false;
    if (writeChanged(*content, content->looped, props.looped)) {
        touched = true;
        requestRegen();
    }
    writeChanged(*content, content->displayKind, props.displayKind);
    // A new step reshapes the curve: the part is prepared again.
    if (writeChanged(*content, content->curveStep, props.curveStep)) content->notifySubFileChanged(true);
    writeChanged(*content, content->displayLenCor, props.displayLenCor);

    // The lines are taken by position before any of them is added or removed.
    const TGrowArray<TVNKPathLengthMetaLine*> lines = lengthMetas;
    const int kept = std::min(lines.count, static_cast<int>(props.lengths.size()));
    for (int i = 0; i < kept; i++) {
        if (lines[i]->props.equals(props.lengths[i])) continue;
        lines[i]->setProps(props.lengths[i], true);
        lines[i]->autoCorrect();
        touched = true;
    }
    for (int i = kept; i < static_cast<int>(props.lengths.size()); i++) {
        auto* line = new TVNKPathLengthMetaLine(subFile->file, TWideString(), subFile);
        line->state = lsActive;
        line->setProps(props.lengths[i], false);
        line->autoCorrect();
        if (insertMetaLine(-1, line, mimAfterLastOfKind) < 0) continue;
        line->markChanged();
        touched = true;
    }
    for (int i = kept; i < lines.count; i++) lines[i]->setRemoved(true, true, false);
    return touched;
}
