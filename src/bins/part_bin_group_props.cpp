// The properties of a part bin group as the group options dialog reads and
// applies them, and the working part the dialog can take as the mascot.
#include "app/dialogs/bins/part_bin_group_props.h"

#include "base/event_hub.h"
#include "base/log_section.h"
#include "base/logger.h"
#include "bins/part_bin_event.h"
#include "bins/part_bin_group.h"
#include "bins/part_bin_manager.h"
#include "bins/part_bin_part_item.h"
#include "edit/edit_manager.h"
#include "edit/work_part.h"
#include "ldraw/documents/ld_sub_file.h"

// Reading and applying the properties both refuse to run unless the manager is ready and no
// synchronisation is under way.
bool TPartBinGroup::binAtRest() { return partBinMan && partBinMan->ready && partBinMan->syncState == pbssIdle; }

bool TPartBinGroup::getProps(TPartBinGroupProps& props)
{
    if (!binAtRest()) return false;
    // The caption is settled first because the description falls back to it. A group "Bricks" with
    // neither text shows "Bricks" in both fields.
    props.caption = caption.isEmpty() ? name : caption;
    props.description = description.isEmpty() ? props.caption : description;
    props.picture = picture;
    props.mascot = mascot;
    props.id = id;
    getKindProps(props);
    // A group without overrides hands out an empty record, which setDisplayFilterOverrides turns
    // back into no record at all.
    props.overrides = displayFilterOverrides ? *displayFilterOverrides : TPartBinDisplayFilterOverrides();
    return true;
}

bool TPartBinGroup::applyProps(const TPartBinGroupProps& props, bool& problems)
{
    // Reset before the check, so a refused call returns false and reports no problems.
    problems = false;
    if (!binAtRest()) return false;
    const std::string path = partBinMan->groupFilePath(name, bin, false).toUTF8();
    TLogSection section(logLevelProgress, TLogSection::endDone, "Reloading part bin group \"%s\" properties",
                        path.c_str());
    caption = props.caption;
    description = props.description;
    picture = props.picture;
    mascot = props.mascot;
    modified = true;
    mascotStamp = -1;
    id = props.id;
    setDisplayFilterOverrides(props.overrides);
    // A dropped rule counts also while the log takes no warnings.
    const bool kindTaken = applyKindProps(props, &section);

    changeCount++;
    contentStale = true;
    rebuildContent();
    // Posted after the rebuild, so that receivers find the new content. The manager's onEvent
    // answers this channel by raising refreshCount.
    if (eventHub) {
        TPartBinEvent event(hubChannelPartBinGroupProps);
        eventHub->post(&event);
    }
    const bool saved = partBinMan->saveGroup(*this);
    // A lower level is a worse one, hence the "<=". The level is read after saving, so messages
    // the save adds to the section count too. The call still returns true, since the properties
    // are applied in memory.
    problems = !kindTaken || !saved || section.worstLevel <= logLevelWarning;
    return true;
}

void TPartBinGroup::setDisplayFilterOverrides(const TPartBinDisplayFilterOverrides& record)
{
    // An empty record is not stored, so a null pointer is the one sign that the group has no
    // overrides.
    if (record.isEmpty()) {
        displayFilterOverrides.reset();
        return;
    }
    if (!displayFilterOverrides) displayFilterOverrides = std::make_unique<TPartBinDisplayFilterOverrides>();
    *displayFilterOverrides = record;
}

// Answers yes or no, not a position, by comparing sub-file pointers.
bool TPartBinGroup::indexOfPart(const TLDSubFile* subFile)
{
    if (!subFile) return false;
    for (TPartBinItem* item : getItems()) {
        // The cast relies on every item that isPartItem accepts being a TPartBinPartItem.
        if (item->isPartItem() && static_cast<TPartBinPartItem*>(item)->resolveSubFile(false) == subFile) return true;
    }
    return false;
}

// Both results are written only when true is returned; without a working part they keep the
// caller's values.
bool TPartBinGroup::findWorkPart(TWideString& refName, bool& isItem)
{
    TLDSubFile* part = editMan ? editMan->workPart.subFile : nullptr;
    if (!part) return false;
    refName = getRefNameOf(part, nullptr);
    isItem = indexOfPart(part);
    return true;
}
