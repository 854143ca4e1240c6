#include "LedgerBuild.h"

#include "FurModTemp.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/RowWriter.h"
#include "db/Transaction.h"
#include "mdlTextPrint.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <optional>

namespace LedgerBuild {

namespace {

// One line of a voucher joined with its header, as the journal query gives it.
struct LedgerJournalLine
{
    qint64 f1Id = 0;
    QDate docDate;
    QString docPref;
    qint64 docNo = 0;
    int docId = 0;
    qint64 act1Id = 0;
    QString effect1;
    double docAmt = 0;
    QString rmk1;
    QString chqNo1;
    qint64 drawnBank1 = 0;
    qint64 act2Id = 0;
    QString effect2;
    double amt = 0;
    QString rmk2;
    QString chqNo2;
    qint64 drawnBank2 = 0;
    qint64 f2Id = 0;
    QString dateText; // as stored: the order of the rows
    qint64 grp1Id = 0;
    qint64 grp2Id = 0;
};

} // namespace
} // namespace LedgerBuild

// Its texts and date move with it: a list of 100,000 lines grows without copying them.
Q_DECLARE_TYPEINFO(LedgerBuild::LedgerJournalLine, Q_RELOCATABLE_TYPE);

namespace LedgerBuild {
namespace {

// Dates as stored (ISO text), each parsed once per build: a year has a few hundred of them.
class LedgerDates
{
public:
    QDate operator()(const QString& stored)
    {
        const QString text = stored.left(10);
        auto it = m_dates.constFind(text);
        if (it != m_dates.constEnd())
            return *it;
        const QDate d = QDate::fromString(text, Qt::ISODate);
        m_dates.insert(text, d);
        return d;
    }

private:
    QHash<QString, QDate> m_dates;
};

LedgerJournalLine ledgerLine(const db::RowReader& q, LedgerDates& dates)
{
    LedgerJournalLine l;
    l.f1Id = q.integer(0);
    l.dateText = q.text(1);
    l.docDate = dates(l.dateText);
    l.docPref = q.text(2);
    l.docNo = q.integer(3);
    l.docId = int(q.integer(4));
    l.act1Id = q.integer(5);
    l.effect1 = q.text(6).trimmed();
    l.docAmt = q.real(7);
    l.rmk1 = q.text(8);
    l.chqNo1 = q.text(9);
    l.drawnBank1 = q.integer(10);
    l.act2Id = q.integer(11);
    l.effect2 = q.text(12).trimmed();
    l.amt = q.real(13);
    l.rmk2 = q.text(14);
    l.chqNo2 = q.text(15);
    l.drawnBank2 = q.integer(16);
    l.f2Id = q.integer(17);
    l.grp1Id = q.integer(18);
    l.grp2Id = q.integer(19);
    return l;
}

// Columns of ledgerLine, then the line's side flags (debit, credit) and the half it comes from.
constexpr int kLedgerDebitColumn = 20;
constexpr int kLedgerCreditColumn = 21;
constexpr int kLedgerHalfColumn = 22;

// The account's postings in the ledger's order: date (as stored, so a time of day orders too),
// voucher, line, so a voucher's lines stay together and in their own order. Two halves rather than
// one OR across the join: the period's vouchers whose header posts the account, with every line
// (half 0: by the headers' account index), and every line of the account up to the end date
// under any header (half 1: by the lines' account index, each header found by its key). The
// second half's lines before the period make the opening balance on the way, so the account's
// lines are walked once; its lines under the account's own headers in the period are the first
// half's already. SQLite sorts the rows as they come, which costs less than holding them all.
// CROSS JOIN fixes the second half's plan whatever statistics the file has.
db::RowReader ledgerJournal(const QSqlDatabase& year, const Options& o)
{
    const QString cols = QStringLiteral(
        "SELECT File1.File1Id, File1.DocDate, File1.DocPref, File1.DocNo, File1.DocId, File1.ActId, "
        "File1.ActEffect, File1.DocAmt, File1.DocRmk, File1.ChqNo, File1.DrawnBank, File2.ActId, "
        "File2.ActEffect, File2.Amt, File2.DocRmk, File2.ChqNo, File2.DrawnBank, File2.File2Id, File1.GrpId, "
        "File2.GrpId, File2.ActEffect = '1', File2.ActEffect = '2', ");
    return db::RowReader(
        year,
        cols +
            QStringLiteral(
                "0 FROM File1 JOIN File2 ON File1.File1Id = File2.File1Id WHERE File1.ActId = ? AND "
                "File1.NewId = ? AND File1.OldId = ? AND File1.DocDate >= ? AND File1.DocDate <= ? "
                "UNION ALL ") +
            cols +
            QStringLiteral(
                "1 FROM File2 CROSS JOIN File1 ON File1.File1Id = File2.File1Id WHERE File2.ActId = ? "
                "AND File1.NewId = ? AND File1.OldId = ? AND File1.DocDate <= ? ORDER BY 2, 1, 18"),
        {o.actId, o.companyId, o.yearId, o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate), o.actId,
         o.companyId, o.yearId, o.to.toString(Qt::ISODate)});
}

// The opening balances and the headers' own postings before the period (debits, credits apart):
// the part of the account's balance at the start of the period that its lines do not give.
struct LedgerOpening
{
    double opBal = 0;
    double debits = 0;
    double credits = 0;
};

LedgerOpening ledgerOpeningParts(const QSqlDatabase& year, const Options& o)
{
    db::RowReader q(
        year,
        QStringLiteral("SELECT (SELECT COALESCE(SUM(OpAmt), 0) FROM OpBal WHERE ActId = ? AND NewId = ? "
                       "AND OldId = ?), COALESCE(SUM(CASE WHEN ActEffect = '1' THEN DocAmt END), 0), "
                       "COALESCE(SUM(CASE WHEN ActEffect = '2' THEN DocAmt END), 0) FROM File1 WHERE "
                       "ActId = ? AND NewId = ? AND OldId = ? AND DocDate < ?"),
        {o.actId, o.companyId, o.yearId, o.actId, o.companyId, o.yearId, o.from.toString(Qt::ISODate)});
    q.next();
    return {q.real(0), q.real(1), q.real(2)};
}

// Account names by id, each read once per build; an id with no account gives "".
class LedgerNames
{
public:
    explicit LedgerNames(const QSqlDatabase& masters) : m_masters(masters) {}
    QString name(qint64 actId)
    {
        auto it = m_names.constFind(actId);
        if (it != m_names.constEnd())
            return *it;
        const QString n =
            db::scalar(m_masters, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"), {actId})
                .toString();
        m_names.insert(actId, n);
        return n;
    }

private:
    QSqlDatabase m_masters;
    QHash<qint64, QString> m_names;
};

// The rows of a build, made in the ledger's order, numbered and paged as they come.
class LedgerRows
{
public:
    LedgerRows(Session& s, const Options& o, const Files& f)
        : m_session(s), m_o(o), m_names(f.masters),
          m_pageLines(kFirstPageFixedLines + o.topMargin + o.bottomMargin)
    {
    }

