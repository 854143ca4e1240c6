// Two small companies for the merge tests, in one test folder. The source, company 9, year 5 (1 Apr
// 2026 to 31 Mar 2027, file T9_5.sdb listed in the folder's system file): Ravi Traders (31,
// debtor), Mohan's Suppliers (32, creditor), State Bank (33), Rent (34); Rice (10) and Wheat (11) in
// unit Kg (1). The open company 1, year 2 over the same dates: Ravi Traders (31) and Gopal Stores
// (40); Rice (5). The books of each company are the test's to add.
#pragma once

#include "MergeYear.h"
#include "TestDb.h"

// The source company's masters file M9.sdb and the open company's M1.sdb (company 1, year 2), as
// they are new.
MergeMatch::Files mergeFixtureFiles(TestDb& t);

struct MergeFixture
{
    explicit MergeFixture(TestDb& t);
    MergeYear::Place p;
    QSqlDatabase sourceSys;
    QString folder;

    // The source's sale 7 A/1 of 2 May 2026 to Ravi Traders: Rice 10 x 5.00 and Wheat 2 x 25.00,
    // discount 10, tax 4.50 (VAT), posted 94.50 as the source's entry posted it, with its stock; its
    // header names its voucher.
    void sourceSale(const QString& prefix = QStringLiteral("A"), const QString& upStk = QStringLiteral("1"));
};
