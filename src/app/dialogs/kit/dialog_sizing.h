#pragma once
// How the small standard dialogs take their size: from their sizer, fitted
// to it with it as their minimum and centred on their parent, and fitted
// again each time they are shown, so that they open at the size of what
// they were loaded with.
class wxDialog;
class wxSizer;

void setDialogSizer(wxDialog* dialog, wxSizer* sizer);
// Lays the dialog out again, fits and centres it each time it is shown, so
// that rows hidden or filled before the show leave no gap.
void refitOnEachShow(wxDialog& dialog);
