// "Bill Wise Account Adjustment": settles a party's open items against each other and undoes
// settlements. The work is done by BillWiseSettle; this window shows the four lists and passes on
// what is ticked.
#pragma once

#include "BillWiseSettle.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace db {
class DbError;
}

class FrmBilAdjAct : public QWidget
{
    Q_OBJECT
public:
    explicit FrmBilAdjAct(QWidget* parent = nullptr);

    enum class Mode { None, DebitBill, CreditBill };

    // Loads a party by id (what leaving the code or name box does after its look-up).
    void loadParty(qint64 actId);
    // Leaving the code box / the name box.
    bool partyCodeEntered();
    bool partyNameEntered();
    // Sets the amount to apply of a ticked item of the applying list, with the checks of its edit box.
    bool setApplyAmount(QTreeWidget* list, int row, const QString& text);
    void CmdAdjust_Click();
    void CmdRemove_Click();
    Mode mode() const { return m_mode; }

    QLineEdit* TxtParty = nullptr;
    QComboBox* CboParty = nullptr;
    QTreeWidget* LUnAdDr = nullptr;
    QTreeWidget* LUnAdCr = nullptr;
    QTreeWidget* LToAd = nullptr;
    QTreeWidget* LAdj = nullptr;
    QLabel* lblTotDr = nullptr;
    QLabel* lblTotCr = nullptr;
    QLineEdit* TxtDr = nullptr;
    QLineEdit* txtGrid = nullptr;
    QPushButton* CmdAdjust = nullptr;
    QPushButton* CmdRemove = nullptr;
    QPushButton* CmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget* makeList(const QString& name);
    void fill(QTreeWidget* list, const QList<BillWiseSettle::Entry>& entries);
    void itemTicked(QTreeWidgetItem* item, int column);
    void showSettlements();
    void recomputeTotals();
    void openEditBox(QTreeWidget* list, QTreeWidgetItem* item, const QString& start);
    void editBoxEnter(QLineEdit* box);
    QList<QTreeWidgetItem*> ticked(QTreeWidget* list) const;
    void report(const db::DbError& e);

    qint64 m_actId = 0;
    Mode m_mode = Mode::None;
    QTreeWidgetItem* m_bill = nullptr;
    bool m_removeBills = false;
    bool m_removeDetails = false;
    bool m_filling = false;
};
