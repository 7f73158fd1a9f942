#pragma once
// Writing an export scene as a Collada 1.4.1 document: one geometry, material
// and effect per colour, all placed by one node that turns LDraw's downward Y
// axis up and scales LDraw units by the given factor.
#include <string>

class TExportScene;

// The document's text; created is the time stamp of its asset block
// ("YYYY-MM-DDTHH:MM:SSZ").
std::string colladaDocument(const TExportScene& scene, double scale, const std::string& created);
// Writes the document through a temporary file renamed over fileName (UTF-8);
// false, with the old file left as it was, when writing failed.
bool writeColladaFile(const std::string& fileName, const TExportScene& scene, double scale);
