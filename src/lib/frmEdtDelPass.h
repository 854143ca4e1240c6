// The prompt for the edit/delete password, shown modally before a saved document is changed or
// removed. OK hides it; the caller reads the text.
#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

class frmEdtDelPass : public QDialog
{
    Q_OBJECT
public:
    explicit frmEdtDelPass(QWidget* parent = nullptr);

    QString password() const;

    // Shows the prompt modally over the active window; the typed text after OK, nothing when it
    // was closed otherwise.
    static std::optional<QString> ask();

private:
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOk = nullptr;
};
