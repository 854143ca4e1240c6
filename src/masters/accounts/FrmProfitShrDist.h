// "Profit Share Distribution": the partners' capital accounts with their shares of the profit,
// which must add up to exactly 100 before the dialog can be left by Save or by Close.
//
// The dialog edits the shares it is given and hands them back; the account master writes them
// in the same transaction as the account (AccountStore::save), so no write lock is held while the
// user types.
#pragma once

#include "AccountStore.h"

#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;
class QTableView;
namespace Documents {
class GridRows;
}

class FrmProfitShrDist : public QDialog
{
    Q_OBJECT
public:
    explicit FrmProfitShrDist(const QList<AccountStore::Share>& shares, QWidget* parent = nullptr);

    // Shows the dialog modally: the shares as saved, or none when the user closed it without saving.
    static std::optional<QList<AccountStore::Share>> edit(const QList<AccountStore::Share>& shares,
                                                          QWidget* parent);

    QList<AccountStore::Share> shares() const;
    // What Enter in the cell editor does: the cell gets the number with two decimals, the total follows.
    void setShareText(int accountRow, const QString& text);

    bool pressSave();  // false (after the message) unless the total is 100
    bool pressClose(); // the same rule; closes without handing shares back
    bool saved() const { return m_saved; }

    QTableView* Fg = nullptr;
    QLabel* LblNet = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdClose = nullptr;

    void reject() override; // Escape and the close box follow the Close rule

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool totalIsHundred();
    void refreshTotal();

    QList<AccountStore::Share> m_shares;
    Documents::GridRows* m_rows = nullptr; // serial, name, share with two places, account id
    bool m_saved = false;
    bool m_leaving = false;
};
