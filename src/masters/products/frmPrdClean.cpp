/*
 * Finds the products that no year uses and deletes the ones the user ticks. start() asks PrdClean
 * for the used ids, then lists the remaining products, each with its id in a hidden column.
 * deleteSelected() collects the ids of the ticked rows, has PrdClean remove them and colours the
 * deleted rows red. That colour is the only mark of a deleted row, and the next deletion reads it
 * to pass such rows over. recount() keeps the selected count in step with the ticks through the
 * list's itemChanged signal.
 */
#include "frmPrdClean.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PrdClean.h"
#include "PrdYearUse.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Column 1 holds the product id as text; start() writes it and deleteSelected() turns it back into
// a number.
constexpr int kCleanIdColumn = 1;

} // namespace

frmPrdClean::frmPrdClean(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmPrdClean"));
    setWindowTitle(QStringLiteral("Products Cleanup"));
    setAttribute(Qt::WA_DeleteOnClose);
    cmdStart = FormButtons::make(QStringLiteral("&Start"), QStringLiteral("cmdStart"), this);
    lvwPrd = new QTreeWidget(this);
    lvwPrd->setObjectName(QStringLiteral("lvwPrd"));
    lvwPrd->setRootIsDecorated(false);
    lvwPrd->setAllColumnsShowFocus(true);
    lvwPrd->setHeaderLabels({QStringLiteral("Product Name"), QStringLiteral("PrdId")});
    lvwPrd->setColumnHidden(kCleanIdColumn, true);
    // Widths are given in twips, 1440 to the inch: at 96 dpi 8500 becomes 566 pixels.
    lvwPrd->setColumnWidth(0, int(8500 * logicalDpiX() / 1440.0));
    chkSelAll = new QCheckBox(QStringLiteral("Select &All"), this);
    chkSelAll->setObjectName(QStringLiteral("chkSelAll"));
    lblTotPrd = new QLabel(QStringLiteral("0"), this);
    lblTotPrd->setObjectName(QStringLiteral("lblTotPrd"));
    lblSelPrd = new QLabel(QStringLiteral("0"), this);
    lblSelPrd->setObjectName(QStringLiteral("lblSelPrd"));
    PG = new QProgressBar(this);
    PG->setObjectName(QStringLiteral("PG"));
    PG->setValue(0);
    cmdDelete =
        FormButtons::make(QStringLiteral("&Delete Selected Products"), QStringLiteral("cmdDelete"), this);
    cmdClose = FormButtons::make(QStringLiteral("X &Close"), QStringLiteral("cmdClose"), this);
    FormButtons::markLeaving(cmdClose);

    connect(cmdStart, &QPushButton::clicked, this, &frmPrdClean::start);
    connect(cmdDelete, &QPushButton::clicked, this, &frmPrdClean::deleteSelected);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // clicked comes from the user's click and not from setChecked(), so start() can clear the box
    // without running this loop.
    connect(chkSelAll, &QCheckBox::clicked, this, [this](bool on) {
        for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i)
            lvwPrd->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
        recount();
    });
    // itemChanged also fires when a row's colour changes, not only its tick, which is why
    // deleteSelected() blocks the list's signals while it paints.
    connect(lvwPrd, &QTreeWidget::itemChanged, this, &frmPrdClean::recount);

    auto* counts = new QGridLayout;
    counts->addWidget(chkSelAll, 0, 0);
    counts->addWidget(new QLabel(QStringLiteral("Total Products :"), this), 0, 1);
    counts->addWidget(lblTotPrd, 0, 2);
    counts->addWidget(new QLabel(QStringLiteral("Selected Products :"), this), 0, 3);
    counts->addWidget(lblSelPrd, 0, 4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(FormButtons::row({cmdStart}));
    layout->addWidget(lvwPrd, 1);
    layout->addLayout(counts);
    layout->addWidget(PG);
    layout->addLayout(FormButtons::row({cmdDelete, cmdClose}));
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    resize(int(8070 * pixelsPerTwip), int(9555 * pixelsPerTwip * 0.8));
    LibFun01::InstallFormKeys(this);
}

