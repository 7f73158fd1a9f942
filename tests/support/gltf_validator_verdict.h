#pragma once
// The Khronos glTF validator's verdict on a .gltf or .glb file, run through
// node from the copy the install script leaves on the machine. Its report is
// read whole: the counts of errors, warnings, infos and hints, and one
// message line per issue. Buffers and images the file names beside itself
// are read from its folder, so a missing .bin counts as the validator says.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/outside_tool.h"
#include "support/test_data.h"

namespace vornik::test {

inline constexpr const char* nodeTool = "/usr/bin/node";
inline constexpr const char* glTfValidatorModule = "/usr/local/lib/gltf-validator/node_modules/gltf-validator";

struct TGlTfVerdict {
    bool reported = false;   // the validator ran and gave a report
    int errors = 0;
    int warnings = 0;
    int infos = 0;
    int hints = 0;
    std::vector<std::string> messages;   // "severity code pointer message"
    std::string output;

    bool clean() const { return reported && errors == 0 && warnings == 0; }
};

inline bool glTfValidatorInstalled()
{
    return std::filesystem::exists(nodeTool) && std::filesystem::exists(glTfValidatorModule);
}

// The node script that runs the validator and prints the report's counts
// on a first line, then its messages.
inline std::string glTfValidatorScript()
{
    static const TempDir dir;
    static const std::string script = [] {
        const std::filesystem::path file = dir / "validate.js";
        std::ofstream(file) << R"(const validator = require(process.argv[2]);
const fs = require('fs');
const path = require('path');
const file = process.argv[3];
const severities = ['error', 'warning', 'info', 'hint'];
const readBeside = (uri) => new Promise((resolve, reject) => {
  fs.readFile(path.resolve(path.dirname(file), decodeURIComponent(uri)),
              (err, data) => err ? reject(err.toString()) : resolve(new Uint8Array(data)));
});
validator.validateBytes(new Uint8Array(fs.readFileSync(file)),
                        {uri: path.basename(file), maxIssues: 0, externalResourceFunction: readBeside})
  .then((report) => {
    const issues = report.issues;
    console.log(`report errors ${issues.numErrors} warnings ${issues.numWarnings} ` +
                `infos ${issues.numInfos} hints ${issues.numHints}`);
    for (const m of issues.messages)
      console.log(`${severities[m.severity]} ${m.code} ${m.pointer || '-'} ${m.message}`);
  }, (err) => { console.log(`failed ${err}`); process.exit(2); });
)";
        return file.string();
    }();
    return script;
}

inline TGlTfVerdict glTfVerdict(const std::filesystem::path& file)
{
    const TToolRun run = runTool({nodeTool, glTfValidatorScript(), glTfValidatorModule, file.string()});
    TGlTfVerdict verdict;
    verdict.output = run.output;
    for (const std::string& line : run.lines()) {
        if (std::sscanf(line.c_str(), "report errors %d warnings %d infos %d hints %d", &verdict.errors,
                        &verdict.warnings, &verdict.infos, &verdict.hints) == 4)
            verdict.reported = run.status == 0;
        else if (verdict.reported) verdict.messages.push_back(line);
    }
    return verdict;
}

}  // namespace vornik::test
