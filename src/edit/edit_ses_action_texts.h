/*
 * Numbers the session commands and declares the tables those numbers index. A command number picks
 * its record in sesCommandTexts, and sesCommandCategory turns the same number into an index into
 * sesCommandCategories. Enumerators, counts and table entries are tied together by order alone, so
 * a command inserted in the middle shifts the number of every later one and needs its record at
 * the same place.
 */
#pragma once
// The texts of the 139 session commands: identifier, caption, default key,
// category and hint, indexed by the command number (TSesCommand).
#include "app/shell/text_table_action.h"

// One more than the last enumerator, scSesSelRef = 138. Nothing derives it from the enum, so
// adding a command means raising it by hand.
constexpr int sesCommandCount = 139;
constexpr int sesCommandCategoryCount = 14;

// The session commands in list order; the value is the command number.
enum TSesCommand : int {
    scDefStateLoad = 0, scDefStateSave, scSesPrev, scSesMain, scHeaderDlg, scMissingFilesDlg, scMPDMakeMainSf,
    scNewSubModel, scNewSub, scSubfileDup, scSubfileMir, scSubfileDel, scSubfileDetach, scModeEndNest,
    scSetNestInsDst, scModeEndAni, scApplyAniPosOri, scOpenDir, scUpdateShadowHeader, scSelAll, scSelNone,
    scSelInvert, scSelWorkCol, scSelWorkPart, scSelWorkPartAndCol, scSelSameCol, scSelSamePart, scSelSamePartAndCol,
    scSelSameSteps, scSelInStep, scSelNotInStep, scSelLimitToStep, scSelMissing, scSelOffLib, scSelUnoffLib,
    scSelUnoff, scSelAlias, scSelShortCut, scSelMoved, scSelPhCol, scSelDel, scSelDup, scSelRotateDlg, scSelMoveDlg,
    scSelPartProps, scSelCenDlg, scSelCenNextPos, scSelCenPrevPos, scSelCenNextPosOri, scSelCenPrevPosOri,
    scSelSetAsZero, scSelResetRotation, scSelResetCustSelCen, scSelGoToMainStep, scSelMove2Sf, scSelInlineSf,
    // From scSelRotXNeg on, the rotate, move and centre-move commands form three runs of six: 62
    // to 67, 68 to 73 and 74 to 79. Each run goes X, Y, Z with the negative direction first, so
    // scSelMoveYPos is 68 + 2 * 1 + 1 = 71.
    scSelRemoveRedir, scSelMove2Top, scSelMove2CurStep, scSelEmbed, scSelDetach, scSelMirror, scSelRotXNeg,
    scSelRotXPos, scSelRotYNeg, scSelRotYPos, scSelRotZNeg, scSelRotZPos, scSelMoveXNeg, scSelMoveXPos, scSelMoveYNeg,
    scSelMoveYPos, scSelMoveZNeg, scSelMoveZPos, scSelCenMoveXNeg, scSelCenMoveXPos, scSelCenMoveYNeg,
    scSelCenMoveYPos, scSelCenMoveZNeg, scSelCenMoveZPos, scGrpNewFromSel, scGrpEndIntoSel, scGrpUseSelCen,
    scGrpClrSelCen, scGrpUpdAuto, scGrpClrAuto, scGrpDelMetas, scGrpUpdGIDs, scGrpUpdGIDsRec, scGrpAddSel2Grp,
    scGrpEndAll, scHideSel, scHideUndo, scHideUndoAll, scHideShowSel, scNestExclSel, scNestInclSel, scNestExclDyn,
    scNestExclClr, scInsert, scInsLstSes, scPropsDlg, scCancel, scEditUndo, scEditRedo, scEditCut, scEditCopy,
    scEditPaste, scStepFirst, scStepLast, scStepPrev, scStepNext, scStepGoto, scStepInsert, scStepSelInsert,
    scStepAppend, scStepEdit, scStepDel, scGridSelOri, scGridResetOri, scFlipDocInfoVis, scFlipPartInfoVis,
    scFlipGridVis, scFlipUseBufExChg, scFlipAniCmps, scFlipAniCtrlHide, scFlipAniCamsEnabled, scFlipTrGen,
    scFlipEditPinWanted, scFlipEditRectWanted, scFlipCustSelIsStatic, scToggleGridSnapMode, scToggleGridAbs,
    scToggleSnapToRotateGrid, scSetAniFPS, scReGenCon, scReGenConRec, scSesSelSf, scSesSelRef,
};

// The command categories, indexes into sesCommandCategories.
enum TSesCommandCategory : int {
    // Runs from 0 to sccFile = 13, which must stay sesCommandCategoryCount - 1.
    sccState = 0, sccSessionNavigation, sccMutation, sccSelect, sccStepNavigation, sccRotation, sccMovement,
    sccSelectionCentre, sccGrouping, sccHiding, sccNesting, sccGrids, sccConfig, sccFile
};

extern const TActionText sesCommandTexts[sesCommandCount];
extern const char* const sesCommandCategories[sesCommandCategoryCount];

// The category of a command, a TSesCommandCategory.
int sesCommandCategory(int index);
