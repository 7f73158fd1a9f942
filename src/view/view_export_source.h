#pragma once
// TViewExportSource: an edit view as the source of an export: its session's
// model as it is shown (building step, hidden lines left out), the session's
// current animation moved from frame to frame, the animation's cameras and
// lights or the view's own, the model as faces per colour for the scene
// formats, and its picture, drawn with the view's camera into an off-screen
// buffer, for the image export.
#include "export/export_source.h"
#include "render/gl_frame_buffer.h"

class TAnimation;
class TEditView;

class TViewExportSource : public TExportSource {
public:
    explicit TViewExportSource(TEditView& view) : view(view) {}
    ~TViewExportSource() override { closePicture(); }
    TViewExportSource(const TViewExportSource&) = delete;
    TViewExportSource& operator=(const TViewExportSource&) = delete;

    void gatherFrame(TDependencySink& sink) override;
    std::string modelPath() const override;
    void collectCredits(TWideStringList& lines, bool withUsedParts) override;
    bool findAnimation() override;
    bool beginAnimation(int& frameCount, TWideString& errorText) override;
    bool seekFrame(int frame, bool relative) override;
    int animationFps() const override;
    bool animationHasInterval() const override;
    int overrideAnimationFps(int rate) override;
    void endAnimation() override;
    void sampleCameras(std::vector<TExportCameraSample>& cameras, int& outputCamera) override;
    void sampleLights(std::vector<TExportLightSample>& lights) override;
    TExportLightSample sampleDefaultLight() override;
    int multisampleCount(int aaKind) override;
    bool openPicture(const TExportPicture& picture) override;
    bool renderImage(const std::string& fileName) override;
    void closePicture() override;
    bool writeTextureImage(const void* texture, const std::string& path, TWideString& errorText) override;

private:
    TEditView& view;
    TAnimation* animation = nullptr;   // set by beginAnimation until endAnimation
    bool paused = false;               // playback paused on the first frame
    // The rate and its kind the animation had before the export overrode it.
    int ownFps = 0;
    int ownFpsKind = 0;
    bool fpsOverridden = false;
    // The open picture: what it was asked as, the buffer it is drawn into
    // and, when that one is multisampled, the plain copy it is read from
    // (pixels cannot be read from the samples).
    TExportPicture picture;
    TGLFrameBuffer buffer;
    TGLFrameBuffer resolved;
};
