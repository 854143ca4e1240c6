// The list of the open company's users, with New, Edit, Delete, Print and Close.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

class frmUserMaster : public QDialog
{
    Q_OBJECT
public:
    explicit frmUserMaster(QWidget* parent = nullptr);

    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void newUser();
    void editUser();
    void deleteUser();
    void print();
    void openEntry(int userId);
    int selectedId() const;

    QTreeWidget* lvwTermMst = nullptr;
    QLabel* lblTermId = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;
};
