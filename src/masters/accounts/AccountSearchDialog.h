// What the search dialogs of the group and account windows (frmSrchActGrp, frmSrchAct) share: a
// sortable list of names and codes. Select (or a double-click) writes the chosen id into the
// opener's id label; Close empties the label and the opener's name and code boxes; closing the
// window by its frame leaves them as they were.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class AccountSearchDialog : public QDialog
{
    Q_OBJECT
public:
    // What the dialog writes back into the window that opened it.
    struct Opener
    {
        QLabel* lblId = nullptr;
        QLineEdit* name = nullptr;
        QLineEdit* code = nullptr;
    };

    // Chooses the row showing that id (tests, keyboard users); false when there is none.
    bool selectId(qint64 id);
    void pressSelect();
    void pressClose();

    QTreeWidget* lvS = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    AccountSearchDialog(const QString& objectName, const QString& caption, const QString& nameHeader,
                        const QString& idHeader, const Opener& opener, QWidget* parent);
    // Fills the list from a query: name, code, id. A database error is reported and leaves it empty.
    void fill(const QString& sql, const QVariantList& params);

private:
    Opener m_opener;
};
