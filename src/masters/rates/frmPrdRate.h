// The product rate form: the dated rates of one item of the product tree (a product, a sub group
// or a main group), one date at a time: the general rates in a block of fields and the party-wise
// rates of that date in a grid. The rows are kept by RateStore; this window only binds them.
#pragma once

#include "RateStore.h"

#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
namespace Documents {
class GridRows;
}

class frmPrdRate : public QDialog
{
    Q_OBJECT
public:
    // itemId: the product, sub group or main group id; itemType: "Product", "Sub group" or "Group".
    // The form shows the item's rates dated today.
    frmPrdRate(qint64 itemId, const QString& itemType, QWidget* parent = nullptr);

    int intDefType = RateStore::Product; // kind of the item: 1 product, 2 sub group, 3 main group
    qint64 itemId() const { return m_itemId; }

    // Shows the item's set for the date in the picker (empty browse state when it has none).
    void ShowData();
    // Shows the set of the picker's date; the picker's Enter key and leaving it call this with
    // byEnter true or false: a date without rows asks whether to add rates for it.
    void commitDate(bool byEnter);

    void pressEdit();
    bool pressSave();
    void pressDelete();
    void pressSearch();

    // Grid handlers (also used by the cell editors): put a party on a line by code or name;
    // an empty text clears the line's party (a line that is not the last is removed). False
    // after the "not found" message.
    bool setPartyByCode(int row, const QString& code);
    bool setPartyByName(int row, const QString& name);
    void setNumber(int row, int column, const QString& text);
    // Moves to the next cell (from the last column to the code of the next line).
    void moveNext();
    bool lineHasParty(int row) const;

    QLabel* lblItemType = nullptr;
    QLabel* lblPrdName = nullptr;
    QDateEdit* dtpDate = nullptr;
    QLineEdit *txtPurRate = nullptr, *txtSalRate = nullptr, *txtMRP = nullptr, *txtTaxRate = nullptr,
              *txtDiscRate = nullptr;
    QLineEdit* txtRate[5] = {};      // txtRateA .. txtRateE
    QLineEdit* txtDiscRateL[4] = {}; // txtDiscRateA .. txtDiscRateD
    QLineEdit *txtHamali = nullptr, *txtMfeeVal = nullptr, *txtPota = nullptr;
    QComboBox* cmbTaxType = nullptr;
    QTableView* Fg = nullptr;
    QPushButton *cmdEdit = nullptr, *cmdDelete = nullptr, *cmdSave = nullptr, *CmdSearch = nullptr,
                *cmdCancel = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Close, Escape and the frame's close button: rates typed and not saved are dropped only
    // when the user says so.
    void reject() override;

private:
    QList<QLineEdit*> textBoxes() const;
    void reset();
    void showDate();
    void showSet(const RateStore::RateSet& set);
    void setBrowse(bool found);
    void setEditing(bool clearAll, bool clearRates);
    void setFieldsEnabled(bool on);
    void clearGrid();
    void clearParty(int row);
    void fillParty(int row, qint64 actId);
    RateStore::RateSet setFromControls() const;
    bool refreshKind();

    Documents::GridRows* m_rows = nullptr; // the parties' rates, and the blank row for the next party
    qint64 m_itemId = 0;
    QDate m_lastShown;
    bool m_busy = false; // a date commit is being handled
};
