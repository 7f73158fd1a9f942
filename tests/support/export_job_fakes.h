#pragma once
// Stand-ins for what an export job reads and shows, for the tests of the
// export framework: a source with a given number of animation frames that
// writes a small file for each picture, and feedback that records every
// progress step and message and answers questions from a queue.
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "export/export_feedback.h"
#include "ldraw/documents/dependency_sink.h"
#include "export/export_source.h"

namespace vornik::test {

class TFakeExportSource : public TExportSource {
public:
    void gatherFrame(TDependencySink& sink) override
    {
        gathered++;
        walkedAnimation = sink.animation;
    }
    std::string modelPath() const override { return "model.ldr"; }
    void collectCredits(TWideStringList&, bool) override {}
    bool findAnimation() override { return hasAnimation; }
    bool beginAnimation(int& count, TWideString& errorText) override
    {
        began = true;
        count = frames;
        errorText = beginError;
        return beginError.isEmpty();
    }
    bool seekFrame(int frame, bool relative) override
    {
        current = relative ? current + frame : frame;
        return current != failingSeek;
    }
    int animationFps() const override { return fps; }
    bool animationHasInterval() const override { return interval; }
    // The frames follow the rate: fps x the animation's seconds.
    int overrideAnimationFps(int rate) override
    {
        overrides.push_back(rate);
        frames = frames / fps * rate;
        fps = rate;
        return frames;
    }
    void endAnimation() override { ended = true; }
    void sampleCameras(std::vector<TExportCameraSample>& cameras, int& outputCamera) override
    {
        TExportCameraSample camera;
        camera.subject = this;
        camera.fov = cameraFovs.empty() ? 45.0 : cameraFovs[static_cast<size_t>(current) % cameraFovs.size()];
        cameras.push_back(camera);
        outputCamera = -1;
    }
    void sampleLights(std::vector<TExportLightSample>&) override {}
    TExportLightSample sampleDefaultLight() override { return {}; }
    int multisampleCount(int aaKind) override
    {
        askedAAKind = aaKind;
        return samples;
    }
    bool openPicture(const TExportPicture& asked) override
    {
        picture = asked;
        pictureOpen = pictureOpens;
        return pictureOpens;
    }
    void closePicture() override { pictureOpen = false; }
    // Writes "frame <n> <w>x<h> samples <s>", or fails (leaving half a file)
    // for the frame given.
    bool renderImage(const std::string& fileName) override
    {
        if (!pictureOpen) return false;
        rendered.push_back(fileName);
        std::ofstream(fileName) << "frame " << current << " " << picture.width << "x" << picture.height
                                << " samples " << picture.samples;
        return current != failingRender;
    }
    // Writes the texture's place in textureNames; the one named failingTexture
    // fails after half a file.
    bool writeTextureImage(const void* texture, const std::string& path, TWideString&) override
    {
        const auto* name = static_cast<const std::string*>(texture);
        std::ofstream(path) << *name;
        return *name != failingTexture;
    }

    bool hasAnimation = false;
    int frames = 0;
    int fps = 25;
    int samples = 0;
    int failingSeek = -1;
    int failingRender = -1;
    bool pictureOpens = true;
    bool interval = false;
    TWideString beginError;
    std::vector<double> cameraFovs;   // per frame, repeating
    std::string failingTexture;
    int current = 0;
    int gathered = 0;
    bool walkedAnimation = false;   // whether the last walk followed the animation's visibility
    bool began = false;
    bool ended = false;
    std::vector<std::string> rendered;
    std::vector<int> overrides;   // the rates the export played the animation at
    int askedAAKind = -1;
    TExportPicture picture;       // as the last openPicture asked
    bool pictureOpen = false;
};

class TFakeExportFeedback : public TExportFeedback {
public:
    void startProgress(const TWideString& title, const TWideString& message, int maximum) override
    {
        progressTitle = title.toUTF8();
        progressMaximum = maximum;
        steps.push_back(message.toUTF8());
        open = true;
    }
    bool stepProgress(const TWideString& message) override
    {
        steps.push_back(message.toUTF8());
        return cancelAtStep > 0 && static_cast<int>(steps.size()) - 1 >= cancelAtStep;
    }
    void finishProgress() override { filled = true; }
    void closeProgress() override { open = false; }
    void showMessage(const TWideString& text) override { messages.push_back(text.toUTF8()); }
    TAnswer confirm(const TWideString& question, bool withCancel) override
    {
        questions.push_back(question.toUTF8());
        questionsWithCancel.push_back(withCancel);
        if (answers.empty()) return answerCancel;
        const TAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    int cancelAtStep = 0;   // the step (1 = the first after the start) at which the user stops
    std::deque<TAnswer> answers;
    std::string progressTitle;
    int progressMaximum = 0;
    std::vector<std::string> steps;   // the start message, then each step's
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<bool> questionsWithCancel;
    bool open = false;
    bool filled = false;
};

}  // namespace vornik::test
