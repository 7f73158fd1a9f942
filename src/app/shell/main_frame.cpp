/*
 * Builds the main window and runs its life on the GUI thread: layout, timers, status texts, title
 * and closing. Two timers drive it, one flushing pending pointer moves to the canvas, the other
 * draining job results and the log. Hub events from other threads enter through queueThreadEvent,
 * cross the toolkit's queue inside a THubThreadEvent and are posted on the hub by onThreadEvent.
 * The frame must be constructed before startOpenGL is called, and the destructor cuts the links to
 * other threads before it takes anything down. The environment globals may be null, so they are
 * tested before use.
 */
#include "app/shell/main_frame.h"

#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <cmath>

#include "app/gl/gl_canvas.h"
#include "app/gl/gl_drop_target.h"
#include "app/shell/app_environment.h"
#include "app/shell/env_manager.h"
#include "app/shell/input_state.h"
#include "app/shell/session_host.h"
#include "app/shell/window_icon.h"
#include "app/theme/gui_theme.h"
#include "base/env_man_event.h"
#include "base/event.h"
#include "base/logger.h"
#include "library/ld_event.h"
#include "library/ld_library_manager.h"

wxDEFINE_EVENT(hubThreadEventType, THubThreadEvent);

TMainFrame* mainFrame = nullptr;

namespace {

constexpr int inputTimerMs = 10;
constexpr int backgroundTimerMs = 100;
constexpr int controlBorder = 5;
constexpr int columnBorder = 4;
constexpr int valueTopBorder = 2;
constexpr int separatorHeight = 20;
// The hint wraps this far inside its field.
constexpr int hintWrapMargin = 4;
constexpr double msPerSecond = 1000.0;
constexpr int colourScale = 255;

// Samples that reserve room for the value fields in the first layout.
const char* const renderTimeSample = "1234 ms (1234 fps)";
const char* const positionSample = "123.1234; 123.1234; 123.1234";

wxColour themeColour(const TVec4f& c)
{
    // Channels are expected in 0 to 1 and the fraction is cut off: 0.5 gives 127.5 and so 127.
    const auto channel = [](float v) { return static_cast<unsigned char>(v * colourScale); };
    return wxColour(channel(c.x), channel(c.y), channel(c.z), wxALPHA_OPAQUE);
}

wxString fromWide(const TWideString& text) { return wxString::FromUTF8(text.toUTF8()); }

// The toolkit pointer shape of each kind; kind 0 means the canvas's own.
wxStockCursor stockCursor(int kind)
{
    // Indexed by TCursorKind, so the order must follow that enum. Several kinds share a shape,
    // such as ckSizeWE and ckDividerWE. The index is not checked here; setCursorKind has already
    // refused values outside 0 to ckCount - 1.
    static constexpr wxStockCursor cursors[ckCount] = {
        wxCURSOR_NONE,     wxCURSOR_ARROW,  wxCURSOR_SIZEWE, wxCURSOR_SIZENS, wxCURSOR_SIZENWSE, wxCURSOR_SIZENESW,
        wxCURSOR_HAND,     wxCURSOR_WAIT,   wxCURSOR_SIZEWE, wxCURSOR_SIZENS, wxCURSOR_HAND,     wxCURSOR_SIZING,
    };
    return cursors[kind];
}

}  // namespace

wxString renderTimeText(double milliseconds)
{
    // Leaving early here also keeps a time of zero away from the division below.
    if (milliseconds < 1.0) return "<1 ms (>1000 fps)";
    // The rate comes from the unrounded time: 16.2 ms shows as "17 ms (~61 fps)", since 1000 /
    // 16.2 is 61.7 and the cast drops the fraction.
    return wxString::Format("%i ms (~%i fps)", static_cast<int>(std::ceil(milliseconds)),
                            static_cast<int>(msPerSecond / milliseconds));
}

THubThreadEvent::THubThreadEvent(TEvent* hubEvent)
    : wxCommandEvent(hubThreadEventType), hubEvent(hubEvent)
{
}

THubThreadEvent::~THubThreadEvent()
{
    delete hubEvent;
}

wxEvent* THubThreadEvent::Clone() const
{
    return new THubThreadEvent(nullptr);
}

// The member is cleared, so the destructor has nothing left to delete and a second call returns
// null.
TEvent* THubThreadEvent::takeHubEvent()
{
    TEvent* taken = hubEvent;
    hubEvent = nullptr;
    return taken;
}

