#pragma once
// TExportOptions: the settings one kind of export runs with, kept by the edit
// manager between runs and stored in its own key group of main.cfg. After a
// read every value is checked, so a hand-edited file cannot hand an exporter
// a size or scale it cannot work with.
#include "app/dialogs/prefs/export_dlg_record.h"
#include "base/wide_string.h"

class TIniFile;
class TIniKeyList;

// The export kinds; the options of each are stored under their own group.
enum TExportKind : int { ekOpenGLImage = 0, ekPovRay = 1, ekCollada = 2, ekGlTf = 3, ekCount = 4 };

class TExportOptions : public TExportDlgRecord {
public:
    explicit TExportOptions(TExportKind kind) : kind(kind) {}
    TExportOptions(const TExportOptions&) = default;
    TExportOptions& operator=(const TExportOptions&) = delete;
    ~TExportOptions() override = default;

    // Reads or writes the record in its key group of the file; values read
    // are checked afterwards (checkValues).
    void cfgIO(TIniFile& file, bool load);
    // Brings every value into its range; false when anything was changed.
    virtual bool checkValues() { return true; }
    // The key group of main.cfg the record lives in.
    const char* groupName() const;
    // The file extension the export writes, with its dot.
    const char* fileExtension() const override;
    // The dialog's name, as shown and as scripted answers name it.
    const char* dialogName() const override;

    // The export options dialog: the file name, and neither a picture size
    // nor a scene scale unless the kind's record has one.
    const TWideString& exportFileName() const override { return fileName; }
    void setExportFileName(const TWideString& name) override { fileName = name; }
    bool getPictureSize(int& width, int& height) const override;
    bool takePictureSize(int width, int height) override;
    int maxPictureSize() const override;
    bool getSceneScale(double& scale) const override;
    bool takeSceneScale(double scale) override;

    const TExportKind kind;
    TWideString fileName;   // the file the export writes; empty until the user names one

protected:
    // The kind's own keys, after the file name.
    virtual void keysIO(TIniKeyList& keys, bool load) { (void)keys, (void)load; }
};
