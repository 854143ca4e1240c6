// A small company for the text bill tests: its masters, settings, margins and year files made
// from the schema, a print folder, and a printer setting that names a capture file, so that a
// print can be read back as the printer got it. Documents are written straight into SP and SPDet.
#pragma once

#include "TestDb.h"

#include <QByteArray>
#include <QVariantMap>

class TextBillFixture
{
public:
    TextBillFixture();
    ~TextBillFixture();

    void margin(int docId, int top, int bottom);
    // Adds a group of that type and an account in it; returns the account's id.
    qint64 account(const QString& name, const QString& groupType);
    qint64 product(const QString& name);
    qint64 unit(const QString& shortName);
    // A document header: the columns given, on top of kind, number and date. Returns its SPId.
    qint64 document(int docId, const QVariantMap& columns);
    // A document line; columns beyond product, quantity, unit and rate as given.
    void line(qint64 spId, qint64 productId, double qty, qint64 unitId, double rate,
              const QVariantMap& columns = {});

    // A sales bill of 3 at 33.335 less 2.5 %, worked out as typed (97.51, rounded up to 98.00 by
    // 0.49) and posted 98.00 in its accounts voucher, its rate stored to two decimals (33.34):
    // added up again from the stored lines it would give 98.01. With commissionFirst a salesman's
    // commission voucher of 1.50 is linked to the bill before its own voucher.
    qint64 postedRoundedBill(bool commissionFirst = false);

    QString printFolder() const;
    QString capturePath() const;
    QByteArray printed(const QString& fileName) const; // the file in the print folder
    QByteArray captured() const;                       // what the printer setting received
    bool printFileExists(const QString& fileName) const;
    // A printer setting other than the capture file ("" for none).
    void setPrinter(const QString& name);

    // A golden file of tests/printing/fixtures.
    static QByteArray golden(const QString& name);
    // The lines of a print without their CR LF ends, in 8-bit text.
    static QStringList lines(const QByteArray& bytes);

private:
    TestDb m_db;
    qint64 m_nextId = 100;
};
