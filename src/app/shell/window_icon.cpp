#include "app/shell/window_icon.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>

#include "app/dialogs/kit/wx_text.h"
#include "app/shell/app_environment.h"
#include "base/file_utils.h"
#include "base/logger.h"

namespace {

TWideString iconPath(const TWideString& iconFileName)
{
    if (!iconFileName.isEmpty()) return iconFileName;
    return appEnv ? appEnv->getIconFile() : TWideString();
}

}  // namespace

void loadWindowIcon(wxIcon& out, const TWideString& iconFileName)
{
    out = wxIcon();
    const TWideString path = iconPath(iconFileName);
    if (path.isEmpty()) return;
    if (!isRegularFile(path)) {
        // Told once: every dialog would tell it again.
        static bool told = false;
        if (!told && logAdmits(logLevelWarning)) {
            told = true;
            logMsg(nullptr, logLevelWarning, "The window icon \"%s\" is missing.", path.toUTF8().c_str());
        }
        return;
    }
    wxImage image;
    {
        // An unreadable image is told in our own log, not in a box of the
        // toolkit's each time a dialog opens.
        wxLogNull quiet;
        if (!image.LoadFile(str2wx(path), wxBITMAP_TYPE_ANY) || !image.IsOk()) {
            logMsg(nullptr, logLevelWarning, "The window icon \"%s\" could not be read.", path.toUTF8().c_str());
            return;
        }
    }
    out.CopyFromBitmap(wxBitmap(image));
}

void setWindowIcon(wxDialog* dialog, const TWideString& iconFileName)
{
    wxIcon icon;
    loadWindowIcon(icon, iconFileName);
    // An empty icon is no icon set at all.
    if (icon.IsOk()) dialog->SetIcon(icon);
}

void setFrameIcon(wxFrame* frame, const TWideString& iconFileName)
{
    wxIcon icon;
    loadWindowIcon(icon, iconFileName);
    if (icon.IsOk()) frame->SetIcon(icon);
}
