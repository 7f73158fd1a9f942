#pragma once
// TPosOriMenuListener: the receiver of the commands of a clipboard menu of
// positions, orientations and selection centres (TPosOriMenu).
struct TPosOriMenuRequest;

class TPosOriMenuListener {
public:
    // The default ignores the command.
    virtual void onPosOriMenu(const TPosOriMenuRequest&) {}
    virtual ~TPosOriMenuListener() = default;
};
