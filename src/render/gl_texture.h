#pragma once
// TGLTexture: a picture ready to be drawn as an OpenGL texture. The GL object
// is made from the image at the first draw that allows it, on the thread that
// holds the GL context; until then the texture makes no GL call. It hides the
// driver's limits: without non-power-of-two support the image sits in the
// corner of a power-of-two texture and the texture coordinates are scaled to
// match, and an image larger than the largest texture is scaled down.
#include <vector>

class TImage;
class TRect;

// Texels fall on pixels when a texture (a picture, a glyph page) is drawn half
// a pixel down and left.
inline constexpr float texelShift = -0.5f;

class TGLTexture {
public:
    TGLTexture() = default;
    TGLTexture(const TGLTexture&) = delete;
    TGLTexture& operator=(const TGLTexture&) = delete;
    // release(): the GL object and an owned image go with the texture.
    ~TGLTexture();

    // Takes the image (owning it when owned) and the flags, clamps to the
    // border on both axes and works out the texture size; no GL call.
    void init(TImage* newImage, bool linearFilter, bool withMipmaps, bool owned);
    // The texture size and coordinate scales for the image under the render
    // manager's limits (power-of-two sides, largest texture size).
    void calcSize();
    // Replaces the image (freeing an owned one) and works out the size again.
    // The GL object is left alone: owners release it first when the content changes.
    void setImage(TImage* newImage, bool owned);

    // Makes and uploads the GL object; false, and not tried again until a
    // release, when there is no image or GL refused.
    bool create();
    // Uploads the image into the bound texture, padded or scaled to the
    // texture size (with a warning); false with an error line when GL refuses.
    bool upload();
    // Sends the rectangle of the image (which must lie inside it) into the GL
    // object, when there is one, at the same place; context current. Leaves
    // the texture bound.
    void uploadRegion(int x, int y, int width, int height);
    // Binds the GL object, making it first when allowed; false when there is
    // none to bind.
    bool bind(bool allowCreate = true);
    // Deletes the GL object (context current) and forgets a failed creation;
    // the next creating draw uploads again.
    void releaseGL();
    // releaseGL, and frees an owned image; afterwards the texture holds none.
    void release();

    // Drawing; with allowCreate clear nothing is drawn before the GL object exists.
    // One quad with the normal; texture corners (0,0), (0,v), (u,v), (u,0) in order.
    void drawQuad(bool allowCreate, const float corners[4][3], const float normal[3]);
    // The rect at depth z, optionally in white.
    void drawRect(bool allowCreate, const TRect& rect, bool white, float z);
    // The image at its own size, texels on pixels, its top left at (x, y).
    void drawAt(bool allowCreate, float x, float y, bool white);
    // The image scaled by at most maxScale to fit the rect, centred in it.
    void drawFitted(bool allowCreate, float x, float y, float w, float h, float maxScale, bool white);

    TImage* image = nullptr;
    unsigned glName = 0;          // 0 while not created
    int imageWidth = 0;
    int imageHeight = 0;
    int texWidth = 0;
    int texHeight = 0;
    float uScale = 1.0f;          // the part of the texture the image covers
    float vScale = 1.0f;
    bool linear = false;          // GL_LINEAR filtering, else GL_NEAREST
    bool creationFailed = false;
    bool hasAlpha = false;        // taken from the image at creation
    bool mipmaps = false;
    bool ownsImage = false;
    // GL_CLAMP_TO_BORDER unless the owner sets another mode before creation.
    int wrapS = 0;
    int wrapT = 0;
    // Repeating (GL_REPEAT) or clamped (GL_CLAMP_TO_BORDER) in each
    // direction, for owners that think in repeats rather than GL modes.
    void setRepeats(bool repeatS, bool repeatT);
    bool repeatsAs(bool repeatS, bool repeatT) const;

private:
    // The image at its drawn size w x h with the half-pixel shift.
    void drawSized(float x, float y, float w, float h, bool white);
};

// The index of the first texture of the list that is this very texture or has
// the same wrap modes on both axes; -1 when none does.
int findSamplerIndex(const std::vector<const TGLTexture*>& textures, const TGLTexture* texture);
