#include "frmOpBalDEt.h"

#include "BillWise.h"
#include "BillWiseGrid.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "LibFun01.h"
#include "LibFun01Format.h"
#include "Msg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using DetCol = OpBalBreakup::GridCol;
constexpr int kExtRole = Qt::UserRole + 1;

QLabel* named(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return l;
}

} // namespace

frmOpBalDEt::frmOpBalDEt(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmOpBalDEt"));
    setWindowTitle(QStringLiteral("Bill wise break up of opening balance"));
    resize(692, 315);
    lblValActName = named(QStringLiteral("lblValActName"), this);
    lblOpAmt = named(QStringLiteral("lblOpAmt"), this);
    lblDrCr1 = named(QStringLiteral("lblDrCr1"), this);
    lblActId = named(QStringLiteral("lblActId"), this);
    lblActId->hide();
    lblOpAmtTot = named(QStringLiteral("lblOpAmtTot"), this);
    lblDrCr2 = named(QStringLiteral("lblDrCr2"), this);
    lblValOnAct = named(QStringLiteral("lblValOnAct"), this);
    lblDrCr3 = named(QStringLiteral("lblDrCr3"), this);

    fg = new QTableWidget(1, 10, this);
    fg->setObjectName(QStringLiteral("fg"));
    const QList<Documents::GridColumn> columns = OpBalBreakup::gridColumns([] {
        QStringList names;
        for (const OpBalBreakup::DocKind& k : OpBalBreakup::docKinds(g().cnSet1))
            names << k.name;
        return names;
    });
    QStringList headings;
    for (const Documents::GridColumn& c : columns)
        headings << c.caption;
    fg->setHorizontalHeaderLabels(headings);
    fg->verticalHeader()->hide();
    Documents::GridDelegate* editors = Documents::bindGrid(fg, columns);
    fg->installEventFilter(this);
    // Reacts after the editor has closed, so that rows may be added or removed safely.
    connect(editors, &Documents::GridDelegate::committed, this, &frmOpBalDEt::cellChanged);
    connect(fg, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (m_filling || row == previousRow || previousRow < 0 || previousRow >= fg->rowCount())
            return;
        OpBalBreakup::Bill bill;
        bill.docId = BillWiseGrid::cell(fg, previousRow, DetCol::DocId).toInt();
        bill.amount = LibFun01::Val(BillWiseGrid::cell(fg, previousRow, DetCol::Amount));
        const QString message = OpBalBreakup::checkRow(bill);
        if (!message.isEmpty()) {
            Msg::info(message, QStringLiteral("Validation message"));
            QMetaObject::invokeMethod(
                fg, [this, previousRow] { fg->setCurrentCell(previousRow, DetCol::Amount); },
                Qt::QueuedConnection);
        }
    });

    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOk->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* figures = new QGridLayout;
    figures->addWidget(new QLabel(QStringLiteral("Account"), this), 0, 0);
    figures->addWidget(lblValActName, 0, 1, 1, 2);
    figures->addWidget(new QLabel(QStringLiteral("Amount"), this), 1, 0);
    figures->addWidget(lblOpAmt, 1, 1);
    figures->addWidget(lblDrCr1, 1, 2);
    figures->addWidget(new QLabel(QStringLiteral("Total of bills"), this), 2, 0);
    figures->addWidget(lblOpAmtTot, 2, 1);
    figures->addWidget(lblDrCr2, 2, 2);
    figures->addWidget(new QLabel(QStringLiteral("On account"), this), 3, 0);
    figures->addWidget(lblValOnAct, 3, 1);
    figures->addWidget(lblDrCr3, 3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(figures);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fg, 1);
    layout->addLayout(buttons);
}

void frmOpBalDEt::setBreakup(const OpBalBreakup::Breakup& breakup, double opAmount, const QString& side,
                             const QString& actName)
{
    m_b = breakup;
    lblOpAmt->setText(LibFun01::FormatNumber(opAmount, 2));
    lblDrCr1->setText(side);
    lblActId->setText(QString::number(breakup.actId));
    lblValActName->setText(actName);
}

