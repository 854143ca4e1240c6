// A company open for the rate tests: masters, year, work and system files of company 1, year 2
// (1 Apr 2023 to 31 Mar 2024). Main group 4 "General" holds sub groups 3 "Soaps" and 5
// "Cosmetics"; products 5 "Soap", 6 "Shampoo", 7 "Cream", 8 "Powder" (group 3); parties 40 "Ravi
// Traders" (code R1) and 41 "Sita Stores" (code S1).
#pragma once

#include "Globals.h"
#include "TestDb.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class RateFixture
{
public:
    RateFixture();
    ~RateFixture();

    // Adds a rate row; values not named stay Null. cols e.g. "SalRate, MRP", vals matching.
    void rate(qint64 id, qint64 item, const QString& defType, const QString& rateType, const QString& date,
              qint64 actId, const QString& cols, const QVariantList& vals);
    // Adds a document (SP) with one line per (product, rate column value) given.
    void document(qint64 spId, int docId, const QString& date, qint64 party, qint64 lineId, qint64 productId,
                  const QString& col, double value, const QString& prdExt5 = QString());

    qint64 count(const QString& where = QString(), const QVariantList& params = {}) const;
    QVariant value(const QString& sql, const QVariantList& params = {}) const;

    TestDb files;
    QSqlDatabase sys, masters, year, work;
};
