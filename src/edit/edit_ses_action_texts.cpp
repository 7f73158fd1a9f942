/*
 * Holds the names of the command categories and one row of texts per session command, as plain
 * constant data. A row gives the command's internal name, its label, its default shortcut, the
 * number of its category and its hint. The position of a row is the command's index, which the
 * dispatching code and the ids depend on: row 19, All, has CTRL+A, category 3 and the id 61019.
 * Rows can therefore not be sorted or removed freely. The axis commands in rows 62 to 79 and the
 * toggles from row 120 are even addressed by ranges.
 */
#include "edit/edit_ses_action_texts.h"

// The fourth value of a command row counts into this list from 0, so 3 is Select and 13 is File. A
// name inserted in the middle would shift the meaning of the numbers after it; a new one belongs
// at the end, together with a higher count. Too many names for sesCommandCategoryCount do not
// compile, but too few do, and leave null pointers at the end. The same holds for the rows below
// and sesCommandCount. Shortcuts do not identify a command: ENTER stands in rows 44 and 101.
const char* const sesCommandCategories[sesCommandCategoryCount] = {
    "State", "Session navigation", "Mutation", "Select", "Step navigation", "Rotation", "Movement",
    "Selection center", "Grouping", "Hiding", "Nesting", "Grids", "Config", "File"};

