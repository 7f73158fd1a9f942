#pragma once
// TExportDlgRecord: the options of one export as the export options dialog
// shows and edits them: the file the export writes and, as the export's kind
// has them, the picture's size or the scene's scale. The exporters' option
// records implement it, so that the dialog and the dialog gateway, in the
// shell below the exporters, need none of their classes.
#include "base/wide_string.h"

class TExportDlgRecord {
public:
    virtual ~TExportDlgRecord() = default;

    // The dialog's name, as shown and as scripted answers name it.
    virtual const char* dialogName() const = 0;
    // The file extension the export writes, with its dot.
    virtual const char* fileExtension() const = 0;
    // The file the export writes; empty until the user names one.
    virtual const TWideString& exportFileName() const = 0;
    virtual void setExportFileName(const TWideString& name) = 0;

    // A picture's size; false for a record without one.
    virtual bool getPictureSize(int& width, int& height) const = 0;
    // Takes the size when the record keeps both values; false (nothing
    // taken) otherwise.
    virtual bool takePictureSize(int width, int height) = 0;
    // The largest width and height a picture's record keeps (the smallest is 1).
    virtual int maxPictureSize() const = 0;

    // A scene's scale; false for a record without one.
    virtual bool getSceneScale(double& scale) const = 0;
    // Takes the scale when the record keeps it; false (nothing taken) otherwise.
    virtual bool takeSceneScale(double scale) = 0;
};
