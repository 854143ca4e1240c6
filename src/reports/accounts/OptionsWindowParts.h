// What the options windows of the trial balance and the schedule (TrialOptionsWindow) and of the
// final statements (StatementOptionsWindow) share: the "Text Mode" and "Window Mode" options and
// the "Setting" frame of the text print (page length, selected pages and the first page), and the
// checks of Ok before a build.
#pragma once

#include "LedgerWindowParts.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace OptionsWindowParts {

// "Text Mode" (chosen) and "Window Mode" in the frame.
void modeOptions(QGroupBox* frame, QRadioButton*& optTextMode, QRadioButton*& optWinMode);

struct Setting
{
    QGroupBox* Frame2 = nullptr;
    QRadioButton* OptA4 = nullptr; // chosen
    QRadioButton* Opt12 = nullptr;
    QCheckBox* chSelPg = nullptr;
    QLineEdit* txtPgNo = nullptr; // enabled while "Selected Pages" is ticked, emptied when cleared
};

// "Setting": "A4 Size" and "12 inch", "Selected Pages" and "From Page No. ".
Setting settingFrame(QWidget* parent);

// The page and file checks of Ok, before anything is built: false after the message.
bool checkChoices(bool textPrint, const Setting& s, const LedgerWindowParts::Destination& d);

} // namespace OptionsWindowParts
