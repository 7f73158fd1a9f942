#pragma once
// TExportSource: what an export reads its content from (a session's view).
// The exporters live below the sessions, the views and the toolkit, so the
// source walks what its view shows for them, moves the animation from frame
// to frame, samples its cameras and lights as plain values, and renders its
// picture itself.
#include <string>
#include <vector>

#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "export/export_picture.h"
#include "export/export_samples.h"

class TDependencySink;

class TExportSource {
public:
    virtual ~TExportSource() = default;

    // The model as its session shows it: its current building step and the
    // stamp of its hidden lines, handed to the sink's limits before the walk.
    virtual void gatherFrame(TDependencySink& sink) = 0;
    // The path of the model's file (UTF-8); empty for a model never saved.
    virtual std::string modelPath() const = 0;
    // Credit lines of the model and, when asked, of the parts it uses.
    virtual void collectCredits(TWideStringList& lines, bool withUsedParts) = 0;

    // The current animation, after the animation manager re-derived it when
    // stale; false when there is none (an animation export is then one still).
    virtual bool findAnimation() = 0;
    // Stops playback, makes the animation current and marks it exporting;
    // frameCount gets its frames (those of its interval when it has one).
    // False (errorText may be set) when the animation cannot be exported
    // from this view.
    virtual bool beginAnimation(int& frameCount, TWideString& errorText) = 0;
    // Brings the animation and the scene to the frame, absolute or relative to
    // the current one; false when the seek failed.
    virtual bool seekFrame(int frame, bool relative) = 0;
    // The frame rate the animation plays at during the export.
    virtual int animationFps() const = 0;
    // Whether the animation plays an interval of its frames.
    virtual bool animationHasInterval() const = 0;
    // Plays the animation at the rate, as a rate the user set, for the rest
    // of the export; its frame count at that rate.
    virtual int overrideAnimationFps(int rate) = 0;
    // Stops playback, puts back a rate the export overrode and clears the
    // exporting mark.
    virtual void endAnimation() = 0;

    // The cameras of the frame: the animation's (with the index of its output
    // camera), or the view's camera alone (output -1).
    virtual void sampleCameras(std::vector<TExportCameraSample>& cameras, int& outputCamera) = 0;
    // The lights of the frame: the animation's, or none (the exporter then
    // takes its default light, sampleDefaultLight).
    virtual void sampleLights(std::vector<TExportLightSample>& lights) = 0;
    // A white parallel light aimed at the view's centre from where the view's
    // light comes.
    virtual TExportLightSample sampleDefaultLight() = 0;

    // The multisample count the renderer uses for the anti-alias kind; 0 for
    // none.
    virtual int multisampleCount(int aaKind) = 0;
    // Makes the off-screen buffers of the picture asked for, once before the
    // first frame; false when the GL cannot make them.
    virtual bool openPicture(const TExportPicture& picture) = 0;
    // Renders the source as it is seen (the middle of the view, cut to the
    // picture's proportions) into the open picture, and writes it as a PNG
    // file (UTF-8 name); false when that failed.
    virtual bool renderImage(const std::string& fileName) = 0;
    // Releases the buffers of the open picture, if any.
    virtual void closePicture() = 0;
    // Writes the image of a gathered texture (its file copied, an embedded
    // image decoded) to path; false with errorText when that failed.
    virtual bool writeTextureImage(const void* texture, const std::string& path, TWideString& errorText) = 0;
};