TMainFrame::TMainFrame(wxWindow* parent, wxWindowID id)
    : wxFrame(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE, "id"),
      inputTimer(this, wxWindow::NewControlId()),
      backgroundTimer(this, wxWindow::NewControlId())
{
    auto* frameColumn = new wxBoxSizer(wxVERTICAL);
    canvas = createGLCanvas(this);
    // The canvas has proportion 1 and the status panel 0, so extra height goes to the canvas
    // alone.
    frameColumn->Add(canvas, 1, wxEXPAND, controlBorder);
    buildStatusPanel(frameColumn);
    SetSizer(frameColumn);
    frameColumn->Fit(this);
    frameColumn->SetSizeHints(this);
    Bind(wxEVT_TIMER, &TMainFrame::onInputTimer, this, inputTimer.GetId());
    Bind(wxEVT_TIMER, &TMainFrame::onBackgroundTimer, this, backgroundTimer.GetId());
    Bind(wxEVT_CLOSE_WINDOW, &TMainFrame::onClose, this);
    // This needs hintText, so it follows buildStatusPanel. It is forced because smallHintFontShown
    // starts as false, and with the setting off an unforced call would return without setting a
    // font.
    applyHintFont(true);
    applyTitleBarSetting();
    setFrameIcon(this);
    if (appEnv) {
        appEnv->mainWinState.setWindow(this);
        appEnv->mainWinState.update(true);
    }
    updateTitle();
    mainFrame = this;
    // The first layout reserves the samples' widths; later texts take their own.
    // The samples only size the fields: until there is something to report
    // they show nothing, as a sample value would read as a real one.
    renderTimeValue->SetMinSize(wxSize(renderTimeValue->GetSize().GetWidth(), wxDefaultCoord));
    positionValue->SetMinSize(wxSize(positionValue->GetSize().GetWidth(), wxDefaultCoord));
    // The labels are cleared only after the widths were read above, because an emptied text no
    // longer has the sample's width.
    for (wxStaticText* field : {renderTimeValue, hintText, positionValue}) field->SetLabel(wxEmptyString);
    Bind(hubThreadEventType, &TMainFrame::onThreadEvent, this);
    canvas->SetDropTarget(new TGLDropTarget());
    // Posts from other threads are accepted only now that they can be handled.
    setThreadEventSink(this);
    // These three channels are the ones onEvent handles; a new case there needs a subscription
    // here.
    hubSubscribe(this, hubChannelCurSessionChanged);
    hubSubscribe(this, hubChannelFileRenamed);
    hubSubscribe(this, hubChannelEnvManSetting);
}

// Creates both texts as children of statusPanel, which must therefore exist already. The returned
// column is kept by the caller, so that a changed value can be laid out again without touching the
// rest of the panel.
wxBoxSizer* TMainFrame::valueColumn(const wxString& caption, const char* captionId, const wxString& sample,
                                    const char* valueId, wxStaticText*& value)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(statusPanel, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0, captionId), 1,
                wxALIGN_CENTER, controlBorder);
    value = new wxStaticText(statusPanel, wxID_ANY, sample, wxDefaultPosition, wxDefaultSize, 0, valueId);
    column->Add(value, 0, wxALIGN_CENTER | wxTOP, valueTopBorder);
    return column;
}

void TMainFrame::buildStatusPanel(wxBoxSizer* frameColumn)
{
    statusPanel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ID_PANEL1");
    const TGuiColors& colours = currentGuiColors();
    statusPanel->SetBackgroundColour(themeColour(colours.statusBarBG));
    statusPanel->SetForegroundColour(themeColour(colours.statusBarText));
    auto* panelRow = new wxBoxSizer(wxHORIZONTAL);

    renderTimeColumn = valueColumn(_("Render time:"), "ID_STATICTEXT2", renderTimeSample, "ID_STATICTEXT3",
                                   renderTimeValue);
    panelRow->Add(renderTimeColumn, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, columnBorder);

    panelRow->Add(new wxStaticLine(statusPanel, wxID_ANY, wxDefaultPosition, wxSize(-1, separatorHeight),
                                   wxLI_VERTICAL, "ID_STATICLINE1"),
                  0, wxEXPAND | wxALL, controlBorder);
    hintText = new wxStaticText(statusPanel, wxID_ANY, _("Hint"), wxDefaultPosition, wxDefaultSize,
                                wxST_NO_AUTORESIZE, "ID_STATICTEXT1");
    // Only the hint has a proportion above 0, so it takes the width that the two value columns and
    // the separators leave over.
    panelRow->Add(hintText, 1, wxEXPAND, 0);
    panelRow->Add(new wxStaticLine(statusPanel, wxID_ANY, wxDefaultPosition, wxSize(-1, separatorHeight),
                                   wxLI_VERTICAL, "ID_STATICLINE3"),
                  0, wxEXPAND | wxALL, controlBorder);

    positionColumn = valueColumn(_("(rel) grid position"), "ID_STATICTEXT4", positionSample, "ID_STATICTEXT5",
                                 positionValue);
    panelRow->Add(positionColumn, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, columnBorder);

    statusPanel->SetSizer(panelRow);
    panelRow->Fit(statusPanel);
    panelRow->SetSizeHints(statusPanel);
    frameColumn->Add(statusPanel, 0, wxEXPAND, controlBorder);
}

