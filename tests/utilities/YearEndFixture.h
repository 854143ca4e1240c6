// A company (1) whose open year 2 runs 1 Apr 2008 to 31 Mar 2009, with its system, masters,
// settings and year files in a test folder and the year template in the program folder; another
// company's year 7 makes the year ids run over all companies.
//
// Accounts: 100 Ravi Traders (Sundry Debtors), 101 Mohan Suppliers (Sundry Creditors), 102 Rent
// (Indirect Expenses), 103 State Bank (Bank Accounts), 104 Owner's Capital (Capital Account).
// Products: 10 Rice, 11 Wheat, 12 Sugar, 13 Dal (unit 1 each).
#pragma once

#include "TestDb.h"
#include "YearEndFiles.h"

struct YearEndFixture
{
    explicit YearEndFixture(TestDb& t);
    YearEnd::OpenYear open;
    QString folder;

    // Adds the next year's row and file (1 Apr 2009 to 31 Mar 2010 unless given) and opens it.
    YearEnd::NextYear makeNext(const QDate& from = QDate(2009, 4, 1), const QDate& to = QDate(2010, 3, 31));
    // The open year's balance sheet stored the capital of the account after its profit share.
    void storeCapital(qint64 actId, double amount);
};
