#pragma once
// TSnapCandidate: a part the moving parts may snap onto: one instance the
// view's render helper queued, and the snap info list of its mesh's sub-file.
class TRenderItem;
class TSnapInfoList;

struct TSnapCandidate {
    TRenderItem* renderItem = nullptr;   // the render helper's
    const TSnapInfoList* list = nullptr; // the sub-file's
};
