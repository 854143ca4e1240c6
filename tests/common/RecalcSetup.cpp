/*
 * Writes the option and definition rows straight into the database files, without going through
 * the program's own windows.
 */
#include "RecalcSetup.h"

#include "CompanySettings.h"
#include "db/Query.h"

QSqlDatabase systemRoundingToRupee(TestDb& t)
{
    const QSqlDatabase sys = t.make(QStringLiteral("VMSYSDB.MDB"), db::FileKind::System);
    // The options are stored across two strings, so both res1 and res2 go into the row of company
    // 1.
    CompanySettings::Strings options;
    options.put(CompanySettings::RoundUnit, QStringLiteral("6"));
    options.put(CompanySettings::RoundStyle, QStringLiteral("2"));
    db::exec(sys, QStringLiteral("INSERT INTO NewMst (NewId, NewRes1, NewRes2) VALUES (1, ?, ?)"),
             {options.res1, options.res2});
    return sys;
}

void postingDefinition(const QSqlDatabase& settings, int docId, const QString& isoDate,
                       const QList<QPair<int, qint64>>& accounts)
{
    // An empty table gives id 1, a highest id of 4 gives 5; the header row and its account rows
    // share it.
    const qint64 id =
        db::scalar(settings, QStringLiteral("SELECT coalesce(max(TaxSet1Id), 0) + 1 FROM TaxSet1"))
            .toLongLong();
    db::exec(
        settings,
        QStringLiteral("INSERT INTO TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) VALUES (?, 1, 2, ?, ?)"),
        {id, isoDate, docId});
    // Each pair is (ValType, ValActId); only kind 2 gets STaxType "1".
    for (const auto& a : accounts)
        db::exec(settings,
                 QStringLiteral(
                     "INSERT INTO TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) VALUES (?, ?, ?, ?)"),
                 {id, a.first, a.first == 2 ? QStringLiteral("1") : QString(""), a.second});
}
