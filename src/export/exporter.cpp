/*
 * Drives an export job from run to its closing message. run clears the old state, picks the still
 * or the animation path, and both go through runFrames, which prepares, gathers frame by frame,
 * asks about unsupported properties and then calls finish. Steps report success through their
 * return value and a stop through the cancelled flag, and stepOutcome joins the two. Failure texts
 * travel in errorText, which run shows after the job has been torn down.
 */
#include "export/exporter.h"

#include "base/log_section.h"
#include "base/logger.h"
#include "base/text_helpers.h"
#include "export/export_feedback.h"
#include "export/export_options.h"
#include "export/export_source.h"
#include "export/export_state.h"

namespace {

// Indexed by TExporter::TOutcome.
const char* const outcomeMessages[] = {"Export has completed successfully.", "Export was cancelled.",
                                       "Export failed."};
const char* const startMessage = "Starting, please wait.";
const char* const intervalRateMessage = "Can not override frame rate while an interval is active.";
const char* const unsupportedQuestion =
    "The export format does not support all needed properties, continue anyway?";

}  // namespace

TExporter::TExporter(const TExportOptions* options, bool forAnimation) : options(options), forAnimation(forAnimation)
{
}

TExporter::~TExporter() = default;

bool TExporter::run(TExportSource& runSource, TExportFeedback& runFeedback, const TWideString& path)
{
    reset();
    source = &runSource;
    feedback = &runFeedback;
    outputPath = path.toUTF8();
    errorText = TWideString();
    // An animation job without a current animation takes the still path, so later code tests
    // animated and not forAnimation.
    animated = forAnimation && source->findAnimation();
    // The walks then follow what the animation shows and hides.
    animation = animated;
    logSection = std::make_unique<TLogSection>(logLevelProgress, TLogSection::endSuccess, "%s",
                                               getLogName(forAnimation).c_str());
    if (logAdmits(logLevelProgress)) logMsg(logSection.get(), logLevelProgress, "%s", "Gathering dependencies.");
    props.init(getSupportedProps());
    lastOutcome = animated ? runAnimation() : runStill();
    // Drops the gathered data and closes the log section before the closing dialogs. The base
    // reset leaves errorText and lastOutcome alone, as both are still read below.
    reset();
    if (!errorText.isEmpty()) feedback->showMessage(errorText);
    feedback->showMessage(TWideString(outcomeMessages[lastOutcome]));
    source = nullptr;
    feedback = nullptr;
    outputPath.clear();
    animated = false;
    // Cancelling counts as success for the caller; outcome() tells the two apart.
    return lastOutcome != outcomeFailed;
}

TExporter::TOutcome TExporter::stepOutcome(bool ok, bool cancelled)
{
    // Failure wins over cancelling: a step that returns false with cancelled set ends as failed.
    if (!ok) return outcomeFailed;
    return cancelled ? outcomeCancelled : outcomeCompleted;
}

TExporter::TOutcome TExporter::runStill()
{
    frameCount = 1;
    curFrame = 0;
    // The 1 is the single progress step that processFrame takes for the still's only frame.
    feedback->startProgress(getCaption(false), TWideString(startMessage), getExtraStepCount() + 1);
    const TOutcome result = runFrames();
    feedback->closeProgress();
    return result;
}

TExporter::TOutcome TExporter::runAnimation()
{
    TOutcome result = outcomeFailed;
    // The order matters: beginAnimation fills frameCount, which overrideFrameRate may then
    // replace, and the progress range below needs the final count.
    if (source->beginAnimation(frameCount, errorText) && frameCount > 0 && overrideFrameRate()) {
        feedback->startProgress(getCaption(true), TWideString(startMessage), frameCount + getExtraStepCount());
        result = runFrames();
        feedback->closeProgress();
    }
    // Runs on failure too, so that playback and an overridden rate are put back even when the job
    // stopped half way.
    source->endAnimation();
    return result;
}

bool TExporter::overrideFrameRate()
{
    const int rate = options ? options->fps : 0;
    // A rate below 1, or no options, keeps the animation's own rate. Options of 25 for an
    // animation at 25 also change nothing, so such a job may play an interval.
    if (rate < 1 || rate == source->animationFps()) return true;
    // The interval's frames belong to the animation's own rate.
    if (source->animationHasInterval()) {
        errorText = TWideString(intervalRateMessage);
        return false;
    }
    frameCount = source->overrideAnimationFps(rate);
    return frameCount > 0;
}