// clang-format off
const TSesCommandText sesCommandTexts[sesCommandCount] = {
    {"editSes_defStateLoad", "Load default state", "", 0, "Restore the default session/view state."},  // 0
    {"editSes_defStateSave", "Set as default state", "", 0, "Set the current session/view state as the default."},  // 1
    {"editSes_sesPrev", "Previous session", "END", 1, "Reopen the previous used session."},  // 2
    {"editSes_sesMain", "MPD main session", "CTRL+END", 1, "Open the session for the main subfile of the current (MPD) file."},  // 3
    {"editSes_headerDlg", "Edit header ..", "", 2, "Edit the header information of the current subfile."},  // 4
    {"editSes_missingFilesDlg", "Missing files ..", "", 2, "Open the missing files overview for the current subfile."},  // 5
    {"editSes_MPDMakeMainSf", "Set main subfile", "", 2, "Make the current subfile the main subfile of its file."},  // 6
    {"editSes_newSubModel", "Add new sub model ..", "", 2, "Add a new sub model to current file."},  // 7
    {"editSes_newSub", "Add new ..", "", 2, "Add a new subfile to the current file."},  // 8
    {"editSes_subfileDup", "Duplicate this subfile ..", "", 2, "Duplicate the current subfile into a new (sub)file."},  // 9
    {"editSes_subfileMir", "Mirror this subfile ..", "", 2, "Mirror the current subfile's content."},  // 10
    {"editSes_subfileDel", "Delete this subfile", "", 2, "Delete the current subfile from the containing file."},  // 11
    {"editSes_subfileDetach", "Detach this subfile", "", 2, "Detach the current subfile from the containing file into a new file."},  // 12
    {"editSes_modeEndNest", "End nesting mode", "SHIFT+N", 0, "End nested interaction, restores previous non nested mode."},  // 13
    {"editSes_setNestInsDst", "Change insertion target", "N", 0, "Change the insertion target to the one which owns the current selected main item."},  // 14
    {"editSes_modeEndAni", "End animation mode", "SHIFT+A", 0, "End animation mode, restores previous mode."},  // 15
    {"editSes_applyAniPosOri", "Apply animation posOri", "", 2, "Apply the current animation matrices to the session content."},  // 16
    {"editSes_openDir", "Open file location", "", 13, "Open current subfile's file location."},  // 17
    {"editSes_updateShadowHeader", "Update shadow header", "", 13, "Apply auto shadow header options to the current session."},  // 18
    {"editSes_selAll", "All", "CTRL+A", 3, "Select all parts currently visible."},  // 19
    {"editSes_selNone", "None", "CTRL+SHIFT+A", 3, "Deselect all currently selected parts."},  // 20
    {"editSes_selInvert", "Invert", "", 3, "Invert the current selection."},  // 21
    {"editSes_selWorkCol", "Working colour", "", 3, "Select all visible parts using the current working colour."},  // 22
    {"editSes_selWorkPart", "Working part", "", 3, "Select all visible parts of the same kind as the current working part."},  // 23
    {"editSes_selWorkPartAndCol", "Working part and colour", "", 3, "Select all visible parts of the same kind as the working part and also use the current working colour."},  // 24
    {"editSes_selSameCol", "Same colour", "", 3, "Select all visible parts using the same colour the main selected part does."},  // 25
    {"editSes_selSamePart", "Same part", "", 3, "Select all visible parts of the same kind as the main selected part."},  // 26
    {"editSes_selSamePartAndCol", "Same part and colour", "", 3, "Select all visible parts of the same kind and colour as the main selected part."},  // 27
    {"editSes_selSameSteps", "Same step(s)", "", 3, "Select all visible parts part sharing building step(s) with the current selection."},  // 28
    {"editSes_selInStep", "Current step", "", 3, "Select all visible parts in the current building step."},  // 29
    {"editSes_selNotInStep", "Except current step", "", 3, "Select all visible parts not in the current building step."},  // 30
    {"editSes_selLimitToStep", "Limit to current step", "", 3, "De-select all not in current building step."},  // 31
    {"editSes_selMissing", "Missing parts", "", 3, "Select all missing file items."},  // 32
    {"editSes_selOffLib", "Official library parts", "", 3, "Select all official library parts."},  // 33
    {"editSes_selUnoffLib", "Unofficial library parts", "", 3, "Select all unofficial library parts."},  // 34
    {"editSes_selUnoff", "All unofficial parts", "", 3, "Select all unofficial parts."},  // 35
    {"editSes_selAlias", "All alias parts", "", 3, "Select all alias parts."},  // 36
    {"editSes_selShortCut", "All shortcut parts", "", 3, "Select all shortcut parts."},  // 37
    {"editSes_selMoved", "All moved parts", "", 3, "Select all '~moved' parts."},  // 38
    {"editSes_selPhCol", "All coloured parts", "", 3, "Select all static coloured parts."},  // 39
    {"editSes_selDel", "Delete", "DEL", 2, "Delete all items in the current selection."},  // 40
    {"editSes_selDup", "Duplicate", "CTRL+D", 2, "Duplicate/clone selection."},  // 41
    {"editSes_selRotateDlg", "Rotate ..", "CTRL+R", 2, "Rotate the current selection."},  // 42
    {"editSes_selMoveDlg", "Move ..", "CTRL+M", 2, "Move the current selection."},  // 43
    {"editSes_selPartProps", "Properties ..", "ENTER", 2, "Edit the properties of the selection's main part or group."},  // 44
    {"editSes_selCenDlg", "Centre properties ..", "", 2, "Edit the selection centre location."},  // 45
    {"editSes_selCenNextPos", "Next snap point pos", "TAB", 2, "Jump to the next snap info point."},  // 46
    {"editSes_selCenPrevPos", "Prev snap point pos", "SHIFT+TAB", 2, "Jump to the previous snap info point."},  // 47
    {"editSes_selCenNextPosOri", "Next snap point posOri", "CTRL+TAB", 2, "Jump to the next snap info point including orientation."},  // 48
    {"editSes_selCenPrevPosOri", "Prev snap point posOri", "CTRL+SHIFT+TAB", 2, "Jump to the previous snap info point including orientation."},  // 49
    {"editSes_selSetAsZero", "Shift to 0,0,0", "SHIFT+C", 2, "Move the selection in such a way its selection centre ends up at 0,0,0."},  // 50
    {"editSes_selResetRotation", "Reset rotation", "CTRL+HOME", 2, "Reset the current selection's (main part) rotation."},  // 51
    {"editSes_selResetCustSelCen", "Reset selection centre", "", 2, "Reset the selection centre to the main part origin."},  // 52
    {"editSes_selGoToMainStep", "Selected", "", 4, "Go to the building step containing the selections main part."},  // 53
    {"editSes_selMove2Sf", "Move to subfile ..", "", 2, "Move the selection content to a new subfile."},  // 54
    {"editSes_selInlineSf", "Inline", "", 2, "Inline selected items if possible."},  // 55
    {"editSes_selRemoveRedir", "Remove redirects", "", 2, "Remove redirects (moved to, alias, physical colour etc) for the selected items."},  // 56
    {"editSes_selMove2Top", "Move to current level", "", 2, "Move the selected items to the current insertion target."},  // 57
    {"editSes_selMove2CurStep", "Move to current step", "", 2, "Move the selected items to the current building step."},  // 58
    {"editSes_SelEmbed", "Embed unofficial content", "", 2, "Copy selected unofficial content into the current file."},  // 59
    {"editSes_SelDetach", "Detach content", "", 2, "Copy/move selected embedded content into new files."},  // 60
    {"editSes_SelMirror", "Mirror ..", "X", 2, "Mirror the selection."},  // 61
    {"editSes_SelRotXNeg", "?", "", 5, "Negative rotation around the X-axis."},  // 62
    {"editSes_SelRotXPos", "?", "", 5, "Positive rotation around the X-axis."},  // 63
    {"editSes_SelRotYNeg", "?", "", 5, "Negative rotation around the Y-axis."},  // 64
    {"editSes_SelRotYPos", "?", "", 5, "Positive rotation around the Y-axis."},  // 65
    {"editSes_SelRotZNeg", "?", "", 5, "Negative rotation around the Z-axis."},  // 66
    {"editSes_SelRotZPos", "?", "", 5, "Positive rotation around the Z-axis."},  // 67
    {"editSes_SelMoveXNeg", "?", "", 6, "Negative selection movement along the X-axis."},  // 68
    {"editSes_SelMoveXPos", "?", "", 6, "Positive selection movement along the X-axis."},  // 69
    {"editSes_SelMoveYNeg", "?", "", 6, "Negative selection movement along the Y-axis."},  // 70
    {"editSes_SelMoveYPos", "?", "", 6, "Positive selection movement along the Y-axis."},  // 71
    {"editSes_SelMoveZNeg", "?", "", 6, "Negative selection movement along the Z-axis."},  // 72
    {"editSes_SelMoveZPos", "?", "", 6, "Positive selection movement along the Z-axis."},  // 73
    {"editSes_SelCenMoveXNeg", "?", "", 7, "Negative movement of the selection centre along the X-axis."},  // 74
    {"editSes_SelCenMoveXPos", "?", "", 7, "Positive movement of the selection centre along the X-axis."},  // 75
    {"editSes_SelCenMoveYNeg", "?", "", 7, "Negative movement of the selection centre along the Y-axis."},  // 76
    {"editSes_SelCenMoveYPos", "?", "", 7, "Positive movement of the selection centre along the Y-axis."},  // 77
    {"editSes_SelCenMoveZNeg", "?", "", 7, "Negative movement of the selection centre along the Z-axis."},  // 78
    {"editSes_SelCenMoveZPos", "?", "", 7, "Positive movement of the selection centre along the Z-axis."},  // 79
    {"editSes_grpNewFromSel", "Group selection", "CTRL+G", 8, "Use the current selection to create a new group."},  // 80
    {"editSes_grpEndIntoSel", "Ungroup selection", "CTRL+SHIFT+G", 8, "Remove the top level grouping in the selection."},  // 81
    {"editSes_grpUseSelCen", "Set group centre", "", 8, "Use the current selection centre as group centre."},  // 82
    {"editSes_grpClrSelCen", "Reset group centre", "", 8, "Reset the group centre to its default."},  // 83
    {"editSes_grpUpdAuto", "Update auto groups", "", 8, "Update auto groups (if any)."},  // 84
    {"editSes_grpClrAuto", "Clear auto groups", "", 8, "Ungroup all auto groups (if any)."},  // 85
    {"editSes_grpDelMetas", "Remove unused information", "", 8, "Remove all unused group information from the current subfile tree."},  // 86
    {"editSes_grpUpdGIDs", "Update group ID's", "", 8, "Update global ID's for all top level groups in the current LDraw file. Needed after e.g. an external manual file copy."},  // 87
    {"editSes_grpUpdGIDsRec", "Recursive update group ID's", "", 8, "Update global ID's for all top level groups in the current and all recursively used LDraw files. Needed after e.g. an external manual file tree copy."},  // 88
    {"editSes_grpAddSel2Grp", "Add selection to group", "", 8, "Add items in selection to the first group in the selection."},  // 89
    {"editSes_grpEndAll", "Ungroup all", "", 8, "Remove all top level groups from the current subfile ."},  // 90
    {"editSes_hideSel", "Hide selection", "H", 9, "Hide selection."},  // 91
    {"editSes_hideUndo", "Undo last", "CTRL+H", 9, "Undo last hide."},  // 92
    {"editSes_hideUndoAll", "Show all", "CTRL+SHIFT+H", 9, "Show all hidden parts."},  // 93
    {"editSes_hideShowSel", "Show selection", "SHIFT+H", 9, "Unhide the selection."},  // 94
    {"editSes_nestExclSel", "Exclude selection", "E", 10, "Exclude selection from nesting."},  // 95
    {"editSes_nestInclSel", "Include selection", "CTRL+E", 10, "Include selection when nesting."},  // 96
    {"editSes_nestExclDyn", "Exclude dynamic parts", "", 10, "Exclude all dynamic (generated) parts from nesting."},  // 97
    {"editSes_nestExclClr", "Clear exclusions", "CTRL+SHIFT+E", 10, "Clear nesting exclusions."},  // 98
    {"editSes_insert", "?", "INS", 2, "Insert new instance of the current working part / clone multi selection."},  // 99
    {"editSes_insLstSes", "?", "SHIFT+INS", 2, "Insert new reference to last used session."},  // 100
    {"editSes_propsDlg", "Properties", "ENTER", 2, "Open the current relevant property dialog."},  // 101
    {"editSes_cancel", "?", "ESC", 0, "Cancel current editing action/deselect all."},  // 102
    {"editSes_editUndo", "Undo", "CTRL+Z", 2, "Undo the last mutation done inside the current session."},  // 103
    {"editSes_editRedo", "Redo", "CTRL+SHIFT+Z", 2, "Redo the last undone mutation inside the current session."},  // 104
    {"editSes_editCut", "Cut", "CTRL+X", 2, "Copy the selection to the clipboard and delete it afterwards."},  // 105
    {"editSes_editCopy", "Copy", "CTRL+C", 2, "Copy the selection to the clipboard."},  // 106
    {"editSes_editPaste", "Paste", "CTRL+V", 2, "Paste the clipboard contents into the current session."},  // 107
    {"editSes_stepFirst", "First", "CTRL+PGUP", 4, "Go to the first building step."},  // 108
    {"editSes_stepLast", "Last", "CTRL+PGDN", 4, "Go to the last building step."},  // 109
    {"editSes_stepPrev", "Previous", "PGUP", 4, "Go to the previous building step."},  // 110
    {"editSes_stepNext", "Next", "PGDN", 4, "Go to the next building step."},  // 111
    {"editSes_stepGoto", "Goto ..", "", 4, "Go to the given step."},  // 112
    {"editSes_stepInsert", "Insert", "", 4, "Insert a new building step before the current one."},  // 113
    {"editSes_stepSelInsert", "Selection insert", "", 4, "Insert a new building step before the current selection main item."},  // 114
    {"editSes_stepAppend", "Append", "CTRL+INS", 4, "Append a new building step after the last one."},  // 115
    {"editSes_stepEdit", "Edit", "CTRL+B", 4, "Edit the current step's properties."},  // 116
    {"editSes_stepDel", "Delete", "", 4, "Remove the current building step, its parts will move to the next step."},  // 117
    {"editSes_gridSelOri", "Relative to selection", "O", 11, "Use the main part of the current selection as grid position and orientation."},  // 118
    {"editSes_gridResetOri", "Reset to absolute space", "", 11, "Reset the grid position and orientation to absolute model space."},  // 119
    {"editSes_flipDocInfoVis", "Show doc info", "CTRL+I", 12, "Show/hide the document info icon."},  // 120
    {"editSes_flipPartInfoVis", "Show selection info", "I", 12, "Selects the selection information panel visibility kind."},  // 121
    {"editSes_flipGridVis", "Show selection grid", "G", 12, "Select the editing plane grid visibility kind."},  // 122
    {"editSes_flipUseBufExChg", "Buffer exchange metas", "", 12, "Enable/disable the processing of buffer exchange metas."},  // 123
    {"editSes_flipAniCmps", "Use compass in animations", "", 12, "Show/hide the editing compass in animation mode.."},  // 124
    {"editSes_flipAniCtrlHide", "Animation panel", "", 12, "Auto show/hide the playback panel in animation mode."},  // 125
    {"editSes_flipAniCamsEnabled", "Camera control", "", 12, "Enable/disable scripted camera control."},  // 126
    {"editSes_flipTrGen", "Dynamic part interaction", "", 12, "Enable/disable dynamic part transparency."},  // 127
    {"editSes_flipEditPinWanted", "?", "", 12, "Enable/disable the editing pin."},  // 128
    {"editSes_flipEditRectWanted", "?", "", 12, "Enable/disable the editing rectangle."},  // 129
    {"editSes_flipCustSelIsStatic", "Use static centre", "", 12, "Enable/disable a custom selection centre."},  // 130
    {"editSes_toggleGridSnapMode", "Grid snapping", "", 12, "Toggle how to snap to the XYZ grid."},  // 131
    {"editSes_toggleGridAbs", "?", "", 12, "Toggle absolute / relative grid orientation."},  // 132
    {"editSes_toggleSnapToRotateGrid", "Rotation stepping", "", 12, "Toggle grid rotation stepping."},  // 133
    {"editSes_setAniFPS", "?", "", 12, "Change animation base playback speed (FPS)."},  // 134
    {"editSes_reGenCon", "?", "CTRL+F05", 0, "Regenerate current subfile's dynamic content."},  // 135
    {"editSes_reGenConRec", "?", "CTRL+SHIFT+F05", 0, "Regenerate current subfile's dynamic content recursively."},  // 136
    {"editSes_sesSelSf", "?", "CTRL+SHIFT+END", 1, "Go to the editing session of the current selection's main item."},  // 137
    {"editSes_sesSelRef", "?", "SHIFT+END", 1, "Go to the editing session the current selection's main item references to."},  // 138
};
// clang-format on
