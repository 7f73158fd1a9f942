#pragma once
// TScriptRenderLink: what a script's render data or render group object
// holds of a mesh: the sub-file that owns it, taken when the link was made,
// and the mesh. The mesh is rebuilt on a worker, so it is never read once its
// owner announced that it prepares it again or dropped it, nor while the
// owner is not ready or holds another mesh.
class TEvent;
class TLDSubFile;
class TRenderData;

class TScriptRenderLink {
public:
    TScriptRenderLink() = default;
    TScriptRenderLink(TLDSubFile* owner, TRenderData* data) : owner(owner), data(data) {}

    // The sub-file's mesh while it is ready; unlinked otherwise.
    static TScriptRenderLink ofSubFile(TLDSubFile* subFile);
    // The mesh while it is still its owner's; null otherwise.
    TRenderData* alive() const;
    // Unlinks when the event replaces or drops the owner's mesh, deletes the
    // owner or closes its file.
    void follow(const TEvent& event);

    TLDSubFile* owner = nullptr;
    TRenderData* data = nullptr;
};