    void opening(double balance)
    {
        m_balance = balance;
        Row& r = begin();
        r.docDate = m_o.from;
        r.docInd = QStringLiteral("0");
        r.particulars = QStringLiteral("Opening Balance");
        if (balance >= 0)
            r.drAmt = balance;
        else
            r.crAmt = -balance;
        setInterest(r, m_o.openingInterest ? rowInterest(r.drAmt - r.crAmt, m_o.from) : 0.0);
        r.mdlId = 0;
        finish(r);
    }

    void single(const LedgerJournalLine& l)
    {
        Row& r = fromHeader(l);
        if (l.act1Id == m_o.actId) {
            side(r, l.effect1, l.docAmt);
            r.particulars = m_names.name(l.act2Id).left(100);
            r.otherActId = l.act2Id;
            r.otherGrpId = l.grp2Id;
        } else {
            side(r, l.effect2, l.amt);
            r.particulars = m_names.name(l.act1Id).left(100);
            r.otherActId = l.act1Id;
            r.otherGrpId = l.grp1Id;
        }
        post(r, l.docDate);
    }

    // Head row and one detail row per line of the voucher; or one summary row.
    void group(const QList<LedgerJournalLine>& lines, qsizetype first, qsizetype last)
    {
        const LedgerJournalLine& h = lines[first];
        const int groupNo = ++m_session.lastGroup;
        Row& head = fromHeader(h);
        head.docGroup = groupNo;
        side(head, h.effect1, h.docAmt);
        head.particulars = m_o.noDetails ? head.docType : QStringLiteral("(As per following detail)");
        if (m_o.groupWise) {
            // The head row moves the balance by the voucher; its amounts stand on the detail rows.
            m_balance += head.drAmt - head.crAmt;
            head.drAmt = 0;
            head.crAmt = 0;
            setInterest(head, 0.0);
            head.balAmt = m_balance;
            finish(head);
        } else {
            post(head, h.docDate);
        }
        if (m_o.noDetails)
            return;
        for (qsizetype i = first; i <= last; ++i) {
            const LedgerJournalLine& l = lines[i];
            Row& d = begin();
            d.docGroup = groupNo;
            d.docInd = i == first ? QStringLiteral(" ") : QStringLiteral("1");
            d.particulars = m_names.name(l.act2Id).left(100);
            if (i == first) {
                d.narration = l.rmk2.trimmed().left(m_o.narrationWidth);
                d.chNo = l.chqNo2.left(20);
                d.chBank = m_names.name(l.drawnBank2).left(50);
            }
            d.innerCol = l.effect2 == QLatin1String("2") ? l.amt : -l.amt;
            if (m_o.groupWise) {
                // A credit line of the other accounts is a debit of the ledger account.
                d.otherActId = l.act2Id;
                d.otherGrpId = l.grp2Id;
                if (l.effect2 == QLatin1String("2"))
                    d.drAmt = l.amt;
                else if (l.effect2 == QLatin1String("1"))
                    d.crAmt = l.amt;
            }
            d.trnId = l.f1Id;
            d.docId = l.docId;
            finish(d);
        }
    }

