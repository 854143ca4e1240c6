#include "YearMasterSteps.h"

#include "InclusiveTax.h"
#include "LibRG.h"
#include "StockGroupCopies.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/Transaction.h"

#include <QHash>
#include <cmath>

#include <QSqlQuery>
#include <QStringList>

namespace YearMasterSteps {
namespace {

// The names under which the year's data steps mark their master steps due.
const QString kOpeningStockGroups = QStringLiteral("opening stock groups");
const QString kTaxIncluded = QStringLiteral("tax included");

// The kinds only the forms save: their lines always have the tax added.
bool yearMasterStepsFormsOnly(qint64 docId)
{
    return docId == 2 || docId == 5;
}

bool yearMasterStepsSame(double a, double b)
{
    return std::abs(a - b) < 0.005;
}

// What the document's own figures say: 1 inside, 0 added, -1 neither (no evidence, no single match).
int yearMasterStepsEvidence(const QSqlDatabase& year, qint64 spId, const QVariant& posted)
{
    if (posted.isNull())
        return -1;
    const double amount = posted.toDouble();
    const bool inside =
        yearMasterStepsSame(amount, LibRG::GetDocNetAmount(spId, year, LibRG::TaxReading::Inside));
    const bool added =
        yearMasterStepsSame(amount, LibRG::GetDocNetAmount(spId, year, LibRG::TaxReading::Added));
    if (inside == added)
        return -1;
    return inside ? 1 : 0;
}

// The documents' own evidence: the voucher's party amount, else the party's bill-wise item of the
// same number, after the key and kind.
QString yearMasterStepsEvidenceSql(const QString& which)
{
    return QStringLiteral(
               "SELECT S.SPId, S.DocId, (SELECT F.DocAmt FROM MdlsDefM M JOIN File1 F ON F.File1Id = "
               "M.EngnFrTrnId WHERE M.MdlFrTrnId = S.SPId AND M.MdlId = 2 AND M.EngnId = 1 AND F.ActId = "
               "S.Act1Id AND F.DocId = S.DocId ORDER BY F.File1Id LIMIT 1), (SELECT A.DocAmt FROM AgA1 A "
               "WHERE A.NewId = S.NewId AND A.OldId = S.OldId AND A.DocId = S.DocId AND A.DocNo = S.DocNo "
               "AND upper(trim(coalesce(A.DocPref, ''))) = upper(trim(coalesce(S.DocPref, ''))) AND "
               "A.ActId = S.Act1Id ORDER BY A.AgA1Id LIMIT 1) FROM SP S WHERE ") +
           which;
}

// The record of the document on the reader's row.
int yearMasterStepsRecord(const QSqlDatabase& year, const db::RowReader& q, int bySetting)
{
    const qint64 spId = q.integer(0);
    const qint64 docId = q.integer(1);
    const auto posted = [&q](int column) { return q.isNull(column) ? QVariant() : QVariant(q.real(column)); };
    int record = yearMasterStepsEvidence(year, spId, posted(2));
    if (record < 0 && q.isNull(2))
        record = yearMasterStepsEvidence(year, spId, posted(3));
    if (record < 0)
        record = yearMasterStepsFormsOnly(docId) ? 0 : bySetting;
    return record;
}

} // namespace

int settleTaxIncluded(const QSqlDatabase& year, int taxPickUp)
{
    const int bySetting = InclusiveTax::heldAt(taxPickUp) ? 1 : 0;
    QHash<qint64, int> records;
    {
        db::RowReader q(year,
                        yearMasterStepsEvidenceSql(QStringLiteral("S.TaxIncl IS NULL ORDER BY S.SPId")));
        while (q.next())
            records.insert(q.integer(0), yearMasterStepsRecord(year, q, bySetting));
    }
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        db::exec(year, QStringLiteral("UPDATE SP SET TaxIncl = ? WHERE SPId = ?"), {it.value(), it.key()});
    const int orders =
        db::write(year, QStringLiteral("UPDATE SPOrd SET TaxIncl = ? WHERE TaxIncl IS NULL"), {bySetting});
    return int(records.size()) + orders;
}

int taxIncludedOf(const QSqlDatabase& year, qint64 spId, int taxPickUp)
{
    // A document none of whose lines carries tax or an admin charge reads the same either way.
    if (!db::exists(year,
                    QStringLiteral("SELECT 1 FROM SPDet WHERE SpId = ? AND (coalesce(Disc2Val, 0) <> 0 OR "
                                   "coalesce(InsVal, 0) <> 0)"),
                    {spId}))
        return 0;
    db::RowReader q(year, yearMasterStepsEvidenceSql(QStringLiteral("S.SPId = ?")), {spId});
    return q.next() ? yearMasterStepsRecord(year, q, InclusiveTax::heldAt(taxPickUp) ? 1 : 0) : 0;
}

int runDue(const QSqlDatabase& year, const QSqlDatabase& masters, int taxPickUp)
{
    if (!db::exists(year, QStringLiteral("SELECT 1 FROM MasterStepDue")))
        return 0;
    db::Transaction tx(year);
    QStringList due;
    {
        QSqlQuery q = db::exec(year, QStringLiteral("SELECT Name FROM MasterStepDue ORDER BY Name"));
        while (q.next())
            due << q.value(0).toString();
    }
    int changed = 0;
    for (const QString& step : due) {
        if (step.compare(kOpeningStockGroups, Qt::CaseInsensitive) == 0)
            changed += StockGroupCopies::stampOpeningStockWithoutGroups(year, masters);
        else if (step.compare(kTaxIncluded, Qt::CaseInsensitive) == 0)
            changed += settleTaxIncluded(year, taxPickUp);
        else
            continue; // no step of this build: left for the build that marked it
        db::exec(year, QStringLiteral("DELETE FROM MasterStepDue WHERE Name = ?"), {step});
    }
    tx.commit();
    return changed;
}

} // namespace YearMasterSteps
