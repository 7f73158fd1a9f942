// The link of a script object to a sub-file's render mesh.
#include "script/script_render_link.h"

#include "base/hub_channel.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "library/ld_event.h"

namespace {

// Whether the file event takes the owner's mesh away.
bool dropsMesh(const TLDEvent& event, const TLDSubFile* owner)
{
    // The first three events name one sub-file, so the mesh of a neighbour in the same file stays
    // linked. A closing names a list of files instead, and the owner is looked up there through
    // its file.
    switch (event.channel) {
    case hubChannelReprepareStarted:
    case hubChannelRenderDataDropped:
    case hubChannelSubFileDeleted: return event.subFile == owner;
    case hubChannelFilesClosing: return event.fileList && event.fileList->indexOf(owner->file) >= 0;
    default: return false;
    }
}

}  // namespace

TScriptRenderLink TScriptRenderLink::ofSubFile(TLDSubFile* subFile)
{
    if (!subFile || subFile->state != sfReady || !subFile->renderData) return {};
    return {subFile, subFile->renderData.get()};
}

TRenderData* TScriptRenderLink::alive() const
{
    // The test of data comes first because an unlinked link has a null owner. The mesh itself is
    // not read here, its address is only compared.
    if (!data || owner->state != sfReady || owner->renderData.get() != data) return nullptr;
    return data;
}

void TScriptRenderLink::follow(const TEvent& event)
{
    // The group is checked before the cast, since other groups' events need not be a TLDEvent.
    if (!data || event.getGroup() != ldEventGroup) return;
    if (dropsMesh(static_cast<const TLDEvent&>(event), owner)) *this = {};
}