    QList<Row> take() { return std::move(m_rows); }
    int page() const { return m_page; }
    int pageLines() const { return m_pageLines; }

private:
    // The next row, made in place at the end of the list: a row of the accounts journal with
    // nothing filled in yet, a detail row until it is given interest. It takes the next number
    // and the page its first line falls on. Filled, it is finished before the next begins.
    Row& begin()
    {
        Row& r = m_rows.emplaceBack();
        r.docInd = QStringLiteral(" ");
        r.mdlId = kAccountsModule;
        r.srNo = ++m_srNo;
        r.pageNo = m_page;
        return r;
    }

    void finish(const Row& r) { countLines(r); }

    static void setInterest(Row& r, double interest)
    {
        r.interest = interest;
        r.hasInterest = true;
    }

    Row& fromHeader(const LedgerJournalLine& l)
    {
        Row& r = begin();
        r.docDate = l.docDate;
        r.docNo =
            QString((m_o.trimPrefix ? l.docPref.trimmed() : l.docPref) + QString::number(l.docNo)).left(20);
        r.docType = FurModTemp::GetDocTypeCode(l.docId).left(10);
        r.narration = l.rmk1.trimmed().left(m_o.narrationWidth);
        r.chNo = l.chqNo1.left(20);
        r.chBank = m_names.name(l.drawnBank1).left(50);
        r.trnId = l.f1Id;
        r.docId = l.docId;
        return r;
    }

    static void side(Row& r, const QString& effect, double amount)
    {
        if (effect == QLatin1String("1"))
            r.drAmt = amount;
        else if (effect == QLatin1String("2"))
            r.crAmt = amount;
    }

    double rowInterest(double signedAmount, const QDate& date) const
    {
        // Unticked, no row earns interest, whatever the rate box holds.
        return m_o.interestOn ? interest(signedAmount, m_o.rate, date, m_o.to) : 0.0;
    }

    void post(Row& r, const QDate& date)
    {
        setInterest(r, rowInterest(r.drAmt - r.crAmt, date));
        m_balance += r.drAmt - r.crAmt;
        r.balAmt = m_balance;
        finish(r);
    }

    // The lines the text pages print for a row: its own, one per started 42 characters of its
    // narration, one for its cheque. A row's later lines may run onto the next page.
    void countLines(const Row& r)
    {
        if (m_o.linesPerPage <= 0)
            return;
        advanceLine();
        if (!r.narration.isEmpty()) {
            const qsizetype length = mdlTextPrint::JoinLines(r.narration).size();
            for (qsizetype at = 0; at < length; at += 42)
                advanceLine();
        }
        if (!r.chNo.isEmpty())
            advanceLine();
        // Margins that fill the page leave room for the rows all the same.
        if (m_pageLines >= m_o.linesPerPage)
            m_pageLines = 8;
    }

    void advanceLine()
    {
        if (++m_pageLines >= m_o.linesPerPage) {
            ++m_page;
            m_pageLines = kLaterPageFixedLines + m_o.topMargin + m_o.bottomMargin;
        }
    }

