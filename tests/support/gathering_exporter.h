#pragma once
// TGatheringExporter: an export job that only gathers, for the tests of what
// the document walks hand an export.
#include <string>

#include "export/export_state.h"
#include "export/exporter.h"

namespace vornik::test {

class TGatheringExporter : public TExporter {
public:
    TGatheringExporter() : TExporter(nullptr, false) {}

    // The records of one kind, in the order they were made.
    template <class T>
    std::vector<T*> statesOf(int kind) const
    {
        std::vector<T*> found;
        for (const auto& state : states) {
            if (state->kind == kind) found.push_back(static_cast<T*>(state.get()));
        }
        return found;
    }

protected:
    std::string getLogName(bool) const override { return "Gathering"; }
    TWideString getCaption(bool) const override { return TWideString("Gathering"); }
    const int* getSupportedProps() const override { return nullptr; }
};

}  // namespace vornik::test
