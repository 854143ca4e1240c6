#include "FrmOpenBal.h"

#include "AccountForms.h"
#include "AccountStore.h"
#include "BillWiseGrid.h"
#include "FormErrors.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "LibFun01.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "Rounding.h"
#include "RptOpBal.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "frmOpBalDEt.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Col { kSr = 0, kCode, kName, kAmount, kSide, kRemark, kActId, kOpBalId, kFlag };

const QString kValidationMsg = QStringLiteral("Validation message");

FrmOpenBal::BreakupRunner& breakupRunner()
{
    static FrmOpenBal::BreakupRunner r;
    return r;
}

QString money(double v)
{
    return LibFun01::FormatNumber(v, 2);
}

} // namespace

void FrmOpenBal::setBreakupRunner(BreakupRunner runner)
{
    breakupRunner() = std::move(runner);
}

FrmOpenBal::FrmOpenBal(bool older, QWidget* parent)
    : QWidget(parent), m_older(older),
      m_sheet(g().cnMaster, g().cnYear, g().intCompId, g().intYearId, g().intLocId, g().dtYearFrom)
{
    setObjectName(older ? QStringLiteral("FrmOpenBalOld") : QStringLiteral("FrmOpenBal"));
    setWindowTitle(QStringLiteral("Account Opening Balance"));
    resize(744, 385);

    Fg = new QTableWidget(1, older ? 7 : 9, this);
    Fg->setObjectName(QStringLiteral("Fg"));
    Fg->setFont(QFont(QStringLiteral("Verdana")));
    QStringList headings{QStringLiteral("Sr."),
                         QStringLiteral("Act.Code"),
                         QStringLiteral("Account Name"),
                         QStringLiteral("Opening Balance"),
                         QStringLiteral("Dr/Cr"),
                         QStringLiteral("Remark"),
                         QString()};
    if (!older)
        headings << QString() << QString();
    Fg->setHorizontalHeaderLabels(headings);
    Fg->verticalHeader()->hide();
    for (int c = kActId; c < Fg->columnCount(); ++c)
        Fg->setColumnHidden(c, true);
    Fg->setColumnWidth(kName, 220);
    Fg->setProperty("Tag", QStringLiteral("NOENTER"));
    Fg->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                        QAbstractItemView::EditKeyPressed);
    Fg->setItemDelegateForColumn(kCode, new BillWiseGrid::TextDelegate(Fg));
    Fg->setItemDelegateForColumn(kName, new BillWiseGrid::ListDelegate(
                                            [] {
                                                QStringList names;
                                                for (const OpBal::Account& a :
                                                     OpBal::accounts(g().cnMaster, g().intCompId))
                                                    names << a.name;
                                                return names;
                                            },
                                            true, Fg));
    Fg->setItemDelegateForColumn(kAmount, new BillWiseGrid::AmountDelegate({}, Fg));
    Fg->setItemDelegateForColumn(kSide,
                                 new BillWiseGrid::ListDelegate(
                                     [] {
                                         return QStringList{QStringLiteral("Dr"), QStringLiteral("Cr")};
                                     },
                                     false, Fg));
    Fg->setItemDelegateForColumn(kRemark, new BillWiseGrid::TextDelegate(Fg));
    Fg->installEventFilter(this);
    connect(Fg, &QTableWidget::cellChanged, this, &FrmOpenBal::cellChanged);

    txtOpStkVal = new QLineEdit(this);
    txtOpStkVal->setObjectName(QStringLiteral("txtOpStkVal"));
    cmdGetStkVal = new QPushButton(QStringLiteral("&Get Op. Stock Value"), this);
    cmdGetStkVal->setObjectName(QStringLiteral("cmdGetStkVal"));
    lblDrTotal = new QLabel(this);
    lblDrTotal->setObjectName(QStringLiteral("lblDrTotal"));
    lblCrTotal = new QLabel(this);
    lblCrTotal->setObjectName(QStringLiteral("lblCrTotal"));
    lblOpDiffAct = new QLabel(QStringLiteral("Opening Balance Differnce"), this);
    lblOpDiffAct->setObjectName(QStringLiteral("lblOpDiffAct"));
    lblOpDiff = new QLabel(this);
    lblOpDiff->setObjectName(QStringLiteral("lblOpDiff"));
    CmdSave = new QPushButton(QStringLiteral("&Save"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    CmdPrint->setObjectName(QStringLiteral("CmdPrint"));
    CmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));

    auto* figures = new QGridLayout;
    auto* stockLabel = new QLabel(QStringLiteral("Opening Stock Value"), this);
    figures->addWidget(stockLabel, 0, 0);
    figures->addWidget(txtOpStkVal, 0, 1);
    figures->addWidget(cmdGetStkVal, 0, 2);
    figures->addWidget(new QLabel(QStringLiteral("Dr Total :"), this), 1, 0);
    figures->addWidget(lblDrTotal, 1, 1);
    figures->addWidget(new QLabel(QStringLiteral("Cr Total :"), this), 2, 0);
    figures->addWidget(lblCrTotal, 2, 1);
    figures->addWidget(lblOpDiffAct, 3, 0);
    figures->addWidget(lblOpDiff, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(figures);
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdPrint);
    buttons->addWidget(CmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Fg, 1);
    layout->addLayout(buttons);

    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] {
        RptOpBal report(this);
        report.exec();
    });
    connect(CmdClose, &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    connect(txtOpStkVal, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_sheet.stockText = text;
        showTotals();
    });
    connect(cmdGetStkVal, &QPushButton::clicked, this, [this] {
        txtOpStkVal->setText(money(OpBal::openingStockValue(g().cnYear, g().intCompId, g().intYearId)));
    });

    if (older) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{txtOpStkVal, cmdGetStkVal, lblOpDiffAct, lblOpDiff, stockLabel})
            w->hide();
    }
    try {
        if (!older)
            OpBal::ensureFixedAccounts(g().cnMaster, g().intCompId, g().intYearId);
        m_sheet.load(older);
        lblOpDiffAct->setText(
            db::scalar(g().cnMaster, QStringLiteral("select ActName from ActMst where ActId = 13"))
                .toString());
    } catch (const db::DbError& e) {
        reportSaveError(e);
    }
    {
        const QSignalBlocker block(txtOpStkVal);
        txtOpStkVal->setText(m_sheet.stockText);
    }
    fillGrid();
    LibFun01::InstallFormKeys(this);
}

