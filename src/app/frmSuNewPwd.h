// The first login of the superuser, while no superuser password is set: the operator must choose
// one, typed twice, before anything is unlocked.
#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

class frmSuNewPwd : public QDialog
{
    Q_OBJECT
public:
    explicit frmSuNewPwd(QWidget* parent = nullptr);

    QString password() const;

    // Shows the dialog modally; the accepted password, or nothing when it was cancelled.
    static std::optional<QString> ask(QWidget* parent);

private:
    void save();

    QLineEdit* txtNewPass = nullptr;
    QLineEdit* txtConPass = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
};
