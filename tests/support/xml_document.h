#pragma once
// An XML file read with libxml2 and asked with XPath, the Collada namespace
// bound to the prefix "c": the texts of what a path selects (an attribute
// gives its value). Only programs that link libxml2 include it.
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vornik::test {

class TXmlDocument {
public:
    explicit TXmlDocument(const std::string& text)
        : doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), "document.xml", nullptr, XML_PARSE_NONET |
                                                                                                      XML_PARSE_HUGE))
    {
        if (!doc) return;
        context = xmlXPathNewContext(doc.get());
        xmlXPathRegisterNs(context, BAD_CAST "c", BAD_CAST "http://www.collada.org/2005/11/COLLADASchema");
    }
    TXmlDocument(const TXmlDocument&) = delete;
    TXmlDocument& operator=(const TXmlDocument&) = delete;
    ~TXmlDocument()
    {
        if (context) xmlXPathFreeContext(context);
    }

    bool parsed() const { return doc != nullptr; }

    std::vector<std::string> texts(const std::string& path) const
    {
        std::vector<std::string> out;
        if (!context) return out;
        xmlXPathObject* found = xmlXPathEvalExpression(BAD_CAST path.c_str(), context);
        if (found && found->nodesetval) {
            for (int i = 0; i < found->nodesetval->nodeNr; ++i) {
                xmlChar* content = xmlNodeGetContent(found->nodesetval->nodeTab[i]);
                out.emplace_back(content ? reinterpret_cast<const char*>(content) : "");
                xmlFree(content);
            }
        }
        xmlXPathFreeObject(found);
        return out;
    }

    // The one text the path selects, or how many it selected instead.
    std::string text(const std::string& path) const
    {
        const std::vector<std::string> all = texts(path);
        return all.size() == 1 ? all[0] : "<" + std::to_string(all.size()) + " matches>";
    }

    // The words of the one text the path selects, blanks and line ends apart.
    std::string words(const std::string& path) const
    {
        std::istringstream in(text(path));
        std::string out;
        for (std::string word; in >> word;) out += (out.empty() ? "" : " ") + word;
        return out;
    }

private:
    struct TFree {
        void operator()(xmlDoc* document) const { xmlFreeDoc(document); }
    };
    std::unique_ptr<xmlDoc, TFree> doc;
    xmlXPathContext* context = nullptr;
};

}  // namespace vornik::test
