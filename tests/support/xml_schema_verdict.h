#pragma once
// xmllint's verdict on an XML file against a schema: valid only when the
// exit status and the closing line both say so; the messages are the lines
// naming the file (its errors, with line numbers). The COLLADA 1.4.1
// schema's one outside import is served locally, so no run reaches the
// network.
#include <filesystem>
#include <string>
#include <vector>

#include "support/collada_schema_check.h"
#include "support/outside_tool.h"

namespace vornik::test {

inline constexpr const char* xmllintTool = "/usr/bin/xmllint";

struct TXmlSchemaVerdict {
    bool valid = false;
    std::vector<std::string> messages;
    std::string output;   // all of it, for a failure report
};

inline bool xmllintInstalled() { return std::filesystem::exists(xmllintTool); }

inline TXmlSchemaVerdict xmlSchemaVerdict(const std::filesystem::path& file, const std::filesystem::path& schema)
{
    const TToolRun run = runTool({xmllintTool, "--noout", "--nonet", "--schema", schema.string(), file.string()}, {},
                                 {"XML_CATALOG_FILES=" + xmlNamespaceCatalog()});
    TXmlSchemaVerdict verdict;
    verdict.output = run.output;
    bool saidValid = false;
    for (const std::string& line : run.lines()) {
        if (line == file.string() + " validates") saidValid = true;
        else if (line.rfind(file.string() + ":", 0) == 0) verdict.messages.push_back(line);
    }
    verdict.valid = run.status == 0 && saidValid && verdict.messages.empty();
    return verdict;
}

inline TXmlSchemaVerdict colladaSchemaVerdict(const std::filesystem::path& file)
{
    return xmlSchemaVerdict(file, colladaSchema);
}

}  // namespace vornik::test
