/*
 * Lists the product lines of one purchase, lets the user change label counts and ticks, and prints
 * labels for them. The list widget itself holds the working data: the constructor fills it, the
 * key filter edits it and printing reads it back. Printing first writes the label rows to the work
 * database under a run id, then starts the report for that run and the chosen stationery.
 */
#include "frmLabel.h"

#include "Dialogs.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "ReportEngine.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Columns of the list: the count, the name, the hidden keys, the codes.
enum LabelColumn {
    // Header labels, widths and the texts of each new item are given in this order, so a new
    // column has to go into all of them at the same place.
    kLblCount = 0,
    kLblName,
    kLblPrdId,
    kLblDetId,
    kLblRetail,
    kLblWsQty,
    kLblWsRate,
    kLblCode
};

} // namespace

frmLabel::frmLabel(qint64 spId, QWidget* parent) : QDialog(parent), m_spId(spId)
{
    setObjectName(QStringLiteral("frmLabel"));
    setWindowTitle(QStringLiteral("Print Label"));
    lvwPrd = new QTreeWidget(this);
    lvwPrd->setObjectName(QStringLiteral("lvwPrd"));
    lvwPrd->setProperty("Tag", LibFun01::kNoEnterTag);
    lvwPrd->setRootIsDecorated(false);
    lvwPrd->setAllColumnsShowFocus(true);
    lvwPrd->setHeaderLabels({QStringLiteral("Quantity"), QStringLiteral("Product Name"),
                             QStringLiteral("PrdId"), QStringLiteral("DetId"), QStringLiteral("Retail Code"),
                             QStringLiteral("WS Qty"), QStringLiteral("WS Rate"),
                             QStringLiteral("Product code")});
    // Widths are in twips, 1440 to the inch. At 96 dpi, 800 twips become 53 pixels and 4650 become
    // 310.
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    const QList<int> twips{800, 4650, 0, 0, 1500, 0, 0, 1500};
    for (int c = 0; c < twips.size(); ++c) {
        lvwPrd->setColumnWidth(c, int(twips.at(c) * pixelsPerTwip));
        // Width 0 marks a column that only carries data, such as the ids that lines() reads back.
        lvwPrd->setColumnHidden(c, twips.at(c) == 0);
    }
    lvwPrd->installEventFilter(this);
    ChkAll = new QCheckBox(QStringLiteral("&Select All"), this);
    ChkAll->setObjectName(QStringLiteral("ChkAll"));
    txtBlnkLbl = new QLineEdit(this);
    txtBlnkLbl->setObjectName(QStringLiteral("txtBlnkLbl"));
    auto* stationery = new QGroupBox(this);
    auto* modes = new QGridLayout(stationery);
    const QStringList captions{QStringLiteral("&Normal (3 X 10)"), QStringLiteral("Nor&mal (3 X 12)"),
                               QStringLiteral("&Lasor (3 X 7)"),   QStringLiteral("&Thermal Printer"),
                               QStringLiteral("&Lasor (5 X 13)"),  QStringLiteral("&Lasor (5 X 13) - II"),
                               QStringLiteral("5 X 13 WS Rate")};
    // The position of a caption is the stationery number that print() passes to
    // PrdLabels::request, so the order matters. The buttons share one parent, which makes them
    // exclusive.
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions.at(i), stationery);
        b->setObjectName(i < 6 ? QStringLiteral("optPrMode%1").arg(i) : QStringLiteral("optLblWSRate"));
        modes->addWidget(b, i / 2, i % 2);
        m_stationery << b;
    }
    m_stationery.first()->setChecked(true);
    PrgBar = new QProgressBar(this);
    PrgBar->setObjectName(QStringLiteral("PrgBar"));
    PrgBar->hide();
    cmdOk = FormButtons::make(QStringLiteral("&Print"), QStringLiteral("cmdOk"), this);
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"), this);
    connect(cmdOk, &QPushButton::clicked, this, &frmLabel::print);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // clicked fires for the user's action only, so the setChecked call further down does not run
    // this loop.
    connect(ChkAll, &QCheckBox::clicked, this, [this](bool on) {
        for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i)
            lvwPrd->topLevelItem(i)->setCheckState(kLblCount, on ? Qt::Checked : Qt::Unchecked);
    });

    auto* blank = new QHBoxLayout;
    blank->addWidget(ChkAll);
    blank->addStretch(1);
    blank->addWidget(new QLabel(QStringLiteral("Blank labels"), this));
    blank->addWidget(txtBlnkLbl);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwPrd, 1);
    layout->addLayout(blank);
    layout->addWidget(stationery);
    layout->addWidget(PrgBar);
    layout->addLayout(FormButtons::row({cmdOk, cmdCancel}));
    resize(int(7065 * pixelsPerTwip), int(7830 * pixelsPerTwip));

    // The lines are fetched before the first item is added, so a failed read is reported and the
    // dialog opens with an empty list.
    try {
        for (const PrdLabels::Line& l : PrdLabels::purchaseLines(g().cnYear, g().cnMaster, spId)) {
            auto* item = new QTreeWidgetItem(
                QStringList{l.count, l.name, QString::number(l.prdId), QString::number(l.detId), l.retailCode,
                            QStringLiteral("0"), QStringLiteral("0"), l.productCode});
            // editItem() in the event filter works only on an editable item.
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            item->setCheckState(kLblCount, Qt::Checked);
            lvwPrd->addTopLevelItem(item);
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information message"), QStringLiteral("(Populating) "));
    }
    ChkAll->setChecked(true);
    // The view starts no edit by itself; counts are edited through eventFilter(), which opens the
    // count column only.
    lvwPrd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (lvwPrd->topLevelItemCount() > 0)
        lvwPrd->setCurrentItem(lvwPrd->topLevelItem(0));
    LibFun01::InstallFormKeys(this);
}

