#pragma once
// TGlTfChannel: one animation channel of a node with its sampler (the
// channel's index is the sampler's): the node's key times and its
// translations or rotations.
struct TGlTfChannel {
    enum TPath : int { cpTranslation = 0, cpRotation = 1 };

    TPath path = cpTranslation;
    int node = -1;
    int inputView = -1;
    int outputView = -1;
    int inputAccessor = -1;
    int outputAccessor = -1;   // inputAccessor + 1
    int inputOffset = 0;       // bytes into the times chunk
    int outputOffset = 0;      // bytes into the values chunk
    int keyCount = 0;
};
