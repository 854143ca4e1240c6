/*
 * Builds the window around the list and routes its buttons: Print reads the two option pairs at
 * the moment of the click and hands the list to the print module, Ok closes the window. The list
 * starts without columns or rows; the derived window fills it after construction, using pixels for
 * widths and bold for emphasis.
 */
#include "TaxListWindow.h"

#include "FormButtons.h"
#include "LedgerWindowParts.h"
#include "LibFun01Keys.h"
#include "mdlVMWLvwPrnt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TaxListWindow::TaxListWindow(const QString& name, const QString& heading, int widthTwips, int heightTwips,
                             QWidget* parent)
    : QWidget(parent)
{
    // Closing destroys the window and whatever a derived class holds as members, so it must be
    // created with new and its pointer not used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(name);
    setWindowTitle(QStringLiteral("Tax Report"));
    resize(pixels(widthTwips), pixels(heightTwips));

    lblHd = new QLabel(heading, this);
    lblHd->setObjectName(QStringLiteral("lblHd"));
    QFont boldFont = lblHd->font();
    boldFont.setBold(true);
    lblHd->setFont(boldFont);

    lvwsales = new QTreeWidget(this);
    lvwsales->setObjectName(QStringLiteral("lvwsales"));
    lvwsales->setRootIsDecorated(false);
    lvwsales->setUniformRowHeights(true);
    lvwsales->setAllColumnsShowFocus(true);
    lvwsales->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwsales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwsales->setProperty("Tag", LibFun01::kNoEnterTag);
    // A new QTreeWidget has one column; none is wanted until a summary is shown.
    lvwsales->setColumnCount(0);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    optText =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optText"), QStringLiteral("Text Mode (A4)"));
    optWinMode =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optWinMode"), QStringLiteral("Window Mode"));
    optText->setChecked(true);
    auto* modes = new QHBoxLayout(frPrMode);
    modes->addWidget(optText);
    modes->addWidget(optWinMode);
    frPaperMode = new QGroupBox(QStringLiteral("Paper Mode"), this);
    frPaperMode->setObjectName(QStringLiteral("frPaperMode"));
    optPortate =
        LedgerWindowParts::option(frPaperMode, QStringLiteral("optPortate"), QStringLiteral("Por&trait"));
    optLandscape =
        LedgerWindowParts::option(frPaperMode, QStringLiteral("optLandscape"), QStringLiteral("&Landscape"));
    optLandscape->setChecked(true);
    auto* papers = new QHBoxLayout(frPaperMode);
    papers->addWidget(optPortate);
    papers->addWidget(optLandscape);
    // Text Mode was checked before the toggled signal is connected further down, so the handler
    // has not run and the starting state is set here by hand.
    frPaperMode->setEnabled(false);
    cmdPrint = FormButtons::make(QStringLiteral("&Print"), QStringLiteral("cmdPrint"), this);
    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(frPrMode);
    bottom->addWidget(frPaperMode);
    bottom->addStretch(1);
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHd);
    layout->addWidget(lvwsales, 1);
    layout->addLayout(bottom);

    // Watching one button is enough, as the two options in the box exclude each other.
    connect(optText, &QRadioButton::toggled, this, [this](bool on) { frPaperMode->setEnabled(!on); });
    connect(cmdPrint, &QPushButton::clicked, this, &TaxListWindow::print);
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
    // Ok is the window's cancel button: Esc presses it.
    FormButtons::escapePresses(this, cmdOk);
    LibFun01::InstallFormKeys(this);
    lvwsales->setFocus();
}

int TaxListWindow::pixels(int twips)
{
    // One pixel is 1440 / 96 = 15 twips. Adding 7 rounds to the nearest pixel for widths from 0
    // up: 500 gives 507 / 15 = 33, 7 gives 0 and 8 gives 1.
    return (twips + 7) / 15;
}

void TaxListWindow::bold(QTreeWidgetItem* item, int column) const
{
    QFont f = lvwsales->font();
    f.setBold(true);
    item->setFont(column, f);
}

void TaxListWindow::print()
{
    // The paper choice counts for Window Mode alone, so text printing returns before it is read.
    if (optText->isChecked()) {
        mdlVMWLvwPrnt::PrintListView(*lvwsales, 0, 0);
        return;
    }
    // Window Mode prints on the paper turned as "Paper Mode" says.
    mdlVMWLvwPrnt::PrintListView(*lvwsales, 1, 0,
                                 optLandscape->isChecked() ? mdlVMWLvwPrnt::Paper::Landscape
                                                           : mdlVMWLvwPrnt::Paper::Portrait);
}
