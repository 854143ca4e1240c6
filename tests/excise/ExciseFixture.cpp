/*
 * Puts excise figures into the year's books for tests: credits as plain Ex1 rows, debit entries
 * through the store's own save, and deposits as a File1 row with the challan's entries tied to it.
 * The writers take the connection, company and year from the globals, so a company has to be open
 * before any of them is called.
 */
#include "ExciseFixture.h"

#include "../settings/SettingsFixture.h"
#include "DebitEntryStore.h"
#include "SessionContext.h"
#include "TestData.h"
#include "Tr6Challan.h"
#include "db/Query.h"

namespace ExciseFixture {

void openCompany()
{
    SettingsFixture::openCompany();
}

void credit(const QString& isoDate, double excise, double educationCess, double higherCess,
            const QString& prefix, qint64 number, qint64 productId)
{
    // The next key is one above the highest; coalesce makes it 1 on an empty table.
    const qint64 id = db::scalar(g().cnYear, "select coalesce(max(Ex1Id), 0) + 1 from Ex1").toLongLong();
    TestData::Year(g().cnYear, g().intCompId, g().intYearId)
        .row("Ex1", "Ex1Id", id,
             {{"NewId", g().intCompId},
              {"OldId", g().intYearId},
              {"DocType", "PURC"},
              {"ExDocId", ExciseDuty::kCenvatCredit},
              {"ExDocPref", prefix},
              {"ExDocNo", number},
              {"ExDocDate", isoDate},
              {"ExPrdId", productId},
              {"ExQty", 10},
              {"ExAmt", excise},
              {"ETAmt", educationCess},
              {"HEAmt", higherCess}});
}

qint64 debitEntry(const QString& isoDate, const ExciseDuty::Heads& cenvat, const ExciseDuty::Heads& pla,
                  const QString& prefix)
{
    DebitEntryStore::DebitEntry e;
    e.prefix = prefix;
    // The number is asked for per prefix just before saving, while the invoice range S1 to S5 and
    // the April dates stay the same whatever isoDate is.
    e.number = DebitEntryStore::nextNumber(g().cnYear, g().intCompId, g().intYearId, prefix);
    e.date = QDate::fromString(isoDate, Qt::ISODate);
    e.fromPrefix = QStringLiteral("S");
    e.fromNumber = 1;
    e.toPrefix = QStringLiteral("S");
    e.toNumber = 5;
    e.fromDate = QDate(2024, 4, 1);
    e.toDate = QDate(2024, 4, 30);
    e.cenvat = cenvat;
    e.pla = pla;
    const DebitEntryStore::SaveResult r = DebitEntryStore::save(g().cnYear, Entry::sessionContext(), e, {});
    return r.ex1Id;
}

// The File1 row goes in first because its key is handed to writeDeposit. Its amount is the sum of
// the three heads: 100, 2 and 1 give 103.
void deposit(const QString& isoDate, const ExciseDuty::Heads& credits, qint64 number)
{
    const qint64 file1Id =
        db::scalar(g().cnYear, "select coalesce(max(File1Id), 0) + 1 from File1").toLongLong();
    TestData::Year(g().cnYear, g().intCompId, g().intYearId)
        .row("File1", "File1Id", file1Id,
             {{"NewId", g().intCompId},
              {"OldId", g().intYearId},
              {"DocId", Tr6Challan::kDocId},
              {"DocPref", "TR"},
              {"DocNo", number},
              {"DocDate", isoDate},
              {"ActId", 1},
              {"ActEffect", "2"},
              {"DocAmt", credits.excise + credits.educationCess + credits.higherCess}});
    Tr6Challan::writeDeposit(g().cnYear, g().intCompId, g().intYearId, 1,
                             QDate::fromString(isoDate, Qt::ISODate), credits, file1Id);
}

} // namespace ExciseFixture