void FrmOpenBal::fillGrid()
{
    m_filling = true;
    const int rows = int(m_sheet.rows.size());
    Fg->setRowCount(rows + 1);
    for (int r = 0; r <= rows; ++r) {
        const OpBal::Row row = r < rows ? m_sheet.rows.at(r) : OpBal::Row{};
        const bool data = r < rows;
        BillWiseGrid::setCell(Fg, r, kSr, QString::number(r + 1));
        BillWiseGrid::setCell(Fg, r, kCode, row.code, true);
        BillWiseGrid::setCell(Fg, r, kName, row.name, true);
        BillWiseGrid::setCell(Fg, r, kAmount, data ? money(row.amount) : QString(), true, true);
        BillWiseGrid::setCell(Fg, r, kSide, data ? row.side : QString(), true);
        BillWiseGrid::setCell(Fg, r, kRemark, row.remark, true);
        BillWiseGrid::setCell(Fg, r, kActId, row.actId ? QString::number(row.actId) : QString());
        if (!m_older) {
            BillWiseGrid::setCell(Fg, r, kOpBalId, row.opBalId ? QString::number(row.opBalId) : QString());
            BillWiseGrid::setCell(Fg, r, kFlag, row.withBreakup() ? QStringLiteral("1") : QString());
        }
    }
    m_filling = false;
    showTotals();
}

void FrmOpenBal::showTotals()
{
    lblDrTotal->setText(money(m_sheet.debitTotal()));
    lblCrTotal->setText(money(m_sheet.creditTotal()));
    lblOpDiff->setText(m_sheet.differenceText());
}

void FrmOpenBal::enterCell(int row, int col, const QString& text)
{
    if (row < 0 || row >= Fg->rowCount())
        return;
    {
        const QSignalBlocker block(Fg);
        BillWiseGrid::setCell(Fg, row, col, text, true);
    }
    cellChanged(row, col);
}

void FrmOpenBal::cellChanged(int row, int col)
{
    if (m_filling)
        return;
    m_dirty = true;
    const QString text = BillWiseGrid::cell(Fg, row, col);
    const bool isData = row < m_sheet.rows.size();
    auto ensureRow = [&] {
        if (row >= m_sheet.rows.size())
            m_sheet.rows << OpBal::Row{};
    };
    auto takeAccount = [&](const OpBal::Account& a) {
        const int other = m_sheet.rowOfAccount(a.actId, row);
        if (other >= 0) {
            Msg::info(QStringLiteral("This is account is already selected in row ") +
                          QString::number(other + 1),
                      QStringLiteral("Validatino message"));
            return;
        }
        ensureRow();
        m_sheet.setAccount(row, a);
    };

    switch (col) {
    case kCode:
        if (text.trimmed().isEmpty()) {
            if (isData)
                m_sheet.removeRow(row);
            break;
        }
        if (const OpBal::Account a = OpBal::accountByCode(g().cnMaster, g().intCompId, text); a.actId > 0)
            takeAccount(a);
        else
            Msg::info(QStringLiteral("There is no Account with this code!"), kValidationMsg);
        break;
    case kName:
        if (text.trimmed().isEmpty()) {
            if (isData)
                m_sheet.setAccount(row, OpBal::Account{});
            break;
        }
        if (const OpBal::Account a = OpBal::accountByName(g().cnMaster, g().intCompId, text); a.actId > 0) {
            takeAccount(a);
        } else if (m_older) {
            Msg::info(QStringLiteral("The following Account not found in master.\n") + text,
                      QStringLiteral("Informative message"));
        } else if (Msg::show(QStringLiteral("The following Account not found in master.\n") + text +
                                 QStringLiteral("\nDo you want to add?"),
                             Msg::Icon::Question, QString(), Msg::Buttons::YesNo) == Msg::Answer::Yes) {
            // The account master adds the party; Enter on the name looks it up again afterwards.
            AccountForms::AddPartyOnTheFly(text.trimmed(), AccountStore::kDebtorsGroupId);
        }
        break;
    case kAmount:
        if (isData)
            m_sheet.rows[row].amount = BillWise::paisa(LibFun01::Val(text));
        break;
    case kSide:
        if (isData) {
            m_sheet.rows[row].side =
                text == QLatin1String("Cr") ? QStringLiteral("Cr") : QStringLiteral("Dr");
            if (!m_older && m_sheet.rows.at(row).actId != 0) {
                fillGrid();
                openBreakup(row);
            }
        }
        break;
    case kRemark:
        if (isData)
            m_sheet.rows[row].remark = text;
        break;
    default:
        break;
    }
    fillGrid();
}

