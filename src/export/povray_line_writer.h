#pragma once
// TPovLineWriter: the lines of a POV-Ray scene as they are built in memory:
// blocks indented one space per level, declarations, arrays broken into rows
// of a fixed number of items, comments and section titles, and the texts of
// numbers, vectors, matrices and identifiers as the scene writes them.
#include <array>
#include <string>
#include <vector>

class TMatrix;

class TPovLineWriter {
public:
    // Items per line of the declared arrays.
    static constexpr int intsPerLine = 30;
    static constexpr int numbersPerLine = 20;
    static constexpr int vectorsPerLine = 10;
    static constexpr int matrixRowsPerLine = 3;
    static constexpr int uvsPerLine = 15;
    // The width of a divider without its "//".
    static constexpr int titleWidth = 120;
    static constexpr int titleLead = 5;

    // A negative delta lowers the indentation before the line, a positive
    // one raises it after, so a block's closing line stands under its opening.
    void addLine(const std::string& text, int delta = 0);
    // A line between two branches of a block, "#else": one level out, the
    // level kept for the branch after it.
    void addBranchLine(const std::string& text);
    void addCharLine(char c, int delta) { addLine(std::string(1, c), delta); }
    void addBlankLines(int count);
    // A divider of fill characters, or with a title "//=====Title===...".
    void addSectionTitle(const std::string& title, char fill);
    void addComment(const std::string& text, bool centred = false);
    void addDeclare(const std::string& name, const std::string& value, const std::string& comment = {});
    void addLocal(const std::string& name, const std::string& value, const std::string& comment = {});
    void addInclude(const std::string& fileName);
    // "#declare name=array[n][m] {": m 0 for a one-dimensional array.
    void beginArray(const std::string& name, int n, int m, const std::string& comment = {});
    void endArray();
    // A whole declared array of ready item texts, perLine to a line.
    void addArray(const std::string& name, const std::vector<std::string>& items, int perLine, int m = 0);
    void addIntArray(const std::string& name, const std::vector<int>& values);

    void clear();
    int indentLevel() const { return indent; }
    const std::vector<std::string>& text() const { return lines; }
    // Every line followed by a line end.
    std::string joined() const;

    // Numbers with up to 7 decimals, "." as decimal point, no trailing zeros
    // and no minus sign on a value that rounds to zero.
    static std::string numText(double value, int decimals = 7);
    static std::string boolText(bool value) { return value ? "true" : "false"; }
    // "<a,b,c>", or "{a,b,c}" with braces.
    static std::string vecText(const double* values, int count, bool braces = false);
    static std::string vecText(const float* values, int count, bool braces = false);
    // The twelve numbers POV-Ray's matrix takes: the axis rows and the position row.
    static std::string matrixText(const TMatrix& matrix, bool braces = false);
    // A POV-Ray identifier made of any text.
    static std::string mangleIdent(const std::string& text);

private:
    std::vector<std::string> lines;
    int indent = 0;
};
