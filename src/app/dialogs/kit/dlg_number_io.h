#pragma once
// The number exchanges of the dialogs, one routine for both directions
// between a text control and a record's field (store: control to field;
// load: field to control, without the change event a user's edit sends).
// Numbers are shown with "." and at most the given decimals, trailing zeros
// removed; vectors as "x y z" and orientations as the nine LDraw values
// "a b c d e f g h i". A store never refuses: a text that is no number
// stores 0; whether a text is acceptable is checked before (dlg_field_check.h).
#include "base/length.h"
#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/vec3f.h"

class wxTextCtrl;

// A decimal integer.
void intTextIO(wxTextCtrl* field, int& value, bool store);
// Decimal, or with hex "#" and upper-case digits zero-padded to the width.
void uintTextIO(wxTextCtrl* field, unsigned& value, bool store, bool hex = false, int width = 0);
// Decimal, or with hex "#" and two upper-case digits; 256 and above store 0.
void byteTextIO(wxTextCtrl* field, uint8_t& value, bool store, bool hex = false);
void doubleTextIO(wxTextCtrl* field, double& value, bool store, int decimals);
// doubleTextIO with three decimals.
void threeDecimalsIO(wxTextCtrl* field, double& value, bool store);
// The three coordinates in three fields, x first.
void floatVectorTextIO(wxTextCtrl* const* fields, TVec3f& value, bool store, int decimals);
// The three coordinates in one field; missing ones store 0.
void vec3dTextIO(wxTextCtrl* field, TVec3d& value, bool store, int decimals);
// The nine orientation values in one field; the position stays 0 0 0 and
// missing values store 0 (an empty text stores the identity).
void orientationTextIO(wxTextCtrl* field, TMatrix& value, bool store, int decimals);
// The position in one field and the orientation in another; the whole
// matrix is replaced on store.
void posOriTextIO(wxTextCtrl* position, wxTextCtrl* orientation, TMatrix& value, bool store, int decimals);
// Shown as the number directly followed by its unit name ("mm", "%", none for
// LDraw units); stored from a number with an optional unit name (case
// ignored, an unknown one is LDraw units); an empty text gives 0 in the unit
// the length had.
void lengthTextIO(wxTextCtrl* field, TLength& value, bool store);

// The shown form of a number: "." and at most the decimals, no trailing zeros.
TWideString numberText(double value, int decimals);
