/*
 * Turns the rows a bill left in the year file into text, so that two states of it can be compared.
 * rows() prints one titled block per table, its column list built from the table's own
 * declaration; withCarried() adds the linked document; changed() compares two such texts line by
 * line and cell by cell. The layout is a contract between them: titles start at the margin, rows
 * are indented, and cells are parted by "|".
 */
#include "StoredBillRows.h"

#include "Globals.h"
#include "TestData.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace StoredBillRows {

namespace {

// A table's columns as the year file declares them, each as "name=value" with its value quoted (an
// empty text apart from a null), but those left out.
QString storedBillColumns(const char* alias, const char* table, const QStringList& left)
{
    QStringList cells;
    // Ordering by cid keeps the cells in the same place in both texts, which changed() relies on
    // when it pairs them by position.
    QSqlQuery q = db::exec(g().cnYear, QStringLiteral("select name from pragma_table_info(?) order by cid"),
                           {QString::fromLatin1(table)});
    while (q.next()) {
        const QString column = q.value(0).toString();
        // Exclusions are matched as table.column with the real table name, not the alias, and case
        // counts. For alias d, a kept column Qty becomes 'Qty=' || quote(d.Qty).
        if (!left.contains(QLatin1String(table) + QLatin1Char('.') + column))
            cells << QStringLiteral("'%1=' || quote(%2.%1)").arg(column, QLatin1String(alias));
    }
    return cells.join(QStringLiteral(" || '|' || "));
}

} // namespace

const QStringList& renewed()
{
    // These are the columns withCarried() leaves out, so a difference in them never shows in its
    // text.
    static const QStringList list{QStringLiteral("SPDet.SpDetId"), QStringLiteral("SF2.SF2Id"),
                                  QStringLiteral("File1.ChqDate"), QStringLiteral("File2.ChqDate"),
                                  QStringLiteral("SF2.UserId")};
    return list;
}

QString rows(qint64 bill, const QStringList& left)
{
    QString out;
    // The title is both the block's heading and the table name whose columns are looked up, so it
    // must name a real table; the alias must match the one in from.
    const auto rows = [&out, bill, &left](const char* title, const char* alias, const QString& from) {
        const QString sql = QStringLiteral("select %1 %2").arg(storedBillColumns(alias, title, left), from);
        // Two spaces go before every row; changed() tells rows from titles by them.
        out += QLatin1String(title) + QStringLiteral(":\n  ") +
               TestData::rowsText(g().cnYear, sql, {bill}).replace(QLatin1Char(';'), QStringLiteral("\n  ")) +
               QLatin1Char('\n');
    };
    rows("SP", "SP", QStringLiteral("from SP where SPId = ?"));
    rows("SPDet", "d", QStringLiteral("from SPDet d where d.SpId = ? order by d.SpDetId"));
    // Vouchers are reached through MdlsDefM, from the bill's id in MdlFrTrnId to the row's id in
    // EngnFrTrnId: EngnId 1 leads to File1 and File2, and EngnId 2 to SF1 and SF2 below.
    rows("File1", "f",
         QStringLiteral("from File1 f join MdlsDefM m on m.EngnFrTrnId = f.File1Id and m.EngnId = 1 and "
                        "m.MdlId = 2 where m.MdlFrTrnId = ?"));
    rows("File2", "f",
         QStringLiteral("from File2 f join MdlsDefM m on m.EngnFrTrnId = f.File1Id and m.EngnId = 1 and "
                        "m.MdlId = 2 where m.MdlFrTrnId = ? order by f.File2Id"));
    // Found by the bill's prefix, number and DocId rather than through MdlsDefM, so the SP row
    // must still exist.
    rows("AgA1", "a",
         QStringLiteral("from AgA1 a join SP on SP.DocPref = a.DocPref and SP.DocNo = a.DocNo and SP.DocId = "
                        "a.DocId where SP.SPId = ? order by a.AgA1Id"));
    rows("SF1", "s",
         QStringLiteral(
             "from SF1 s join MdlsDefM m on m.EngnFrTrnId = s.SF1Id and m.EngnId = 2 and m.MdlId = 2 "
             "where m.MdlFrTrnId = ?"));
    rows("SF2", "s",
         QStringLiteral(
             "from SF2 s join MdlsDefM m on m.EngnFrTrnId = s.SF1Id and m.EngnId = 2 and m.MdlId = 2 "
             "where m.MdlFrTrnId = ? order by s.SF2Id"));
    return out;
}

QString withCarried(qint64 bill)
{
    // A null LinkId converts to 0, and then the bill's own rows are the whole text.
    const qint64 carried =
        db::scalar(g().cnYear, "select LinkId from SP where SPId = ?", {bill}).toLongLong();
    return rows(bill, renewed()) + (carried > 0 ? rows(carried, renewed()) : QString());
}

QString changed(const QString& before, const QString& after)
{
    const QStringList was = before.split(QLatin1Char('\n'));
    const QStringList now = after.split(QLatin1Char('\n'));
    QStringList out;
    QString table;
    // Lines are paired by position, so a row added in the middle shifts those after it and they
    // are reported as changed too.
    for (qsizetype i = 0; i < qMax(was.size(), now.size()); ++i) {
        const QString a = i < was.size() ? was[i] : QString();
        const QString b = i < now.size() ? now[i] : QString();
        if (!a.startsWith(QLatin1Char(' ')))
            table = a;
        if (a == b)
            continue;
        const QStringList ca = a.split(QLatin1Char('|'));
        const QStringList cb = b.split(QLatin1Char('|'));
        // Cells cannot be paired when their numbers differ, as when a row stands against a missing
        // one, so the whole line is reported.
        if (ca.size() != cb.size()) {
            out << QStringLiteral("%1 row: %2 -> %3").arg(table, a.trimmed(), b.trimmed());
            continue;
        }
        // Under the title "SP:", DocNo=1 against DocNo=2 gives "SP: DocNo=1 -> 2". The new value
        // is all that follows the first "=", so a value that itself contains "=" stays whole.
        for (qsizetype c = 0; c < ca.size(); ++c)
            if (ca[c] != cb[c])
                out << QStringLiteral("%1 %2 -> %3")
                           .arg(table, ca[c].trimmed(), cb[c].trimmed().section(u'=', 1));
    }
    return out.join(QLatin1Char('\n'));
}

} // namespace StoredBillRows
