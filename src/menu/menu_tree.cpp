/*
 * Describes the menu tree as data and turns menu ids into menu objects. Each static menu is one
 * table entry whose rows name actions, submenus, separators and a few special kinds; a submenu row
 * holds just an id, so the tables refer to each other without any object existing yet.
 * createMainMenu makes the root from the miNone entry. createMenu makes any other menu, trying the
 * classes of the dynamic lists first and the table second. The table is constant and shared, while
 * every call that makes a menu hands a new object to its caller.
 */
#include "menu/menu_tree.h"

#include <iterator>

#include "base/hub_channel.h"
#include "edit/edit_vocabulary.h"
#include "menu/animation_list_menu.h"
#include "menu/examples_menu.h"
#include "menu/grid_menu.h"
#include "menu/grouping_layer_menu.h"
#include "menu/gui_template_menu.h"
#include "menu/ldconfig_list_menu.h"
#include "menu/menu_vocabulary.h"
#include "menu/recent_files_menu.h"
#include "menu/script_list_menu.h"
#include "menu/static_menu.h"
#include "menu/step_list_menu.h"

namespace {

// Shorthands of the tables: an action by name, a submenu by id, a line, a
// labelled separator, an interaction mode, one of several values.
TMenuEntry A(const char* name) { return {metAction, name, 0}; }
// Holds the id only, so one menu may be listed by several others: miViewExport stands in both
// miFile and miEditViews. The rows must not form a cycle. With M(miEdit) added to miEditSelection,
// Edit would lead to Selection and back to Edit, and a depth-first search that builds menus on its
// way down, as findMenuById does, would find no bottom. A menu that no row lists is not part of
// the tree, so a search from the main menu cannot reach it.
TMenuEntry M(int menuId) { return {metMenu, nullptr, menuId}; }
// An object and not a function, as a line takes no argument. The table's rows copy it, so it stays
// above the table: variables at namespace scope in one file are initialised in the order of their
// definitions.
const TMenuEntry DASH{metDash, nullptr, 0};
// The label travels in the same field as an action name, and only the kind tells them apart.
// Labels need not be unique: "Options" heads a section in both miPartBin and miSrcWin.
TMenuEntry L(const char* label) { return {metLabel, label, 0}; }
// The mode shares the number field with the menu ids of M, so the number means nothing without the
// kind. The pointer stays null because such a row names no action.
TMenuEntry I(int mode) { return {metIntMode, nullptr, mode}; }
// Takes an action name as A does, but under its own kind, for rows that are alternatives of one
// setting. The three editWin_planeSet rows below the "Edit plane" label are such a set. The name
// pointer is stored as it is, which works because the tables pass string literals, and those live
// as long as the program.
TMenuEntry V(const char* name) { return {metValueAction, name, 0}; }

// The static menus: id, all rows shown, rows, channels on which row states change.
const TStaticMenuDef staticMenus[] = {
    // Main menu
    {miNone, false,
     {M(miFile), M(miModel), M(miView), M(miEdit), M(miScripts), DASH, M(miColorBin), M(miPartBin), M(miSrcWin), DASH,
      M(miPrefs), A("misc_aboutDlg")},
     {}},
    // File
    {miFile, true,
     {A("file_newModel"), A("file_new"), A("file_open"), A("file_reload"), DASH, M(miCurLDConfig), DASH,
      A("file_save"), A("file_saveAs"), A("file_saveAll"), DASH, A("file_close"), A("file_closeAll"),
      A("file_closeAllNonChg"), DASH, A("file_clean"), M(miViewExport), DASH, M(miFileRecent), M(miFileExample), DASH,
      A("envMan_exit")},
     {hubChannelCurSessionChanged, hubChannelSessionClosed}},
    // Session
    {miModel, true,
     {{metSessionList, nullptr, 0}, A("editSes_sesPrev"), A("editSes_sesMain"), DASH, A("file_save"),
      A("editSes_newSubModel"), A("editSes_newSub"), DASH, A("editSes_headerDlg"), A("editSes_MPDMakeMainSf"),
      A("editSes_missingFilesDlg"), A("editSes_openDir"), A("editSes_updateShadowHeader"), DASH,
      A("editSes_subfileDel"), A("editSes_subfileDup"), A("editSes_subfileMir"), A("editSes_subfileDetach"), DASH,
      A("editSes_defStateLoad"), A("editSes_defStateSave"), DASH, M(miGrid), M(miModelInteraction), M(miModelSettings),
      M(miModelScripting), M(miModelAnimation)},
     {}},
    // Session settings
    {miModelSettings, false,
     {A("editSes_toggleGridSnapMode"), A("editSes_toggleSnapToRotateGrid"), A("editSes_flipUseBufExChg"),
      A("editSes_flipGridVis"), A("editSes_flipTrGen"), A("editSes_flipPartInfoVis"), A("editSes_flipDocInfoVis"),
      DASH, A("editSes_flipAniCtrlHide"), A("editSes_flipAniCmps"), A("editSes_flipAniCamsEnabled")},
     {}},
    // Interaction
    {miModelInteraction, false,
     {I(imView), I(imEditNorm), I(imEditNest), I(imAni), DASH,
      A("editSes_setNestInsDst"), A("editSes_modeEndNest"), DASH, M(miAnimation), A("editSes_modeEndAni")},
     // The mark follows the session's mode and the current session.
     {hubChannelCurSessionChanged, hubChannelIntMode, hubChannelPlayMode}},
    // Scripting
    {miModelScripting, false, {A("scriptMan_showConsole"), A("scriptMan_curReload"), A("scriptMan_curOpen")}, {}},
    // Animation
    {miModelAnimation, false,
     {M(miAnimation), A("editSes_applyAniPosOri"), A("editWin_aniApplyCam"), DASH, A("editWin_aniOpenGLExport"),
      A("editWin_aniPovRayExport"), A("editWin_aniGlTfExport")},
     {}},
    // View
    {miView, false, {A("colBinWin_new"), A("partBinWin_new"), A("srcWin_new"), DASH, M(miEditViews)}, {}},
    // Editing views
    {miEditViews, false,
     {A("editWin_flipPerspective"), A("editWin_toggleRotCtrl"), A("editWin_viewSelCenter"), A("editWin_viewFitModel"),
      A("editWin_flipStepRot"), A("editWin_compassEnabled"), L("Base edit mode"), V("editWin_editPinModeRot"),
      V("editWin_editPinModeMov"), V("editWin_editPinModeCenMov"), DASH, M(miEditPlane), M(miViewAngle),
      M(miViewSplit), M(miViewExport)},
     {}},
    // Editing plane
    {miEditPlane, false,
     {A("editSes_gridSelOri"), A("editSes_gridResetOri"), A("editWin_flipAutoPlane"), A("editWin_flipPartSnap"),
      L("Edit plane"), V("editWin_planeSetFront"), V("editWin_planeSetTop"), V("editWin_planeSetSides")},
     {}},
    // View angle
    {miViewAngle, false,
     {L("2D"), A("editWin_viewAngleLeft"), A("editWin_viewAngleRight"), A("editWin_viewAngleFront"),
      A("editWin_viewAngleBack"), A("editWin_viewAngleTop"), A("editWin_viewAngleBottom"), L("3D"),
      A("editWin_viewAngleLeft3D"), A("editWin_viewAngleRight3D")},
     {}},
    // Split
    {miViewSplit, false,
     {A("editWin_viewSplitHor"), A("editWin_viewSplitVer"), A("editWin_viewSplitQuad"), A("editWin_viewSplitRemove"),
      A("editWin_viewSplitRemoveAll"), A("editWin_viewSplitSwapFull")},
     {}},
    // Export
    {miViewExport, false,
     {A("editWin_flipExportFrame"), A("editWin_editExportFrame"), DASH, A("editWin_viewOpenGLExport"),
      A("editWin_aniOpenGLExport"), DASH, A("editWin_viewPovRayExport"), A("editWin_aniPovRayExport"), DASH,
      A("editWin_viewColladaExport"), DASH, A("editWin_viewGlTfExport"), A("editWin_aniGlTfExport")},
     {}},
    // Edit
    {miEdit, false,
     {A("editSes_propsDlg"), DASH, A("editSes_editUndo"), A("editSes_editRedo"), DASH, A("editSes_editCut"),
      A("editSes_editCopy"), A("editSes_editPaste"), DASH, M(miEditSelect), M(miEditSelection), M(miStepping),
      M(miEditGrouping), M(miEditGhosting), M(miEditNestExcl)},
     {}},
    // Select
    {miEditSelect, true,
     {A("editSes_selAll"), A("editSes_selNone"), A("editSes_selInvert"), DASH, A("editSes_selWorkCol"),
      A("editSes_selWorkPart"), A("editSes_selWorkPartAndCol"), DASH, A("editSes_selSameCol"),
      A("editSes_selSamePart"), A("editSes_selSamePartAndCol"), DASH, A("editSes_selSameSteps"),
      A("editSes_selInStep"), A("editSes_selNotInStep"), A("editSes_selLimitToStep"), DASH, A("editSes_selAlias"),
      A("editSes_selShortCut"), A("editSes_selMoved"), A("editSes_selPhCol"), A("editSes_selMissing"), DASH,
      A("editSes_selOffLib"), A("editSes_selUnoffLib"), A("editSes_selUnoff")},
     {}},
    // Selection
    {miEditSelection, true,
     {A("editSes_selPartProps"), A("editSes_selRotateDlg"), A("editSes_selMoveDlg"), A("editSes_SelMirror"), DASH,
      A("editSes_selDup"), A("editSes_selDel"), A("editSes_editCut"), A("editSes_editCopy"), A("editSes_editPaste"),
      DASH, M(miEditSelPlacement), M(miEditSelCenter), M(miStepping), M(miEditSelReorg), M(miEditGrouping),
      M(miEditGhosting), M(miEditNestExcl), M(miEditSelInfo)},
     {}},
    // Placement
    {miEditSelPlacement, false,
     {A("editWin_selSnapPlane"), A("editWin_selSnapGrid"), A("editWin_selSnapPlaneAll"), A("editWin_selSnapGridAll"),
      A("editSes_selSetAsZero"), A("editSes_selResetRotation")},
     {}},
    // Selection centre
    {miEditSelCenter, false,
     {A("editSes_selCenDlg"), A("editSes_flipCustSelIsStatic"), A("editSes_selResetCustSelCen"), DASH,
      A("editSes_selCenNextPos"), A("editSes_selCenPrevPos"), A("editSes_selCenNextPosOri"),
      A("editSes_selCenPrevPosOri")},
     {}},
    // Reorganize
    {miEditSelReorg, false,
     {{metMoveToStep, nullptr, 0}, A("editSes_selInlineSf"), A("editSes_selRemoveRedir"), A("editSes_selMove2Sf"),
      A("editSes_selMove2Top"), A("editSes_SelEmbed"), A("editSes_SelDetach")},
     {}},
    // Grouping
    {miEditGrouping, false,
     {M(miGrpLayers), DASH, A("editSes_grpNewFromSel"), A("editSes_grpAddSel2Grp"), A("editSes_grpEndIntoSel"),
      A("editSes_grpEndAll"), DASH, A("editSes_grpUseSelCen"), A("editSes_grpClrSelCen"), DASH,
      A("editSes_grpUpdAuto"), A("editSes_grpClrAuto"), DASH, A("editSes_grpDelMetas"), A("editSes_grpUpdGIDs"),
      A("editSes_grpUpdGIDsRec")},
     {}},
    // Ghosting
    {miEditGhosting, false,
     {A("editSes_hideSel"), A("editSes_hideUndo"), A("editSes_hideUndoAll"), A("editSes_hideShowSel")},
     {}},
    // Nesting exclusions
    {miEditNestExcl, false,
     {A("editSes_nestExclSel"), A("editSes_nestInclSel"), A("editSes_nestExclDyn"), A("editSes_nestExclClr")},
     {}},
    // Selection info
    {miEditSelInfo, false,
     {A("editWin_flipSelInfoEnabled"), A("editWin_flipSelInfoLen"), A("editWin_flipSelInfoAngle"),
      A("editWin_flipSelInfoTriAngles"), A("editWin_flipSelInfoRel"), A("editWin_flipSelInfoLoop"), DASH,
      A("editWin_selInfoSetOri")},
     {}},
    // Colour bin
    {miColorBin, false,
     {A("colBinWin_new"), A("colBinWin_close"), L("Favourites"), A("colBin_favAdd"), A("colBin_favRemove"),
      A("colBin_favClear"), L("History"), A("colBin_hisClear")},
     {hubChannelColorBinActiveView}},
    // Part bin
    {miPartBin, true,
     {A("partBinWin_new"), A("partBinWin_close"), L("Tools"), A("partBinWin_selFind"), A("partBinWin_export"),
      A("partBinWin_edit"), L("Cells"), A("partBinWin_cellsInc"), A("partBinWin_cellsDec"), L("Options"),
      A("partBinWin_flipUnOffLbl"), A("partBinWin_flipTemplLbl"), A("partBinWin_flipShowHelp"),
      A("partBinWin_flipCountDown"), A("partBinWin_flipCountDownHideZero"), L("Filter"), A("partBinWin_filterOpen"),
      A("partBinWin_filterClearCur"), A("partBinWin_filterClearAll"), A("partBinWin_filterUse4All"), L("Favorites"),
      A("partBin_favAdd"), A("partBin_favAddInclCol"), A("partBin_favDel"), A("partBin_favClear"), L("History"),
      A("partBin_hisClear"), L("Rotation"), A("partBinWin_rotateResetCur"), A("partBinWin_rotateResetAll"),
      A("partBinWin_rotateUseForAll"), A("partBinWin_rotateSetAsDef")},
     {hubChannelPartBinActiveWin}},
    // Source
    {miSrcWin, true,
     {A("srcWin_new"), A("srcWin_close"), DASH, A("srcWin_go2Sel"), A("srcWin_expAll"), A("srcWin_colAll"),
      L("Options"), A("srcWin_flipSyncHotLines"), A("srcWin_toggleTextFormat"), A("srcWin_toggleFollowSel"),
      A("srcWin_flipShowCurStep"), A("srcWin_flipFollowStep"), A("srcWin_flipScroll2Shadow")},
     {hubChannelActiveSrcWin}},
    // Preferences
    {miPrefs, false, {M(miLDraw), M(miOpenGL), M(miEditPrefs), M(miAniPrefs), M(miSysPrefs), M(miGUI)}, {}},
    // LDraw
    {miLDraw, true,
     {L("Files"), A("ldraw_searchLocsDlg"), A("ldraw_configFilesDlg"), A("ldraw_templateLocsDlg"),
      A("ldraw_flipReportMissing"), A("ldraw_flipCheckHisFiles"), L("colours"), A("ldraw_flipCalcDither"),
      A("ldraw_flipCalcTrans"), L("Part prepping"), A("ldraw_flipBFC"), A("ldraw_toggleVertexProcessingMode"),
      A("ldraw_flipUseTextures"), A("ldraw_flipIseShadowFiles"), L("Edges"), A("ldraw_toggleEdges"),
      A("ldraw_toggleConEdges"), A("ldraw_toggleConEdgesMethod"), A("ldraw_flipUseStaticEdgeCol"), L("Rendering"),
      A("ldraw_flipLighting"), A("ldraw_toggleTransMethod"), A("ldraw_flipDoTwoSidedTrans"),
      A("ldraw_toggleSelIndicationMethod"), A("ldraw_toggleAAKind")},
     {}},
    // OpenGL
    {miOpenGL, false,
     {A("renMan_flipUseVBO"), A("renMan_toggleFrameRenderMethod"), A("renMan_toggleMSAASampleCnt"),
      A("renMan_flipGlobalHotTracking")},
     {}},
    // Editing
    {miEditPrefs, true,
     {A("edit_copyPasteCfgDlg"), A("edit_gridCfgDlg"), L("Session"), A("edit_toggleNewSesOptionsInitKind"),
      L("Stepping"), A("edit_resetDefStepOri"), A("edit_sampleDefStepOri"), L("Camera"), A("render_horFOV"),
      A("edit_flipLeftViewAngleIsDef"), A("edit_flipInverseMouse"), A("edit_toggleZoomMode"),
      A("edit_toggleRotationMode"), A("edit_togglePanningMode"), L("Keyboard"), A("edit_flipMapKeyMove2Screen"),
      A("edit_flipMapKeyRotate2Screen"), L("Tools"), A("edit_toggle3DPinVisMode"), A("edit_flipCompassShowAbs"),
      A("edit_flipXORGridLine"), A("edit_togglePartInfoPanelFontSize"), L("Advanced options"),
      A("render_flipSnapInfo"), M(miPartEditPrefs)},
     {}},
    // Part editing
    {miPartEditPrefs, false,
     {A("edit_flipAllowPartEdit"), A("edit_flipAutoShadowHeaderGen"), A("edit_autoShadowHeaderGenCfg"), DASH,
      A("file_cleanShadow")},
     {}},
    // Animation, preferences
    {miAniPrefs, false, {A("edit_animationDefFPS")}, {}},
    // System
    {miSysPrefs, false, {A("scriptMan_showConsole"), A("cfg_toggleLogLevel")}, {}},
    // GUI
    {miGUI, true,
     {M(miGuiTemplate), A("envMan_flipUseAbsFileNameInTitleBar"), A("envMan_flipHideMainTitleBar"),
      A("envMan_flipLockDocking"), A("menuMan_flipShowMenuBar"), A("env_flipZoomEditArea"),
      A("menuMan_toggleFontSize"), A("envMan_flipSmallHintFont"), A("menuMan_menuBarCfgDlg"),
      A("menuMan_hotKeyManDlg"), L("Hot tracking"), A("menuMan_flipHotTracking"), A("colBin_flipHotTracking"),
      A("partBinWin_flipHotTracking"), A("edit_flipHotTracking"), A("srcWins_flipHotTracking")},
     {}},
};

}  // namespace

