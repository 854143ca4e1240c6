/*
 * Reduces a database to something that two runs can be compared by: a readable text of totals, or
 * a hash over the contents. Both read in a fixed order, so that the order in which rows happen to
 * come back makes no difference.
 */
#include "BooksText.h"

#include "TestData.h"
#include "db/Query.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>

QString booksText(const QSqlDatabase& y)
{
    // A File1 row carries an amount of its own, so it is summed beside the File2 lines; effect '1'
    // counts up, anything else down. A receipt of 100.00 that debits cash in File1 and credits a
    // party in File2 gives 100.00 and -100.00.
    return TestData::rowsText(
               y, QStringLiteral("SELECT ActId, printf('%.2f', sum(CASE WHEN ActEffect = '1' THEN "
                                 "Amt ELSE -Amt END)) FROM (SELECT ActId, ActEffect, DocAmt AS Amt "
                                 "FROM File1 UNION ALL SELECT ActId, ActEffect, Amt FROM File2) GROUP "
                                 "BY ActId ORDER BY ActId")) +
           QLatin1Char('\n') +
           TestData::rowsText(
               y, QStringLiteral("SELECT printf('%.2f|%.2f|%.2f|%.2f|%.2f|%.2f', sum(DiscVal), "
                                 "sum(SPDisc2Val), sum(STaxVal), sum(AddOthVal), sum(LessOthVal), "
                                 "sum(RoundUp)) FROM SP")) +
           QLatin1Char('\n') +
           TestData::rowsText(
               y, QStringLiteral("SELECT printf('%.2f|%.2f|%.2f|%.2f', sum(Disc1Val), sum(Disc2Val), "
                                 "sum(Disc3Val), sum(DiscVal3)) FROM SPDet")) +
           QLatin1Char('\n') +
           TestData::rowsText(y, QStringLiteral("SELECT count(*), printf('%.2f', sum(DocAmt)) FROM AgA1"));
}

QByteArray everyRowDigest(const QSqlDatabase& cn)
{
    QStringList tables;
    QSqlQuery names = db::exec(cn, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                                  "name NOT LIKE 'sqlite_%' ORDER BY name"));
    while (names.next())
        tables << names.value(0).toString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& table : std::as_const(tables)) {
        // The name is hashed too, so the same rows under another table give another digest.
        hash.addData(table.toUtf8());
        // The name comes from the file's own catalogue, quoted.
        QSqlQuery q = db::exec(cn, QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        const int columns = q.record().count();
        while (q.next()) {
            for (int c = 0; c < columns; ++c) {
                const QVariant v = q.value(c);
                // The end marks keep neighbours apart: "ab", "c" and "a", "bc" hash differently,
                // and a null differs from an empty text.
                hash.addData(v.isNull() ? QByteArrayLiteral("\x01") : v.toString().toUtf8() + '\x02');
            }
            hash.addData(QByteArrayLiteral("\x03"));
        }
    }
    return hash.result();
}
