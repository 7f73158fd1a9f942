#pragma once
// TSnapMetaPropsMutation: the undoable change of a snap meta's edited values:
// the record the line gave when the change was made is the old value, the
// record the dialog filled the new one. Both records are owned.
#include <memory>

#include "edit/mutation.h"

class TSnapMetaProps;
class TVNKSnapMetaLine;

class TSnapMetaPropsMutation : public TMutation {
public:
    TSnapMetaPropsMutation(TVNKSnapMetaLine* line, std::unique_ptr<TSnapMetaProps> newProps);
    ~TSnapMetaPropsMutation() override;

    void apply() override;
    bool undo() override;
    TLDLine* getTouchedLine() const override { return line; }

    std::unique_ptr<TSnapMetaProps> newProps;
    std::unique_ptr<TSnapMetaProps> oldProps;

private:
    void write(TSnapMetaProps& props);
};
