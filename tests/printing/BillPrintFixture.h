// A company for the bill print dialogs' tests: the text bill company (masters, settings, margins,
// year file, print folder, capture printer) with a work file, the data file paths the templates
// read, print format rows, receipts, opening balances and saved quantity break-ups.
#pragma once

#include "TextBillFixture.h"

class BillPrintFixture : public TextBillFixture
{
public:
    BillPrintFixture();
    ~BillPrintFixture();

    // A PrnFrmt row: formatKind 1 a template file name, 2 a text-format code.
    void format(int docKind, int formatKind, const QString& name);
    void openingBalance(qint64 actId, double amount);
    // A receipt voucher (kind 67) crediting the party.
    void receipt(qint64 actId, const QString& isoDate, double amount);
    void breakUp(qint64 spDetId, double qty1, double qty2);
    // A saved sales invoice with its lines (each quantity 1 at the rate given, product "Item n").
    qint64 invoice(const QString& prefix, int number, qint64 party, int lines, double rate = 100);
    int workRows() const; // rows of SPDETQTY1
    QString path(const QString& name) const;

private:
    TestDb m_files;
    qint64 m_next = 5000;
    qint64 m_product = 0;
    qint64 m_unit = 0;
};
