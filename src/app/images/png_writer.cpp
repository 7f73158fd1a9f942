/*
 * Encodes RGB rows and optional alpha to PNG in memory first, then hands the finished bytes to
 * replaceFileContents, so an encoding failure returns before the target file is touched.
 */
#include "app/images/png_writer.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstring>
#include <vector>

#include "base/replace_file.h"

bool savePNGFile(const std::string& fileName, int width, int height, const uint8_t* rgb, const uint8_t* alpha)
{
    if (width <= 0 || height <= 0 || !rgb) return false;
    // Adds the handler only when none is registered, so repeated saves do not pile up copies;
    // wxImage takes ownership of it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    const size_t pixels = static_cast<size_t>(width) * height;
    wxImage picture(width, height, false);
    std::memcpy(picture.GetData(), rgb, pixels * 3);
    if (alpha) {
        // Allocates the alpha plane, one byte per pixel, that GetAlpha returns for the copy.
        picture.SetAlpha();
        std::memcpy(picture.GetAlpha(), alpha, pixels);
    }
    wxMemoryOutputStream stream;
    {
        // The toolkit would report a failure in a message box.
        wxLogNull quiet;
        if (!picture.SaveFile(stream, wxBITMAP_TYPE_PNG)) return false;
    }
    std::vector<char> bytes(stream.GetSize());
    stream.CopyTo(bytes.data(), bytes.size());
    return replaceFileContents(fileName, [&bytes](std::FILE* file) {
        return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    });
}
