/*
 * Searches for the first thing that names an account and turns it into a Result that blocks the
 * delete. check() lists the company's years from OldMst, runs checkYear() on each year's file in
 * turn, then tries the masters file and last the posting definitions of the settings file. A hit
 * on a document carries a message that names it, while a hit without such particulars leaves the
 * detail empty. With a Hold, year files and the settings file are locked before they are read and
 * stay so after check() returns; without one, a year file opened here is closed before the next is
 * tried.
 */
#include "AccountInUse.h"

#include "FurModTemp.h"
#include "PostingDefinitions.h"
#include "db/Connection.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace AccountInUse {
namespace {

using AccountCommon::HasTable;
using Documents::Refusal;

struct YearRow
{
    // The OldId of OldMst, which the tables of the year's file are filtered by.
    int yearId = 0;
    QString label;
    QString dbName;
};

// Only the first ten characters are parsed, so a time part does no harm: "2006-04-01 00:00:00"
// gives 01-04-2006. Text that is no ISO date comes back unchanged, so the label still shows what
// is stored.
QString dmy(const QVariant& iso)
{
    const QDate d = QDate::fromString(iso.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : iso.toString();
}

// A query on the year's file that names a document: its kind, prefix and number.
struct DocumentTest
{
    const char* table; // the table that must exist (the joined File1 always does where File2 does)
    const char* sql;   // binds company, year, then the account once per "?" after them
    // Must equal the number of marks after the first two: the SP query has five marks, so company
    // and year leave 3 for the account.
    int accountBinds;
};

// Tried from top to bottom, and the first hit is the document the user is told about. Each query
// must select document id, prefix and number in that order; OpBal selects -1 in place of a
// document id.
const DocumentTest kDocumentTests[] = {
    {"SP",
     "SELECT DocId, DocPref, DocNo FROM SP WHERE NewId = ? AND OldId = ? AND (Act1Id = ? OR Act2Id = ? OR "
     "CNTId = ?) "
     "LIMIT 1",
     3},
    {"File1",
     "SELECT DocId, DocPref, DocNo FROM File1 WHERE NewId = ? AND OldId = ? AND (ActId = ? OR SManId = ?) "
     "LIMIT 1",
     2},
    {"File2",
     "SELECT f.DocId, f.DocPref, f.DocNo FROM File2 t JOIN File1 f ON f.File1Id = t.File1Id "
     "WHERE f.NewId = ? AND f.OldId = ? AND t.ActId = ? LIMIT 1",
     1},
    {"File3",
     "SELECT f.DocId, f.DocPref, f.DocNo FROM File3 t JOIN File1 f ON f.File1Id = t.File1Id "
     "WHERE f.NewId = ? AND f.OldId = ? AND t.PersId = ? LIMIT 1",
     1},
    {"SF1", "SELECT DocId, DocPrefix, DocNo FROM SF1 WHERE NewId = ? AND OldId = ? AND PartyId = ? LIMIT 1",
     1},
    // Opening balances, bill-wise items and orders name the account as firmly as a document.
    {"OpBal", "SELECT -1, DocPref, DocNo FROM OpBal WHERE NewId = ? AND OldId = ? AND ActId = ? LIMIT 1", 1},
    {"AgA1", "SELECT DocId, DocPref, DocNo FROM AgA1 WHERE NewId = ? AND OldId = ? AND ActId = ? LIMIT 1", 1},
    {"AgA2", "SELECT DocId, DocPref, DocNo FROM AgA2 WHERE NewId = ? AND OldId = ? AND ActId = ? LIMIT 1", 1},
    {"SPOrd",
     "SELECT DocId, DocPref, DocNo FROM SPOrd WHERE NewId = ? AND OldId = ? AND (Act1Id = ? OR Act2Id = ?) "
     "LIMIT 1",
     2},
};

// inUse is set whatever the text says, so a year file that cannot be found blocks the delete just
// as a document does.
Result refusal(const QString& text, const QString& title = kDeletionTitle)
{
    return Result{true, Refusal::with(Refusal::Icon::Critical, text, title)};
}

// An empty optional means that this year does not name the account, and check() goes on to the
// next one.
std::optional<Result> checkYear(const QSqlDatabase& year, qint64 accountId, int companyId, const YearRow& y)
{
    for (const DocumentTest& t : kDocumentTests) {
        if (!HasTable(year, QLatin1String(t.table)))
            continue;
        db::Params params{companyId, y.yearId};
        for (int i = 0; i < t.accountBinds; ++i)
            params << accountId;
        QSqlQuery q = db::exec(year, QLatin1String(t.sql), params);
        if (q.next())
            return refusal(
                documentMessage(q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), y.label));
    }
    // Book1 is asked only whether a row exists, so the Result has no box of its own and the
    // window's general message has to do.
    if (HasTable(year, QStringLiteral("Book1")) &&
        db::exists(year, QStringLiteral("SELECT 1 FROM Book1 WHERE NewId = ? AND OldId = ? AND ActId = ?"),
                   {companyId, y.yearId, accountId}))
        return Result{true, {}};
    return {};
}

// Uses in the masters file, which do not depend on the year: posting definitions, party-wise
// rates and product sources.
bool usedInMasters(const QSqlDatabase& cn, qint64 accountId, int companyId)
{
    struct MasterTest
    {
        const char* table;
        const char* sql;
        // Says whether the query starts with a company mark. The two queries without one must not
        // get the company bound, or the account would land on the wrong mark.
        bool byCompany;
        int accountBinds;
    };
    static const MasterTest tests[] = {
        {"ActDef1", "SELECT 1 FROM ActDef1 WHERE NewId = ? AND (SupActId = ? OR ByDnActId = ?)", true, 2},
        {"ActDef2", "SELECT 1 FROM ActDef2 WHERE NewId = ? AND (CrdActId1 = ? OR CrdActId2 = ?)", true, 2},
        {"PrtyWRate", "SELECT 1 FROM PrtyWRate WHERE ActId = ?", false, 1},
        {"PrdSource", "SELECT 1 FROM PrdSource WHERE ActId = ?", false, 1},
    };
    for (const MasterTest& t : tests) {
        if (!HasTable(cn, QLatin1String(t.table)))
            continue;
        db::Params params;
        if (t.byCompany)
            params << companyId;
        for (int i = 0; i < t.accountBinds; ++i)
            params << accountId;
        if (db::exists(cn, QLatin1String(t.sql), params))
            return true;
    }
    return false;
}

} // namespace

