/*
 * Builds, draws and runs the start menu: three fixed entries, then a caption and up to five recent
 * files when there are some. The build step makes the texts and their rectangles, sizes the window
 * to them and must run before drawing or hit testing, so both paint and mouseInput trigger it when
 * the rebuild flag is set. Entries are stored by position, while hovering, hints and clicks work
 * with codes; codeOfPosition links the two. Clicks end in actions, menus or file opening through
 * envMan.
 */
#include "app/gl/start_menu.h"

#include <GL/glew.h>

#include <algorithm>

#include "app/shell/action.h"
#include "app/shell/env_manager.h"
#include "app/shell/example_models.h"
#include "app/shell/input_state.h"
#include "app/theme/gui_theme.h"
#include "library/ld_library_manager.h"
#include "render/font_face.h"
#include "render/gl_colour.h"
#include "render/render_manager.h"

namespace {

// The ids of the edit manager's commands the first two entries run.
constexpr int newModelActionId = 60001;
constexpr int openFileActionId = 60002;
// Menu ids of the menus the third entry and the "Recent" caption open.
constexpr int examplesMenuId = 3;
constexpr int recentMenuId = 2;
constexpr int maxRecentShown = 5;
constexpr int fixedEntryCount = 3;
// These positions must match the order in which build adds the entries: the caption directly after
// the fixed ones, then the files.
constexpr int recentCaptionPosition = 3;
constexpr int firstRecentPosition = 4;
// Vertical spacing, window pixels.
constexpr int captionTop = 6;
constexpr int captionGap = 12;
constexpr int lineExtra = 4;
constexpr int recentCaptionGap = 20;
constexpr int firstRecentGap = 12;
constexpr int bottomMargin = 2;
constexpr int widthMargin = 12;
constexpr float halfPixel = 0.5f;

int fontHeight(const TFontFace* face) { return face ? face->lineHeight : 0; }

// The member pointer picks a font from the current theme. Without a theme the face is null, which
// fontHeight counts as height 0.
TFontFace* roleFace(TGuiFontDef TGuiFonts::*role)
{
    return guiTheme ? guiTheme->prepGuiFont(guiTheme->fonts.*role) : nullptr;
}

// The far corner is at size - 1, as a rectangle 10 pixels wide starting at 0 covers pixels 0 to 9.
void outline(const TRect& r)
{
    glBegin(GL_LINE_LOOP);
    glVertex2i(r.x, r.y);
    glVertex2i(r.x + r.width - 1, r.y);
    glVertex2i(r.x + r.width - 1, r.y + r.height - 1);
    glVertex2i(r.x, r.y + r.height - 1);
    glEnd();
}

}  // namespace

// The actions are looked up once; runItem and getItemHint test the pointers before using them.
TStartMenu::TStartMenu()
{
    if (!envMan) return;
    newModelAction = envMan->findActionById(newModelActionId);
    openFileAction = envMan->findActionById(openFileActionId);
}

void TStartMenu::releaseGL() { rebuild = true; }
int TStartMenu::getLayer() const { return wlStartMenu; }

// Positions 0 to 2 give codes 1 to 3. From position 3 the codes run downwards: the caption gets
// -1, the first recent file -2, the next -3.
int TStartMenu::codeOfPosition(int position)
{
    return position < fixedEntryCount ? position + 1 : 2 - position;
}

