#include "LedgerBuild.h"

#include "FurModTemp.h"
#include "LibActBal01.h"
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

QList<LedgerJournalLine> ledgerJournal(const QSqlDatabase& year, const Options& o)
{
    // Two indexed halves rather than one OR across the join: the vouchers whose header posts the
    // account (with every line), and the lines that post it under another account's header. The
    // second half walks the account's lines (File2_Act) and finds each header by its key; the
    // rows are put in date order here, which costs less than SQLite's sorter over every column.
    const QString cols = QStringLiteral(
        "SELECT File1.File1Id, File1.DocDate, File1.DocPref, File1.DocNo, File1.DocId, File1.ActId, "
        "File1.ActEffect, File1.DocAmt, File1.DocRmk, File1.ChqNo, File1.DrawnBank, File2.ActId, "
        "File2.ActEffect, File2.Amt, File2.DocRmk, File2.ChqNo, File2.DrawnBank, File2.File2Id, File1.GrpId, "
        "File2.GrpId ");
    const QString where = QStringLiteral(
        "WHERE File1.NewId = ? AND File1.OldId = ? AND File1.DocDate >= ? AND File1.DocDate <= ? AND ");
    const QString from = o.from.toString(Qt::ISODate);
    const QString to = o.to.toString(Qt::ISODate);
    db::RowReader q(
        year,
        cols + QStringLiteral("FROM File1 JOIN File2 ON File1.File1Id = File2.File1Id ") + where +
            QStringLiteral("File1.ActId = ? UNION ALL ") + cols +
            QStringLiteral("FROM File2 CROSS JOIN File1 ON File1.File1Id = File2.File1Id ") + where +
            QStringLiteral("File2.ActId = ? AND File1.ActId <> ?"),
        {o.companyId, o.yearId, from, to, o.actId, o.companyId, o.yearId, from, to, o.actId, o.actId});
    QList<LedgerJournalLine> lines;
    LedgerDates dates;
    while (q.next()) {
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
        lines.append(l);
    }
    // Date (as stored, so a time of day orders too), voucher, line: a voucher's lines stay together
    // and in their own order.
    std::sort(lines.begin(), lines.end(), [](const LedgerJournalLine& a, const LedgerJournalLine& b) {
        // The day first (a number), then the text for a time of day or a date that did not read.
        if (a.docDate.isValid() && b.docDate.isValid() && a.docDate != b.docDate)
            return a.docDate < b.docDate;
        if (a.dateText != b.dateText)
            return a.dateText < b.dateText;
        if (a.f1Id != b.f1Id)
            return a.f1Id < b.f1Id;
        return a.f2Id < b.f2Id;
    });
    return lines;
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

// The row being written, in the table's columns.
struct LedgerOut
{
    std::optional<int> docGroup; // none: stored empty
    QString docDate;             // ISO; a null text is stored empty
    QString docNo;
    QString docType;
    QString docInd = QStringLiteral(" ");
    QString particulars;
    QString narration;
    QString chNo;
    QString chBank;
    double innerCol = 0;
    double drAmt = 0;
    double crAmt = 0;
    std::optional<double> interest; // none on detail rows
    double balAmt = 0;
    qint64 trnId = 0;
    int docId = 0;
    int mdlId = kAccountsModule;
    // The other side of the posting, on the group-wise ledger's rows; 0 on its head rows.
    qint64 actId = 0;
    qint64 grpId = 0;
};

class LedgerWriter
{
public:
    LedgerWriter(Session& s, const Options& o, const Files& f, qint64 runId)
        : m_session(s), m_o(o), m_work(f.work), m_names(f.masters), m_runId(runId),
          m_out(f.work,
                QStringLiteral(
                    "INSERT INTO %1 (RunId, SrNo, PageNo, DocGroup, DocDate, DocNo, DocType, DocIND, "
                    "Particulars, Narration, ChNo, ChBank, InnerCol, DrAmt, CrAmt, Interest, BalAmt, "
                    "TrnId, DocId, MdlId%2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "?, ?, ?%3)")
                    .arg(s.table(), o.groupWise ? QStringLiteral(", ActId, GrpId") : QString(),
                         o.groupWise ? QStringLiteral(", ?, ?") : QString())),
          m_pageLines(kFirstPageFixedLines + o.topMargin + o.bottomMargin)
    {
    }

    void opening(double balance)
    {
        m_balance = balance;
        LedgerOut r;
        r.docDate = m_o.from.toString(Qt::ISODate);
        r.docInd = QStringLiteral("0");
        r.particulars = QStringLiteral("Opening Balance");
        if (balance >= 0)
            r.drAmt = balance;
        else
            r.crAmt = -balance;
        r.interest = rowInterest(r.drAmt - r.crAmt, m_o.from);
        r.mdlId = 0;
        write(r);
        countLines(r);
    }

    void single(const LedgerJournalLine& l)
    {
        LedgerOut r = fromHeader(l);
        if (l.act1Id == m_o.actId) {
            side(r, l.effect1, l.docAmt);
            r.particulars = m_names.name(l.act2Id).left(100);
            r.actId = l.act2Id;
            r.grpId = l.grp2Id;
        } else {
            side(r, l.effect2, l.amt);
            r.particulars = m_names.name(l.act1Id).left(100);
            r.actId = l.act1Id;
            r.grpId = l.grp1Id;
        }
        post(r, l.docDate);
        countLines(r);
    }

    // Head row and one detail row per line of the voucher; or one summary row.
    void group(const QList<LedgerJournalLine>& lines, qsizetype first, qsizetype last)
    {
        const LedgerJournalLine& h = lines[first];
        const int groupNo = ++m_session.lastGroup;
        LedgerOut head = fromHeader(h);
        head.docGroup = groupNo;
        side(head, h.effect1, h.docAmt);
        head.particulars = m_o.noDetails ? head.docType : QStringLiteral("(As per following detail)");
        if (m_o.groupWise) {
            // The head row moves the balance by the voucher; its amounts stand on the detail rows.
            m_balance += head.drAmt - head.crAmt;
            head.drAmt = 0;
            head.crAmt = 0;
            head.interest = 0.0;
            head.balAmt = m_balance;
            write(head);
        } else {
            post(head, h.docDate);
        }
        countLines(head);
        if (m_o.noDetails)
            return;
        for (qsizetype i = first; i <= last; ++i) {
            const LedgerJournalLine& l = lines[i];
            LedgerOut d;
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
                d.actId = l.act2Id;
                d.grpId = l.grp2Id;
                if (l.effect2 == QLatin1String("2"))
                    d.drAmt = l.amt;
                else if (l.effect2 == QLatin1String("1"))
                    d.crAmt = l.amt;
            }
            d.trnId = l.f1Id;
            d.docId = l.docId;
            write(d);
            countLines(d);
        }
    }

private:
    LedgerOut fromHeader(const LedgerJournalLine& l)
    {
        LedgerOut r;
        // The stored date without a time of day: the text as read when it is a plain date.
        r.docDate = l.dateText.size() == 10 ? l.dateText : l.docDate.toString(Qt::ISODate);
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

    static void side(LedgerOut& r, const QString& effect, double amount)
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

    void post(LedgerOut& r, const QDate& date)
    {
        r.interest = rowInterest(r.drAmt - r.crAmt, date);
        m_balance += r.drAmt - r.crAmt;
        r.balAmt = m_balance;
        write(r);
    }

    // Each row is written as it is made, with one prepared statement, inside the build's
    // transaction. A row takes the page its first line falls on.
    void write(const LedgerOut& r)
    {
        m_out << m_runId << ++m_srNo << m_page;
        if (r.docGroup)
            m_out << *r.docGroup;
        else
            m_out << nullptr;
        m_out << r.docDate << r.docNo << r.docType << r.docInd << r.particulars << r.narration << r.chNo
              << r.chBank << r.innerCol << r.drAmt << r.crAmt;
        if (r.interest)
            m_out << *r.interest;
        else
            m_out << nullptr;
        m_out << r.balAmt << r.trnId << r.docId << r.mdlId;
        if (m_o.groupWise)
            m_out << r.actId << r.grpId;
        m_out.next();
    }

    // The lines the text pages print for a row: its own, one per started 42 characters of its
    // narration, one for its cheque. A row's later lines may run onto the next page.
    void countLines(const LedgerOut& r)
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

public:
    int page() const { return m_page; }
    int pageLines() const { return m_pageLines; }

private:
    Session& m_session;
    const Options& m_o;
    QSqlDatabase m_work;
    LedgerNames m_names;
    qint64 m_runId;
    db::RowWriter m_out;
    int m_srNo = 0;
    double m_balance = 0;
    int m_pageLines;
    int m_page = 1;
};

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

qint64 build(Session& session, const Options& o, const Files& f, WorkProgress* progress)
{
    const qint64 runId = session.restart(f.work);
    const double opening =
        LibActBal01::GetAccountBalance(o.actId, o.from, QStringLiteral("OP"), f.year, o.companyId, o.yearId);
    const QList<LedgerJournalLine> lines = ledgerJournal(f.year, o);

    db::Transaction tx(f.work);
    LedgerWriter out(session, o, f, runId);
    out.opening(opening);
    const int total = int(qMax<qsizetype>(lines.size(), 1));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (progress)
            progress->step(int(i + 1), total);
        const LedgerJournalLine& l = lines[i];
        if (!ledgerFilterMatches(o, l))
            continue;
        qsizetype last = i;
        while (last + 1 < lines.size() && lines[last + 1].f1Id == l.f1Id)
            ++last;
        // Only a voucher whose header posts the ledger account is one entry with a break-up;
        // where the account stands on several lines of another's voucher, each line is a posting
        // of its own with its own amount and side.
        if (last > i && l.act1Id == o.actId) {
            out.group(lines, i, last);
            i = last;
        } else {
            out.single(l);
        }
    }
    tx.commit();
    session.pageNo = out.page();
    session.pageLines = out.pageLines();
    if (progress)
        progress->finish();
    session.setRunId(runId);
    return runId;
}

