// A small year of company 1, year 2 (1 Apr 2023 to 31 Mar 2024) for the VAT computation, its
// documents written through the test data builder (products 1..9 are not in the masters: the
// statement reads the lines only):
//   1  10 Apr 2023  purchase P/1 (DocId 8), tax on the lines: 20 x 50 at VAT 4 % (tax 40),
//                   10 x 80 at VAT 12.5 % (tax 100), 5 x 100 at CST 2 % (tax 10)
//   2   5 May 2023  sale S/1 (DocId 7), tax in the footer: VAT 4 %, tax 38.40, discount 50,
//                   addition 10, on three lines of gross 1000 (saleFooterLines below)
//   3  20 May 2023  purchase return PR/1 (DocId 12): 2 x 50 at VAT 4 % (tax 4)
//   4  15 Jun 2023  sales return SR/1 (DocId 11): 1 x 200 at VAT 12.5 % (tax 25), 1 x 100 at
//                   VAT 5 % (tax 5)
//   5  30 Jun 2023  sale S/2 (DocId 7): 1 x 2000 at VAT 12.5 % (tax 250), a URD line (PrdExt5
//                   "11") 1 x 500 with tax 20
//   6   6 May 2023  a deleted bill (DocId 207) and a proforma invoice (DocId 221), each as sale 2
//   7   5 May 2023  a sale of another year (OldId 3), as sale 2
// Figures of April to June: purchases VAT 4 % 1000.00 / 40.00, 12.5 % 800.00 / 100.00, CST at
// every rate 500.00 / 10.00; purchase returns 4 % 100.00 / 4.00; sales 4 % 960.00 / 38.40,
// 12.5 % 2000.00 / 250.00, excise 270.00, duty 25.00, cesses 3.00 and 2.00; sales returns
// 12.5 % 200.00 / 25.00, other 100.00 / 5.00. VAT payable: 0 % 0.00, 4 % 2.40, 12.5 % 125.00,
// other -5.00.
#pragma once

#include "TestData.h"
#include "TestDb.h"

#include <QList>
#include <QSqlDatabase>

struct VatFixture
{
    explicit VatFixture(TestDb& t);
    // Lets go of the program's handles on the fixture's files, so they close with the folder.
    ~VatFixture();
    VatFixture(const VatFixture&) = delete;
    VatFixture& operator=(const VatFixture&) = delete;
    QSqlDatabase year;

    // The three lines of the footer-taxed sale, gross 1000.00 with footer tax kind "0", "" and
    // "0": 2 x 200; 3 x 90 with excise 25, education cess 3 and higher-education cess 2;
    // 1 x 310 less discounts 20, 5 and 5, plus insurance 12 and a further column 8.
    static QList<TestData::Line> saleFooterLines();
    // That sale as a document of a kind, with its footer tax (STaxType, STaxRate, STaxVal),
    // discount 50 and addition 10, dated 5 May 2023.
    static TestData::Doc footerDocument(int docId, const QVariant& taxType, const QVariant& taxRate,
                                        double taxValue);
    // A line of a product taxed on the line: its kind code (PrdExt5), rate and tax.
    static TestData::Line taxedLine(qint64 prdId, double qty, double rate, const QString& code,
                                    double taxRate, double tax);

    // The open company of the fixture (company 1, year 2) with its heading particulars: name
    // "Velmora Traders Pune" (20 characters), 12 Market Road, Near Bus Stand, Pune 411001,
    // Maharashtra, phone 020-2345678.
    static void setCompany();
    void makeCurrent() const;
};