void FrmOpenBal::openBreakup(int row)
{
    OpBal::Row& r = m_sheet.rows[row];
    OpBalBreakup::Breakup b = r.breakup ? *r.breakup
                                        : OpBalBreakup::load(g().cnYear, g().cnSet1, g().intCompId,
                                                             g().intYearId, g().intLocId, r.actId);
    bool ok = false;
    if (breakupRunner()) {
        ok = breakupRunner()(b, r.amount, r.side);
    } else {
        frmOpBalDEt dlg(this);
        dlg.setBreakup(b, r.amount, r.side, r.name);
        dlg.DispInfo();
        ok = dlg.exec() == QDialog::Accepted;
        if (ok)
            b = dlg.breakup();
    }
    if (ok)
        m_sheet.rows[row].breakup = b;
    Fg->setFocus();
}

bool FrmOpenBal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Fg && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = Fg->currentRow();
        const int col = Fg->currentColumn();
        const bool hasAccount = row >= 0 && row < m_sheet.rows.size() && m_sheet.rows.at(row).actId != 0;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!m_older && col == kName && !hasAccount) {
                focusNextChild();
            } else if (col >= kRemark) {
                Fg->setCurrentCell(m_older ? row : qMin(row + 1, Fg->rowCount() - 1), kCode);
            } else {
                Fg->setCurrentCell(row, col + 1);
            }
            return true;
        }
        if (col >= kAmount && col <= kRemark && !hasAccount && !key->text().isEmpty()) {
            Msg::info(QStringLiteral("Please select the Account first."), kValidationMsg);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmOpenBal::reportSaveError(const std::exception& ex)
{
    if (FormErrors::reportCommon(ex, QStringLiteral("Help message - Save bill after some time")))
        return;
    Msg::show(QStringLiteral("(Saving): ") + FormErrors::describe(ex) +
                  QStringLiteral("\r\rPlease save this bill after some time."),
              Msg::Icon::Warning, QStringLiteral("Informative message"));
}

bool FrmOpenBal::saveOlder()
{
    if (!Rounding::samePaisa(m_sheet.debitTotal(), m_sheet.creditTotal())) {
        Msg::info(QStringLiteral("'Dr Total' is not matching with 'Cr Total'"),
                  QStringLiteral("Validation Message"));
        Fg->setFocus();
        return false;
    }
    return true;
}

bool FrmOpenBal::CmdSave_Click()
{
    if (m_older && !saveOlder())
        return false;
    int badRow = -1;
    const QString problem = m_sheet.validate(&badRow);
    if (!problem.isEmpty()) {
        Msg::info(problem, QStringLiteral("Validatino message"));
        Fg->setCurrentCell(badRow, kName);
        return false;
    }
    try {
        QList<BillWise::Proposal> proposals = m_sheet.proposals();
        for (BillWise::Proposal& p : proposals) {
            if (FrmBilAdjDoc::run(p, this) == BillWise::Outcome::Cancelled) {
                Msg::info(QStringLiteral("The bill wise adjustment of ") + p.accountName +
                          QStringLiteral(" was closed without saving. The opening balances are not saved."));
                return false;
            }
        }
        m_sheet.save(proposals, m_older, g().dtYearFrom);
    } catch (const std::exception& e) {
        reportSaveError(e);
        return false;
    }
    m_dirty = false;
    m_saved = true;
    if (!m_older && g().cnSet.isValid()) {
        try {
            OpBal::Sheet::storeStockValue(g().cnSet, g().cnYear, g().intCompId, g().intYearId);
        } catch (const db::DbError& e) {
            reportSaveError(e);
        }
    }
    Msg::show(QStringLiteral("Records Saved."), Msg::Icon::Information, QString());
    fillGrid();
    if (!m_older && !m_inClose)
        CmdClose->click();
    return true;
}

void FrmOpenBal::closeEvent(QCloseEvent* event)
{
    if (m_dirty) {
        m_inClose = true;
        const Msg::Answer a = Msg::show(QStringLiteral("Do you want to save the changes?"),
                                        Msg::Icon::Question, QString(), Msg::Buttons::YesNoCancel);
        const bool stay = a == Msg::Answer::Cancel || (a == Msg::Answer::Yes && !CmdSave_Click());
        m_inClose = false;
        if (stay) {
            event->ignore();
            return;
        }
    }
    event->accept();
}