    Session& m_session;
    const Options& m_o;
    LedgerNames m_names;
    QList<Row> m_rows;
    int m_srNo = 0;
    double m_balance = 0;
    int m_pageLines;
    int m_page = 1;
};

// Writes a build's rows to the session's table under the run id, inside the caller's
// transaction: in bulk to the run's own table, indexed once they are all written.
void writeLedgerRows(const QSqlDatabase& work, const QString& table, qint64 runId, const QList<Row>& rows,
                     bool groupWise)
{
    ReportRuns::keepRowsLocal(work, table, runId);
    db::RowWriter out(work,
                      QStringLiteral("INSERT INTO %1 (RunId, SrNo, PageNo, DocGroup, DocDate, DocNo, "
                                     "DocType, DocIND, Particulars, Narration, ChNo, ChBank, InnerCol, "
                                     "DrAmt, CrAmt, Interest, BalAmt, TrnId, DocId, MdlId%2) VALUES (?, "
                                     "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?%3)")
                          .arg(table, groupWise ? QStringLiteral(", ActId, GrpId") : QString(),
                               groupWise ? QStringLiteral(", ?, ?") : QString()));
    for (const Row& r : rows) {
        out << runId << r.srNo << r.pageNo;
        if (r.docGroup != 0)
            out << r.docGroup;
        else
            out << nullptr;
        // A detail row has no date: stored NULL.
        out << (r.docDate.isValid() ? r.docDate.toString(Qt::ISODate) : QString()) << r.docNo << r.docType
            << r.docInd << r.particulars << r.narration << r.chNo << r.chBank << r.innerCol << r.drAmt
            << r.crAmt;
        if (r.hasInterest)
            out << r.interest;
        else
            out << nullptr;
        out << r.balAmt << r.trnId << r.docId << r.mdlId;
        if (groupWise)
            out << r.otherActId << r.otherGrpId;
        out.next();
    }
    ReportRuns::indexLocalRows(work, table);
}

bool ledgerFilterMatches(const Options& o, const LedgerJournalLine& l)
{
    return !o.filterOn || l.act1Id == o.filterActId || l.act2Id == o.filterActId;
}

qint64 ledgerAccountWhere(const QSqlDatabase& masters, int companyId, const QString& column,
                          const QString& text)
{
    // The column comes from the code; the typed text is bound.
    return db::scalar(
               masters,
               QStringLiteral("SELECT ActMst.ActId FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = "
                              "ActGrpMst.ActGrpId WHERE ActMst.NewId = ? AND upper(trim(ActMst.%1)) = ?")
                   .arg(column),
               {companyId, text.trimmed().toUpper()})
        .toLongLong();
}

} // namespace

Documents::Refusal checkOptions(const Options& o)
{
    if (o.from > o.to)
        return Documents::Refusal::info(QStringLiteral("ToDate Should be Greater than From Date"), QString(),
                                        QStringLiteral("DTPToDt"));
    if (o.interestOn && o.rate <= 0)
        return Documents::Refusal::info(QStringLiteral("Please enter rate of interest."),
                                        QStringLiteral("Help message"), QStringLiteral("txtIntRate"));
    if (o.filterOn && o.filterActId <= 0)
        return Documents::Refusal{
            QStringLiteral("You had selected account filter. Please select account to filter."),
            QStringLiteral("Validation message"), Documents::Refusal::Icon::Warning,
            QStringLiteral("cmbActFilt")};
    return Documents::Refusal::none();
}

qint64 accountByCode(const QSqlDatabase& masters, int companyId, const QString& code)
{
    return ledgerAccountWhere(masters, companyId, QStringLiteral("ActUsrCode1"), code);
}

qint64 accountByName(const QSqlDatabase& masters, int companyId, const QString& name)
{
    return ledgerAccountWhere(masters, companyId, QStringLiteral("ActName"), name);
}

Documents::Refusal unknownCode()
{
    return Documents::Refusal{QStringLiteral("There is no Account with this code!"),
                              QStringLiteral("Validation message"), Documents::Refusal::Icon::Warning,
                              QStringLiteral("txtActCode")};
}

Documents::Refusal unknownName()
{
    return Documents::Refusal{QStringLiteral("There is no Account with this name!"),
                              QStringLiteral("Validation message"), Documents::Refusal::Icon::Warning,
                              QStringLiteral("cmbActName")};
}

double interest(double signedAmount, double rate, const QDate& rowDate, const QDate& to)
{
    return signedAmount * rate / 100 / 365 * double(rowDate.daysTo(to));
}

QList<Row> rows(Session& session, const Options& o, const Files& f, WorkProgress* progress)
{
    const qint64 runId = session.restart(f.work);
    const LedgerOpening parts = ledgerOpeningParts(f.year, o);
    const QString from = o.from.toString(Qt::ISODate);
    // Progress by the day reached: the rows come in date order, their number is not known.
    const int days = int(qMax<qint64>(o.from.daysTo(o.to) + 1, 1));

    LedgerRows out(session, o, f);
    double lineDebits = 0, lineCredits = 0;
    bool openingWritten = false;
    // The opening balance as the balance look-up sums it (LibActBal01::GetAccountBalance "OP").
    const auto writeOpening = [&] {
        out.opening(parts.opBal + (parts.debits + lineDebits) - (parts.credits + lineCredits));
        openingWritten = true;
    };
    // One voucher's lines of the ledger at a time.
    QList<LedgerJournalLine> voucher;
    const auto writeVoucher = [&] {
        for (qsizetype i = 0; i < voucher.size(); ++i) {
            const LedgerJournalLine& l = voucher[i];
            if (!ledgerFilterMatches(o, l))
                continue;
            // Only a voucher whose header posts the ledger account is one entry with a break-up;
            // where the account stands on several lines of another's voucher, each line is a
            // posting of its own with its own amount and side.
            if (voucher.size() - 1 > i && l.act1Id == o.actId) {
                out.group(voucher, i, voucher.size() - 1);
                break;
            }
            out.single(l);
        }
        voucher.clear();
    };
    LedgerDates dates;
    db::RowReader q = ledgerJournal(f.year, o);
    while (q.next()) {
        const bool lineHalf = q.integer(kLedgerHalfColumn) != 0;
        if (lineHalf && q.text(1) < from) {
            if (q.integer(kLedgerDebitColumn))
                lineDebits += q.real(13);
            else if (q.integer(kLedgerCreditColumn))
                lineCredits += q.real(13);
            continue;
        }
        if (lineHalf && q.integer(5) == o.actId)
            continue; // the first half's
        if (!openingWritten)
            writeOpening();
        LedgerJournalLine l = ledgerLine(q, dates);
        if (!voucher.isEmpty() && voucher.constLast().f1Id != l.f1Id)
            writeVoucher();
        if (progress && voucher.isEmpty())
            progress->step(int(qBound(qint64(1), o.from.daysTo(l.docDate) + 1, qint64(days))), days);
        voucher.append(std::move(l));
    }
    if (!openingWritten)
        writeOpening();
    writeVoucher();
    session.pageNo = out.page();
    session.pageLines = out.pageLines();
    QList<Row> rows = out.take();
    // The session shares the list with the window (no copy); the table gets it when asked.
    session.hold(
        runId, [rows, table = session.table(), groupWise = o.groupWise](const QSqlDatabase& work, qint64 id) {
            writeLedgerRows(work, table, id, rows, groupWise);
        });
    if (progress)
        progress->finish();
    return rows;
}

qint64 build(Session& session, const Options& o, const Files& f, WorkProgress* progress)
{
    rows(session, o, f, progress);
    try {
        return session.tableRunId();
    } catch (...) {
        // Nothing of a failed build stays to print from.
        session.setRunId(0);
        throw;
    }
}

QList<Row> readRows(const QSqlDatabase& work, const QString& table, qint64 runId)
{
    db::RowReader q(
        work,
        QStringLiteral("SELECT SrNo, PageNo, DocGroup, DocDate, DocNo, DocType, DocIND, Particulars, "
                       "Narration, ChNo, ChBank, InnerCol, DrAmt, CrAmt, Interest, BalAmt, TrnId, "
                       "DocId, MdlId FROM %1 WHERE RunId = ? ORDER BY SrNo")
            .arg(table),
        {runId});
    QList<Row> rows;
    LedgerDates dates;
    while (q.next()) {
        Row r;
        r.srNo = int(q.integer(0));
        r.pageNo = int(q.integer(1));
        r.docGroup = int(q.integer(2));
        r.docDate = dates(q.text(3));
        r.docNo = q.text(4);
        r.docType = q.text(5);
        r.docInd = q.text(6);
        r.particulars = q.text(7);
        r.narration = q.text(8);
        r.chNo = q.text(9);
        r.chBank = q.text(10);
        r.innerCol = q.real(11);
        r.drAmt = q.real(12);
        r.crAmt = q.real(13);
        r.hasInterest = !q.isNull(14);
        r.interest = q.real(14);
        r.balAmt = q.real(15);
        r.trnId = q.integer(16);
        r.docId = int(q.integer(17));
        r.mdlId = int(q.integer(18));
        rows.append(std::move(r));
    }
    return rows;
}

Totals totals(const QList<Row>& rows)
{
    Totals t;
    for (const Row& r : rows) {
        t.grandDr += r.drAmt;
        t.grandCr += r.crAmt;
        if (!r.isOpening()) {
            t.periodDr += r.drAmt;
            t.periodCr += r.crAmt;
        }
        t.interest += r.interest;
    }
    return t;
}

} // namespace LedgerBuild
