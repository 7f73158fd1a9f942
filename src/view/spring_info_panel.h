#pragma once
// TSpringInfoPanel: the information panel of an editing session on a spring
// part: the room between its points and the length its coil uses, its
// sections, windings and caps, and its size: the used length along the
// spring's axis and the coil's outer diameter across it.
#include "view/info_panel.h"

class TLDSubFile;
class TSpring;

class TSpringInfoPanel : public TInfoPanel {
public:
    // The sub-file's spring handler; the panel stays empty without one.
    explicit TSpringInfoPanel(TLDSubFile* subFile);

    TLDSubFile* subFile;   // not owned
    TSpring* spring;       // not owned

protected:
    // The figures of the spring's last preparation.
    void fillRows(int& y) override;

private:
    // A header and its gap; y advances past them.
    void addGroupHeader(int& y, const char* caption);
};
