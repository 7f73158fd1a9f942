/*
 * Writes the view as one PNG file, or an animation as one file per frame. prepare copies the
 * options into picture and has the source open it, processFrame then names each frame's file and
 * hands it to writePng, and reset closes the picture. renderImage gets nothing but a file name, so
 * prepare must have succeeded before the first frame. A user's refusal is reported through
 * cancelled, a failure through errorText and a false result.
 */
#include "export/opengl_exporter.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "base/text_helpers.h"
#include "export/export_feedback.h"
#include "export/export_source.h"
#include "export/opengl_export_options.h"

namespace {

const char* const pngExtension = ".png";
const char* const setupFailedMessage =
    "Export failed, could not initialize OpenGL dependencies, see log for more info.";

bool endsWithPng(const std::string& name)
{
    const size_t n = std::char_traits<char>::length(pngExtension);
    if (name.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        // Only the name is folded to lower case, as pngExtension already is. The cast matters for
        // bytes above 127: tolower is undefined for a negative char.
        if (std::tolower(static_cast<unsigned char>(name[name.size() - n + i])) != pngExtension[i]) return false;
    }
    return true;
}

// Divides by 10 until one digit is left: 249, 24, 2 gives 3. Zero counts as one digit.
int frameIndexDigits(int value)
{
    int digits = 1;
    for (; value >= 10; value /= 10) digits++;
    return digits;
}

// The size as the record holds it: a record changed since its dialog checked
// it is held to the same limits.
int checkedSize(int size)
{
    return std::clamp(size, TOpenGLExportOptions::minSize, TOpenGLExportOptions::maxSize);
}

}  // namespace

TOpenGLExporter::TOpenGLExporter(const TOpenGLExportOptions& imageOptions, bool forAnimation)
    : TExporter(&imageOptions, forAnimation), imageOptions(imageOptions)
{
}

std::string TOpenGLExporter::pngFileName(const std::string& fileName, bool forAnimation, int frameIndex,
                                         int frameCount)
{
    std::string base = fileName;
    // Takes the extension off so the index can go before it; a still named "car.PNG" comes out as
    // "car.png".
    if (endsWithPng(base)) base.resize(base.size() - std::char_traits<char>::length(pngExtension));
    if (!forAnimation) return base + pngExtension;
    // The width comes from the last index, not from the count: 10 frames end at 9 and need one
    // digit, 11 frames end at 10 and need two. The lower bound covers a frameCount of 0.
    const int digits = frameIndexDigits(std::max(frameCount - 1, 0));
    return strFormat("%s-%0*d%s", base.c_str(), digits, frameIndex, pngExtension);
}

TWideString TOpenGLExporter::getCaption(bool animation) const
{
    return TWideString(animation ? "OpenGL animation export" : "OpenGL view export");
}

void TOpenGLExporter::reset()
{
    // Closes the picture before the base class resets its own state; source may be null here.
    if (source) source->closePicture();
    TExporter::reset();
}

bool TOpenGLExporter::prepare(bool&)
{
    // The size as the options dialog, run before the job, left it.
    picture.width = checkedSize(imageOptions.width);
    picture.height = checkedSize(imageOptions.height);
    picture.aaKind = imageOptions.aaKind;
    // The sample count is the source's answer for the wanted kind, so it is asked for before
    // openPicture gets the record.
    picture.samples = source->multisampleCount(imageOptions.aaKind);
    picture.edges = imageOptions.renEdges;
    picture.background = imageOptions.bgColor & TOpenGLExportOptions::rgbMask;
    picture.transparent = imageOptions.transparent;
    if (source->openPicture(picture)) return true;
    errorText = TWideString(setupFailedMessage);
    return false;
}

bool TOpenGLExporter::processFrame(bool& cancelled)
{
    // A stop asked for as the frame comes ends the export after its picture:
    // the frame the user saw announced is written.
    if (step(TWideString(strFormat("Generating and writing PNG image %i of %i.", curFrame + 1, frameCount), true))) {
        cancelled = true;
    }
    const std::string path = pngFileName(outputPath, forAnimation, curFrame, frameCount);
    // The folder is made once, with the first frame, and a failure ends the job before anything is
    // rendered.
    if (curFrame == 0 && !ensureFileFolder(path)) return false;
    switch (writePng(path)) {
    case pngWritten: return true;
    case pngDeclined:
    // Either answer ends the whole export, not just this frame. It returns true without an
    // errorText because a user's choice is no failure.
    case pngCancelled: cancelled = true; return true;
    default: errorText = TWideString(strFormat("Could not create or write \"%s\"", path.c_str()), true); return false;
    }
}

TOpenGLExporter::TPngResult TOpenGLExporter::writePng(const std::string& path)
{
    // Asked before rendering, so a refused file costs no picture.
    switch (askOverwrite(path, true)) {
    case TExportFeedback::answerYes: break;
    case TExportFeedback::answerNo: return pngDeclined;
    default: return pngCancelled;
    }
    // The source renders into the temporary name it is handed, not into path, and its result tells
    // whether the picture was made.
    const bool written = writeThroughTemporary(path, false, "Could not create or write \"%s\"",
                                               [this](const std::string& temporary) {
                                                   return source->renderImage(temporary);
                                               });
    return written ? pngWritten : pngFailed;
}
