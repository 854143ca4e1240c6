/*
 * Builds the small company that the patti tests share and turns the posted rows into text they can
 * compare. A test calls make first, since definition and the saves write to the files it opens,
 * then adds a posting definition if deductions are to reach accounts. It saves what patti returns
 * under context and reads the voucher back with postingRows. The ids are fixed and tie the
 * functions together, so changing one here changes the expected texts of the tests.
 */
#include "PattiFixture.h"

#include "SaveContext.h"
#include "TestData.h"
#include "db/Query.h"

namespace PattiFixture {

Files make(TestDb& t)
{
    Files f;
    f.master = t.make(QStringLiteral("M1.sdb"), db::FileKind::Masters);
    f.settings = t.make(QStringLiteral("X1.sdb"), db::FileKind::Settings);
    f.year = t.make(QStringLiteral("T1_2.sdb"), db::FileKind::Year);
    TestData::Masters(f.master)
        .account(kVendor, QStringLiteral("Shyam Onion Co"), 4, {{QStringLiteral("ActUsrCode1"), "SHY"}})
        .account(201, QStringLiteral("Commission"), 20)
        .account(202, QStringLiteral("Hamali"), 21)
        .account(203, QStringLiteral("Kiraya"), 21)
        .account(208, QStringLiteral("Advances"), 22)
        .row(QStringLiteral("UnitMst"), QStringLiteral("UnitId"), 901, {{QStringLiteral("UnitSName"), "Kgs"}})
        .product(10, QStringLiteral("Onion"),
                 {{QStringLiteral("PrdCode"), "ON"}, {QStringLiteral("PrdUnit1Id"), 901}})
        .product(11, QStringLiteral("Potato"),
                 {{QStringLiteral("PrdCode"), "PO"}, {QStringLiteral("PrdUnit1Id"), 901}})
        .row(QStringLiteral("PrdDetFld"), QStringLiteral("PrdDetFldId"), 1,
             {{QStringLiteral("PrdId"), 10},
              {QStringLiteral("PrdFldId"), 9},
              {QStringLiteral("PrdFldVal"), "100"}});
    return f;
}

Entry::Context context()
{
    return SaveContext::yearTwo();
}

void definition(const Files& f, const QString& isoDate, const QList<QPair<int, qint64>>& accounts)
{
    // The key is the highest one plus 1; coalesce turns the null of an empty table into 0, so the
    // first definition gets key 1.
    const qint64 id =
        db::scalar(f.settings, QStringLiteral("select coalesce(max(TaxSet1Id), 0) + 1 from TaxSet1"))
            .toLongLong();
    db::exec(f.settings,
             QStringLiteral(
                 "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (?, 1, 2, ?, 220)"),
             {id, isoDate});
    // A ValType left out of the list gets no row, which is how the tests make a deduction without
    // an account.
    for (const auto& a : accounts)
        db::exec(f.settings,
                 QStringLiteral("insert into TaxSet2 (TaxSet1Id, ValType, ValActId) values (?, ?, ?)"),
                 {id, a.first, a.second});
}

QStringList line(qint64 prdId, const QString& qty, const QString& rate, const QString& amount,
                 const QString& factor)
{
    // Any id other than 10 is described as Potato.
    const bool onion = prdId == 10;
    return {QString(),
            onion ? QStringLiteral("ON") : QStringLiteral("PO"),
            onion ? QStringLiteral("Onion") : QStringLiteral("Potato"),
            QStringLiteral("0.00"),
            qty,
            QStringLiteral("Kgs"),
            rate,
            amount,
            QString::number(prdId),
            QStringLiteral("901"),
            factor};
}

PattiStore::Patti patti(const QString& prefix, qint64 number)
{
    PattiStore::Patti p;
    p.prefix = prefix;
    p.docNo = number;
    p.date = QDate(2024, 5, 10);
    p.dueDate = p.date;
    p.partyId = kVendor;
    p.partyName = QStringLiteral("Shyam Onion Co");
    // The first line is 250 x 1200 / 100 = 3000, the second 100 x 10 = 1000 with no factor.
    // Commission is 2.5 % of 4000 = 100, so the deductions are 100 + 40 + 500 = 640 and the net is
    // 3360.
    p.lines << line(10, QStringLiteral("250.00"), QStringLiteral("1200.00"), QStringLiteral("3000.00"),
                    QStringLiteral("100"))
            << line(11, QStringLiteral("100.00"), QStringLiteral("10.00"), QStringLiteral("1000.00"));
    p.commissionPercent = 2.5;
    p.deductions[PattiFigures::Hamali] = 40;
    p.deductions[PattiFigures::Advance] = 500;
    return p;
}

QString postingRows(const QSqlDatabase& year)
{
    // Ordering by key shows File2 lines in the order they were added. Empty tables still leave
    // both separators, giving " /  / ".
    return TestData::rowsText(
               year, QStringLiteral("select File1Id, DocId, DocPref, DocNo, ActId, GrpId, ActEffect, "
                                    "DocAmt from File1 order by File1Id")) +
           QStringLiteral(" / ") +
           TestData::rowsText(year,
                              QStringLiteral("select File1Id, ChqNo, ActId, GrpId, ActEffect, Amt from File2 "
                                             "order by File1Id, File2Id")) +
           QStringLiteral(" / ") +
           TestData::rowsText(year,
                              QStringLiteral("select MdlId, MdlFrTrnId, EngnId, EngnFrTrnId from MdlsDefM "
                                             "order by MdlDefMId"));
}

} // namespace PattiFixture