TExporter::TOutcome TExporter::runFrames()
{
    bool cancelled = false;
    if (!prepare(cancelled)) return outcomeFailed;
    if (cancelled) return outcomeCancelled;
    // The first seek is absolute, the later ones step by one. With 3 frames the seeks are to 0, +1
    // and +1, and none follows the last frame; a still makes no seek.
    if (animated && !source->seekFrame(0, false)) return outcomeFailed;
    for (curFrame = 0; curFrame < frameCount;) {
        const bool ok = processFrame(cancelled);
        if (cancelled) {
            feedback->finishProgress();
            return stepOutcome(ok, cancelled);
        }
        if (!ok) return outcomeFailed;
        if (++curFrame < frameCount && !source->seekFrame(1, true)) {
            // The seek failed, so curFrame goes back to the last frame that was processed.
            curFrame--;
            return outcomeFailed;
        }
    }
    // Asked after the loop, because the state records show which properties change once all frames
    // are sampled. Declining ends the job as cancelled, before finish is called.
    if (!confirmUnsupportedProps()) return outcomeCancelled;
    const bool written = finish(cancelled);
    return stepOutcome(written, cancelled);
}

bool TExporter::confirmUnsupportedProps()
{
    for (const auto& state : states) state->markNeeded(props);
    const std::vector<std::string> missing = props.listMissing(logContext());
    if (missing.empty()) return true;
    std::string question = std::string(unsupportedQuestion) + "\n";
    // Together with the newline above, this leaves a blank line between the question and the list
    // of messages.
    for (const std::string& message : missing) question += "\n" + message;
    return feedback->confirm(TWideString(question, true), false) == TExportFeedback::answerYes;
}

void TExporter::reset()
{
    logSection.reset();
    curFrame = 0;
    frameCount = 0;
    renderDatas.clear();
    textures.clear();
    colors.clear();
    exportNameFiles.clear();
    exportNames.clear();
    subfiles.clear();
    states.clear();
    // This is an index into states, so it must be cleared together with that list.
    outputCameraState = -1;
    defaultLight.reset();
}

TWideString TExporter::makeExportName(TLDSubFile*, TLDSubFile*) { return TWideString(); }

bool TExporter::prepare(bool&)
{
    if (!ensureFolder(destinationFolder())) return false;
    return true;
}

bool TExporter::processFrame(bool& cancelled)
{
    if (logAdmits(logLevelProgress)) logMsg(logContext(), logLevelProgress, "Processing frame #%i.", curFrame + 1);
    // A stop is reported as cancelled with a true return, since nothing failed; the frame is then
    // not gathered.
    if (step(TWideString(strFormat("Gathering information for frame %i of %i.", curFrame + 1, frameCount), true))) {
        cancelled = true;
        return true;
    }
    // Emptied per frame, so addSubfile accepts a sub-file again in the next frame. Meshes,
    // colours, textures, names and states keep growing over the run.
    subfiles.clear();
    source->gatherFrame(*this);
    std::vector<TExportCameraSample> cameras;
    int outputCamera = -1;
    source->sampleCameras(cameras, outputCamera);
    for (const TExportCameraSample& camera : cameras) addCameraState(camera);
    if (outputCamera >= 0) addOutputCameraState(outputCamera, static_cast<int>(cameras.size()));
    std::vector<TExportLightSample> lights;
    source->sampleLights(lights);
    if (lights.empty()) {
        if (!defaultLight) {
            defaultLight = std::make_unique<TExportLightSample>(source->sampleDefaultLight());
            // The light's own address serves as its subject. The copies passed on in later frames
            // carry the same pointer, so addLightState finds one record and does not start a new
            // one per frame.
            defaultLight->subject = defaultLight.get();
        }
        lights.push_back(*defaultLight);
    }
    for (const TExportLightSample& light : lights) addLightState(light);
    return true;
}

bool TExporter::finish(bool&) { return true; }

// Without a feedback object there is no stop request, and the work goes on.
bool TExporter::step(const TWideString& message) { return feedback && feedback->stepProgress(message); }

TLogContext* TExporter::logContext() const { return logSection.get(); }