void frmLabel::open(qint64 spId, QWidget* parent)
{
    // The dialog lives on the stack, so changed counts and ticks last for this one call only.
    frmLabel d(spId, parent);
    Dialogs::exec(d);
}

bool frmLabel::eventFilter(QObject* watched, QEvent* event)
{
    // A digit, Enter or Backspace edits the count of the selected line; other keys that would
    // type are swallowed.
    if (watched == lvwPrd && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        QTreeWidgetItem* item = lvwPrd->currentItem();
        const QString text = key->text();
        const bool digit = text.size() == 1 && text.at(0).isDigit();
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (item && (digit || enter || key->key() == Qt::Key_Backspace)) {
            lvwPrd->editItem(item, kLblCount);
            // The key press is consumed here and never reaches the editor, so the digit is put in
            // by hand and replaces the old count. With 12 in the list, pressing 5 gives 5, and a
            // following 0 goes to the editor and makes 50. Enter and Backspace open the editor
            // with the old count still in it.
            if (digit) {
                if (auto* editor = qobject_cast<QLineEdit*>(lvwPrd->itemWidget(item, kLblCount)))
                    editor->setText(text);
                else if (QWidget* focus = lvwPrd->focusWidget(); auto* box = qobject_cast<QLineEdit*>(focus))
                    box->setText(text);
            }
            return true;
        }
        // Space is let through so that the view can toggle the tick of the current line. Keys
        // without text, such as the arrows, also pass. A digit pressed while no line is current
        // ends here and is swallowed.
        if (text.size() == 1 && text.at(0).isPrint() && text.at(0) != u' ')
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Returns every line, ticked or not, with the tick as a flag. The count is passed on as the text
// the user left, without conversion.
QList<PrdLabels::Line> frmLabel::lines() const
{
    QList<PrdLabels::Line> list;
    for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvwPrd->topLevelItem(i);
        PrdLabels::Line l;
        l.count = item->text(kLblCount);
        l.name = item->text(kLblName);
        l.prdId = item->text(kLblPrdId).toLongLong();
        l.detId = item->text(kLblDetId).toLongLong();
        l.retailCode = item->text(kLblRetail);
        l.productCode = item->text(kLblCode);
        l.ticked = item->checkState(kLblCount) == Qt::Checked;
        list << l;
    }
    return list;
}

// True means that the label rows were written and the report was started. Neither result closes
// the dialog, so the user can print again or correct a count after an error.
bool frmLabel::print()
{
    const Globals& s = g();
    const PrdLabels::Company company{
        s.strCompName, s.strCompAdd1 + u' ' + s.strCompAdd2 + u' ' + s.strCompCity, s.strCompPhone + u' '};
    qint64 run = 0;
    try {
        PrgBar->show();
        // A range of 0 to 0 shows a busy bar without a percentage.
        PrgBar->setRange(0, 0);
        run = m_run.id(s.cnWork);
        PrdLabels::fill(s.cnWork, s.cnYear, run, txtBlnkLbl->text(), lines(), company, QDate::currentDate());
        PrgBar->hide();
    } catch (const std::exception& e) {
        PrgBar->hide();
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Printing label) "));
        return false;
    }
    int chosen = 0;
    // Gives the index of the checked button. The constructor checks the first one, so there is
    // always a choice.
    for (int i = 0; i < m_stationery.size(); ++i)
        chosen = m_stationery.at(i)->isChecked() ? i : chosen;
    // Runs only after fill() has succeeded, because the request finds its rows by the run id.
    Printing::runReportReported(PrdLabels::request(chosen, run));
    return true;
}
