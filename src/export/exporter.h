#pragma once
// TExporter: one export job, run from an editor command on the GUI thread
// under a progress dialog that can stop it. The framework walks the frames
// (one for a still, every frame of the current animation otherwise), gathers
// in each what the model needs (sub-files, meshes, colours, textures and one
// state record per animated object, fed by the document walks through the
// dependency sink), asks before it writes what the format cannot show, lets
// the exporter write, and ends with exactly one of its closing messages. An
// exporter supplies only the hooks; it never drives the loop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/wide_string.h"
#include "base/wide_string_list.h"
#include "export/export_prop_support.h"
#include "export/export_samples.h"
#include "ldraw/documents/dependency_sink.h"

class TExportFeedback;
class TExportOptions;
class TExportSource;
class TExportState;
class TLDrawColor;
class TLogSection;

class TExporter : public TDependencySink {
public:
    // How a job ended.
    enum TOutcome : int { outcomeCompleted = 0, outcomeCancelled = 1, outcomeFailed = 2 };

    // The options are read, never changed; an animation job runs over the
    // current animation's frames (or as a still when there is none).
    TExporter(const TExportOptions* options, bool forAnimation);
    ~TExporter() override;

    // The whole job for the source into the file (the options' destination
    // expanded for the source's document), its dialogs through feedback. True
    // when it completed or was cancelled, false when it failed.
    bool run(TExportSource& source, TExportFeedback& feedback, const TWideString& path);

    // Gathering, called back by the document walks for every frame.
    bool addSubfile(TLDSubFile* subFile, TLDSubFile* referencing) override;
    void addRenderData(TRenderData* renderData, TLDSubFile* owner) override;
    void addRefState(TLDLine* line, bool visible) override;
    void addGenMeshState(TLDLine* line, TRenderData* mesh, const std::string& key, bool visible) override;
    void addSkinRefsState(TLDLine* line, TLDSubFile* donor, const std::string& stateName,
                          const std::vector<TMatrix>& placements, bool visible) override;
    // The colour (and texture) a mesh uses; without force the inherited
    // colours 16 and 24 (and no colour) add nothing, with it no colour means
    // the inherited one.
    void addColor(TLDrawColor* colour, const void* texture, bool force);
    void addCameraState(const TExportCameraSample& camera);
    void addLightState(const TExportLightSample& light);
    void addOutputCameraState(int index, int cameraCount);

    TOutcome outcome() const { return lastOutcome; }

    // What a job gathered; emptied by reset.
    std::vector<TLDSubFile*> subfiles;            // met in the current frame
    std::vector<TRenderData*> renderDatas;        // met during the run
    std::vector<const void*> textures;            // texture records, in the order first used
    std::vector<TLDrawColor*> colors;             // colour records, sorted by code
    std::vector<TLDSubFile*> exportNameFiles;     // every sub-file named, each before those using it
    std::vector<TWideString> exportNames;         // parallel to exportNameFiles
    std::vector<std::unique_ptr<TExportState>> states;
    int outputCameraState = -1;                   // index in states; -1 when none
    TExportPropSupport props;
    int curFrame = 0;
    int frameCount = 0;
    TWideString errorText;   // shown before "Export failed."

protected:
    // Hooks of the exporter kinds.
    virtual std::string getLogName(bool forAnimation) const = 0;
    virtual TWideString getCaption(bool animation) const = 0;
    // Progress steps finish takes beyond one step per frame.
    virtual int getExtraStepCount() const { return 0; }
    virtual TWideString makeExportName(TLDSubFile* subFile, TLDSubFile* parent);
    // The kinds the format writes, ending with epCount; null for every kind.
    virtual const int* getSupportedProps() const = 0;
    // Drops everything an earlier run gathered.
    virtual void reset();
    // Before the first frame: the destination folder and the model named.
    virtual bool prepare(bool& cancelled);
    // The current frame: gathered, its cameras and lights sampled.
    virtual bool processFrame(bool& cancelled);
    // Writing after the last frame.
    virtual bool finish(bool& cancelled);

    // The destination folder: the folder of the job's file.
    std::string destinationFolder() const;
    // Advances the progress dialog; true when the user asked to stop.
    bool step(const TWideString& message);
    // Asks "File "%s" exists, overwrite?" when the path exists.
    int askOverwrite(const std::string& path, bool withCancel);
    TLogContext* logContext() const;

    // Output files: the folder made with its parents; the writers ask before
    // they replace an existing file (when askOverwrite is set) and write a
    // temporary file renamed over it, so a failed or cancelled write leaves
    // nothing behind and an old file as it was. A declined question returns
    // false with no error text.
    bool ensureFolder(const std::string& folder);
    bool ensureFileFolder(const std::string& filePath);
    bool writeTextFile(const TWideStringList& lines, const std::string& path, bool askOverwrite);
    bool writeTextFile(const std::string& text, const std::string& path, bool askOverwrite);
    bool writeBinaryFile(const std::vector<std::vector<unsigned char>>& chunks, const std::string& path,
                         bool askOverwrite);
    bool copyFileTo(const std::string& source, const std::string& destination, bool askOverwrite);
    // Writes through a temporary file: write gets its path and answers
    // whether it wrote it whole.
    bool writeThroughTemporary(const std::string& path, bool askOverwrite, const char* errorFormat,
                               const std::function<bool(const std::string&)>& write);
    // baseName + "-texImg" + the index, padded to the digits of the last.
    std::string textureImageName(const std::string& baseName, int index) const;
    bool writeTextureImages(const std::string& folder, const std::string& baseName, bool askOverwrite);
    void collectCredits(TWideStringList& lines, bool withUsedParts);

    const TExportOptions* const options;
    const bool forAnimation;
    TExportSource* source = nullptr;       // set by run
    TExportFeedback* feedback = nullptr;   // set by run
    std::string outputPath;                // the job's file (UTF-8), set by run
    bool animated = false;                 // the job runs over an animation's frames

private:
    // The job between the reset at its start and the one at its end.
    TOutcome runFrames();
    TOutcome runStill();
    TOutcome runAnimation();
    // Plays the animation at the options' frame rate when they set one that
    // differs from its own: not while it plays an interval (errorText says
    // so). frameCount follows the rate.
    bool overrideFrameRate();
    // Asks whether to write although some changing properties cannot be.
    bool confirmUnsupportedProps();
    // The outcome of a step that returned ok, given whether it was cancelled.
    static TOutcome stepOutcome(bool ok, bool cancelled);
    template <class T>
    T* findState(const void* subject, int kind) const;

    std::unique_ptr<TLogSection> logSection;
    // The light of a job whose animation has none, set from the view once.
    std::unique_ptr<TExportLightSample> defaultLight;
    TOutcome lastOutcome = outcomeCompleted;
};
