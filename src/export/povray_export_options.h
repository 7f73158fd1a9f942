#pragma once
// TPovRayExportOptions: the POV-Ray scene of the view or of an animation,
// with the user's include files and the .ini file that renders it.
#include "app/dialogs/export/povray_export_dlg_record.h"
#include "export/export_options.h"

class TPovRayExportOptions : public TExportOptions, public TPovRayExportDlgRecord {
public:
    static constexpr int fineDecimals = 15;
    static constexpr int aaDecimals = 2;

    explicit TPovRayExportOptions(bool forAnimation);

    void keysIO(TIniKeyList& keys, bool load) override;
    // The keys, then the include files in the line group named after the
    // key group with "Incl", then the check.
    void cfgIO(TIniFile& file, bool load, const TWideString& group) override;
    void setDefaults() override;
    bool execDialog(TExportDlgView* view) override;
    TWideString getDefDstDir() const override;

    // The folder of the configuration set the scene copies its files from,
    // with a final "/".
    TWideString configFolder() const;

    // The insertion point of the include file at the index (0 without one).
    int insertPointOf(int index) const;
    void addInclude(const TWideString& fileName, int insertPoint);

    // The exporter asks before it replaces an output file.
    bool askOverwrite = true;

protected:
    // The configuration set's name loses its outer blanks and final "/";
    // a negative seam width is none.
    void checkOwnFields() override;

private:
    void includesIO(TWideStringList& lines, bool load);
};
