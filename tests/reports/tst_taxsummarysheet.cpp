// The standard tax summary's workbook, written and opened again with the program's reader: the
// heading, the packed columns of the choice, the bill rows, the Total row (where it stands when
// there is no bill, "Total" under CST No, the mean excise percentage), and no choice at all.
#include "Globals.h"
#include "TaxSummary.h"
#include "TaxSummaryFixture.h"
#include "TaxSummarySheet.h"
#include "TestMain.h"
#include "XlsxReader.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Rows `first` to `last` of the written sheet, each as its cells joined by "|" (numbers as read).
QStringList taxSheetRows(const XlsxWriter::Sheet& sheet, int first, int last)
{
    // The directory and the workbook vanish when this function returns, so the rows are read and
    // copied out before that.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tax.xlsx"));
    QString error;
    // A failed write returns its error as the sole row, so the comparison in the test shows the
    // reason.
    if (!XlsxWriter::write(path, {sheet}, &error))
        return {error};
    // The reader gives no rows past the last one holding data: those rows read as empty here.
    QStringList out(last - first + 1);
    for (const XlsReader::Row& r : XlsxReader::readFirstSheet(path, first, last, &error)) {
        QStringList cells;
        for (const QVariant& v : r.cells)
            cells << v.toString();
        // Rows are placed by their sheet number: with first = 8, row 10 goes to index 2. A skipped
        // blank row therefore keeps its place, and an expected list needs last - first + 1
        // entries, blanks included.
        out[r.number - first] = cells.join(u'|');
    }
    return out;
}

TaxSummary::Summary taxSheetSummary(const TaxSummaryFixture& f, int kind, const QDate& from, const QDate& to)
{
    return TaxSummary::build(f.year, f.masters, TaxSummary::Period{from, to, 1, 2, kind});
}

} // namespace

// These tests share the two helpers above but no data; each opens its own database.
class TstTaxSummarySheet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void heading();
    void noBill();
    void purchaseAllColumns();
    void exciseMean();
    void noColumnChoice();
};

// The blanks around " VAT " and "4 " are trimmed in the heading, and the company lines come from
// g(). The period holds no bill, as the heading does not depend on one.
void TstTaxSummarySheet::heading()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    const XlsxWriter::Sheet s = TaxSummarySheet::sheet(
        taxSheetSummary(f, 1, QDate(2024, 1, 1), QDate(2024, 1, 31)), TaxSummary::allColumns(), 1,
        {QDate(2024, 1, 1), QDate(2024, 1, 31), " VAT ", "4 "});
    QCOMPARE(taxSheetRows(s, 1, 6),
             (QStringList{"||" + g().strCompName, "||" + g().strCompAdd1 + ' ' + g().strCompAdd2,
                          "||" + g().strCompCity + '-' + g().strCompPin + ", " + g().strCompState + ", ",
                          "||Phone: " + g().strCompPhone + ", ", "||Tax Summery Report.",
                          "||From:01-01-2024  To:31-01-2024 Tax Type = VAT && Tax % = 4"}));
}

void TstTaxSummarySheet::noBill()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    // The braces set all flags to false, so just the columns named next are chosen.
    TaxSummary::Flags flags{};
    for (const int c : {TaxSummary::ColDocDate, TaxSummary::ColBillNo, TaxSummary::ColParty,
                        TaxSummary::ColCSTNo, TaxSummary::ColExciseDPer, TaxSummary::ColNetAmt})
        flags[c] = true;
    const XlsxWriter::Sheet s =
        TaxSummarySheet::sheet(taxSheetSummary(f, 1, QDate(2024, 1, 1), QDate(2024, 1, 31)), flags, 1,
                               {QDate(2024, 1, 1), QDate(2024, 1, 31), "", ""});
    // Chosen columns move together without gaps. With no bill the Total row follows right under
    // the two title rows, in row 10, and the mean percentage is 0 instead of a division by no
    // bills.
    QCOMPARE(taxSheetRows(s, 7, 11), (QStringList{"", "Date|Doc No|Party|CST No|Excise Duty|Net Amt",
                                                  "  | | | |Percentage| ", "|| |Total|0|0", ""}));
}