void frmOpBalDEt::setRow(int r, const OpBalBreakup::Bill& b)
{
    BillWiseGrid::setCell(fg, r, DetCol::Kind, b.docName, true);
    BillWiseGrid::setCell(fg, r, DetCol::Pref, b.docPref, true);
    BillWiseGrid::setCell(fg, r, DetCol::No, b.docId ? QString::number(b.docNo) : QString(), true);
    BillWiseGrid::setCell(fg, r, DetCol::Date, b.docDate.toString(Documents::dateFormat()), true);
    BillWiseGrid::setCell(fg, r, DetCol::Due, b.dueDate.toString(Documents::dateFormat()), true);
    BillWiseGrid::setCell(fg, r, DetCol::Amount, b.docId ? LibFun01::FormatNumber(b.amount, 2) : QString(),
                          true, true);
    BillWiseGrid::setCell(fg, r, DetCol::Side, b.sideText());
    BillWiseGrid::setCell(fg, r, DetCol::DocId, b.docId ? QString::number(b.docId) : QString());
    BillWiseGrid::setCell(fg, r, DetCol::Key, b.aga1Id ? QString::number(b.aga1Id) : QString());
    BillWiseGrid::setCell(fg, r, DetCol::Sign,
                          b.effect() == 1   ? QStringLiteral("1")
                          : b.effect() == 2 ? QStringLiteral("-1")
                                            : QString());
    fg->item(r, DetCol::Key)->setData(kExtRole, b.extTail);
}

void frmOpBalDEt::DispInfo()
{
    m_filling = true;
    fg->setRowCount(0);
    fg->setRowCount(int(m_b.bills.size()) + 1);
    for (int r = 0; r < m_b.bills.size(); ++r)
        setRow(r, m_b.bills.at(r));
    setRow(int(m_b.bills.size()), OpBalBreakup::Bill{});
    m_filling = false;
    OpDetCalNet();
}

OpBalBreakup::Breakup frmOpBalDEt::breakup() const
{
    OpBalBreakup::Breakup b;
    b.actId = m_b.actId;
    b.removed = m_b.removed;
    for (int r = 0; r < fg->rowCount(); ++r) {
        OpBalBreakup::Bill bill;
        bill.docId = BillWiseGrid::cell(fg, r, DetCol::DocId).toInt();
        bill.aga1Id = BillWiseGrid::cell(fg, r, DetCol::Key).toLongLong();
        if (bill.docId == 0) {
            if (bill.aga1Id != 0)
                b.removed << bill.aga1Id;
            continue;
        }
        bill.docName = BillWiseGrid::cell(fg, r, DetCol::Kind);
        bill.docPref = BillWiseGrid::cell(fg, r, DetCol::Pref);
        bill.docNo = qint64(LibFun01::Val(BillWiseGrid::cell(fg, r, DetCol::No)));
        bill.docDate = QDate::fromString(BillWiseGrid::cell(fg, r, DetCol::Date), Documents::dateFormat());
        bill.dueDate = QDate::fromString(BillWiseGrid::cell(fg, r, DetCol::Due), Documents::dateFormat());
        bill.amount = BillWise::paisa(LibFun01::Val(BillWiseGrid::cell(fg, r, DetCol::Amount)));
        if (auto* item = fg->item(r, DetCol::Key))
            bill.extTail = item->data(kExtRole).toString();
        b.bills << bill;
    }
    return b;
}

