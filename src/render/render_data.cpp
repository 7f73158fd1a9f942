#include "render/render_data.h"

TRenderData::~TRenderData() { releaseAllBuffers(); }

void TRenderData::clear(TLDSubFile* newOwner)
{
    owner = newOwner;
    vertexCount = 0;
    triangleCount = 0;
    quadCount = 0;
    releaseAllBuffers();
}

void TRenderData::releaseBuffers() { buffersUploaded = false; }

void TRenderData::releaseAllBuffers() { releaseBuffers(); }
