#pragma once
// TPathInfoPanel: the information panel of an editing session on a path part:
// the lengths of its curve, of what the skins cover and of the finished part
// (and in the path's own display kind), its segments and parts, and its size.
#include "view/info_panel.h"

class TLDSubFile;
class TPath;

class TPathInfoPanel : public TInfoPanel {
public:
    // The sub-file's path handler; the panel stays empty without one.
    explicit TPathInfoPanel(TLDSubFile* subFile);

    TLDSubFile* subFile;   // not owned
    TPath* path;           // not owned

protected:
    // The figures of the path's last preparation.
    void fillRows(int& y) override;

private:
    // A header and its gap; y advances past them.
    void addGroupHeader(int& y, const char* caption);
};