TMainFrame::~TMainFrame()
{
    // Waits for a cross-thread post in progress; later ones are dropped.
    setThreadEventSink(nullptr);
    // The same for a waking result; a drain already queued goes with the frame.
    if (libMan) libMan->setResultWaker(nullptr);
    // The shared window state is detached only if it still refers to this frame, so another window
    // set there meanwhile is left alone.
    if (appEnv && appEnv->mainWinState.window == this) {
        appEnv->mainWinState.update(false);
        appEnv->mainWinState.setWindow(nullptr);
    }
    // With both timers stopped, no tick can reach the canvas or envMan during the teardown below.
    inputTimer.Stop();
    backgroundTimer.Stop();
    setLogTimedFlush(false);
    // The canvas goes first, while the frame it reports to is whole.
    delete canvas;
    canvas = nullptr;
    if (envMan) envMan->glCanvas = nullptr;
    mainFrame = nullptr;
}

void TMainFrame::startOpenGL()
{
    if (canvas && canvas->createContext()) {
        inputTimer.Start(inputTimerMs);
    } else {
        SetToolTip("FATAL: OpenGL not available.");
    }
    backgroundTimer.Start(backgroundTimerMs);
    // The timer writes out the log's waiting lines from now on.
    setLogTimedFlush(true);
    // The timer stays the drain of last resort; results are handled as they
    // arrive, so a model's load, preparation and redraw follow each other
    // without waiting a tick between them.
    if (libMan) libMan->setResultWaker([this]() { CallAfter(&TMainFrame::drainJobResults); });
}

// Reached both from the background timer and from the waker set in startOpenGL. The waker only
// queues this call with CallAfter, so the work runs on the GUI thread whichever thread woke it.
void TMainFrame::drainJobResults()
{
    if (envMan) envMan->onBackgroundTick();
}

void TMainFrame::canvasGone(const TGLCanvas* gone)
{
    // Only the canvas still held is forgotten. When onClose has already cleared the pointer, a
    // late report changes nothing.
    if (canvas == gone) canvas = nullptr;
}

void TMainFrame::setCursorKind(int kind)
{
    if (!canvas || kind < 0 || kind >= ckCount) return;
    // The null cursor removes the canvas's own shape, so the table's first entry is not used for
    // ckDefault.
    canvas->SetCursor(kind == ckDefault ? wxNullCursor : wxCursor(stockCursor(kind)));
}

void TMainFrame::updateStatus(const TInputState& state)
{
    // A label is touched only when its text differs from the last one shown. Both remembered texts
    // start as "?", so an empty first text still counts as a change.
    if (!(state.hint == lastHint)) {
        lastHint = state.hint;
        // Shown literally: an ampersand is no mnemonic here.
        TWideString shown = state.hint;
        // "A & B" is set as "A && B", and hintShown reads it back as "A & B" because GetLabelText
        // drops the mnemonic marks. lastHint keeps the plain form, so the comparison above stays
        // valid.
        shown.replace(TWideString("&"), TWideString("&&"));
        hintText->SetLabel(fromWide(shown));
    }
    if (!(state.position == lastPosition)) {
        // The width reserved for the sample is given up before the layout; otherwise it would
        // remain the field's minimum.
        positionValue->SetMinSize(wxDefaultSize);
        lastPosition = state.position;
        positionValue->SetLabel(fromWide(state.position));
        positionColumn->Layout();
    }
}

void TMainFrame::showRenderTime(double milliseconds)
{
    renderTimeValue->SetMinSize(wxDefaultSize);
    renderTimeValue->SetLabel(renderTimeText(milliseconds));
    renderTimeColumn->Layout();
}

wxString TMainFrame::renderTimeShown() const { return renderTimeValue->GetLabel(); }
wxString TMainFrame::hintShown() const { return hintText->GetLabelText(); }
wxString TMainFrame::positionShown() const { return positionValue->GetLabel(); }

void TMainFrame::requestClose()
{
    // The queue takes ownership of the event. Being vetoable, it takes the branch of onClose that
    // asks queryClose.
    auto* close = new wxCloseEvent(wxEVT_CLOSE_WINDOW, 0);
    close->SetEventObject(this);
    close->SetCanVeto(true);
    close->SetLoggingOff(false);
    wxQueueEvent(this, close);
}

