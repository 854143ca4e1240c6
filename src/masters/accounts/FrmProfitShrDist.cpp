/*
 * Shows the partners' shares in a grid with a running total and lets the user leave only while
 * that total is 100. The constructor puts each share on the grid row of its place in m_shares, and
 * shares() reads the figures back by that same place. The two buttons, Escape and the close box
 * all pass totalIsHundred(), after which m_leaving marks the dialog as free to close. Only
 * pressSave() sets m_saved, by which edit() tells shares to hand back from none.
 */
#include "FrmProfitShrDist.h"

#include "Dialogs.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "LibFun01.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "NumberInput.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// These positions must match the order of the values given to appendLine() in the constructor.
constexpr int kColSr = 0;
constexpr int kColName = 1;
constexpr int kColShare = 2;
constexpr int kColId = 3;

// The grid's columns: the partner's share is a figure of two places; an emptied box leaves the
// share as it was.
QList<Documents::GridColumn> profitShareColumns()
{
    QList<Documents::GridColumn> columns(4);
    columns[kColSr].caption = QStringLiteral("Sr.");
    columns[kColSr].rule = Documents::CellRule::Serial;
    columns[kColSr].width = 40;
    columns[kColName].caption = QStringLiteral("Account Name");
    columns[kColName].width = 200;
    Documents::GridColumn& share = columns[kColShare];
    share.caption = QStringLiteral("Share");
    share.width = 90;
    share.editable = true;
    share.editor = Documents::EditorKind::Amount;
    share.rule = Documents::CellRule::Fixed;
    share.rightAligned = true;
    share.emptyKeepsCell = true;
    // Zero width: the id goes along with the row but is not shown. shares() takes the ids from
    // m_shares, not from here.
    columns[kColId].width = 0;
    return columns;
}

} // namespace

FrmProfitShrDist::FrmProfitShrDist(const QList<AccountStore::Share>& shares, QWidget* parent)
    : QDialog(parent), m_shares(shares)
{
    setObjectName(QStringLiteral("FrmProfitShrDist"));
    setWindowTitle(QStringLiteral("Profit Share Distribution"));
    resize(400, 324);

    // The partners' lines; the grid's blank last row stays empty (no partner is added here).
    m_rows = new Documents::GridRows(profitShareColumns(), this);
    m_rows->setBlankRowEditable(false);
    for (const AccountStore::Share& s : m_shares)
        m_rows->appendLine({QString(), s.name, LibFun01::FormatNumber(s.share, 2), QString::number(s.actId)});

    Fg = Documents::gridView(QStringLiteral("Fg"), this);
    Fg->setModel(m_rows);
    Fg->setSelectionMode(QAbstractItemView::SingleSelection);
    Documents::GridDelegate* editors = Documents::bindGrid(Fg, m_rows->columns());
    Fg->horizontalHeader()->setSectionResizeMode(kColName, QHeaderView::Stretch);
    Fg->setStyleSheet(QStringLiteral("QTableView::item:focus { background-color: #FFFFC0; color: black; }"));

    LblNet = new QLabel(this);
    LblNet->setObjectName(QStringLiteral("LblNet"));
    LblNet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CmdSave = new QPushButton(QStringLiteral("&Save"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdClose = new QPushButton(QStringLiteral("&Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    // An auto-default button in a QDialog is pressed by Enter, which here has to end the typing of
    // a share instead.
    CmdSave->setAutoDefault(false);
    CmdClose->setAutoDefault(false);

    auto* total = new QHBoxLayout;
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total"), this));
    total->addWidget(LblNet);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Fg, 1);
    layout->addLayout(total);
    layout->addLayout(buttons);

    connect(m_rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                // The signal reports a range of columns, so the total follows only when the range
                // takes in the share: columns 0 to 3 do (0 <= 2 and 3 >= 2), column 1 alone does
                // not.
                if (from.column() <= kColShare && to.column() >= kColShare)
                    refreshTotal();
            });
    // After a share is typed, the cursor goes on to the next partner's share.
    connect(editors, &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint) {
                const int next = Fg->currentIndex().row() + 1;
                if (next < m_rows->rowCount())
                    Fg->setCurrentIndex(m_rows->index(next, kColShare));
            });
    connect(CmdSave, &QPushButton::clicked, this, [this] { pressSave(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { pressClose(); });

    LibFun01::InstallFormKeys(this);
    // The rows were added before dataChanged was connected, so the first total has to be worked
    // out here.
    refreshTotal();
    if (!m_shares.isEmpty())
        Fg->setCurrentIndex(m_rows->index(0, kColShare));
}

std::optional<QList<AccountStore::Share>> FrmProfitShrDist::edit(const QList<AccountStore::Share>& shares,
                                                                 QWidget* parent)
{
    FrmProfitShrDist dlg(shares, parent);
    Dialogs::exec(dlg);
    // A dialog left by Close also stood at 100, yet its figures are dropped and the caller gets
    // none.
    if (!dlg.saved())
        return std::nullopt;
    return dlg.shares();
}

QList<AccountStore::Share> FrmProfitShrDist::shares() const
{
    // Ids and names come from the shares as given, only the figure from the grid. The loop runs
    // over m_shares, so the blank last row is not read.
    QList<AccountStore::Share> out = m_shares;
    for (int r = 0; r < out.size(); ++r)
        out[r].share = m_rows->number(r, kColShare);
    return out;
}

void FrmProfitShrDist::setShareText(int accountRow, const QString& text)
{
    // A row without a partner or an empty text changes nothing; the share stays as it was.
    if (accountRow < 0 || accountRow >= m_shares.size() || text.isEmpty())
        return;
    m_rows->enter(accountRow, kColShare, text);
}

void FrmProfitShrDist::refreshTotal()
{
    // Adds up what the grid holds now; m_shares still has the figures the dialog was opened with.
    LblNet->setText(AccountStore::sharesTotalText(shares()));
}

bool FrmProfitShrDist::totalIsHundred()
{
    refreshTotal();
    if (AccountStore::sharesComplete(shares()))
        return true;
    Msg::show(QStringLiteral("Please make total of all profit share as 100"), Msg::Icon::Information,
              QStringLiteral("Validation message"));
    Fg->setFocus();
    return false;
}

bool FrmProfitShrDist::pressSave()
{
    if (!totalIsHundred())
        return false;
    m_saved = true;
    // Set before accept(), so that a close reaching the dialog from here on passes without another
    // check.
    m_leaving = true;
    accept();
    return true;
}

bool FrmProfitShrDist::pressClose()
{
    if (!totalIsHundred())
        return false;
    // m_saved stays false, which is what makes this way out hand back no shares.
    m_leaving = true;
    QDialog::reject();
    return true;
}

void FrmProfitShrDist::reject()
{
    if (m_leaving) {
        QDialog::reject();
        return;
    }
    pressClose();
}

void FrmProfitShrDist::closeEvent(QCloseEvent* event)
{
    if (m_leaving || totalIsHundred()) {
        // QDialog::closeEvent() calls the virtual reject(). With the flag set, that goes straight
        // to the base class; without it, pressClose() would check the total a second time.
        m_leaving = true;
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
}
