/*
 * Turns a corner icon into an information table while the pointer is on it. Hub events decide
 * through isWanted whether the item is visible at all; the pointer handlers flip the open flag and
 * mark the item dirty. The real work is in layout, which builds the info panel that fits the
 * document's level, has measurePanel turn its rows into placed texts, and anchors the resulting
 * rect. The draw step paints only what layout left in localRect, rowTexts and icon, so a change of
 * content has to go through a layout before it shows.
 */
#include "view/ses_doc_info_item.h"

#include <algorithm>

#include "app/shell/input_state.h"
#include "app/shell/session_host.h"
#include "app/theme/gui_fonts.h"
#include "app/theme/gui_theme.h"
#include "base/env_man_event.h"
#include "base/event.h"
#include "base/event_hub.h"
#include "edit/edit_manager_session.h"
#include "ldraw/documents/ld_sub_file.h"
#include "render/gl_colour.h"
#include "render/gl_texture.h"
#include "render/image.h"
#include "render/render_manager.h"
#include "view/edit_ses_panel_label.h"
#include "view/info_panel.h"
#include "view/model_info_panel.h"
#include "view/path_info_panel.h"
#include "view/ses_panel_gl.h"
#include "view/ses_panel_state.h"
#include "view/spring_info_panel.h"

namespace {

constexpr int docInfoChannels[] = {hubChannelSessionWaiting, hubChannelSessionReady, hubChannelCurSessionChanged,
                                   hubChannelSessionStep, hubChannelIntMode, hubChannelSessionOption};

// The placeholder size of a missing icon, and the margin around the table.
constexpr int docIconSize = 32;
constexpr int tableMargin = 5;
// The gap between a caption and its right-aligned value.
constexpr int valueGap = 20;

// A texture without an image counts as missing too, so a closed item still gets a rect of 32 by 32
// instead of an empty one.
int imageSize(const TGLTexture* texture, bool width)
{
    if (!texture || !texture->image) return docIconSize;
    return width ? texture->image->width : texture->image->height;
}

}  // namespace

TSesDocInfoItem::TSesDocInfoItem(const TRect& area) : TEditSesPanelItem(area)
{
    for (int channel : docInfoChannels) hubSubscribe(this, channel);
    visible = false;
}

TSesDocInfoItem::~TSesDocInfoItem() = default;

bool TSesDocInfoItem::isWanted()
{
    const TEditManagerSession* session = currentPanelSession();
    // The loading test has to come before getLevel is called below, because the loader's thread
    // may still be setting up the content that answers it.
    if (!session || !session->subFile || session->isLoading() || !session->docInfoWanted) return false;
    const int kind = session->subFile->getLevel();
    return (kind == slModel || kind == slPath || kind == slSpring) && session->interactionMode != spmAni;
}

void TSesDocInfoItem::onEvent(TEvent* event)
{
    if (!event) return;
    switch (event->channel) {
    case hubChannelLayoutChanged:
        setDirty();
        break;
    case hubChannelSessionStep:
        // A closed item shows only its icon, which does not depend on the step. An open one is
        // laid out again only if the panel answers that the step change matters to it.
        if (open && infoPanel && infoPanel->onStepChanged(event)) setDirty();
        break;
    case hubChannelSessionOption:
        setVisible(isWanted(), true);
        break;
    default:
        // These events can mean another session or document, so an open table is marked dirty and
        // layout builds a new panel for it. The closed icon is the same for each document and only
        // has to be visible.
        if (!isWanted()) setVisible(false, true);
        else if (open) setDirty();
        else setVisible(true, true);
        break;
    }
}

