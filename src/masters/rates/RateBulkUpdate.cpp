/*
 * Carries rates from document lines into the rate master PrtyWRate, one option per run. Run reads
 * the lines up to the effective date, sorted so that the first line of each product, or of each
 * party and product, is the latest one, and lets only that line decide. The value is compared with
 * the stored rate and then skipped, written into the existing row or added as a new row. Documents
 * are read from the year database, and all writes share one transaction on the masters.
 */
#include "RateBulkUpdate.h"

#include "LibFun01.h"
#include "LookupSql.h"
#include "Rounding.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "mdlRptFunRates.h"

#include <QSqlQuery>

namespace RateBulkUpdate {

namespace {

// The tax kind held in the first two characters of a line's PrdExt5; 0 for none.
int lineTaxType(const QVariant& prdExt5)
{
    return static_cast<int>(LibFun01::Val(prdExt5.toString().left(2)));
}

} // namespace

// The two column names in an entry are the PrtyWRate column written and then the SPDet column
// read: option 4 copies MrpRate into MRP. Document type 7 goes with the sales invoice options and
// 8 with the purchase bill ones. The flag before the columns makes an option party wise; the last
// one marks the options that also write the tax type.
const QList<Option>& Options()
{
    static const QList<Option> options{
        {"optSalRateStd", "1. Update sales rate standard from sales invoice to master", 7, false, "SalRate",
         "Rate", false},
        {"optSalRatePrtyWse", "2. Update sales rate party wise from sales invoice to master", 7, true,
         "SalRate", "Rate", false},
        {"optSalTaxTypePer", "3. Update tax type and tax percentage from sales invoice to master", 7, false,
         "TaxRate", "Disc2Rate", true},
        {"optSalMRP", "4. Update MRP form sales invoice to master", 7, false, "MRP", "MrpRate", false},
        {"optSalDiscStd", "5. Update Discount standard from sales invoice to master", 7, false, "DiscRate",
         "Disc1Rate", false},
        {"optSalDiscPrtyWse", "6. Update discount party wise from sales invoice to master", 7, true,
         "DiscRate", "Disc1Rate", false},
        {"optSalRateStdPurBill", "7. Update sales rate standard form purchase bill to master", 8, false,
         "SalRate", "SalRate", false},
        {"optPurRateStd", "8. Update purchase rate standard from purchase bill to master", 8, false,
         "PurRate", "Rate", false},
        {"optPurRatePrtyWse", "9. Update purchase rate party wise from Purchase bill to master", 8, true,
         "PurRate", "Rate", false},
        {"optPurTaxTypePer", "10. Update tax type and tax percentage from purchase bill to master", 8, false,
         "TaxRate", "Disc2Rate", true},
        {"optPurMRP", "11. Update MRP from purchase bill to master", 8, false, "MRP", "MrpRate", false},
        {"optPurDiscStd", "12. Update Discount standard from Purchase bill to master", 8, false, "DiscRate",
         "Disc1Rate", false},
        {"optPurDiscPrtyWse", "13. Update discount party wise from Purchase bill to master", 8, true,
         "DiscRate", "Disc1Rate", false},
    };
    return options;
}

Summary Run(const QSqlDatabase& year, const QSqlDatabase& masters, int companyId, int yearId,
            const Option& option, const QDate& effectiveDate, WorkProgress* progress)
{
    static const QStringList docColumns{QStringLiteral("Rate"), QStringLiteral("SalRate"),
                                        QStringLiteral("MrpRate"), QStringLiteral("Disc1Rate"),
                                        QStringLiteral("Disc2Rate")};
    // The column name becomes part of the SQL text, so a new option reading another column must
    // extend this list as well. The check runs only in builds with asserts enabled.
    Q_ASSERT(docColumns.contains(option.docColumn));
    Summary s;
    // The date test is "before the next day", so a document at any time on the effective date
    // still counts: for 31 March the limit is 1 April.
    const db::Params docParams{companyId, yearId, option.docId, LookupSql::dayAfter(effectiveDate)};
    const QString from = QStringLiteral(" from SP join SPDet on SPDet.SpId = SP.SPId where SP.NewId = ? and "
                                        "SP.OldId = ? and SP.DocId = ? and SP.DocDate < ?");
    // Used only to scale the progress display; it shares the condition and parameters of the main
    // query so that both cover the same lines.
    const int total = db::scalar(year, QStringLiteral("select count(SPDet.PrdId)") + from, docParams).toInt();
    // Latest document first within each key; on one date the first document and line decide.
    const QString order =
        option.partyWise ? QStringLiteral(" order by SP.Act1Id, SPDet.PrdId, substr(SP.DocDate, 1, 10) desc, "
                                          "SP.SPId, SPDet.SrNo, SPDet.SpDetId")
                         : QStringLiteral(" order by SPDet.PrdId, substr(SP.DocDate, 1, 10) desc, SP.SPId, "
                                          "SPDet.SrNo, SPDet.SpDetId");
    QSqlQuery q = db::exec(year,
                           QStringLiteral("select SPDet.PrdId, SP.Act1Id, SP.DocDate, SPDet.") +
                               option.docColumn + QStringLiteral(", SPDet.PrdExt5") + from + order,
                           docParams);
    // Standard rates are kept under type "1" with party 0, party rates under type "2" with the
    // party's id. The look-up and the insert must use the same pair, or stored rows would not be
    // found again.
    const QString rateType = option.partyWise ? QStringLiteral("2") : QStringLiteral("1");
    db::Transaction tx(masters);
    // Needed because 0 in lastProduct and lastParty could equal a real key on the first line.
    bool first = true;
    qint64 lastProduct = 0, lastParty = 0;
    while (q.next()) {
        ++s.linesRead;
        const qint64 productId = q.value(0).toLongLong();
        const qint64 partyId = option.partyWise ? q.value(1).toLongLong() : 0;
        // Relies on the sort order above, which keeps the lines of a key together. If product 5
        // has 110 on 12 March and 100 on 3 March, the 12 March line comes first and decides; the
        // other is only counted as read.
        const bool newKey = first || productId != lastProduct || partyId != lastParty;
        first = false;
        lastProduct = productId;
        lastParty = partyId;
        if (progress)
            progress->step(s.linesRead, total);
        if (!newKey)
            continue;
        ++s.keysDecided;
        const double value = q.value(3).toDouble();
        // The key is settled even so: an older line that does have a value is not tried in its
        // place.
        if (value <= 0) {
            ++s.zeroSkipped;
            continue;
        }
        // DocDate may carry a time after the date; its first ten characters are the ISO date.
        const QDate docDate = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
        const int taxType = option.tax ? lineTaxType(q.value(4)) : 0;
        const mdlRptFun::StoredRate stored =
            mdlRptFun::GetStoredRateAsOn(masters, companyId, productId, QStringLiteral("1"), rateType,
                                         partyId, option.storedColumn, effectiveDate);
        // Compared to the paisa, not as raw doubles, so a tiny difference in the binary value does
        // not cause a write.
        if (stored.found && Rounding::samePaisa(stored.value, value)) {
            ++s.unchanged;
            continue;
        }
        // A stored row of the document's own date is changed in place, and its other rates stay.
        // With any other date a new row is added: if 100 is stored for 10 March and the document
        // of 12 March has 110, the 10 March row remains as history.
        if (stored.found && stored.rateDate == docDate) {
            // Tax type and percentage belong together, so the tax options write both in one
            // statement.
            if (option.tax)
                db::exec(
                    masters,
                    QStringLiteral("update PrtyWRate set TaxType = ?, TaxRate = ? where PrtyWRateId = ?"),
                    {taxType, value, stored.rowId});
            else
                db::exec(masters,
                         QStringLiteral("update PrtyWRate set ") + option.storedColumn +
                             QStringLiteral(" = ? where PrtyWRateId = ?"),
                         {value, stored.rowId});
            ++s.rowsUpdated;
            continue;
        }
        // Gives the value for the option's own column and 0 for the rest, so one insert statement
        // serves every option. For MRP, only col("MRP") returns the value.
        const auto col = [&](const char* name) {
            return option.storedColumn == QLatin1String(name) ? value : 0.0;
        };
        // Fetched right before each insert on the same connection, so it takes account of rows
        // this run has added but not yet committed.
        const qint64 id =
            LibFun01::GetNextId(masters, QStringLiteral("Select Max(PrtyWRateId) from PrtyWRate"),
                                QStringLiteral("Update Rates"));
        // The first twelve columns are bound and the remaining fourteen are literals, with '1'
        // falling on DefType. A column added to the list needs its value at the same position.
        db::exec(
            masters,
            QStringLiteral(
                "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, ActId, PurRate, "
                "SalRate, MRP, TaxType, TaxRate, DiscRate, RateA, RateB, RateC, RateD, RateE, DiscRateA, "
                "DiscRateB, DiscRateC, DiscRateD, DefType, ExRate, EduRate, Col1Val, CorpTaxRate) "
                "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, '1', 0, 0, 0, 0)"),
            {id, companyId, productId, rateType, LookupSql::iso(docDate), partyId, col("PurRate"),
             col("SalRate"), col("MRP"), taxType, col("TaxRate"), col("DiscRate")});
        ++s.rowsAdded;
    }
    // Reached only when every key went through; an exception earlier skips it, so a partial update
    // is not committed.
    tx.commit();
    if (progress)
        progress->finish();
    return s;
}

// The last four figures add up to the number of keys decided, not to the lines read: ten lines for
// four products might show 10, then 1, 1, 2 and 0.
QString SummaryText(const Summary& s)
{
    return QStringLiteral("Rates updated from %1 document lines.\nNew rate rows: %2\nRate rows changed: %3\n"
                          "Already up to date: %4\nZero values skipped: %5")
        .arg(s.linesRead)
        .arg(s.rowsAdded)
        .arg(s.rowsUpdated)
        .arg(s.unchanged)
        .arg(s.zeroSkipped);
}

} // namespace RateBulkUpdate
