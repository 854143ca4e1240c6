// The top of the ledger-like report windows: the period ("From Date", "To Date") and the account
// (its code and its name), the look-ups that keep the two boxes in step and the checks made when
// one is left. The window says where the accounts come from and how its name box behaves, adds
// its own rows below them (grid()) and reads the choice back as a plain value.
#pragma once

#include "Refusal.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;

class PeriodAccountBox : public QWidget
{
    Q_OBJECT
public:
    // Where the accounts (or account groups) come from.
    struct Lookup
    {
        std::function<QList<QPair<qint64, QString>>()> entries; // id and name, in list order
        std::function<qint64(const QString&)> byCode;           // 0 when there is none
        std::function<qint64(const QString&)> byName;           // typed names only
        std::function<QString(qint64)> codeOf;
        Documents::Refusal unknownCode;
        Documents::Refusal unknownName;
    };

    struct Setup
    {
        QString codeCaption = QStringLiteral("Code");
        // The name is typed and checked when its box is left (an unknown code then keeps the
        // account chosen); otherwise it is only picked from the list and an unknown code clears it.
        bool typedName = false;
        // The name box stands beside the code on its row, without a caption of its own.
        bool nameBesideCode = false;
        // A typed name's box carries the chosen id in its "Tag" too.
        bool tagName = false;
        // A code found is shown as the account stores it.
        bool rewriteCode = true;
    };

    struct Value
    {
        QDate from;
        QDate to;
        qint64 id = 0; // the chosen account; 0 when none
        QString name;  // the name box's text
    };

    PeriodAccountBox(const Setup& setup, Lookup lookup, QWidget* parent);
    ~PeriodAccountBox() override;

    // The accounts of the open company with their ledger codes (ActUsrCode1).
    static Lookup companyAccounts();
    static QString accountCode(qint64 actId);

    // Fills the name list (a failure is told); no account is chosen.
    void fill();
    // What fill() listed.
    const QList<QPair<qint64, QString>>& entries() const { return m_entries; }

    Value value() const;
    // Both dates kept within the open year.
    void clampToYear();
    // The rows 0 to 2 are the box's; a window adds its own from row 3 on.
    QGridLayout* grid() const { return m_grid; }

    // The interest row below the account: "Calculate interest by rate" and "% per year".
    void addInterest(int row, QCheckBox*& chkInt, QLineEdit*& txtIntRate);
    // "Filter on account" and its list of the same accounts (enabled while ticked, emptied when
    // cleared); filled by fill().
    void addAccountFilter(int row, QCheckBox*& chkActFilt, QComboBox*& cmbActFilt);
    // No check runs any more: the boxes lose the focus while the window goes.
    void quiet();

    QDateEdit* DTPFrDt = nullptr;
    QDateEdit* DTPToDt = nullptr;
    QLineEdit* txtActCode = nullptr;
    QComboBox* cmbActName = nullptr;

Q_SIGNALS:
    // A typed-name box chose an account, by its code or its name.
    void chosen(qint64 id);

private:
    void codeLeft();
    void nameLeft();
    void namePicked(int index);
    void pick(qint64 id, bool rewriteCode);
    void refocus(QWidget* box);

    Setup m_setup;
    Lookup m_lookup;
    QGridLayout* m_grid = nullptr;
    QList<QPair<qint64, QString>> m_entries;
    QComboBox* m_filter = nullptr;
};
