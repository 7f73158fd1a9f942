/*
 * Turns the gathered states, colours, textures and meshes into the text of a POV-Ray scene, then
 * writes it with its .ini file and texture images. finish drives the work: it picks out the
 * cameras and lights, runs phases that append to the shared writer out, and calls writeFiles last.
 * The phases run in the order the scene is read; POV-Ray reads from the top down, so a name must
 * be declared before it is used. The functions ending in StateExpr give either a fixed value or a
 * call that looks up a changing state by its id.
 */
#include "export/povray_exporter.h"

#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/dialogs/export/export_name_tables.h"
#include "base/logger.h"
#include "base/program_version.h"
#include "base/text_helpers.h"
#include "export/export_camera_state.h"
#include "export/export_light_state.h"
#include "export/export_source.h"
#include "export/povray_export_options.h"
#include "ldraw/documents/ld_file.h"
#include "ldraw/documents/ld_sub_file.h"
#include "ldraw/documents/render_data.h"
#include "ldraw/documents/render_group.h"
#include "ldraw/documents/tex_map_projection.h"
#include "library/ldraw_color.h"
#include "render/gl_texture.h"
#include "render/image.h"

namespace {

namespace fs = std::filesystem;

constexpr double povVersion = 3.7;
constexpr int versionDecimals = 2;
// The six phases of finish and its last step.
constexpr int finishSteps = 7;

// Indexed by a colour's renderMaterial. The names end up in macro names such as ldrawTexChrome, so
// a new spelling or order changes which macro the scene calls.
const char* const povMaterialKindNames[] = {"Plain", "Plastic", "Chrome", "Pearl", "Rubber", "MatteMetal", "Metal",
                                         "Fabric"};
// Bounds the index into the table above, so a new name there needs this raised too.
constexpr int materialKindCount = 8;
constexpr int plasticKind = 1;

// Scene code that finds the row of an LDraw code in ldColor. The index moves on only while nothing
// matched, and the bare "result" before #end is the macro's value. With rows for codes 4, 7 and
// 15, getColorIndex(7) gives 1 and an absent code gives -1.
const char* const colorIndexMacro[] = {"#macro getColorIndex(ldCode)",
                                       " #local result=-1;",
                                       " #local i=0;",
                                       " #while (result=-1 & i<ldColorCount)",
                                       "  #if (ldColor[i][0]=ldCode)",
                                       "    #local result=i;",
                                       "  #else",
                                       "    #local i=i+1;",
                                       "  #end",
                                       " #end",
                                       " result",
                                       "#end"};

std::string localDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // Fills the caller's own structure, whereas localtime shares a static one between calls.
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return text;
}

std::string kindName(int renderMaterial)
{
    // A kind outside the table is drawn as plastic: -1 and 8 both give "Plastic".
    const bool known = renderMaterial >= 0 && renderMaterial < materialKindCount;
    return povMaterialKindNames[known ? renderMaterial : plasticKind];
}

}  // namespace

TPovRayExporter::TPovRayExporter(const TPovRayExportOptions& povOptions, bool forAnimation)
    : TExporter(&povOptions, forAnimation), povOptions(povOptions)
{
}

std::string TPovRayExporter::getLogName(bool) const { return "POV-Ray export"; }

TWideString TPovRayExporter::getCaption(bool) const { return TWideString("POV-Ray export"); }

// Has to equal the calls of step in finish: one for each entry of phases, one for the writing of
// files and the empty closing one. A new entry in phases means raising finishSteps.
int TPovRayExporter::getExtraStepCount() const { return finishSteps; }

TWideString TPovRayExporter::makeExportName(TLDSubFile* subFile, TLDSubFile* parent)
{
    // A file that is its own parent is named as if it had none.
    const TWideString name = getRefNameOf(subFile, parent == subFile ? nullptr : parent);
    // The prefix is joined before mangling, so characters typed into sfPreFix go through
    // mangleIdent along with the name.
    return TWideString(TPovLineWriter::mangleIdent((povOptions.sfPreFix + name).toUTF8()), true);
}

