// The rate search: the dates on which the item open in the product rate form has rates, to pick
// one and hand it back to that form.
#pragma once

#include <QDate>
#include <QDialog>

class frmPrdRate;
class QPushButton;
class QTreeWidget;

class frmSearchRate : public QDialog
{
    Q_OBJECT
public:
    explicit frmSearchRate(frmPrdRate* rateForm);

    // Lists the item's dates; with none, says "There is no Rate Entries for this Product." and
    // leaves only Cancel usable.
    void PopListView(qint64 lngPrdId);
    QDate chosenDate() const { return m_chosen; }
    // Ok: the chosen date goes into the rate form's date picker.
    void pressOk();

    QTreeWidget* lvwDoc = nullptr;
    QPushButton* cmdOk = nullptr;     // cmdDoc(0)
    QPushButton* cmdCancel = nullptr; // cmdDoc(1)

private:
    frmPrdRate* m_rateForm;
    QDate m_chosen;
};