void TStartMenu::build()
{
    TFontFace* captionFont = roleFace(&TGuiFonts::startMenu_cap);
    TFontFace* itemFont = roleFace(&TGuiFonts::startMenu_recentItem);
    captionText.setTextFont(TWideString("Getting started"), captionFont);
    examplesAvailable = !exampleModels().empty();
    itemTexts.clear();
    recentPaths.clear();
    for (const char* text : {"Start a new model", "Open a file from disk", "Open an example model"}) {
        itemTexts.emplace_back(itemFont, TWideString(text));
    }
    // The caption is added only together with at least one file, so position 3 is always the
    // caption when it exists.
    const int recentCount = libMan ? std::min(libMan->recentFiles.count(), maxRecentShown) : 0;
    if (recentCount > 0) itemTexts.emplace_back(roleFace(&TGuiFonts::startMenu_recentCap), TWideString("Recent"));
    for (int i = 0; i < recentCount; i++) {
        const TWideString& path = libMan->recentFiles[i];
        // The full path is kept beside the text, which shows just the part after the last slash;
        // runItem and the hint need the whole path.
        recentPaths.push_back(path);
        itemTexts.emplace_back(itemFont, path.subStr(path.findCharRev(L'/') + 1));
    }

    const int step = fontHeight(itemFont) + lineExtra;
    int y = captionY + fontHeight(captionFont) + captionGap;
    captionText.measure();
    int width = std::max(captionText.width, 0);
    itemRects.clear();
    for (size_t p = 0; p < itemTexts.size(); p++) {
        TGLText& text = itemTexts[p];
        text.measure();
        width = std::max(width, text.width);
        int at = y;
        if (p == recentCaptionPosition) {
            // The gap goes above the entry but not into its rectangle. With a step of 20 and y at
            // 100, the caption lies at 120 and y becomes 140; the first file then lies at 152 and
            // y becomes 172.
            at = y + recentCaptionGap;
            y += step + recentCaptionGap;
        } else if (p == firstRecentPosition) {
            at = y + firstRecentGap;
            y += step + firstRecentGap;
        } else {
            y += step;
        }
        // Rectangles are as wide as their text, so a click beside a short entry hits nothing.
        // Their x has to wait until the widest text is known.
        itemRects.emplace_back(0, at, std::max(text.width, 0), step);
    }
    width += widthMargin;
    // With a widest text of 200 the menu is 212 wide, and an entry of 100 starts at x = 56.
    for (TRect& r : itemRects) r.x = (width - r.width) / 2;
    captionX = (width - std::max(captionText.width, 0)) / 2;
    rebuild = false;
    // Built inside a paint: the new size is stored without telling envMan,
    // which is drawing the windows right now.
    setRect(TRect(0, 0, width, y + bottomMargin), true);
}

// The requested position is replaced by the centre of the canvas: 300 wide on a canvas of 800
// gives x = 250. Before the canvas has a width, the position is left as it is.
void TStartMenu::fitRect(TRect& newRect)
{
    if (envMan && envMan->canvasWidth > 0) {
        newRect.x = (envMan->canvasWidth - newRect.width) / 2;
        newRect.y = (envMan->canvasHeight - newRect.height) / 2;
    }
    TGLWin::fitRect(newRect);
}

// Passing the current rect is enough, since fitRect works out the centre again.
void TStartMenu::canvasResized() { setRect(rect, false); }

void TStartMenu::paint()
{
    if (!redrawPending) return;
    // Must come before paintContent, which takes the viewport and scissor box from the rect that
    // build sets.
    if (rebuild) build();
    paintContent();
}