void frmOpBalDEt::OpDetCalNet()
{
    const double total = breakup().total();
    lblOpAmtTot->setText(LibFun01::FormatNumber(qAbs(total), 2));
    lblDrCr2->setText(total < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"));
    const OpBalBreakup::OnAccount rest =
        OpBalBreakup::onAccount(breakup(), LibFun01::Val(lblOpAmt->text()), lblDrCr1->text());
    lblValOnAct->setText(LibFun01::FormatNumber(rest.amount, 2));
    lblDrCr3->setText(rest.side);
}

void frmOpBalDEt::ensureEmptyLastRow()
{
    const int last = fg->rowCount() - 1;
    if (last < 0 || !BillWiseGrid::cell(fg, last, DetCol::DocId).isEmpty()) {
        m_filling = true;
        fg->insertRow(fg->rowCount());
        setRow(fg->rowCount() - 1, OpBalBreakup::Bill{});
        m_filling = false;
    }
}

void frmOpBalDEt::removeRow(int row)
{
    const qint64 key = BillWiseGrid::cell(fg, row, DetCol::Key).toLongLong();
    if (key > 0)
        m_b.removed << key;
    m_filling = true;
    fg->removeRow(row);
    m_filling = false;
    OpDetCalNet();
}

void frmOpBalDEt::cellChanged(int row, int col)
{
    if (m_filling)
        return;
    if (col == DetCol::Kind) {
        const QString text = BillWiseGrid::cell(fg, row, DetCol::Kind);
        m_filling = true;
        if (text.trimmed().isEmpty()) {
            BillWiseGrid::setCell(fg, row, DetCol::DocId, QString());
            BillWiseGrid::setCell(fg, row, DetCol::Side, QString());
            BillWiseGrid::setCell(fg, row, DetCol::Sign, QString());
            m_filling = false;
            if (row != fg->rowCount() - 1)
                removeRow(row);
            return;
        }
        QString exact;
        const int docId = OpBalBreakup::docKindByName(g().cnSet1, text, &exact);
        if (docId == 0) {
            BillWiseGrid::setCell(fg, row, DetCol::Kind, QString());
            m_filling = false;
            Msg::info(QStringLiteral("The following Document not found in master.\n") + text,
                      QStringLiteral("Informative message"));
            return;
        }
        OpBalBreakup::Bill b;
        b.docId = docId;
        BillWiseGrid::setCell(fg, row, DetCol::Kind, exact, true);
        BillWiseGrid::setCell(fg, row, DetCol::DocId, QString::number(docId));
        BillWiseGrid::setCell(fg, row, DetCol::Side, b.sideText());
        BillWiseGrid::setCell(fg, row, DetCol::Sign,
                              b.effect() == 1   ? QStringLiteral("1")
                              : b.effect() == 2 ? QStringLiteral("-1")
                                                : QString());
        m_filling = false;
        ensureEmptyLastRow();
        fg->setCurrentCell(row, DetCol::Pref);
    } else if (col == DetCol::Amount) {
        OpDetCalNet();
    }
}

void frmOpBalDEt::enterCell(int row, int col, const QString& text)
{
    if (row >= fg->rowCount())
        return;
    {
        const QSignalBlocker block(fg);
        BillWiseGrid::setCell(fg, row, col, text, true, col == DetCol::Amount);
    }
    cellChanged(row, col);
}

bool frmOpBalDEt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == fg && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = fg->currentRow();
        const int col = fg->currentColumn();
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            fg->setCurrentCell(row, col >= DetCol::Amount ? DetCol::Kind : col + 1);
            return true;
        }
        if (col >= DetCol::Pref && col <= DetCol::Amount && !key->text().isEmpty() &&
            BillWiseGrid::cell(fg, row, DetCol::DocId).isEmpty()) {
            Msg::info(QStringLiteral("Please select the Doc type the proceed."),
                      QStringLiteral("Validation message"));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmOpBalDEt::checkPasses()
{
    const QString message = OpBalBreakup::check(breakup(), LibFun01::Val(lblOpAmt->text()), lblDrCr1->text());
    if (message.isEmpty())
        return true;
    Msg::info(message, QStringLiteral("Validation message"));
    return false;
}

bool frmOpBalDEt::cmdOk_Click()
{
    if (!checkPasses())
        return false;
    m_closing = true;
    accept();
    return true;
}

bool frmOpBalDEt::cmdCancel_Click()
{
    if (!checkPasses())
        return false;
    m_closing = true;
    QDialog::reject();
    return true;
}

void frmOpBalDEt::reject()
{
    // Closed by the window's close box or Escape: the check speaks, nothing is kept.
    if (!m_closing)
        checkPasses();
    QDialog::reject();
}