// Counts the ticks afresh over the whole list, so it gives the right number whichever row changed
// and however often it is called.
void frmPrdClean::recount()
{
    int ticked = 0;
    for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i)
        ticked += lvwPrd->topLevelItem(i)->checkState(0) == Qt::Checked ? 1 : 0;
    lblSelPrd->setText(QString::number(ticked));
}

void frmPrdClean::start()
{
    const QSignalBlocker block(lvwPrd);
    lvwPrd->clear();
    chkSelAll->setChecked(false);
    try {
        // A range of 0 to 0 makes the bar show a busy state, as the length of the work is not
        // known; the range 0 to 1 with the value 1 shows it full.
        PG->setRange(0, 0);
        const PrdClean::Used used = PrdClean::usedProducts(g().cnSys, g().strDataPath, g().intCompId);
        PG->setRange(0, 1);
        // With a year's file missing the use of the products is not fully known, so nothing is
        // listed and nothing can be ticked for deletion.
        if (!used.missingFile.isEmpty()) {
            PrdYearUse::reportMissingFile(used.missingFile);
        } else {
            const QList<PrdClean::Product> list = PrdClean::unused(g().cnMaster, g().intCompId, used.ids);
            QList<QTreeWidgetItem*> items;
            for (const PrdClean::Product& p : list) {
                auto* item = new QTreeWidgetItem(QStringList{p.name, QString::number(p.id)});
                item->setCheckState(0, Qt::Unchecked);
                items << item;
            }
            lvwPrd->addTopLevelItems(items);
        }
        PG->setValue(1);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information"), QStringLiteral("(Start) "));
    }
    // Set by hand, since recount() does not run while the list's signals are blocked. After an
    // error the total is that of the cleared list, 0.
    lblTotPrd->setText(QString::number(lvwPrd->topLevelItemCount()));
    lblSelPrd->setText(QStringLiteral("0"));
}

void frmPrdClean::deleteSelected()
{
    QList<qint64> ids;
    QList<QTreeWidgetItem*> ticked;
    for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvwPrd->topLevelItem(i);
        // A red row was deleted earlier and keeps its tick; without the colour test its id would
        // be sent to PrdClean::remove() again.
        if (item->checkState(0) == Qt::Checked && item->foreground(0).color() != Qt::red) {
            ids << item->text(kCleanIdColumn).toLongLong();
            ticked << item;
        }
    }
    if (ids.isEmpty()) {
        Msg::show(PrdClean::kSelect, Msg::Icon::Information, QStringLiteral("Information"));
        return;
    }
    if (Msg::show(PrdClean::kAsk, Msg::Icon::Question, QStringLiteral("Question"), Msg::Buttons::YesNo) !=
        Msg::Answer::Yes)
        return;
    PrdClean::Outcome out;
    try {
        PG->setRange(0, 0);
        out = PrdClean::remove(g().cnMaster, g().cnSys, g().strDataPath, g().intCompId, ids,
                               QDateTime::currentDateTime());
        PG->setRange(0, 1);
        PG->setValue(1);
    } catch (const std::exception& e) {
        PG->setRange(0, 1);
        FormErrors::report(e, QStringLiteral("Information"), QStringLiteral("(Delete Data) "));
        return;
    }
    // Leaves before any row is painted, so the list and its ticks stay as they were.
    if (!out.missingFile.isEmpty()) {
        PrdYearUse::reportMissingFile(out.missingFile);
        return;
    }
    const QSignalBlocker block(lvwPrd);
    for (QTreeWidgetItem* item : ticked) {
        // nowUsed holds the ids that came into use after the list was read. With 4, 7 and 9 ticked
        // and 7 in nowUsed, rows 4 and 9 turn red, row 7 keeps its colour and the message below
        // counts 1.
        if (!out.nowUsed.contains(item->text(kCleanIdColumn).toLongLong()))
            item->setForeground(0, Qt::red);
    }
    if (!out.nowUsed.isEmpty())
        Msg::show(QStringLiteral("%1 of the selected products are used by now and were kept.")
                      .arg(out.nowUsed.size()),
                  Msg::Icon::Information, QStringLiteral("Information message"));
    Msg::show(PrdClean::kDone, Msg::Icon::Information, QStringLiteral("Information message"));
}
