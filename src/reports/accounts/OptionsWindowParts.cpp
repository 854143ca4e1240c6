/*
 * Builds the text print controls the options windows share and checks them at Ok. The widgets
 * belong to the parent passed in and are handed back as plain pointers, so a Setting is usable
 * only as long as its frame exists.
 */
#include "OptionsWindowParts.h"

#include "FormLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace OptionsWindowParts {

// Only creates the buttons; placing them in a layout is left to the caller.
void modeOptions(QGroupBox* frame, QRadioButton*& optTextMode, QRadioButton*& optWinMode)
{
    optTextMode =
        LedgerWindowParts::option(frame, QStringLiteral("optTextMode"), QStringLiteral("Text Mode"));
    optWinMode =
        LedgerWindowParts::option(frame, QStringLiteral("optWinMode"), QStringLiteral("Window Mode"));
    optTextMode->setChecked(true);
}

Setting settingFrame(QWidget* parent)
{
    Setting s;
    s.Frame2 = new QGroupBox(QStringLiteral("Setting"), parent);
    s.Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(s.Frame2);
    s.OptA4 = LedgerWindowParts::option(s.Frame2, QStringLiteral("OptA4"), QStringLiteral("A4 Size"));
    s.Opt12 = LedgerWindowParts::option(s.Frame2, QStringLiteral("Opt12"), QStringLiteral("12 inch"));
    s.OptA4->setChecked(true);
    grid->addWidget(s.OptA4, 0, 0);
    grid->addWidget(s.Opt12, 0, 1);
    s.chSelPg =
        FormLayout::makeCheckBox(s.Frame2, QStringLiteral("chSelPg"), QStringLiteral("Selected Pages"));
    grid->addWidget(s.chSelPg, 1, 0, 1, 2);
    s.txtPgNo = FormLayout::addNumberEdit(s.Frame2, grid, 2, QStringLiteral("txtPgNo"),
                                          QStringLiteral("From Page No. "), NumberInput::Range{0, 99999, 0});
    s.txtPgNo->setEnabled(false);
    // The lambda copies the pointer to the box because s is a local that is returned by value.
    // Naming the box as the context object ends the connection when the box is destroyed.
    QObject::connect(s.chSelPg, &QCheckBox::toggled, s.txtPgNo, [box = s.txtPgNo](bool on) {
        box->setEnabled(on);
        if (!on)
            box->clear();
    });
    return s;
}

// The page number is checked first, and when it fails the file name is not checked, so the user is
// not told of both at once.
bool checkChoices(bool textPrint, const Setting& s, const LedgerWindowParts::Destination& d)
{
    return LedgerWindowParts::checkPageNo(textPrint, s.chSelPg, s.txtPgNo, QString()) &&
           LedgerWindowParts::checkFileName(d);
}

} // namespace OptionsWindowParts