void TPovRayExporter::reset()
{
    TExporter::reset();
    out.clear();
    stateMap.clear();
    channels.clear();
    // Both lists hold plain pointers to objects that states owns, so they must not be used once
    // those objects are gone.
    cameraStates.clear();
    lightStates.clear();
}

bool TPovRayExporter::phase(const char* message)
{
    // Writes the message to the log and shows it as the next step; true means that the user wants
    // to stop.
    if (logAdmits(logLevelProgress)) logMsg(logContext(), logLevelProgress, "%s", message);
    return step(TWideString(message));
}

// A stop by the user returns true with cancelled set, while false is kept for a failure that left
// an errorText. Callers need both values to tell the outcomes apart.
bool TPovRayExporter::finish(bool& cancelled)
{
    if (logAdmits(logLevelProgress)) logMsg(logContext(), logLevelProgress, "%s", "Generating main script...");
    // Runs before the phases, as writeOptions already needs the cameras for the aspect ratio and
    // the override. The casts rely on kind matching the object's class.
    for (const auto& state : states) {
        if (state->kind == TExportState::skCamera) cameraStates.push_back(static_cast<TExportCameraState*>(state.get()));
        if (state->kind == TExportState::skLight) lightStates.push_back(static_cast<TExportLightState*>(state.get()));
    }
    const struct {
        const char* message;
        void (TPovRayExporter::*write)();
    } phases[] = {{"Generating options.", &TPovRayExporter::writeOptions},
                  {"Generating material.", &TPovRayExporter::writeMaterials},
                  {"Generating state data (could take awhile).", &TPovRayExporter::writeStateData},
                  {"Generating meshes (could take awhile).", &TPovRayExporter::writeModel},
                  {"Generating environment.", nullptr}};
    for (const auto& p : phases) {
        // The step is announced before its work, so a stop is noticed between phases, not in the
        // middle of one.
        if (phase(p.message)) {
            cancelled = true;
            return true;
        }
        // The null entry stands for the environment, which is put together from the calls below
        // instead of one method.
        if (p.write) {
            (this->*p.write)();
            continue;
        }
        writeFloor();
        writeSky();
        writeLights();
        writeCameras();
        addInsertionPoint(pipBottom, edgePointBlanks, "Bottom includes", 1);
    }
    if (phase("Writing files.")) {
        cancelled = true;
        return true;
    }
    const bool written = writeFiles();
    // Taken whether or not the files were written, so the step count comes out complete.
    step(TWideString());
    // A declined overwrite question leaves no error: the user stopped the export.
    if (!written && errorText.isEmpty()) {
        cancelled = true;
        return true;
    }
    return written;
}

void TPovRayExporter::writeHeader()
{
    out.addSectionTitle("", '=');
    out.addComment("POV-Ray script", true);
    out.addComment("Generated by " + vornik::programBuildTitle() + " on " + localDate(), true);
    out.addSectionTitle("", '-');
    // The last entry of exportNameFiles is taken as the main model, here and for the bounding box.
    // Without one the path comes from the source and the author stays empty.
    TLDSubFile* model = exportNameFiles.empty() ? nullptr : exportNameFiles.back();
    const std::string mainFile =
        model && model->file ? (model->file->folder + model->file->fileName).toUTF8() : source->modelPath();
    out.addComment("Main file: " + mainFile);
    out.addComment("Author: " + (model ? model->getAuthorName().toUTF8() : std::string()));
    out.addSectionTitle("", '=');
}