Hold::Hold() = default;

// The locks must end before the files are closed, because each transaction still needs its
// connection to roll back. The explicit loop fixes the newest-first order, which destroying the
// vector would not promise.
Hold::~Hold()
{
    // Nothing was written under the locks: they end by rolling back, newest first.
    while (!m_locks.empty())
        m_locks.pop_back();
    for (const QString& path : m_opened)
        db::close(path);
}

void Hold::take(const QSqlDatabase& file, const QString& path, bool opened)
{
    // The path is noted before the lock is tried, so a file whose lock fails with an exception is
    // still closed by the destructor.
    if (opened)
        m_opened << path;
    m_locks.push_back(std::make_unique<db::Transaction>(file));
}

QString documentMessage(int docId, const QString& prefix, const QString& number, const QString& yearLabel)
{
    return FurModTemp::GetDocTypeCode(docId) + QStringLiteral(" prefix ") + prefix +
           QStringLiteral(" number ") + number + QStringLiteral(" contains this account in financial year ") +
           yearLabel + QStringLiteral(" , therefore it can't be delete");
}

Result check(qint64 accountId, int companyId, const QSqlDatabase& cnSys, const QSqlDatabase& cnMaster,
             const QSqlDatabase& cnSet, const QString& dataFolder, Hold* hold)
{
    // The years are read into a list first, so the query on the system database has ended before
    // the first year file is opened or locked.
    QList<YearRow> years;
    {
        QSqlQuery q =
            db::exec(cnSys,
                     QStringLiteral("SELECT OldId, OldFrDt, OldToDt, DbName FROM OldMst WHERE NewId = ? "
                                    "ORDER BY OldFrDt, OldId"),
                     {companyId});
        while (q.next())
            years << YearRow{q.value(0).toInt(), dmy(q.value(1)) + QStringLiteral(" - ") + dmy(q.value(2)),
                             q.value(3).toString().trimmed()};
    }

    for (const YearRow& y : years) {
        const QString path = QDir(dataFolder).filePath(y.dbName);
        // A year that cannot be read cannot be shown to be free of the account, so the check stops
        // with a refusal. An empty name is tested apart, as the path would then be the data folder
        // itself.
        if (y.dbName.isEmpty() || !QFileInfo(path).isFile())
            return refusal(QStringLiteral("File ") + y.dbName + QStringLiteral(" not found"),
                           QStringLiteral("validation Message"));
        // The open year's file is the process's one connection to it: leave it open.
        const bool wasOpen = db::isOpen(path);
        std::optional<Result> found;
        bool held = false;
        try {
            const QSqlDatabase year = db::openDataFile(path, db::FileKind::Year);
            if (hold) {
                // Set before take() is called: if the lock fails, the hold already has the path on
                // its list, and the catch block must not close the file as well.
                held = true; // the hold closes the file once its lock ends
                hold->take(year, path, !wasOpen);
            }
            found = checkYear(year, accountId, companyId, y);
        } catch (...) {
            if (!wasOpen && !held)
                db::close(path);
            throw;
        }
        if (!wasOpen && !held)
            db::close(path);
        if (found)
            return *found;
    }
    if (usedInMasters(cnMaster, accountId, companyId))
        return Result{true, {}};
    // Passed with an empty path and as not opened here, so the hold ends the lock but leaves the
    // caller's connection open.
    if (hold && cnSet.isOpen())
        hold->take(cnSet, QString(), false);
    if (cnSet.isOpen() && HasTable(cnSet, QStringLiteral("TaxSet2"))) {
        if (const QString definition = PostingDefs::definitionNaming(cnSet, companyId, accountId);
            !definition.isEmpty())
            return refusal(QStringLiteral("The posting definition of ") + definition +
                           QStringLiteral(" names this account, therefore it can't be delete"));
    }
    return Result{};
}

} // namespace AccountInUse
