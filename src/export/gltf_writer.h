#pragma once
// Writing an export scene as a glTF 2.0 file: one mesh with one primitive per
// colour, each with its own material, under one node that turns LDraw's
// downward Y axis up and scales LDraw units by the given factor. The vertex
// and index data travel inside the file as a base64 data URI, so the export
// is one file.
#include <string>

class TExportScene;

std::string glTfDocument(const TExportScene& scene, double scale);
// Writes the document through a temporary file renamed over fileName (UTF-8);
// false, with the old file left as it was, when writing failed.
bool writeGlTfFile(const std::string& fileName, const TExportScene& scene, double scale);
