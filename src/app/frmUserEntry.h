// Adding or editing one user of the open company (modal). The password boxes are never filled
// from the stored value: left blank in an edit, the password stays as it is.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmUserEntry : public QDialog
{
    Q_OBJECT
public:
    // userId 0 adds a user.
    explicit frmUserEntry(int userId, QWidget* parent = nullptr);

    int userId() const;

private:
    void checkName();
    void save();

    QLabel* lblTerm1Id = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtSName = nullptr;
    QLineEdit* txtCode = nullptr;
    QLineEdit* txtPass = nullptr;
    QLineEdit* txtConfirmPass = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
};
