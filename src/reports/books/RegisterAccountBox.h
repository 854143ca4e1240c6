// An account frame of the register windows: "All" or "Selected", a code box (the account's id)
// and a name box that offers the accounts of the frame's groups and takes typing. Leaving either
// box looks the other one up; a failed look-up says so and leaves the other box empty, so Ok
// refuses an incomplete choice.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QRadioButton;

struct RegisterAccountBoxNames
{
    QString all; // empty: no "All" choice (one account is always chosen)
    QString selected;
    QString code = QStringLiteral("txtaccount");
    QString name = QStringLiteral("cboAccount");
};

class RegisterAccountBox : public QGroupBox
{
public:
    // groupTypes: the groups the list offers and the code box accepts; empty: every account.
    RegisterAccountBox(const QString& title, const RegisterAccountBoxNames& names, QStringList groupTypes,
                       QWidget* parent);

    QRadioButton* optAll = nullptr;
    QRadioButton* optSelected = nullptr;
    QLineEdit* txtCode = nullptr;
    QComboBox* cboName = nullptr;

    // "Selected" chosen (always, without an "All" choice).
    bool isSelected() const;
    // Both boxes filled.
    bool isComplete() const;
    // The account's id; 0 when the code box is empty.
    qint64 accountId() const;
    // The name box's text ("All" with "All").
    QString accountName() const;

private:
    void chooseAll();
    void chooseSelected();
    void fillList();
    void codeLeft();
    void nameLeft();

    QStringList m_groupTypes;
};