// Finds the entry by its stored id and not by position, so the entries of the table can stand in
// any order. The pointer leads into the static table: the caller must not delete it, and it stays
// valid while the program runs. Because miNone has an entry too, a result that is not null does
// not mean that the id can be opened as a submenu.
const TStaticMenuDef* staticMenuDef(int menuId)
{
    // The loop variable has to be a reference. With a copy, the address returned below would point
    // to a local object that is gone once the function returns.
    for (const TStaticMenuDef& def : staticMenus) {
        // The first match wins, so a second entry with the same id would never be used.
        if (def.menuId == menuId) return &def;
    }
    // Reached for the ids that createMenu serves with their own classes, such as miGrid, and for
    // numbers that are no menu id at all. The two cases look the same to the caller.
    return nullptr;
}

// Uses the lookup's result without a test, which relies on the miNone entry of the table; removing
// that entry would dereference null here. The null parent is what makes this menu the root.
std::unique_ptr<TMenuItem> createMainMenu() { return std::make_unique<TStaticMenu>(*staticMenuDef(miNone), nullptr); }

// Makes one new menu per call and passes its ownership to the caller; the parent is only handed on
// to the new object. Three examples: miGrid returns from the switch with a TGridMenu; miFile
// matches no case, passes the miNone test, and gets a TStaticMenu from its table entry; 99 passes
// the same way but has no entry and gives null. A new static menu needs only a table entry, a new
// dynamic one a class and a case here.
std::unique_ptr<TMenuItem> createMenu(int menuId, TMenuItem* parent)
{
    // Runs before the table lookup, so an id with a case here would keep its class even if someone
    // also gave it a table entry.
    switch (menuId) {
    case miFileRecent: return std::make_unique<TRecentFilesMenu>(parent);
    case miFileExample: return std::make_unique<TExamplesMenu>(parent);
    case miGrid: return std::make_unique<TGridMenu>(parent);
    // Both miEdit and miEditSelection list this id. Each place needs its own object, because a
    // menu is made with a single parent.
    case miStepping: return std::make_unique<TStepListMenu>(true, parent);
    case miGrpLayers: return std::make_unique<TGroupingLayerMenu>(parent);
    // Listed by miModelInteraction and miModelAnimation, so objects with this id can exist under
    // two different parents.
    case miAnimation: return std::make_unique<TAnimationListMenu>(parent);
    case miScripts: return std::make_unique<TScriptListMenu>(parent);
    case miGuiTemplate: return std::make_unique<TGuiTemplateMenu>(parent);
    case miCurLDConfig: return std::make_unique<TLDConfigListMenu>(parent);
    // The remaining ids are not errors at this point; the table decides about them below.
    default: break;
    }
    // The lookup alone would not refuse this id, since the main menu has an entry in the table.
    // Without this line the result would be a second main menu hanging below the parent, with all
    // the submenu rows of the root again.
    if (menuId == miNone) return nullptr;
    const TStaticMenuDef* def = staticMenuDef(menuId);
    // Guards the dereference in the next line. Callers have to expect null for an id that has
    // neither a case nor an entry.
    if (!def) return nullptr;
    // All static menus share this one class; what sets them apart is the entry passed in.
    return std::make_unique<TStaticMenu>(*def, parent);
}
