// The registers printed straight from the year's accounts journal: receipts, payments, cash
// deposits and withdrawals, expenses, income and the cash control list. Each turns the window's
// choices into a record selection over File1 and File2, a template and a title; the template
// reads, sorts and lays out the vouchers itself. No widget here, so tests read what a window
// would hand to the report layer.
//
// Values the operator chose (an account) reach the selection as "?" parameters; only figures the
// program makes itself (dates, company, year, the live status, a list number) are written into
// the selection's text.
#pragma once

#include "ReportRequest.h"

#include <QDate>
#include <QString>
#include <QVariantList>

namespace RegisterSelection {

enum class Kind { Receipt, Payment, CashDeposit, CashWithdrawal, Expense, Income, CashControl };

struct Choice
{
    Kind kind = Kind::Receipt;
    QDate from;
    QDate to;
    // The cash or bank account of the voucher's own posting (the bank account of the deposit and
    // withdrawal registers, the cash account of the cash control list); "All" when not selected.
    bool accountSelected = false;
    qint64 accountId = 0;
    QString accountName = QStringLiteral("All");
    // The second frame of the receipt (debit account) and payment (credit account) registers:
    // an account of the voucher's lines. Selected with an empty box matches no line.
    bool otherSelected = false;
    qint64 otherAccountId = 0;
    // Receipt register only.
    bool sortByNumber = false;
    bool drawnOn = false;
    int list = 0; // 1 to 3: a cheque deposit list; 0 none
    int companyId = 0;
    int yearId = 0;
    QString sttsId = QStringLiteral("1");
};

struct Selection
{
    QString formula;
    QVariantList params;
};

// "date(2008,04,01)": the year, then month and day in two digits.
QString dateLiteral(const QDate& date);

Selection selection(const Choice& choice);
QString templateName(const Choice& choice);
QString title(const Choice& choice);

// The whole request: template, selection, company lines and title, data files, destination (0
// the preview window, 1 the printer, 2 a PDF file named by fileName). Company and files from the
// program's state.
Printing::ReportRequest request(const Choice& choice, int destination = 0, const QString& fileName = {});

} // namespace RegisterSelection
