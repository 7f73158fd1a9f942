#pragma once
// TGLTexture: a picture ready to be drawn as an OpenGL texture. The GL object
// is made from the image when the texture is first bound, on the thread that
// holds the GL context, with the wrap mode recorded per axis; until then the
// texture makes no GL call.
class TImage;

class TGLTexture {
public:
    TGLTexture() = default;
    TGLTexture(const TGLTexture&) = delete;
    TGLTexture& operator=(const TGLTexture&) = delete;
    // release(): the GL object and an owned image go with the texture.
    ~TGLTexture();

    // Takes the image (owning it when owned), the filter, and clamping to the
    // border on both axes; no GL call.
    void init(TImage* newImage, bool linearFilter, bool owned);
    // Makes the GL object when there is none and binds it; false when the
    // image is missing or empty or the upload failed (then it is not tried again).
    bool bind();
    // Deletes the GL object (context current); the next bind uploads again.
    void releaseGL();
    // releaseGL, and frees an owned image.
    void release();
    // Replaces the image (freeing an owned one) and forgets the GL object's
    // failure; the caller deletes the GL object first.
    void setImage(TImage* newImage, bool owned);

    TImage* image = nullptr;
    bool ownsImage = false;
    unsigned glName = 0;          // 0 while not uploaded
    bool linear = false;
    bool creationFailed = false;
    // GL_REPEAT or GL_CLAMP_TO_BORDER, set by init.
    int wrapS = 0;
    int wrapT = 0;

private:
    bool create();
};
