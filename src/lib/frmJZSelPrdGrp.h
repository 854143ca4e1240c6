// The sub-group picker shown when a product is added by name from an entry form: a list of the
// company's sub groups by name and an "&Ok" button. There is no Cancel: the product always gets a
// sub group, and closing the window from its frame hands back the one selected.
//
// The dialog is kept after its first use and keeps the last choice, so a second product added in
// the same session starts on the group chosen for the first.
#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QSqlDatabase>

class QComboBox;
class QPushButton;

class frmJZSelPrdGrp : public QDialog
{
    Q_OBJECT
public:
    explicit frmJZSelPrdGrp(QWidget* parent = nullptr);

    // The company's sub groups ordered by name: (PrdGrpName, PrdGrpId). A database error propagates.
    static QList<QPair<QString, qint64>> groups(const QSqlDatabase& masters, int companyId);

    // Fills the list; the group chosen last stays selected when it is still there, else the first.
    void load(const QSqlDatabase& masters, int companyId);

    // The PrdGrpId of the selected entry; 0 when the list is empty.
    qint64 selectedGroup() const;

    // Shows the program's one picker modally and returns the chosen group.
    static qint64 choose(const QSqlDatabase& masters, int companyId);

    QComboBox* CboGroup = nullptr;
    QPushButton* cmdOK = nullptr;
};
