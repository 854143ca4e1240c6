#include "BooksText.h"

#include "TestData.h"

QString booksText(const QSqlDatabase& y)
{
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
