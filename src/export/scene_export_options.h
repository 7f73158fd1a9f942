#pragma once
// TSceneExportOptions: the options of the exports that write the model's
// geometry (Collada and glTF): the scale from LDraw units to the file's units.
#include "export/export_options.h"

class TSceneExportOptions : public TExportOptions {
public:
    // One LDraw unit is 0.4 mm; scenes are written in metres by default.
    static constexpr double defaultScale = 0.0004;
    static constexpr int scaleDecimals = 6;

    explicit TSceneExportOptions(TExportKind kind) : TExportOptions(kind) {}

    // A scale that is not a positive finite number goes back to the default.
    bool checkValues() override;
    // The dialog shows and takes the scale; one that is no positive finite
    // number is refused.
    bool getSceneScale(double& shownScale) const override;
    bool takeSceneScale(double newScale) override;

    double scale = defaultScale;

protected:
    void keysIO(TIniKeyList& keys, bool load) override;
};