void TstTaxSummarySheet::purchaseAllColumns()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    const XlsxWriter::Sheet s = TaxSummarySheet::sheet(
        taxSheetSummary(f, 2, QDate(2023, 4, 1), QDate(2023, 5, 31)), TaxSummary::allColumns(), 2,
        {QDate(2023, 4, 1), QDate(2023, 5, 31), "All Tax", ""});
    // The 4 % base is the goods plus the other addition, 500 + 10 = 510. Its tax is 20.4, and 510
    // + 20.4 = 530.4 is the net amount, so the 10 is not added a second time. With one bill the
    // Total row repeats its figures.
    QCOMPARE(taxSheetRows(s, 8, 12),
             (QStringList{
                 "Date|Doc No|Bill No|Party|LST No|CST No|Excise Duty|Excise Duty|Excise Duty|Service "
                 "Tax|Service Tax|Service Tax|ECess|HSE Cess|VAT 0%|VAT 4%|VAT 4%|VAT 5%|VAT 5%|VAT "
                 "12.5%|VAT 12.5%|VAT Other|VAT Other|CST|CST|Add Other|Less Other|Round Amt|Net Amt",
                 "  | | | | | |Basic|Percentage|Value|Basic|Percentage|Value| | |VAT "
                 "0%|Basic|Value|Basic|Value|Basic|Value|Baseic|Value|Basic|Value| | | | ",
                 "10-Apr-2023|P/1|INV-77|Kumar Agencies|||500|0|0|0|0|0|0|0|0|510|20.4|0|0|0|0|0|0|0|0|10|0|"
                 "0|530.4",
                 "||| ||Total|500|0|0|0|0|0|0|0|0|510|20.4|0|0|0|0|0|0|0|0|10|0|0|530.4", ""}));
}

void TstTaxSummarySheet::exciseMean()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    TaxSummary::Flags flags{};
    flags[TaxSummary::ColDocDate] = flags[TaxSummary::ColBillNo] = flags[TaxSummary::ColExciseDPer] = true;
    const XlsxWriter::Sheet s =
        TaxSummarySheet::sheet(taxSheetSummary(f, 7, QDate(2023, 4, 1), QDate(2023, 5, 31)), flags, 7,
                               {QDate(2023, 4, 1), QDate(2023, 5, 31), "", ""});
    // The last row holds the plain mean of the percentages, (10 + 12 + 14) / 3 = 12, not their sum
    // 36. "Total" is missing because its column, CST No, is not chosen.
    QCOMPARE(taxSheetRows(s, 10, 13),
             (QStringList{"01-May-2023|MF/1|10", "02-May-2023|MF/2|12", "03-May-2023|MF/3|14", "||12"}));
}

// No choice at all is std::nullopt, which is not the same as flags that are all false. The sheet
// then ends after its six heading rows, without titles, bills or a Total row, although the period
// has sales.
void TstTaxSummarySheet::noColumnChoice()
{
    TestDb t;
    TaxSummaryFixture f(t);
    f.makeCurrent();
    const XlsxWriter::Sheet s =
        TaxSummarySheet::sheet(taxSheetSummary(f, 1, QDate(2023, 4, 1), QDate(2023, 5, 31)), std::nullopt, 1,
                               {QDate(2023, 4, 1), QDate(2023, 5, 31), "", ""});
    QCOMPARE(s.rows.size(), 6);
    QCOMPARE(taxSheetRows(s, 7, 8), (QStringList{"", ""}));
}

ZENTAVO_TEST_MAIN(TstTaxSummarySheet)
#include "tst_taxsummarysheet.moc"
