#pragma once
// TGlTfMaterial: one distinct colour and texture pair of an export's faces.
struct TGlTfColorOverride;
class TLDrawColor;
class TGLTexture;

struct TGlTfMaterial {
    TLDrawColor* color = nullptr;
    const TGLTexture* texture = nullptr;           // none for plain faces
    const TGlTfColorOverride* colorOverride = nullptr;
};