void TPovRayExporter::writeOptions()
{
    writeHeader();
    out.addBlankLines(3);
    addInsertionPoint(pipTop, edgePointBlanks, "Top includes", 1);
    out.addSectionTitle("Options and variables", '=');
    out.addLine("#version " + TPovLineWriter::numText(povVersion, versionDecimals) + ";");
    out.addBlankLines(1);
    addInsertionPoint(pipBeforeOptions, beforePointBlanks, "", 0);
    out.addDeclare("assumedGamma", TPovLineWriter::numText(povOptions.assumedGamma));
    // Written as an expression, so POV-Ray works it out from the size it renders at.
    // srcAspectRatio below is a fixed number from the export, and the two can differ.
    out.addDeclare("dstAspectRatio", "image_width/image_height", "Aspect ratio of the destination image.");
    // Stays 1 without a camera or with a size that is not positive. Otherwise the first recorded
    // size of the first camera counts: 1600 by 800 gives 2.
    double srcAspect = 1.0;
    if (!cameraStates.empty() && !cameraStates.front()->widths.values.empty()) {
        const double width = cameraStates.front()->widths.values.front();
        const double height = cameraStates.front()->heights.values.front();
        if (width > 0.0 && height > 0.0) srcAspect = width / height;
    }
    out.addDeclare("srcAspectRatio", TPovLineWriter::numText(static_cast<float>(srcAspect)),
                   "Aspect ratio of the editing view used during export.");
    out.addDeclare("doCorFOV", TPovLineWriter::boolText(povOptions.doCorFOV),
                   "Compensate the horizontal FOV, if needed, to keep framing identical to Vornik's editing view.");
    // One camera leaves nothing to choose. With three, the remark in the scene reads 0..2, the
    // highest index being one below the count.
    if (cameraStates.size() >= 2) {
        out.addDeclare("camOutputIdxOverride", "-1",
                       strFormat("Set this to 0..%i to override the animated output camera.",
                                 static_cast<int>(cameraStates.size()) - 1));
    }
    out.addBlankLines(1);
    out.addDeclare("doRadiosity", TPovLineWriter::boolText(povOptions.doRadiosity));
    out.addDeclare("doRadiosityHQ", TPovLineWriter::boolText(povOptions.doRadiosityHQ),
                   "This will be much slower, use only for final renderings.");
    out.addBlankLines(1);
    out.addDeclare("doFloor", TPovLineWriter::boolText(povOptions.doFloor));
    out.addDeclare("doSky", TPovLineWriter::boolText(povOptions.doSky));
    out.addBlankLines(1);
    out.addDeclare("doSeams", TPovLineWriter::boolText(povOptions.doSeams),
                   "This will fake seams in between parts by slightly scaling them.");
    out.addDeclare("seamSize", TPovLineWriter::numText(povOptions.seamSize), "Width of seams.");
    out.addBlankLines(1);
    out.addSectionTitle("Bounding info", '-');
    TBoundingBox box;
    TLDSubFile* model = exportNameFiles.empty() ? nullptr : exportNameFiles.back();
    if (model) model->calcBoundingBox(box, TMatrix());
    // Brings the box up to date before valid, min and max are read.
    box.updateIfDirty();
    // Without a valid box both corners are a default vector, so the four declares are written in
    // any case and scene code can refer to them.
    const TVec3d low = box.valid ? box.min : TVec3d();
    const TVec3d high = box.valid ? box.max : TVec3d();
    out.addDeclare("minX", TPovLineWriter::numText(low.x));
    out.addDeclare("maxX", TPovLineWriter::numText(high.x));
    out.addDeclare("minY", TPovLineWriter::numText(low.y));
    out.addDeclare("maxY", TPovLineWriter::numText(high.y),
                   "This is the floor location as LDraw has a negative Y direction.");
    out.addBlankLines(1);
    if (animated) {
        out.addSectionTitle("Animation frame control", '-');
        // curFrame serves as the number of frames here. The same value goes into frameCnt and into
        // the Final_Frame line of iniLines, and the three have to agree.
        out.addComment(strFormat("To render this animation you must use an ini file with a \"Final_Frame=%i\" line.",
                                 curFrame));
        out.addComment("To render a subset of frames use Subset_Start_Frame and Subset_End_Frame in the same ini file.");
        out.addDeclare("fps", std::to_string(source->animationFps()),
                       "Target fps used during export, a final video should use the same value.");
        out.addDeclare("frameCnt", std::to_string(curFrame));
        // Makes the scene's frame number start at 0: with an initial_frame of 1, frame 5 has the
        // frameNr 4.
        out.addDeclare("frameNr", "frame_number-initial_frame");
        out.addBlankLines(1);
    }
    addInsertionPoint(pipAfterOptions, afterPointBlanks, "", 0);
    writeGlobalSettings();
}