void TSesDocInfoItem::measurePanel()
{
    // Cleared before the early return, so that without a panel the table measures 0 by 0 and
    // layout is left with just the margins, a box of 10 by 10.
    rowTexts.clear();
    panelWidth = 0;
    panelHeight = 0;
    if (!infoPanel) return;
    // Has to run before getRows below, which hands out the rows rebuilt here.
    panelHeight = infoPanel->rebuildRows();
    TFontFace* captionFace = sesPanelFont(&TGuiFonts::docInfoPanel_cap);
    TFontFace* textFace = sesPanelFont(&TGuiFonts::docInfoPanel_text);
    for (const TInfoPanelRow& row : infoPanel->getRows()) {
        TRowText text;
        text.hasValue = row.kind != irkHeader;
        text.caption.setTextFont(row.caption, text.hasValue ? textFace : captionFace);
        text.caption.measure();
        int width = std::max(text.caption.width, 0);
        if (text.hasValue) {
            text.value.setTextFont(row.value, textFace);
            text.value.measure();
            // A caption of 60 and a value of 40 need 60 + 20 + 40 = 120 pixels; the widest row
            // sets the width of the table.
            width += std::max(text.value.width, 0) + valueGap;
        }
        text.y = row.y;
        panelWidth = std::max(panelWidth, width);
        rowTexts.push_back(std::move(text));
    }
    // A second pass is needed because the x positions depend on the final panelWidth, known only
    // after the last row is measured. With a width of 120, a value 40 wide starts at 80 and a
    // header 50 wide is centred at 35.
    for (TRowText& text : rowTexts) {
        if (text.hasValue) {
            text.captionX = 0;
            text.valueX = panelWidth - std::max(text.value.width, 0);
        } else {
            text.captionX = (panelWidth - std::max(text.caption.width, 0)) / 2;
        }
    }
}

void TSesDocInfoItem::layout()
{
    if (open) {
        TEditManagerSession* session = currentPanelSession();
        // Dropped first, so that a session without a document, or with a level other than the
        // three below, leaves no panel of an earlier document behind.
        infoPanel.reset();
        const int kind = session && session->subFile ? session->subFile->getLevel() : slNone;
        if (kind == slModel) infoPanel = std::make_unique<TModelInfoPanel>(session->subFile);
        if (kind == slPath) infoPanel = std::make_unique<TPathInfoPanel>(session->subFile);
        if (kind == slSpring) infoPanel = std::make_unique<TSpringInfoPanel>(session->subFile);
        measurePanel();
        localRect.width = panelWidth + 2 * tableMargin;
        localRect.height = panelHeight + 2 * tableMargin;
    } else {
        // Fetched once and then kept until releaseGL clears it. While the render manager or the
        // theme is absent the pointer stays null, and a later closed layout tries again.
        if (!icon && renMan && guiTheme) icon = renMan->getResourceTexture(guiTheme->getDocInfoFile(), false, true, docIconSize);
        localRect.width = imageSize(icon, true);
        localRect.height = imageSize(icon, false);
    }
    placeAtAnchor(localRect, spaBottomRight, areaWidth(), areaHeight());
}

void TSesDocInfoItem::draw()
{
    if (!open) {
        if (!icon) return;
        setSesPanelTexturing(true);
        glColour(TVec4f(1.0f, 1.0f, 1.0f, 1.0f));
        icon->drawRect(true, localRect, true, 0.0f);
        setSesPanelTexturing(false);
        return;
    }
    drawSesPanelBox(localRect);
    // The texts keep the colour in effect, the border's.
    setSesPanelTexturing(true);
    const int x = localRect.x + tableMargin;
    const int y = localRect.y + tableMargin;
    for (TRowText& text : rowTexts) {
        text.caption.draw(static_cast<float>(x + text.captionX), static_cast<float>(y + text.y), false);
        if (text.hasValue) text.value.draw(static_cast<float>(x + text.valueX), static_cast<float>(y + text.y), false);
    }
    setSesPanelTexturing(false);
}

void TSesDocInfoItem::setOpen(bool value)
{
    // Mouse events keep arriving while the pointer is over the item; without this test each one
    // would mark it dirty and have the panel rebuilt.
    if (open == value) return;
    open = value;
    setDirty();
}

void TSesDocInfoItem::onMouse(TInputState&, int, int) { setOpen(true); }

void TSesDocInfoItem::onPointerLeft() { setOpen(false); }

void TSesDocInfoItem::releaseGL()
{
    // The texture is not owned, so the pointer is only forgotten, not deleted; the next layout in
    // the closed state fetches it again.
    icon = nullptr;
    needsLayout = true;
}

void TSesDocInfoItem::onThemeApplied()
{
    if (infoPanel) infoPanel->onThemeApplied();
}
