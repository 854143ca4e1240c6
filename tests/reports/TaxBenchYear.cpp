/*
 * Writes a year of tax documents of any size, three lines each, for timing the tax reports. Every
 * value is computed from the document and line numbers, so the same count gives the same rows.
 * Lines go first because the document row needs their total, and one transaction covers
 * everything.
 */
#include "TaxBenchYear.h"

#include "db/RowWriter.h"
#include "db/Transaction.h"

#include <QDate>

namespace TaxBenchYear {

// Keys start at 1, so the tables must not already hold them. A count of zero writes no rows.
void write(const QSqlDatabase& year, int docs)
{
    db::Transaction tx(year);
    db::RowWriter sp(
        year, "insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, Act1Id, STaxType, "
              "STaxRate, STaxVal, DiscVal, AddOthVal) values (?, 'V/', ?, 1, 2, ?, ?, ?, ?, ?, ?, ?, ?)");
    db::RowWriter det(
        year, "insert into SPDet (SpDetId, SpId, SrNo, PrdId, Qty, Rate, Disc1Val, Disc2Rate, "
              "Disc2Val, PrdExt5, ExVal, EduVal, HECessVal) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QDate from(2023, 4, 1);
    const int kinds[] = {7, 7, 7, 7, 7, 7, 8, 11, 12, 207};
    const double footerRates[] = {4, 12.5, 5};
    const double lineRates[] = {0, 4, 12.5};
    qint64 line = 0;
    for (int i = 1; i <= docs; ++i) {
        // Odd documents are taxed in the footer, even ones by line. As kinds are picked by i % 10,
        // kinds 8 and 12 are always taxed by line, 11 and 207 always in the footer.
        const bool footer = i % 2 == 1;
        const bool cst = !footer && i % 7 == 0;
        double gross = 0;
        for (int k = 0; k < 3; ++k) {
            const double qty = 1 + (i + k) % 5;
            const double rate = 10 + (i * 3 + k) % 90;
            const double disc = k == 1 ? 1.5 : 0;
            const double taxRate = footer ? 0 : cst ? 2 : lineRates[k];
            const double tax = footer ? 0 : (qty * rate - disc) * taxRate / 100;
            // For document 5, 1 x 25 gives 2.00, and 1.03 adds the 0.02 and 0.01 shares stored
            // below.
            const double ex = i % 5 == 0 && k == 0 ? qty * rate * 0.08 : 0;
            gross += qty * rate - disc + tax + ex * 1.03;
            // Values must follow the column order of the insert; the line's tax goes into
            // Disc2Rate and Disc2Val.
            det << ++line << i << k + 1 << 2 + (i + k) % 4999 << qty << rate << disc << taxRate << tax
                << QString(footer ? "0"
                           : cst  ? "2"
                                  : "1")
                << ex << ex * 0.02 << ex * 0.01;
            det.next();
        }
        const double footerRate = footer ? footerRates[i % 3] : 0;
        // The offset stays below 366, so dates run from 1 April 2023 to 31 March 2024 at most;
        // qint64 keeps the product from overflowing.
        sp << i << i << kinds[i % 10] << from.addDays(qint64(i - 1) * 366 / docs).toString(Qt::ISODate)
           << 1000 + i % 500 << QString(footer ? "1" : "") << footerRate << gross * footerRate / 100
           << (footer ? 2.0 : 0.0) << (footer ? 1.0 : 0.0);
        sp.next();
    }
    tx.commit();
}

} // namespace TaxBenchYear
