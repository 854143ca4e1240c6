/*
 * Turns the year file's excise postings into numbered rows of the work file and describes the
 * reports that print them. The PLA, CENVAT and RG23D fills each work in one transaction and stamp
 * their rows with the caller's run number; the matching report function selects on that number, so
 * both must be given the same one. PLA and CENVAT carry running balances on from an opening that
 * the fill returns for the report's formulas. RG23D splits receipts and issues over two tables,
 * tied together by the id of a receipt row. The duty report has no fill and selects vouchers
 * directly.
 */
#include "ExciseRegisters.h"

#include "ExciseRegisterRows.h"
#include "RgEntryBalance.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QLocale>
#include <QSqlQuery>

namespace ExciseRegisters {

// ISO text sorts as the calendar does, so the queries can compare days as strings with the first
// ten characters of a stored date.
QString registerDay(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

// Reads the query to its end, so it cannot be walked again afterwards. Callers address the values
// by position, so columns has to cover their highest index: fillRG23D asks for 13 and uses 0 to
// 12.
QList<QVariantList> registerRows(QSqlQuery& q, int columns)
{
    QList<QVariantList> out;
    while (q.next()) {
        QVariantList r;
        for (int i = 0; i < columns; ++i)
            r << q.value(i);
        out << r;
    }
    return out;
}

void registerStep(WorkProgress* progress, int done, int total)
{
    // A fill may be run without a progress; passing null only drops the steps.
    if (progress)
        progress->step(done, total);
}

namespace {

// A stored date as the registers print it in their texts ("dd-MM-yyyy"); "" for none.
QString registerDateText(const QVariant& v)
{
    // Only the first ten characters count, so a time stored after the day is dropped. Text that is
    // no ISO day comes out empty and does not stop the fill.
    const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString();
}

// A stored whole number as text; "" for none.
QString registerWhole(const QVariant& v)
{
    // Going by way of double makes a number stored as 125.0 print as 125; a fraction is cut off,
    // not rounded.
    return v.isNull() ? QString() : QString::number(qint64(v.toDouble()));
}

// "Debited against from <first invoice> to <last invoice> from date <first day> to <last day>".
QString registerDebitedText(const QSqlQuery& q, int first)
{
    // Reads six columns in a row from first: prefix and number of the first invoice, prefix and
    // number of the last, then the two days. Prefix "A/" with 101 and 120 gives "from A/101 to
    // A/120". A select list that feeds this has to keep the six together; fillPla has them from
    // column 2, fillCenvat from column 10.
    return QStringLiteral("Debited against from ") + q.value(first).toString() +
           registerWhole(q.value(first + 1)) + QStringLiteral(" to ") + q.value(first + 2).toString() +
           registerWhole(q.value(first + 3)) + QStringLiteral(" from date ") +
           registerDateText(q.value(first + 4)) + QStringLiteral(" to ") +
           registerDateText(q.value(first + 5));
}

// Takes five formula slots, first to first + 4. The callers go on by hand from there: at 6 when
// they pass 1, at 5 when they pass 0. A sixth company formula here would collide with their
// numbers.
void registerCompany(Printing::ReportRequest& rq, const Heading& h, int first)
{
    rq.setFormula(first, QStringLiteral("CompName"), h.name);
    rq.setFormula(first + 1, QStringLiteral("CompAdd1"), h.add1);
    rq.setFormula(first + 2, QStringLiteral("CompAdd2"), h.add2);
    rq.setFormula(first + 3, QStringLiteral("CompCity"), h.city);
    rq.setFormula(first + 4, QStringLiteral("CompPin"), h.pin);
}

Documents::Refusal registerOutOfYear(const char* focus)
{
    return Documents::Refusal::info(QStringLiteral("Out of financial year."),
                                    QStringLiteral("Validation Message"), QString::fromLatin1(focus));
}

} // namespace

// The window's session is built with this list, so it has to name each table the kind's fill
// writes to. RG23D has two, one for receipts and one for issues.
QStringList workTables(Kind kind)
{
    switch (kind) {
    case Kind::Pla:
        return {QStringLiteral("TPLA")};
    case Kind::Cenvat:
        return {QStringLiteral("TCenVat")};
    case Kind::RG23D:
        return {QStringLiteral("PrdPur"), QStringLiteral("PrdSal")};
    case Kind::DailyStock:
        return {QStringLiteral("TmpDStock")};
    }
    return {};
}

Documents::Refusal checkPeriod(Kind kind, const QDate& from, const QDate& to, const QDate& yearFrom,
                               const QDate& yearTo)
{
    using Documents::Refusal;
    // RG23D is compared only day against day; the year plays no part. Equal days pass, so a single
    // day is a valid period here as it is for the other kinds.
    if (kind == Kind::RG23D)
        return from > to ? Refusal::with(Refusal::Icon::None,
                                         QStringLiteral("ToDate Should be Greater than From Date"), QString(),
                                         QStringLiteral("DTPFrDt"))
                         : Refusal::none();
    // The first test that fails decides the message. With a year from April to March, a period
    // from May to the April after it passes this test and is refused by the next one.
    if (from < yearFrom || from > yearTo)
        return registerOutOfYear("DTPFrDt");
    if (to > yearTo)
        return registerOutOfYear("DTPToDt");
    // At this point from is known to lie in the year, so a to before the year also lies before
    // from. Testing it ahead of the order of the two days gives it the out-of-year message.
    if (to < yearFrom)
        return registerOutOfYear("DTPFrDt");
    if (from > to) {
        const QString text = QStringLiteral("From Date Should not be Greater than To Date");
        return kind == Kind::DailyStock
                   ? Refusal::info(text, QStringLiteral("Vlidation Messgae"), QStringLiteral("DTPFrDt"))
                   : Refusal::with(Refusal::Icon::None, text, QString(), QStringLiteral("DTPFrDt"));
    }
    return Refusal::none();
}

Documents::Refusal checkChapterHead(const QString& chapterHead)
{
    if (chapterHead.trimmed().isEmpty())
        return Documents::Refusal::info(QStringLiteral("Please select Chapter Heading."),
                                        QStringLiteral("Vlidation Messgae"), QStringLiteral("cboProduct"));
    return Documents::Refusal::none();
}

// Writes the opening as row 1 and then one row per posting with the balance after it, for excise
// and the two cesses separately. An opening of 1000, a credit of 500 and a debit of 200 give
// excise balances of 1000, 1500 and 1300 on rows 1 to 3. With no postings in the period the
// opening row stands alone.
ExciseDuty::Heads fillPla(const Sources& s, const QDate& from, const QDate& to, qint64 runId,
                          WorkProgress* progress)
{
    // Opened on the work file, the only one written to. The rows count only from the commit at the
    // end, so a failure on the way does not leave half a register under the run number.
    db::Transaction tx(s.work);
    const ExciseDuty::Heads opening = ExciseDuty::plaBefore(s.year, s.companyId, s.yearId, from);
    const QString insert =
        QStringLiteral("insert into TPLA (RunId, SrNo, DocDate, DocName, DocNo, BasCrExd, BasDbExd, "
                       "BasBalExd, EduCr, EduDb, "
                       "EduBal, SHeCr, SHeDb, SHeBal) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    db::exec(s.work, insert,
             {runId, 1, QVariant(), QStringLiteral("Opening Balance"), QVariant(), 0, 0, opening.excise, 0, 0,
              opening.educationCess, 0, 0, opening.higherCess});
    // Both bounds compare only the day part. A row stored with a time on the last day would
    // otherwise sort after the bound and fall out. Rows of the opening type are left out of the
    // lines, while a null type counts as empty and stays in. The order by PLADate and PLAId fixes
    // the sequence in which the balances run.
    QSqlQuery q = db::exec(
        s.year,
        QStringLiteral(
            "select substr(PLADate, 1, 10), DocType, FrDocPref, FrDocNo, ToDocPref, ToDocNo, FrDate, "
            "ToDate, coalesce(File1Id, 0), coalesce(CrAmtEX, 0), coalesce(DrAmtEX, 0), "
            "coalesce(CrAmtET, 0), coalesce(DrAmtET, 0), coalesce(CrAmtHE, 0), coalesce(DrAmtHE, 0) "
            "from PLA where NewId = ? and OldId = ? and substr(PLADate, 1, 10) >= ? and "
            "substr(PLADate, 1, 10) <= ? and coalesce(DocType, '') <> ? order by PLADate, PLAId"),
        {s.companyId, s.yearId, registerDay(from), registerDay(to), QString(ExciseDuty::kOpeningSide)});
    // The lines are gathered before any of them is inserted, so that their number is known as the
    // total for the progress.
    QList<QVariantList> lines;
    while (q.next()) {
        const QString kind = q.value(1).toString().trimmed();
        QVariant docNo;
        // A null or zero File1Id means there is nothing to look up. In that case, and when File1
        // has no such row, docNo stays null and the line is still printed.
        if (const qint64 file1Id = q.value(8).toLongLong(); file1Id > 0) {
            QSqlQuery v = db::exec(
                s.year, QStringLiteral("select DocPref, DocNo from File1 where File1Id = ?"), {file1Id});
            if (v.next())
                docNo = QString(v.value(0).toString() + v.value(1).toString());
        }
        // A debit is described by the range of invoices it covers; a line of another type shows
        // its type as stored, trimmed. The comparison ignores case.
        const QString name =
            kind.compare(ExciseDuty::kDebitSide, Qt::CaseInsensitive) == 0 ? registerDebitedText(q, 2) : kind;
        lines << QVariantList{q.value(0),  name,        docNo,       q.value(9), q.value(10),
                              q.value(11), q.value(12), q.value(13), q.value(14)};
    }
    ExciseDuty::Heads balance = opening;
    // Row 1 is the opening, so the first line gets 2 by the increment before use. The progress
    // takes srNo - 1: three lines are numbered 2, 3 and 4 and reported as 1, 2 and 3 of 3.
    int srNo = 1;
    for (const QVariantList& l : lines) {
        // The positions follow the list built above: credit and debit stand in pairs at 3 and 4
        // for excise, 5 and 6 for education cess, 7 and 8 for higher cess.
        balance.excise += l[3].toDouble() - l[4].toDouble();
        balance.educationCess += l[5].toDouble() - l[6].toDouble();
        balance.higherCess += l[7].toDouble() - l[8].toDouble();
        db::exec(s.work, insert,
                 {runId, ++srNo, l[0], l[1], l[2], l[3], l[4], balance.excise, l[5], l[6],
                  balance.educationCess, l[7], l[8], balance.higherCess});
        registerStep(progress, srNo - 1, int(lines.size()));
    }
    tx.commit();
    return opening;
}

// Unlike the PLA, this register has no opening row. Each line carries its own opening, credit,
// debit and closing for the three heads, and the opening of a line is the closing of the line
// before. A period without lines writes nothing, and the returned opening is then all the report
// has to show.
ExciseDuty::Heads fillCenvat(const Sources& s, const QDate& from, const QDate& to, qint64 runId,
                             WorkProgress* progress)
{
    db::Transaction tx(s.work);
    const ExciseDuty::Heads opening = ExciseDuty::cenvatBefore(s.year, s.companyId, s.yearId, from);
    // The order decides the running balances: day, then prefix without case or outer spaces, then
    // number, and Ex1Id last so that equal numbers come out the same way on each fill. Only the
    // credit and debit kinds are read.
    QSqlQuery q = db::exec(
        s.year,
        QStringLiteral(
            "select ExDocId, substr(ExDocDate, 1, 10), ExDocPref, ExDocNo, ExPrdId, ExActId, "
            "coalesce(ExQty, 0), coalesce(ExAmt, 0), coalesce(ETAmt, 0), coalesce(HEAmt, 0), FrDocPref, "
            "FrDocNo, ToDocPref, ToDocNo, FrDate, ToDate, ExTrnId from Ex1 where NewId = ? and "
            "OldId = ? and ExDocId in (?, ?) and substr(ExDocDate, 1, 10) >= ? and "
            "substr(ExDocDate, 1, 10) <= ? order by substr(ExDocDate, 1, 10), "
            "upper(trim(coalesce(ExDocPref, ''))), ExDocNo, Ex1Id"),
        {s.companyId, s.yearId, ExciseDuty::kCenvatCredit, ExciseDuty::kCenvatDebit, registerDay(from),
         registerDay(to)});
    // A line held back until the balances are worked out. row keeps the printed values by
    // position: 0 day, 1 kind, 2 product, 3 chapter, 4 invoice, 5 party, 6 quantity, 7 the text on
    // the debited invoices, 8 the party's bill number. The insert below relies on these positions.
    struct CenvatLine
    {
        QVariantList row;
        ExciseDuty::Heads amount;
        bool credit = false;
    };
    QList<CenvatLine> lines;
    while (q.next()) {
        QString product, chapter, party, partyBill;
        // Names come from the masters file, on another connection than Ex1, hence a lookup for
        // each line in place of a join. The left join keeps the name of a product whose group is
        // missing; only the chapter is then empty. An unknown product leaves both empty and the
        // line stays.
        QSqlQuery p = db::exec(
            s.masters,
            QStringLiteral("select PrdMst.PrdName, PrdGrpMst.ChapHeadNo from PrdMst left join "
                           "PrdGrpMst on PrdGrpMst.PrdGrpId = PrdMst.PrdGrpId where PrdMst.PrdId = ?"),
            {q.value(4)});
        if (p.next()) {
            product = p.value(0).toString();
            chapter = p.value(1).toString();
        }
        party =
            db::scalar(s.masters, QStringLiteral("select ActName from ActMst where ActId = ?"), {q.value(5)})
                .toString();
        partyBill = db::scalar(s.year, QStringLiteral("select BillNo from SP where SPId = ?"), {q.value(16)})
                        .toString();
        CenvatLine l;
        l.credit = q.value(0).toInt() == ExciseDuty::kCenvatCredit;
        l.amount = {q.value(7).toDouble(), q.value(8).toDouble(), q.value(9).toDouble()};
        l.row = QVariantList{q.value(1),
                             q.value(0),
                             product,
                             chapter,
                             QString(q.value(2).toString() + q.value(3).toString()),
                             party,
                             q.value(6),
                             registerDebitedText(q, 10),
                             partyBill};
        lines << l;
    }
    ExciseDuty::Heads balance = opening;
    int srNo = 0;
    for (const CenvatLine& l : lines) {
        const ExciseDuty::Heads before = balance;
        // The amount goes whole to one side and zeros to the other, so one formula serves credits
        // and debits alike. An opening of 800 and a debit of 300 give a credit of 0, a debit of
        // 300 and a closing of 500.
        const ExciseDuty::Heads cr = l.credit ? l.amount : ExciseDuty::Heads{};
        const ExciseDuty::Heads dr = l.credit ? ExciseDuty::Heads{} : l.amount;
        balance = {before.excise + cr.excise - dr.excise,
                   before.educationCess + cr.educationCess - dr.educationCess,
                   before.higherCess + cr.higherCess - dr.higherCess};
        db::exec(s.work,
                 QStringLiteral(
                     "insert into TCenVat (RunId, SrNo, DocDate, DocId, PrdName, ChapHead, InvNo, ActName, "
                     "QtyRcpt, QtyIssue, OpExd, OpEcess, OpHecess, CrExd, CrEcess, CrHeCess, DbExd, "
                     "DbEcess, DbHecess, ClExd, ClEcess, ClHecess, BillNo, PrtyBillNo) values (?, ?, ?, "
                     "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {runId,
                  ++srNo,
                  l.row[0],
                  l.row[1],
                  l.row[2],
                  l.row[3],
                  l.row[4],
                  l.row[5],
                  l.row[6],
                  l.row[6],
                  before.excise,
                  before.educationCess,
                  before.higherCess,
                  cr.excise,
                  cr.educationCess,
                  cr.higherCess,
                  dr.excise,
                  dr.educationCess,
                  dr.higherCess,
                  balance.excise,
                  balance.educationCess,
                  balance.higherCess,
                  l.row[7],
                  l.row[8]});
        registerStep(progress, srNo, int(lines.size()));
    }
    tx.commit();
    return opening;
}

QString paidDebitEntries(const Sources& s, const QDate& from, const QDate& to, WorkProgress* progress)
{
    // One from and where text with one list of bound values serves both the count and the reading,
    // so the progress total cannot be taken over other conditions than the rows.
    const QString rows =
        QStringLiteral("from Ex1 where NewId = ? and OldId = ? and ExDocId = ? and IsPay = ? and "
                       "substr(ExDocDate, 1, 10) >= ? and substr(ExDocDate, 1, 10) <= ?");
    const QVariantList bound{s.companyId,         s.yearId,          ExciseDuty::kCenvatDebit,
                             QStringLiteral("1"), registerDay(from), registerDay(to)};
    const int total = db::scalar(s.year, QStringLiteral("select count(*) ") + rows, bound).toInt();
    // Listed in the order of Ex1Id, not by day or number. Prefix "A/" with 101 and 102 gives
    // "A/101, A/102"; with no rows the join gives an empty string.
    QSqlQuery q = db::exec(
        s.year, QStringLiteral("select ExDocPref, ExDocNo ") + rows + QStringLiteral(" order by Ex1Id"),
        bound);
    QStringList numbers;
    while (q.next()) {
        numbers << q.value(0).toString() + registerWhole(q.value(1));
        registerStep(progress, int(numbers.size()), total);
    }
    return numbers.join(QStringLiteral(", "));
}

// Writes the register entry by entry: an opening row where one is needed, the receipts, then the
// issues, all of them tied to a single row of PrdPur. Returns the number of rows inserted into the
// two tables together.
int fillRG23D(const Sources& s, const QDate& from, const QDate& to, qint64 runId, WorkProgress* progress)
{
    db::Transaction tx(s.work);
    QList<qint64> entries;
    {
        // Entries are limited to the company but not to the year or the period, because an entry
        // without a movement in the period may still have a quantity left from before. The inner
        // block lets the query go before the movements are read.
        QSqlQuery q =
            db::exec(s.year, QStringLiteral("select PrdEntId from PrdEnt where NewId = ? order by PrdEntId"),
                     {s.companyId});
        while (q.next())
            entries << q.value(0).toLongLong();
    }
    // The entry's movements of one side in the period, in date and saving order.
    const auto movements = [&](qint64 entry, QLatin1StringView kinds, bool receipts) {
        // Only movements whose voucher exists in SP with UpStk 1 are read. The party is Act2Id on
        // a receipt and Act1Id on an issue, but it lands in the same column, so both inserts use
        // the same positions. kinds is joined in as text since it is a list; the rest is bound.
        QSqlQuery q = db::exec(
            s.year,
            QStringLiteral("select d.PrdEntDetId, SP.DocId, ") +
                (receipts ? QStringLiteral("SP.Act2Id") : QStringLiteral("SP.Act1Id")) +
                QStringLiteral(
                    ", SP.SPId, d.SpDetId, d.SF1Id, d.SF2Id, substr(SP.DocDate, 1, 10), "
                    "coalesce(SP.DocPref, ''), SP.DocNo, d.PrdQty, d.UnitId, d.PrdRate from PrdEntDet d "
                    "join SP on SP.SPId = d.SpId where d.PrdEntId = ? and d.DocId in (") +
                kinds +
                QStringLiteral(
                    ") and trim(coalesce(SP.UpStk, '')) = '1' and SP.NewId = ? and SP.OldId = ? and "
                    "substr(d.DocDate, 1, 10) >= ? and substr(d.DocDate, 1, 10) <= ? "
                    "order by substr(d.DocDate, 1, 10), d.PrdEntDetId"),
            {entry, s.companyId, s.yearId, registerDay(from), registerDay(to)});
        return registerRows(q, 13);
    };
    const QString purchase = QStringLiteral("insert into PrdPur (RunId, PrdPurId, PrdEntDetId, PrdEntId, "
                                            "DocId, ActId, SpId, SpDetId, SF1Id, SF2Id, "
                                            "DocDate, DocPref, DocNo, PrdQty, UnitId, PrdRate) values (?, ?, "
                                            "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    int opened = 0, lines = 0, done = 0;
    for (const qint64 entry : entries) {
        registerStep(progress, ++done, int(entries.size()));
        const double opening = RGMods::RGEntryRemaining(s.year, entry, from, QStringLiteral("Op"));
        const QList<QVariantList> receipts = movements(entry, RGMods::kRgReceiptKinds, true);
        const QList<QVariantList> issues = movements(entry, RGMods::kRgIssueKinds, false);
        // An entry with nothing brought forward and no movement leaves no trace in the register.
        // The progress has already counted it, so the bar still reaches its end.
        if (opening == 0 && receipts.isEmpty() && issues.isEmpty())
            continue;
        // The PrdEntDetId of the PrdPur row that all of the entry's issues will hang on; 0 means
        // none has been chosen yet.
        qint64 under = 0;
        // Written when a quantity is brought forward, and also when there are only issues, which
        // need a row to hang on; its quantity is then the opening of 0. The id counts down over
        // the whole run, so two such entries get -1 and -2 and stay apart from each other and from
        // the positive ids of stored movements. The row is dated on the first day of the period
        // and has -1 as its number.
        if (opening != 0 || receipts.isEmpty()) {
            under = -(++opened);
            db::exec(s.work, purchase,
                     {runId, runId, under, entry, 1, 0, 0, 0, 0, 0, registerDay(from), QStringLiteral(""), -1,
                      opening, 0, 0});
            ++lines;
        }
        for (const QVariantList& r : receipts) {
            // Without an opening row the first receipt takes the issues. Receipts 501 and 502 with
            // no opening leave under at 501; with an opening row it keeps its negative id and both
            // receipts pass it by.
            if (under == 0)
                under = r[0].toLongLong();
            // The values of r follow the select list of movements: 0 the movement, 1 the kind, 2
            // the party, 7 the day, 10 the quantity, 11 the unit, 12 the rate. The run number goes
            // in twice, as RunId and as PrdPurId.
            db::exec(s.work, purchase,
                     {runId, runId, r[0], entry, r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9], r[10],
                      r[11], r[12]});
            ++lines;
        }
        // The issued total is set on one row only, so adding up IssQty over an entry counts it
        // once. With an opening of 40, a receipt of 60 and issues of 30 and 20, the opening row
        // gets 50 and the receipt row is not touched. When there are issues, under is never 0
        // here, because either the opening row or a receipt has set it.
        double issued = 0;
        for (const QVariantList& r : issues)
            issued += r[10].toDouble();
        if (!issues.isEmpty())
            db::exec(s.work,
                     QStringLiteral(
                         "update PrdPur set IssQty = ? where RunId = ? and PrdEntId = ? and PrdEntDetId = ?"),
                     {issued, runId, entry, under});
        for (const QVariantList& r : issues) {
            // under is stored as PrdPurDetId, the link from each issue to its row in PrdPur, while
            // r[0] stays the issue's own movement id.
            db::exec(s.work,
                     QStringLiteral(
                         "insert into PrdSal (RunId, PrdSalId, PrdEntDetId, PrdPurDetId, PrdEntId, DocId, "
                         "ActId, SpId, SpDetId, SF1Id, SF2Id, DocDate, DocPref, DocNo, PrdQty, UnitId, "
                         "PrdRate) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {runId, runId, r[0], under, entry, r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9],
                      r[10], r[11], r[12]});
            ++lines;
        }
    }
    tx.commit();
    return lines;
}

Printing::ReportRequest plaReport(const Heading& h, const QDate& from, const ExciseDuty::Heads& opening,
                                  qint64 runId, const QString& workFile)
{
    Printing::ReportRequest rq;
    rq.setWindowState(2);
    rq.setReportFileName(QStringLiteral("rptPLA.rpt"));
    // The work table can hold rows of other runs as well, so without this selection they would be
    // printed too.
    rq.setSelectionFormula(QStringLiteral("{TPLA.RunId} = ?"), {runId});
    registerCompany(rq, h, 1);
    rq.setFormula(6, QStringLiteral("CompECCNo"), h.eccNo);
    rq.setFormula(7, QStringLiteral("CompDiv"), h.division);
    rq.setFormula(8, QStringLiteral("CompRng"), h.range);
    rq.setFormula(9, QStringLiteral("CompExComm"), h.commissioner);
    // Month and year are those of from. QLocale::c() gives the English month name whatever the
    // language of the machine.
    rq.setFormula(10, QStringLiteral("Daterange"),
                  QString(QStringLiteral("For the month of ") +
                          QLocale::c().toString(from, QStringLiteral("MMM")) + QStringLiteral(" - ") +
                          from.toString(QStringLiteral("yyyy")) + QStringLiteral(" .")));
    rq.setFormula(11, QStringLiteral("OpExcise"), opening.excise);
    rq.setFormula(12, QStringLiteral("OpECess"), opening.educationCess);
    rq.setFormula(13, QStringLiteral("OpHe"), opening.higherCess);
    rq.setDataFile(0, workFile);
    return rq;
}

Printing::ReportRequest cenvatReport(const Heading& h, const QDate& from, const QDate& to,
                                     const ExciseDuty::Heads& opening, qint64 runId, const QString& workFile)
{
    Printing::ReportRequest rq;
    rq.setWindowState(2);
    rq.setReportFileName(QStringLiteral("rptCENVATEX13.rpt"));
    rq.setSelectionFormula(QStringLiteral("{TCenVat.RunId} = ?"), {runId});
    registerCompany(rq, h, 1);
    rq.setFormula(6, QStringLiteral("CompECCNo"), h.eccNo);
    rq.setFormula(7, QStringLiteral("Daterange"),
                  QString(QStringLiteral("From ") + from.toString(QStringLiteral("dd-MM-yyyy")) +
                          QStringLiteral("  To ") + to.toString(QStringLiteral("dd-MM-yyyy"))));
    // These should be the balances returned by the fill of the same run, as they are printed
    // beside that run's lines.
    rq.setFormula(8, QStringLiteral("TOpExd"), opening.excise);
    rq.setFormula(9, QStringLiteral("TEcess"), opening.educationCess);
    rq.setFormula(10, QStringLiteral("THecess"), opening.higherCess);
    rq.setDataFile(0, workFile);
    return rq;
}

Printing::ReportRequest rg23dReport(const Heading& h, const QDate& from, const QDate& to, qint64 runId,
                                    const QString& workFile, const QString& yearFile,
                                    const QString& mastersFile)
{
    Printing::ReportRequest rq;
    rq.setWindowState(2);
    rq.setReportFileName(QStringLiteral("RptRG23D.rpt"));
    rq.setSelectionFormula(QStringLiteral("{PrdPur.RunId} = ?"), {runId});
    registerCompany(rq, h, 1);
    rq.setFormula(6, QStringLiteral("CompPhone"), h.phone);
    rq.setFormula(7, QStringLiteral("FrDate"), from.toString(QStringLiteral("dd/MM/yyyy")));
    rq.setFormula(8, QStringLiteral("ToDate"), to.toString(QStringLiteral("dd/MM/yyyy")));
    // The template's tables: the lines (work), their register entry (year), its product and the
    // supplier (masters); the issues' subreport reads the work file and the customers.
    rq.setDataFile(0, workFile);
    rq.setDataFile(1, yearFile);
    rq.setDataFile(2, mastersFile);
    rq.setDataFile(3, mastersFile);
    // The subreport has a list of data files of its own, counted from 0 again. The reference leads
    // into rq, so the two inserts below change the request that is returned.
    Printing::SubreportSettings& issues = rq.subreport(QStringLiteral("Issues"));
    issues.dataFiles.insert(0, workFile);
    issues.dataFiles.insert(1, mastersFile);
    return rq;
}

Printing::ReportRequest dailyStockReport(const Heading& h, const QString& chapterHead, const QString& goods,
                                         qint64 runId, const QString& workFile, const QString& mastersFile)
{
    Printing::ReportRequest rq;
    rq.setWindowState(2);
    rq.setReportFileName(QStringLiteral("RptDStoct1.rpt"));
    // Three conditions meet here: the run, the chosen heading and an ExAmt above zero. A filled
    // row with an ExAmt of zero is therefore in the table but not on the paper.
    rq.setSelectionFormula(
        QStringLiteral("{TmpDStock.RunId} = ? and {TmpDStock.ChapHead} = ? and {TmpDStock.ExAmt} > 0"),
        {runId, chapterHead});
    // Formulas are numbered from 0 in this report, so the company takes 0 to 4 and the next one is
    // 5.
    registerCompany(rq, h, 0);
    rq.setFormula(5, QStringLiteral("CompPhone"), QString(h.phone + QStringLiteral(",") + h.phone2));
    rq.setFormula(6, QStringLiteral("ExGoods"), goods);
    rq.setDataFile(0, workFile);
    rq.setDataFile(1, mastersFile);
    return rq;
}

Printing::ReportRequest dutyReport(const Heading& h, bool sales, const QDate& from, const QDate& to,
                                   int companyId, int yearId, const QString& yearFile,
                                   const QString& mastersFile)
{
    Printing::ReportRequest rq;
    rq.setWindowState(2);
    // Its own name: "RptSales.rpt" is the date-wise register of the sales registers.
    rq.setReportFileName(QStringLiteral("RptExciseDuty.rpt"));
    registerCompany(rq, h, 0);
    rq.setFormula(5, QStringLiteral("CompPhone"), QString(h.phone + QStringLiteral(",") + h.phone2));
    rq.setFormula(6, QStringLiteral("RptHdng"),
                  QString(QStringLiteral("Excise duty and education cess report for ") +
                          (sales ? QStringLiteral("Sales") : QStringLiteral("Purchase")) +
                          QStringLiteral(" from ") +
                          QLocale::c().toString(from, QStringLiteral("dd-MMM-yyyy")) +
                          QStringLiteral(" to ") + QLocale::c().toString(to, QStringLiteral("dd-MMM-yyyy"))));
    // The brackets around the two sales kinds are needed: "and" binds tighter than "or", so
    // without them the period, company and year would restrict kind 165 alone and vouchers of kind
    // 161 would come in from any day. The question marks are filled in the order from, to,
    // company, year.
    rq.setSelectionFormula(
        (sales ? QStringLiteral("({SP.DocId} = 161 or {SP.DocId} = 165)")
               : QStringLiteral("({SP.DocId} = 170)")) +
            QStringLiteral(
                " and {SP.DocDate} >= ? and {SP.DocDate} <= ? and {SP.NewId} = ? and {SP.OldId} = ?"),
        {from, to, companyId, yearId});
    rq.setDataFile(0, yearFile);
    rq.setDataFile(1, mastersFile);
    return rq;
}

QStringList chapterHeads(const QSqlDatabase& masters, int companyId)
{
    QStringList out;
    // Trimming comes before distinct, so a heading stored with and without outer spaces is listed
    // once, and null or blank headings are left out. The sort is by text, which puts 1005 ahead of
    // 73.
    QSqlQuery q =
        db::exec(masters,
                 QStringLiteral("select distinct trim(ChapHeadNo) from PrdGrpMst where NewId = ? and "
                                "trim(coalesce(ChapHeadNo, '')) <> '' order by 1"),
                 {companyId});
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QString chapterGoods(const QSqlDatabase& masters, int companyId, const QString& chapterHead)
{
    // Several product groups can share a heading; the remark of the one with the lowest PrdGrpId
    // stands for them all. Both sides are trimmed, so an item taken from chapterHeads finds its
    // group again.
    return db::scalar(
               masters,
               QStringLiteral("select PrdGrpRmk from PrdGrpMst where NewId = ? and trim(ChapHeadNo) = ? "
                              "order by PrdGrpId limit 1"),
               {companyId, chapterHead.trimmed()})
        .toString();
}

} // namespace ExciseRegisters