void TMainFrame::onClose(wxCloseEvent& event)
{
    // A vetoable close may be refused, and then nothing has been stopped yet, so the frame carries
    // on as before. A forced close cannot be refused, so the answer left in cancelled is not read.
    if (event.CanVeto()) {
        if (envMan && !envMan->queryClose()) {
            event.Veto();
            return;
        }
    } else if (envMan && envMan->sessionHost) {
        // The close goes ahead whatever the answer, but the unsaved files are
        // still offered for saving before the windows go.
        bool cancelled = false;
        envMan->sessionHost->closeAllSessions(scmFinal, cancelled);
    }
    inputTimer.Stop();
    if (canvas) {
        // The canvas takes the GL side down while the frame is still shown.
        TGLCanvas* going = canvas;
        // The pointer is cleared before the canvas is destroyed, so a timer tick or a canvasGone
        // call during the teardown finds no canvas here, and the destructor does not delete it
        // again.
        canvas = nullptr;
        going->Destroy();
    }
    // Skipping passes the event on to the toolkit's default handling, which destroys the frame.
    event.Skip();
}

void TMainFrame::onInputTimer(wxTimerEvent&)
{
    if (canvas) canvas->flushPendingMove();
}

void TMainFrame::onBackgroundTimer(wxTimerEvent&)
{
    // Results come first, so that lines logged while handling them can go out in the same tick.
    drainJobResults();
    flushLog();
}

void TMainFrame::updateTitle()
{
    if (!appEnv) return;
    TWideString fileName;
    const bool withFolder = envMan && envMan->useAbsFileNameInTitleBar;
    // fileName counts only when the session host reports a name; otherwise getTitle gets null, as
    // it does while there is no envMan or session host.
    const bool named = envMan && envMan->sessionHost && envMan->sessionHost->currentFileName(withFolder, fileName);
    SetTitle(fromWide(appEnv->getTitle(named ? &fileName : nullptr)));
}

void TMainFrame::applyHintFont(bool force)
{
    const bool small = envMan && envMan->smallHintFont;
    if (!force && small == smallHintFontShown) return;
    // Recorded before updateHintWrap runs, which reads it to choose the wrapping.
    smallHintFontShown = small;
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (!font.IsOk()) font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    // The normal hint is twice the system font's size, so 9 points become 18; the small one keeps
    // the system size.
    if (!small) font.SetPointSize(static_cast<int>(static_cast<double>(font.GetPointSize()) * 2.0));
    font.SetStyle(wxFONTSTYLE_NORMAL);
    font.SetWeight(wxFONTWEIGHT_NORMAL);
    font.SetUnderlined(false);
    hintText->SetFont(font);
    updateHintWrap();
}

void TMainFrame::updateHintWrap()
{
    if (!hintText) return;
    // Only the small font wraps: a field 300 pixels wide wraps at 296. The -1 turns wrapping off
    // for the large font.
    hintText->Wrap(smallHintFontShown ? hintText->GetClientSize().GetWidth() - hintWrapMargin : -1);
}

void TMainFrame::applyTitleBarSetting()
{
    const bool showCaption = !(envMan && envMan->hideMainTitleBar);
    const long style = GetWindowStyleFlag();
    // The style is written only when the caption bit differs from the wanted state, and the other
    // style bits are kept. Without envMan the caption is shown.
    if (((style & wxCAPTION) != 0) == showCaption) return;
    SetWindowStyleFlag(showCaption ? style | wxCAPTION : style & ~wxCAPTION);
}

// The event stays the poster's: onThreadEvent, for one, deletes its event after the post, so it
// must not be deleted or kept here.
void TMainFrame::onEvent(TEvent* event)
{
    switch (event->channel) {
    case hubChannelEnvManSetting:
        // An event of another type on this channel gives null and is ignored.
        if (auto* setting = dynamic_cast<TEnvManEvent*>(event)) {
            if (setting->value == envSettingAbsFileNameInTitle) updateTitle();
            if (setting->value == envSettingSmallHintFont) applyHintFont(false);
        }
        break;
    case hubChannelFileRenamed:
    case hubChannelCurSessionChanged:
        updateTitle();
        break;
    default:
        break;
    }
}

void TMainFrame::queryKeyModifiers(bool& shift, bool& ctrl, bool& alt) const { shift = ctrl = alt = false; }

void TMainFrame::queryMouseButtons(bool& left, bool& right, bool& middle) const { left = right = middle = false; }

void TMainFrame::queueThreadEvent(TEvent* event)
{
    // wxQueueEvent takes the carrier itself. A post that clones it, as wxPostEvent does, would
    // deliver a copy without the hub event.
    wxQueueEvent(this, new THubThreadEvent(event));
}

void TMainFrame::onThreadEvent(THubThreadEvent& event)
{
    // Taking the event makes this method its sole owner. It is deleted below whether or not it was
    // posted, so an invalid event, or one arriving without a hub, is dropped without a leak.
    TEvent* hubEvent = event.takeHubEvent();
    if (hubEvent && hubEvent->isValid() && eventHub) {
        eventHub->post(hubEvent);
    }
    delete hubEvent;
}
