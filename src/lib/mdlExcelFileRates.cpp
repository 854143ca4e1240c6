/*
 * Turns rows of a product workbook into dated sales rates. ImportRatesFromSheet finds the file,
 * reads the rows and passes them to ImportRates, which opens one transaction, looks up each row's
 * product and calls SaveSheetRate for it. The outcome of each row is counted in an ImportResult,
 * from which summary and stopText build their messages. A cancelled or failed import returns a new
 * result, so counts of rolled back rows are not handed out.
 */
#include "mdlExcelFileRates.h"

#include "AppPaths.h"
#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "LookupSql.h"
#include "Msg.h"
#include "WorkProgress.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QFileInfo>

namespace mdlExcelFileRates {

namespace {

// Cell indexes count from 0. The reader is asked for kRateColumns (13) columns, so an index above
// 12 needs that constant raised too.
constexpr int kCodeColumn = 0;  // A
constexpr int kNameColumn = 1;  // B
constexpr int kMrpColumn = 11;  // L
constexpr int kRateColumn = 12; // M

QString keyText(const QVariant& cell)
{
    // An empty cell becomes an empty key, which ends the import in ImportRates.
    if (!cell.isValid() || cell.isNull())
        return QString();
    if (cell.typeId() == QMetaType::Double)
        return QString::number(cell.toDouble(), 'g', 15); // a code typed as a number: 1001, not 1001.0
    return cell.toString();
}

// A number cell, or text that is a number; 0 otherwise.
double numberOf(const QVariant& cell)
{
    if (cell.typeId() == QMetaType::Double)
        return cell.toDouble();
    // Text such as " 12.50 " gives 12.5, while "1,200" or "n/a" does not parse and gives 0; in the
    // rate column that counts the row as one without a rate.
    bool ok = false;
    const double v = cell.toString().trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

void reportImportError(const QString& description, int number, const QString& source)
{
    Msg::show(QStringLiteral("(Populating Excel Data): ") + description + u' ' + QString::number(number) +
                  u' ' + source + QStringLiteral("\n\n "),
              Msg::Icon::Warning, QStringLiteral("Informative message"));
}

ImportResult failed()
{
    ImportResult r;
    r.ok = false;
    return r;
}

} // namespace

QString ImportResult::summary() const
{
    return QStringLiteral("Imported: %1, already on record: %2, without a rate: %3, not found: %4")
        .arg(imported)
        .arg(unchanged)
        .arg(withoutRate)
        .arg(unmatched.size());
}

QString ImportResult::stopText() const
{
    // Row 0 means that no empty key left data unread, so there is nothing to tell.
    if (stoppedAtRow == 0)
        return QString();
    QString text = QStringLiteral("The import stopped at row %1: its product %2 is empty.")
                       .arg(stoppedAtRow)
                       .arg(key == ByCode ? QStringLiteral("code") : QStringLiteral("name"));
    if (notRead == 1)
        text +=
            QStringLiteral(" Row %1, 1 of the %2 rows, was not read.").arg(stoppedAtRow + 1).arg(rowsInRange);
    else if (notRead > 1)
        text += QStringLiteral(" Rows %1 to %2, %3 of the %4 rows, were not read.")
                    .arg(stoppedAtRow + 1)
                    .arg(stoppedAtRow + notRead)
                    .arg(notRead)
                    .arg(rowsInRange);
    return text;
}

bool SaveSheetRate(int companyId, const QDate& rateDate, qint64 prdId, qint64 actId, double salesRate,
                   double mrp, const QSqlDatabase& cn)
{
    try {
        db::Transaction tx(cn);
        // A general rate is stored as RateType "1" with ActId 0, a party's rate as "2" with its
        // own ActId.
        const bool general = actId <= 0;
        // Comparing with the day after, using "<", takes in the whole of rateDate. The MRP has no
        // part in the match: the same SalRate with a different MRP adds no row.
        db::Params params{companyId, LookupSql::dayAfter(rateDate), prdId,
                          general ? QStringLiteral("1") : QStringLiteral("2"), salesRate};
        QString sql =
            QStringLiteral("select PrtyWRateId from PrtyWRate where NewId = ? and RateDate < ? and PrdId = ? "
                           "and RateType = ? and SalRate = ?");
        if (!general) {
            // The ActId condition and its value are both added last, which keeps the values in
            // step with the question marks.
            sql += QStringLiteral(" and ActId = ?");
            params << actId;
        }
        if (db::exists(cn, sql, params))
            return false; // the same rate is on record already
        const qint64 id = LibFun01::GetNextId(cn, QStringLiteral("Select max(PrtyWRateId) from PrtyWRate"),
                                              QStringLiteral("Rate import"));
        db::exec(cn,
                 QStringLiteral(
                     "insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, SalRate, MRP, RateDate, "
                     "ActId, DefType, DiscRate, DiscRateA) values (?, ?, ?, ?, ?, ?, ?, ?, '1', 0, 0)"),
                 {id, companyId, prdId, general ? QStringLiteral("1") : QStringLiteral("2"), salesRate, mrp,
                  LookupSql::iso(rateDate), general ? qint64(0) : actId});
        // When called from ImportRates this closes only the inner savepoint; the row lasts only if
        // the outer transaction commits as well.
        tx.commit();
        return true;
    } catch (db::DbError& e) {
        // The box is attached to the caught error itself, which is why it is caught by non-const
        // reference and rethrown with a bare throw. ImportRates then finds it through e.box() and
        // does not add its own "(Populating Excel Data)" text.
        e.attachBox(db::ErrorBox{db::ErrorBox::Icon::Information, QStringLiteral("Information Message"),
                                 QStringLiteral("Save Party Wise Rate ") + QString::number(e.number()) +
                                     u' ' + e.description()});
        throw;
    }
}

ImportResult ImportRates(const QList<XlsReader::Row>& rows, int key, const QSqlDatabase& cn, int companyId,
                         const QDate& rateDate, WorkProgress* progress)
{
    ImportResult result;
    const int total = static_cast<int>(XlsReader::listLength(rows));
    result.rowsInRange = total;
    // Any key other than 0 is stored as ByName, matching the choice made for the column and in
    // stopText.
    result.key = key == ByCode ? ByCode : ByName;
    try {
        db::Transaction tx(cn);
        const QString keyColumn = key == ByCode ? QStringLiteral("PrdCode") : QStringLiteral("PrdName");
        int done = 0;
        int read = 0; // the rows read so far, this one too
        for (const XlsReader::Row& row : rows) {
            ++read;
            // Trimmed and upper-cased here as the query does with the stored value, so " ab1 " in
            // the sheet finds "Ab1" in the master.
            const QString k =
                keyText(row.cell(key == ByCode ? kCodeColumn : kNameColumn)).trimmed().toUpper();
            if (k.isEmpty()) {
                const QString text = QStringLiteral("There is no record to import");
                Msg::show(text, Msg::Icon::Information, text);
                // Only rows holding data after the empty key were left unread; past the list's
                // last such row the list has simply ended.
                if (read < total) {
                    // For a list of rows 2 to 21, an empty key in row 6 is the fifth row read, so
                    // notRead is 20 - 5 = 15.
                    result.stoppedAtRow = row.number;
                    result.notRead = total - read;
                }
                // Leaves only the loop: the commit after it keeps the rates of the rows before the
                // empty key.
                break;
            }
            // keyColumn is one of two fixed column names and the key itself is bound as a value.
            // If several products share the key, the lowest PrdId takes the rate.
            const qint64 prdId = db::scalar(cn,
                                            QStringLiteral("select PrdId from PrdMst where upper(trim(") +
                                                keyColumn + QStringLiteral(")) = ? order by PrdId limit 1"),
                                            {k})
                                     .toLongLong();
            const double rate = numberOf(row.cell(kRateColumn));
            const double mrp = numberOf(row.cell(kMrpColumn));
            // The rate is tested before the product, so a row lacking both counts as without a
            // rate and is not listed as unmatched.
            if (rate <= 0)
                ++result.withoutRate;
            else if (prdId < 1)
                result.unmatched << QStringLiteral("row %1: %2").arg(row.number).arg(k);
            else if (SaveSheetRate(companyId, rateDate, prdId, 0, rate, mrp, cn))
                ++result.imported;
            else
                ++result.unchanged;
            if (progress && !progress->step(++done, total)) {
                // ok stays true in this result, so a caller has to look at cancelled as well.
                ImportResult stopped;
                stopped.cancelled = true;
                progress->finish();
                return stopped; // the transaction rolls back
            }
        }
        tx.commit();
    } catch (const db::DbError& e) {
        // Collisions and errors that already carry a box go to the shared error display; the rest
        // are shown with their description, number and source.
        if (db::isCollision(e) || e.box())
            LibErrorBoxes::show(e, db::ErrorBox{db::ErrorBox::Icon::Information,
                                                QStringLiteral("Information Message"), QString()});
        else
            reportImportError(e.description(), e.number(), e.source());
        if (progress)
            progress->finish();
        return failed();
    }
    if (progress)
        progress->finish();
    return result;
}

ImportResult ImportRatesFromSheet(const QString& path, int key, int firstRow, int lastRow,
                                  const QSqlDatabase& cn, WorkProgress* progress)
{
    // A range such as 5 to 5 ends here with ok true and all counts at 0.
    if (lastRow - firstRow < 1)
        return {};
    QString file = path.trimmed().isEmpty() ? AppPaths::programFolder() : path;
    if (QFileInfo(file).isDir())
        file = AppPaths::join(file, kWorkbookName);
    if (!QFileInfo(file).isFile()) {
        Msg::show(QStringLiteral("File '") + kWorkbookName +
                      QStringLiteral("' not found in the Selected path."),
                  Msg::Icon::Critical, QStringLiteral("Validation Message"));
        return failed();
    }
    QString error;
    QList<XlsReader::Row> rows = XlsReader::readFirstSheet(file, firstRow, lastRow, &error, kRateColumns);
    if (!error.isEmpty()) {
        // What the reader found is the whole story: it has no error number or source to add.
        Msg::show(QStringLiteral("(Populating Excel Data): ") + error, Msg::Icon::Warning,
                  QStringLiteral("Informative message"));
        return failed();
    }
    // The reader stops at the sheet's last row holding data; a range that goes on past it meets
    // the empty key of the row after it, as the sheet gives that row.
    const int end = rows.isEmpty() ? qMax(firstRow, 1) - 1 : rows.last().number;
    // With rows 2 to 50 asked for and data ending at row 21, an empty row 22 is added, and
    // ImportRates stops there with its message. With no rows at all, end is 1 and the empty row is
    // row 2.
    if (end < lastRow)
        rows << XlsReader::Row{end + 1, {}};
    return ImportRates(rows, key, cn, g().intCompId, QDate::currentDate(), progress);
}

} // namespace mdlExcelFileRates