void TPovRayExporter::writeMaterials()
{
    out.addSectionTitle("LDraw materials", '=');
    addInsertionPoint(pipBeforeMaterials, beforePointBlanks, "", 0);
    // No table is declared without rows. The colours are tested twice because the texture table
    // goes between their table and their defines.
    if (!colors.empty()) writeColorTable();
    if (!textures.empty()) writeTextureTable();
    if (!colors.empty()) writeTexMatDefines();
    addInsertionPoint(pipAfterMaterials, afterPointBlanks, "", 0);
}

void TPovRayExporter::writeColorTable()
{
    out.addDeclare("ldColorCount", std::to_string(colors.size()));
    // Five columns: the LDraw code and the four components of mainRGBA. The closing line's -1
    // takes back the level that the 1 here opens.
    out.addLine("#declare ldColor=array[ldColorCount][5] {", 1);
    for (size_t i = 0; i < colors.size(); ++i) {
        const TLDrawColor& c = *colors[i];
        std::string row = "{" + std::to_string(c.code);
        for (float component : c.mainRGBA) row += "," + TPovLineWriter::numText(component);
        out.addLine(row + "}" + (i + 1 < colors.size() ? "," : ""));
    }
    out.addCharLine('}', -1);
    out.addBlankLines(1);
    // The macro reads ldColor and ldColorCount, both declared just above.
    for (const char* line : colorIndexMacro) out.addLine(line);
    out.addBlankLines(1);
}

void TPovRayExporter::writeTextureTable()
{
    out.addSectionTitle("png textures", '-');
    out.addDeclare("pngInfoCount", std::to_string(textures.size()));
    out.addLine("#declare pngInfo=array[pngInfoCount][4] {", 1);
    for (size_t i = 0; i < textures.size(); ++i) {
        const auto* texture = static_cast<const TGLTexture*>(textures[i]);
        // Supplies the two repeat flags and the name of the original image. It is null when no
        // mesh group uses the texture; the flags are then "0" and the name is empty.
        const TTexMapProjection* projection = projectionOf(textures[i]);
        // Flags are quoted because the last column, the image's file name, is a string and the
        // elements of a POV-Ray array share one type.
        const auto flag = [](bool on) { return std::string(on ? "\"1\"" : "\"0\""); };
        const bool alpha = texture && texture->image && texture->image->alpha;
        // The image name is made from the scene's base name and the row's index, so the order of
        // textures is part of the naming.
        std::string row = "{" + flag(alpha) + ", " + flag(projection && projection->repeatsU()) + ", " +
                          flag(projection && projection->repeatsV()) + ", \"" +
                          textureImageName(sceneBaseName(), static_cast<int>(i)) + "\"}";
        // The comma must stand before the // remark, since POV-Ray ignores the rest of the line
        // after it.
        row += i + 1 < textures.size() ? "," : " ";
        out.addLine(row + "//org: " + (projection ? projection->imageName.toUTF8() : std::string()));
    }
    out.endArray();
    addCfgFileBlock("pngInfo.pov");
}

void TPovRayExporter::writeTexMatDefines()
{
    // Goes in ahead of the defines, which call the ldrawTex and ldrawMat macros; those have to be
    // known by then.
    addCfgFileBlock("colors.pov");
    out.addSectionTitle("Tex/mat defines", '-');
    for (const TLDrawColor* c : colors) {
        const std::string code = std::to_string(c->code);
        // Each colour gets a texture and a material under its code: code 4 with the default
        // prefixes declares ldTex4 and ldMat4.
        out.addLine("#declare " + texIdent(c->code) + "=texture {", 1);
        out.addLine(texMacroName(c->renderMaterial) + "(" + code + ", -1, false)");
        out.addCharLine('}', -1);
        out.addBlankLines(1);
        out.addLine("#declare " + matIdent(c->code) + "=material {", 1);
        // The texture is built inside the call, with true as its last argument where the
        // standalone one above has false. A chrome colour 4 gives ldrawMatChrome(4, texture {
        // ldrawTexChrome(4, -1, true) }).
        out.addLine(matMacroName(c->renderMaterial) + "(" + code + ", texture { " + texMacroName(c->renderMaterial) +
                    "(" + code + ", -1, true) })");
        out.addCharLine('}', -1);
        out.addBlankLines(1);
    }
}

