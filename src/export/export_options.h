#pragma once
// TExportOptions: the settings one kind of export runs with. The edit manager
// keeps one record per kind of view export and the animation manager one per
// kind of animation export, each stored in a key group of its own in
// main.cfg. An export command lets the record run its dialog and hands it to
// the export job, which only reads it.
#include "app/dialogs/export/export_dlg_record.h"
#include "base/wide_string.h"

class TExportDlgView;
class TIniFile;
class TIniKeyList;
class TLDSubFile;

// The export kinds; each writes its own kind of file.
enum TExportKind : int { ekOpenGLImage = 0, ekPovRay = 1, ekCollada = 2, ekGlTf = 3, ekCount = 4 };

class TExportOptions : public virtual TExportDlgRecord {
public:
    TExportOptions(TExportKind kind, bool forAnimation);
    TExportOptions(const TExportOptions&) = delete;
    TExportOptions& operator=(const TExportOptions&) = delete;
    ~TExportOptions() override = default;

    // Reads or writes the record's keys; a key missing or unreadable at a
    // read keeps the field's value.
    virtual void keysIO(TIniKeyList& keys, bool load);
    // Brings the values into shape; false with the refusal's text in the
    // message, or true with a question the user must answer yes.
    bool check(TWideString* message) override;
    void setDefaults() override;
    // The record's key group of the file (created when absent); a read is
    // checked afterwards, without a message.
    virtual void cfgIO(TIniFile& file, bool load, const TWideString& group);
    // Runs the record's settings dialog for the view; true when it ended
    // with "Export".
    virtual bool execDialog(TExportDlgView* view) = 0;
    // Whether the export gathers the scene's cameras and lights.
    virtual bool includesCameras() const { return true; }
    virtual bool includesLights() const { return true; }
    TWideString getDefDstDir() const override;
    TWideString getDefBaseName() const override;

    // The file extension the export writes, with its dot.
    const char* fileExtension() const;
    // The file the export writes for the document that holds the sub-file:
    // the expanded folder, base name and extension.
    TWideString exportPath(const TLDSubFile* subFile) const;

    const TExportKind kind;

protected:
    // The kind's own normalising, before the common check.
    virtual void checkOwnFields() {}
};