void TStartMenu::render()
{
    const TGuiColors& colors = currentGuiColors();
    glClearColor(colors.menuGetStarted_BG.x, colors.menuGetStarted_BG.y, colors.menuGetStarted_BG.z, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Top and bottom are swapped so that y counts downwards, as in the entry rectangles.
    glOrtho(0.0, rect.width, rect.height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Moves whole-number line coordinates to pixel centres, so that outlines fall on definite
    // pixels.
    glTranslatef(halfPixel, halfPixel, 0.0f);
    if (renMan) {
        renMan->setBlend(false);
        renMan->setTexture2D(false);
        renMan->setVertexArray(false);
        renMan->setNormalArray(false);
        renMan->setTexCoordArray(false);
        renMan->setColorArray(false);
        renMan->setLighting(false);
        renMan->setTwoSided(false);
        renMan->setStipple(false);
        renMan->setWireframe(false);
        // renMan's record of the depth test is changed along with the GL state, so that the two
        // stay in agreement.
        if (renMan->glDepthTest) {
            glDisable(GL_DEPTH_TEST);
            renMan->glDepthTest = false;
        }
    }
    glColour(colors.menuGetStarted_border);
    outline(TRect(0, 0, rect.width, rect.height));
    for (size_t p = 0; p < itemRects.size(); p++) {
        // An entry that cannot be used gets no outline, even while the pointer is on it.
        if (codeOfPosition(static_cast<int>(p)) != hoverItem || !isActive(hoverItem)) continue;
        glColour(colors.menuGetStarted_hotItem);
        outline(itemRects[p]);
    }
    if (renMan) {
        // The outlines above are plain lines; the texts need texturing and blending.
        renMan->setTexture2D(true);
        renMan->setBlend(true);
    }
    glColour(colors.menuGetStarted_capText);
    captionText.draw(static_cast<float>(captionX), static_cast<float>(captionY), false);
    for (size_t p = 0; p < itemTexts.size(); p++) {
        const bool recentCaption = p == recentCaptionPosition && !recentPaths.empty();
        const int code = codeOfPosition(static_cast<int>(p));
        if (!isActive(code)) {
            glColour(colors.menu_itemTextDis);
        } else {
            glColour(recentCaption ? colors.menuGetStarted_recCapText : colors.menuGetStarted_itemText);
        }
        itemTexts[p].draw(static_cast<float>(itemRects[p].x), static_cast<float>(itemRects[p].y), false);
    }
}

bool TStartMenu::isActive(int code) const { return code != smiNone && (code != smiExamples || examplesAvailable); }

int TStartMenu::itemAt(int x, int y) const
{
    for (size_t p = 0; p < itemRects.size(); p++) {
        const TRect& r = itemRects[p];
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return codeOfPosition(static_cast<int>(p));
    }
    return smiNone;
}

void TStartMenu::mouseInput(TInputState& event, int, int)
{
    // Hit testing needs current rectangles, and input can arrive after releaseGL but before the
    // next paint.
    if (rebuild) build();
    // The event counts y from the canvas bottom, the entries from the menu's top. With rect.y 100,
    // height 200 and event.y 250 the entry y is 50.
    const int code = itemAt(event.x - rect.x, rect.y + rect.height - event.y);
    const bool tracking = renMan && renMan->allowHotTracking;
    if (isActive(code) && event.kind == ptrLeftDown) {
        runItem(code);
        // Marked handled whether or not the entry could run, so a press on a disabled action goes
        // no further.
        event.handled = true;
    }
    if (event.kind == ptrMotion && tracking && code != hoverItem) {
        hoverItem = code;
        requestRedraw();
    }
    event.cursorKind = isActive(code) ? cursorKindHand : 0;
    // An unavailable entry still shows its hint, though not the hand pointer.
    if (code != smiNone) event.hint = getItemHint(code);
}

// Clears the outline, which motion events inside the menu would otherwise leave on the last entry.
void TStartMenu::pointerLeave()
{
    if (hoverItem == smiNone) return;
    hoverItem = smiNone;
    requestRedraw();
}

bool TStartMenu::runItem(int code)
{
    switch (code) {
    case smiNewModel:
    case smiOpenFile: {
        TAction* action = code == smiNewModel ? newModelAction : openFileAction;
        return action && action->isEnabled() && action->execute(1);
    }
    case smiExamples:
        return examplesAvailable && envMan && envMan->menuOpener && envMan->menuOpener(examplesMenuId);
    case smiRecentCaption: return envMan && envMan->menuOpener && envMan->menuOpener(recentMenuId);
    default: break;
    }
    // Falling codes become rising indexes. A negative difference turns into a huge size_t, so the
    // one bound check rejects it too.
    const size_t index = static_cast<size_t>(smiRecentFileBase - code);
    if (index >= recentPaths.size() || !envMan) return false;
    envMan->openFileByName(recentPaths[index]);
    return true;
}

TWideString TStartMenu::getItemHint(int code) const
{
    TWideString hint;
    switch (code) {
    case smiNewModel:
    case smiOpenFile: {
        const TAction* action = code == smiNewModel ? newModelAction : openFileAction;
        if (action) action->getHintWithHotKey(hint, true);
        return hint;
    }
    case smiExamples:
        hint = TWideString("Open one of the example models supplied with Vornik.");
        if (!examplesAvailable) appendNotAvailable(hint);
        return hint;
    case smiRecentCaption: return TWideString("Reopen a recently used file.");
    default: break;
    }
    const size_t index = static_cast<size_t>(smiRecentFileBase - code);
    // Shows the full path, which tells apart recent files of the same name in different folders.
    if (index < recentPaths.size()) hint = TWideString("Reopen: ") + recentPaths[index];
    return hint;
}