// The sign of blankLines sets the spacing. With 2 there is one blank line before the includes and
// two after, and two even when the point has no files. With -2 the two lines follow only when
// there are files, and an empty point leaves no trace. A titleStyle of 0 gives a plain comment, a
// positive one a section title drawn with "=", a negative one a title drawn with "-".
void TPovRayExporter::addInsertionPoint(TPovInsertPoint point, int blankLines, const std::string& title,
                                        int titleStyle)
{
    std::vector<std::string> files;
    for (int i = 0; i < povOptions.inclFiles.count(); ++i) {
        // Files at the same point keep their order in the options, which matters when one uses
        // what another declares.
        if (povOptions.insertPointOf(i) == point) files.push_back(povOptions.inclFiles[i].toUTF8());
    }
    if (!files.empty()) {
        if (blankLines > 0) out.addBlankLines(1);
        if (!title.empty()) {
            if (titleStyle == 0) out.addComment(title);
            else out.addSectionTitle(title, titleStyle > 0 ? '=' : '-');
        }
        for (const std::string& file : files) out.addInclude(file);
        if (blankLines < 0) {
            out.addBlankLines(-blankLines);
            return;
        }
    }
    if (blankLines > 0) out.addBlankLines(blankLines);
}

// Copies a file of the configuration set into the scene line by line. A file that cannot be read
// is logged and gives false, but sets no errorText, so the export goes on without its content.
bool TPovRayExporter::addCfgFileContent(const std::string& fileName)
{
    const std::string path = povOptions.configFolder().toUTF8() + fileName;
    if (logAdmits(logLevelProgress)) logMsg(logContext(), logLevelProgress, "Add content of \"%s\".", path.c_str());
    std::ifstream in(path, std::ios::binary);
    // On POSIX systems a folder can be opened like a file and fail only when read, hence the
    // second test.
    if (!in || fs::is_directory(path)) {
        if (logAdmits(logLevelError)) {
            logMsg(logContext(), logLevelError, "Could not open or read from file \"%s\".", path.c_str());
        }
        return false;
    }
    int count = 0;
    for (std::string line; std::getline(in, line); ++count) {
        // The file is read as binary, so a line ended by CR and LF still carries its CR. Taking it
        // off gives the same scene text for both kinds of line ends.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.addLine(line);
    }
    if (logAdmits(logLevelInfo)) logMsg(logContext(), logLevelInfo, "Added %i lines.", count);
    return true;
}

void TPovRayExporter::addCfgFileBlock(const std::string& fileName)
{
    // The blank lines set off the content and are left out when none was added.
    if (addCfgFileContent(fileName)) out.addBlankLines(2);
}

// The scene, the .ini file and the texture images share this name, which keeps them together:
// "out/car.v2.pov" gives "car.v2", as only the last extension goes.
std::string TPovRayExporter::sceneBaseName() const { return fs::path(outputPath).stem().string(); }

bool TPovRayExporter::writeFiles()
{
    const std::string folder = destinationFolder();
    // The extension is put on anew, so the scene ends in ".pov" whatever outputPath ended in.
    const std::string scenePath = (fs::path(folder) / (sceneBaseName() + ".pov")).string();
    // The folder has to exist before the three kinds of files. The first failure or refused
    // overwrite ends the sequence, and files already written stay.
    if (!ensureFolder(folder)) return false;
    if (!writeTextFile(out.joined(), scenePath, povOptions.askOverwrite)) return false;
    if (povOptions.doIni && !writeIni()) return false;
    return writeTextureImages(folder, sceneBaseName(), povOptions.askOverwrite);
}

