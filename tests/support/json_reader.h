#pragma once
// A strict little JSON reader for the tests: the whole text must be one JSON
// value, or parsing fails. Enough to check the glTF files the export writes.
#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vornik::test {

struct JsonValue {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    const JsonValue& operator[](const std::string& key) const
    {
        static const JsonValue none;
        const auto found = members.find(key);
        return found == members.end() ? none : found->second;
    }
    const JsonValue& operator[](size_t index) const
    {
        static const JsonValue none;
        return index < items.size() ? items[index] : none;
    }
    bool has(const std::string& key) const { return members.count(key) > 0; }
    int integer() const { return static_cast<int>(number); }
};

class JsonReader {
public:
    // False when the text is not exactly one JSON value.
    static bool parse(const std::string& text, JsonValue& out)
    {
        JsonReader reader(text);
        return reader.value(out) && (reader.skip(), reader.at == text.size());
    }

private:
    explicit JsonReader(const std::string& text) : text(text) {}
    void skip()
    {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    }
    bool take(char c)
    {
        skip();
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    }
    bool word(const char* w)
    {
        const std::string s(w);
        if (text.compare(at, s.size(), s) != 0) return false;
        at += s.size();
        return true;
    }
    bool string(std::string& out)
    {
        if (!take('"')) return false;
        while (at < text.size() && text[at] != '"') {
            if (static_cast<unsigned char>(text[at]) < 0x20) return false;
            if (text[at] == '\\') {
                if (++at >= text.size()) return false;
                const char e = text[at];
                if (e == 'u') {
                    if (at + 4 >= text.size()) return false;
                    out += static_cast<char>(std::strtol(text.substr(at + 1, 4).c_str(), nullptr, 16));
                    at += 4;
                } else if (e == 'n') {
                    out += '\n';
                } else if (e == '"' || e == '\\' || e == '/') {
                    out += e;
                } else {
                    return false;
                }
            } else {
                out += text[at];
            }
            ++at;
        }
        return take('"');
    }
    bool value(JsonValue& out)
    {
        skip();
        if (at >= text.size()) return false;
        const char c = text[at];
        if (c == '{') {
            out.kind = JsonValue::Object;
            ++at;
            if (take('}')) return true;
            do {
                std::string key;
                if (!string(key) || !take(':') || !value(out.members[key])) return false;
            } while (take(','));
            return take('}');
        }
        if (c == '[') {
            out.kind = JsonValue::Array;
            ++at;
            if (take(']')) return true;
            do {
                if (!value(out.items.emplace_back())) return false;
            } while (take(','));
            return take(']');
        }
        if (c == '"') {
            out.kind = JsonValue::String;
            return string(out.text);
        }
        if (word("true") || word("false")) {
            out.kind = JsonValue::Bool;
            out.boolean = text[at - 1] == 'e' && text[at - 2] == 'u';
            return true;
        }
        if (word("null")) return true;
        const char* start = text.c_str() + at;
        char* end = nullptr;
        out.number = std::strtod(start, &end);
        if (end == start) return false;
        out.kind = JsonValue::Number;
        at += static_cast<size_t>(end - start);
        return true;
    }

    const std::string& text;
    size_t at = 0;
};

}  // namespace vornik::test
