#pragma once
// TImageExportOptions: the options of the exports that make a picture of a
// given size (the OpenGL image and the POV-Ray scene).
#include "export/export_options.h"

class TImageExportOptions : public TExportOptions {
public:
    static constexpr int defaultWidth = 1920;
    static constexpr int defaultHeight = 1080;
    // Sizes outside 1..maxSize are taken back to the default: GL frame
    // buffers and renderers refuse larger pictures.
    static constexpr int maxSize = 16384;

    explicit TImageExportOptions(TExportKind kind) : TExportOptions(kind) {}

    bool checkValues() override;
    // The dialog shows and takes the size; a size outside the range is refused whole.
    bool getPictureSize(int& shownWidth, int& shownHeight) const override;
    bool takePictureSize(int newWidth, int newHeight) override;
    int maxPictureSize() const override { return maxSize; }

    int width = defaultWidth;
    int height = defaultHeight;

protected:
    void keysIO(TIniKeyList& keys, bool load) override;
};