std::vector<std::string> TPovRayExporter::iniLines() const
{
    const std::string base = sceneBaseName();
    std::vector<std::string> lines = {"Input_File_Name=\"" + base + ".pov\""};
    if (animated) {
        // POV-Ray puts the frame number before the extension, so the "-" separates it from the
        // base name.
        lines.push_back("Output_File_Name=\"" + base + "-.png\"");
        lines.push_back("Final_Frame=" + std::to_string(curFrame));
        lines.push_back("Subset_Start_Frame=1");
        // The subset covers the whole animation, from 1 to the last frame; a user narrows these
        // two lines to render a part.
        lines.push_back("Subset_End_Frame=" + std::to_string(curFrame));
    }
    lines.push_back("Width=" + std::to_string(povOptions.imgWidth));
    lines.push_back("Height=" + std::to_string(povOptions.imgHeight));
    lines.push_back(std::string("Antialias=") + (povOptions.doAA ? "On" : "Off"));
    // Written even when Antialias is Off, so switching it on by hand in the file brings the chosen
    // threshold back.
    lines.push_back("Antialias_Threshold=" + TPovLineWriter::numText(povOptions.aa, TPovRayExportOptions::aaDecimals));
    return lines;
}

bool TPovRayExporter::writeIni()
{
    std::string text;
    for (const std::string& line : iniLines()) text += line + "\n";
    const std::string path = (fs::path(destinationFolder()) / (sceneBaseName() + ".ini")).string();
    return writeTextFile(text, path, povOptions.askOverwrite);
}

const TTexMapProjection* TPovRayExporter::projectionOf(const void* texture) const
{
    // Textures are matched by address, not by content, and the first group found decides. When
    // several projections share a texture, the flags and image name of that one are used.
    for (const TRenderData* mesh : renderDatas) {
        for (int i = 0; i < mesh->groupCount(); ++i) {
            const TTexMapProjection* projection = mesh->group(i)->projection;
            if (projection && projection->texture.get() == texture) return projection;
        }
    }
    return nullptr;
}

std::string TPovRayExporter::texIdent(unsigned code) const
{
    return povOptions.texPreFix.toUTF8() + std::to_string(code);
}

std::string TPovRayExporter::matIdent(unsigned code) const
{
    // The defines and the references from materialStateExpr both get the name here, so the two
    // cannot drift apart. The prefix goes in as typed, without mangling.
    return povOptions.matPreFix.toUTF8() + std::to_string(code);
}

// The fallback to plastic sits in kindName, so a colour of unknown kind gets matching texture and
// material macros.
std::string TPovRayExporter::texMacroName(int renderMaterial) { return "ldrawTex" + kindName(renderMaterial); }

std::string TPovRayExporter::matMacroName(int renderMaterial) { return "ldrawMat" + kindName(renderMaterial); }

std::string TPovRayExporter::boolStateExpr(bool value, int id)
{
    // A negative id marks a value that does not change and is written directly; an id of 3 gives
    // getBoolState(3).
    return id < 0 ? TPovLineWriter::boolText(value) : "getBoolState(" + std::to_string(id) + ")";
}

std::string TPovRayExporter::numStateExpr(int id, double value)
{
    return id < 0 ? TPovLineWriter::numText(value) : "getNumState(" + std::to_string(id) + ")";
}

std::string TPovRayExporter::colStateExpr(const float* rgba, int id)
{
    // Here and in the vector and matrix forms the pointer decides, not the id: null means the
    // value is looked up. Three components are written, so alpha is not part of the colour.
    return rgba ? TPovLineWriter::vecText(rgba, 3) : "getColState(" + std::to_string(id) + ")";
}

std::string TPovRayExporter::vecStateExpr(const double* xyz, int id)
{
    return xyz ? TPovLineWriter::vecText(xyz, 3) : "getVecState(" + std::to_string(id) + ")";
}

std::string TPovRayExporter::matrixStateExpr(const TMatrix* matrix, int id)
{
    return matrix ? TPovLineWriter::matrixText(*matrix) : "getMatrixState(" + std::to_string(id) + ")";
}

std::string TPovRayExporter::materialStateExpr(const void* colour, int id, bool asNumber) const
{
    // colour must point to a TLDrawColor. With code 4 and the default prefix the text is "4" as a
    // number and "ldMat4" otherwise.
    if (colour) {
        const unsigned code = static_cast<const TLDrawColor*>(colour)->code;
        return asNumber ? std::to_string(code) : matIdent(code);
    }
    // Without a colour the id must name a state; 7 gives getNumState(7) or getMaterialState(7), by
    // the kind of value the caller needs.
    return (asNumber ? "getNumState(" : "getMaterialState(") + std::to_string(id) + ")";
}
