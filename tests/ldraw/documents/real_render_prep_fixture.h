#pragma once
// The fixture of the render preparation tests with the real library: parts
// placed once each in a model, loaded, then prepared on the library's workers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_fixture.h"

namespace vornik::test {

class RealRenderPrep : public DocumentFixture {
protected:
    // A model that places each part once; its sub-files after loading, in order.
    std::vector<TLDSubFile*> loadParts(const std::vector<std::string>& parts, const std::string& fileName)
    {
        std::string model = "0 Parts\r\n";
        for (const std::string& name : parts) model += "1 16 0 0 0 1 0 0 0 1 0 0 0 1 " + name + "\r\n";
        writeBytes(dir / fileName, model);
        TLDSubFile* main = openLoaded(dir / fileName);
        std::vector<TLDSubFile*> out;
        if (!main) return out;
        for (int i = 0; i < main->lineCount; i++) {
            TLDLine* line = main->getLine(i);
            if (line->lineType == ltRef) out.push_back(line->getRefSubFile());
        }
        return out;
    }

    // Prepares the sub-files on the workers, as the render helper asks for it.
    void prepare(const std::vector<TLDSubFile*>& subFiles)
    {
        for (TLDSubFile* subFile : subFiles) {
            if (!subFile || subFile->state != sfLoaded) continue;
            subFile->state = sfPrepping;
            manager.threadManager->queueRenderPrep(subFile);
        }
        manager.threadManager->waitForRenderPrep(true);
    }
};

}  // namespace vornik::test
