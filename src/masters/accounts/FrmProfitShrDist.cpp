#include "FrmProfitShrDist.h"

#include "Dialogs.h"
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
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kColSr = 0;
constexpr int kColName = 1;
constexpr int kColShare = 2;
constexpr int kColId = 3;

// The cell editor txtGrid: only ".", "/" and digits, never a quote.
class ShareDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QLineEdit(parent);
        box->setObjectName(QStringLiteral("txtGrid"));
        NumberInput::apply(box, NumberInput::Range{0, 100, 4}); // a share in percent
        return box;
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        if (text.isEmpty())
            return; // an empty editor leaves the cell as it was
        model->setData(index, LibFun01::FormatNumber(LibFun01::Val(text), 2));
    }
};

} // namespace

FrmProfitShrDist::FrmProfitShrDist(const QList<AccountStore::Share>& shares, QWidget* parent)
    : QDialog(parent), m_shares(shares)
{
    setObjectName(QStringLiteral("FrmProfitShrDist"));
    setWindowTitle(QStringLiteral("Profit Share Distribution"));
    resize(400, 324);

    Fg = new QTableWidget(this);
    Fg->setObjectName(QStringLiteral("Fg"));
    Fg->setProperty("Tag", LibFun01::kNoEnterTag);
    Fg->setColumnCount(4);
    Fg->setHorizontalHeaderLabels(
        {QStringLiteral("Sr."), QStringLiteral("Account Name"), QStringLiteral("Share"), QString()});
    Fg->horizontalHeaderItem(kColShare)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Fg->setColumnHidden(kColId, true);
    Fg->verticalHeader()->hide();
    Fg->horizontalHeader()->setSectionResizeMode(kColName, QHeaderView::Stretch);
    Fg->setSelectionMode(QAbstractItemView::SingleSelection);
    Fg->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                        QAbstractItemView::EditKeyPressed);
    Fg->setItemDelegateForColumn(kColShare, new ShareDelegate(Fg));
    Fg->setStyleSheet(
        QStringLiteral("QTableWidget::item:focus { background-color: #FFFFC0; color: black; }"));

    Fg->setRowCount(static_cast<int>(m_shares.size()) + 1); // one empty row after the accounts
    for (int r = 0; r <= m_shares.size(); ++r) {
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == kColShare)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Fg->setItem(r, c, item);
        }
        if (r == m_shares.size())
            continue;
        const AccountStore::Share& s = m_shares.at(r);
        Fg->item(r, kColSr)->setText(QString::number(r + 1));
        Fg->item(r, kColName)->setText(s.name);
        Fg->item(r, kColShare)->setText(LibFun01::FormatNumber(s.share, 2));
        Fg->item(r, kColShare)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        Fg->item(r, kColId)->setText(QString::number(s.actId));
    }

    LblNet = new QLabel(this);
    LblNet->setObjectName(QStringLiteral("LblNet"));
    LblNet->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CmdSave = new QPushButton(QStringLiteral("&Save"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdClose = new QPushButton(QStringLiteral("&Close"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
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

    connect(Fg, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == kColShare)
            refreshTotal();
    });
    // After a share is typed, the cursor goes on to the next partner's share.
    connect(Fg->itemDelegateForColumn(kColShare), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint) {
                const int next = Fg->currentRow() + 1;
                if (next < Fg->rowCount())
                    Fg->setCurrentCell(next, kColShare);
            });
    connect(CmdSave, &QPushButton::clicked, this, [this] { pressSave(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { pressClose(); });

    LibFun01::InstallFormKeys(this);
    refreshTotal();
    if (!m_shares.isEmpty())
        Fg->setCurrentCell(0, kColShare);
}

std::optional<QList<AccountStore::Share>> FrmProfitShrDist::edit(const QList<AccountStore::Share>& shares,
                                                                 QWidget* parent)
{
    FrmProfitShrDist dlg(shares, parent);
    Dialogs::exec(dlg);
    if (!dlg.saved())
        return std::nullopt;
    return dlg.shares();
}

QList<AccountStore::Share> FrmProfitShrDist::shares() const
{
    QList<AccountStore::Share> out = m_shares;
    for (int r = 0; r < out.size(); ++r)
        out[r].share = LibFun01::Val(Fg->item(r, kColShare)->text());
    return out;
}

void FrmProfitShrDist::setShareText(int accountRow, const QString& text)
{
    if (accountRow < 0 || accountRow >= m_shares.size() || text.isEmpty())
        return;
    Fg->item(accountRow, kColShare)->setText(LibFun01::FormatNumber(LibFun01::Val(text), 2));
}

void FrmProfitShrDist::refreshTotal()
{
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
    m_leaving = true;
    accept();
    return true;
}

bool FrmProfitShrDist::pressClose()
{
    if (!totalIsHundred())
        return false;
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
        m_leaving = true;
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
}