QList<Row> readRows(const QSqlDatabase& work, const QString& table, qint64 runId)
{
    QSqlQuery q = db::exec(
        work,
        QStringLiteral("SELECT SrNo, PageNo, DocGroup, DocDate, DocNo, DocType, DocIND, Particulars, "
                       "Narration, ChNo, ChBank, InnerCol, DrAmt, CrAmt, Interest, BalAmt, TrnId, "
                       "DocId, MdlId FROM %1 WHERE RunId = ? ORDER BY SrNo")
            .arg(table),
        {runId});
    QList<Row> rows;
    while (q.next()) {
        Row r;
        r.srNo = q.value(0).toInt();
        r.pageNo = q.value(1).toInt();
        r.docGroup = q.value(2).toInt();
        r.docDate = QDate::fromString(q.value(3).toString().left(10), Qt::ISODate);
        r.docNo = q.value(4).toString();
        r.docType = q.value(5).toString();
        r.docInd = q.value(6).toString();
        r.particulars = q.value(7).toString();
        r.narration = q.value(8).toString();
        r.chNo = q.value(9).toString();
        r.chBank = q.value(10).toString();
        r.innerCol = q.value(11).toDouble();
        r.drAmt = q.value(12).toDouble();
        r.crAmt = q.value(13).toDouble();
        r.hasInterest = !q.value(14).isNull();
        r.interest = q.value(14).toDouble();
        r.balAmt = q.value(15).toDouble();
        r.trnId = q.value(16).toLongLong();
        r.docId = q.value(17).toInt();
        r.mdlId = q.value(18).toInt();
        rows.append(r);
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
