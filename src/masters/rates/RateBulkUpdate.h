// Carrying rates found on the documents of the open year into the dated product rates
// (PrtyWRate): the latest sales invoice or purchase bill line of each product (or party and
// product) dated on or before an effective date gives the value; it is stored as a new row dated
// the document's date, or written into the stored row of that same date, unless the value in force
// already equals it.
#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

class WorkProgress;

namespace RateBulkUpdate {

// One of the thirteen ways to carry a value, as data.
struct Option
{
    QString button;       // option button name (optSalRateStd ...)
    QString caption;      // its caption
    int docId;            // 7 sales invoices, 8 purchase bills
    bool partyWise;       // key = party and product (RateType "2") instead of product ("1")
    QString storedColumn; // PrtyWRate column compared and written
    QString docColumn;    // SPDet column that supplies the value
    bool tax;             // tax options also write TaxType from the line's PrdExt5
};

// The options in the order of the window (index 0 is option 1).
const QList<Option>& Options();

struct Summary
{
    int linesRead = 0;   // document lines dated on or before the effective date
    int keysDecided = 0; // products (or party-product pairs) looked at
    int rowsAdded = 0;
    int rowsUpdated = 0;
    int unchanged = 0;   // the value in force already equals the document's
    int zeroSkipped = 0; // the document's value is 0: nothing to carry
};

// Runs one option over the documents of the company and year in `year` and writes the masters file
// `masters` in one transaction; a failure writes nothing and propagates as db::DbError. Only
// product rows (DefType "1") of the company are read and written.
Summary Run(const QSqlDatabase& year, const QSqlDatabase& masters, int companyId, int yearId,
            const Option& option, const QDate& effectiveDate, WorkProgress* progress = nullptr);

// "Rates updated from the documents: ..." lines of a run, for the closing message.
QString SummaryText(const Summary& summary);

} // namespace RateBulkUpdate
