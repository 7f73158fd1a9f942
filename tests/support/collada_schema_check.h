#pragma once
// The outside judges of a Collada file: the OpenCOLLADA validator and xmllint
// with the COLLADA 1.4.1 schema (the schema checks that the validator does
// not, such as the NCName type of names). A file is valid for a judge when
// its verdict says so and its exit status agrees.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_data.h"

namespace vornik::test {

inline constexpr const char* colladaSchema = "/usr/lib/opencollada/collada_schema_1_4_1.xsd";

// The schema imports the XML namespace's own schema from the W3C's site for
// its one use of xml:base; the tests never reach the network, so a catalog
// hands xmllint a local schema declaring that attribute as the W3C's does.
inline std::string xmlNamespaceCatalog()
{
    static const TempDir dir;
    static const std::string catalog = [] {
        const std::filesystem::path schema = dir / "xml.xsd";
        std::ofstream(schema) << "<?xml version=\"1.0\"?>\n"
                                 "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"\n"
                                 "    targetNamespace=\"http://www.w3.org/XML/1998/namespace\">\n"
                                 "  <xs:attribute name=\"base\" type=\"xs:anyURI\"/>\n"
                                 "</xs:schema>\n";
        const std::filesystem::path file = dir / "catalog.xml";
        std::ofstream(file) << "<?xml version=\"1.0\"?>\n"
                               "<catalog xmlns=\"urn:oasis:names:tc:entity:xmlns:xml:catalog\">\n"
                               "  <uri name=\"http://www.w3.org/2001/03/xml.xsd\" uri=\"file://"
                            << schema.string() << "\"/>\n"
                            << "  <system systemId=\"http://www.w3.org/2001/03/xml.xsd\" uri=\"file://"
                            << schema.string() << "\"/>\n</catalog>\n";
        return file.string();
    }();
    return catalog;
}

struct TColladaVerdict {
    bool valid = false;
    std::string output;   // what the judge said, for the failure report
};

struct TColladaCheck {
    std::string environment;   // set for the run, "NAME=value" or empty
    std::string tool;
    std::vector<std::string> arguments;   // before the file
    std::string validSaying;              // "%f" stands for the file

    bool installed() const { return std::filesystem::exists(tool); }

    TColladaVerdict judge(const std::filesystem::path& file) const
    {
        TColladaVerdict verdict;
        std::string command = environment.empty() ? tool : "env '" + environment + "' " + tool;
        for (const std::string& argument : arguments) command += " '" + argument + "'";
        command += " '" + file.string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return verdict;
        char buffer[256];
        for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) verdict.output.append(buffer, got);
        const int status = pclose(pipe);
        std::string saying = validSaying;
        saying.replace(saying.find("%f"), 2, file.string());
        verdict.valid = status == 0 && verdict.output.find(saying) != std::string::npos;
        return verdict;
    }
};

inline std::vector<TColladaCheck> colladaChecks()
{
    return {{"", "/usr/bin/opencolladavalidator", {}, "\"%f\" is valid against the COLLADA 1.4.1 schema."},
            {"XML_CATALOG_FILES=" + xmlNamespaceCatalog(), "/usr/bin/xmllint",
             {"--noout", "--nonet", "--schema", colladaSchema}, "%f validates"}};
}

}  // namespace vornik::test
