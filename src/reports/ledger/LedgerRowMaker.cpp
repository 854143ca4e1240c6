// A ledger build: the account's postings read in the ledger's order and made into rows, numbered
// and paged as they come, the accounts they name read once at the end.
#include "LedgerBuild.h"

#include "FurModTemp.h"
#include "LedgerJournal.h"
#include "LedgerTable.h"
#include "LookupSql.h"
#include "ReportHeldRows.h"
#include "WorkProgress.h"
#include "db/RowReader.h"
#include "mdlTextPrint.h"

#include <QHash>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace LedgerBuild {
namespace {

// Account names by id, kept in the run's text table cut as the rows show them: as the particulars
// (100) and as the drawn-on bank (50). An account gets its two places when a row first names it;
// the names are read into them after the rows are made (fill), all in a few queries, rather than
// one query and one read lock of the masters for each account (a year's ledger names hundreds of
// parties). An id with no account gives "".
class LedgerNames
{
public:
    LedgerNames(const QSqlDatabase& masters, RunTexts& texts) : m_masters(masters), m_texts(texts) {}
    // Each remembers the last account it gave: a ledger's rows mostly name the same other
    // account (the party of every sale) and no bank, row after row.
    RunTexts::Id particulars(qint64 actId)
    {
        if (!m_lastParticulars || m_lastParticulars->first != actId)
            m_lastParticulars = {actId, names(actId).particulars};
        return m_lastParticulars->second;
    }
    RunTexts::Id bank(qint64 actId)
    {
        if (!m_lastBank || m_lastBank->first != actId)
            m_lastBank = {actId, names(actId).bank};
        return m_lastBank->second;
    }

    // Reads the names of every account the rows name into their places.
    void fill()
    {
        // Well under the oldest limit of bound values in one statement (999).
        constexpr qsizetype kChunk = 500;
        for (qsizetype at = 0; at < m_ids.size(); at += kChunk) {
            db::Params ids;
            db::RowReader q(m_masters,
                            QStringLiteral("SELECT ActId, ActName FROM ActMst WHERE ActId IN ") +
                                LookupSql::inList(m_ids.mid(at, kChunk), ids),
                            ids);
            while (q.next()) {
                const auto it = m_names.find(q.integer(0));
                if (it == m_names.end() || it->second.filled)
                    continue;
                const QString n = q.text(1);
                m_texts.set(it->second.particulars, n.left(100));
                m_texts.set(it->second.bank, n.left(50));
                it->second.filled = true;
            }
        }
        m_ids.clear();
    }

private:
    struct Cut
    {
        RunTexts::Id particulars;
        RunTexts::Id bank;
        bool filled = false;
    };
    // A voucher's lines name several accounts in turn (a cash voucher's ten heads): a small
    // table by the id's low bits answers most of them before the hash.
    const Cut& names(qint64 actId)
    {
        Recent& recent = m_recent[size_t(actId) % m_recent.size()];
        if (recent.cut && recent.actId == actId)
            return *recent.cut;
        auto it = m_names.find(actId);
        if (it == m_names.end()) {
            m_ids << actId;
            it = m_names.emplace(actId, Cut{m_texts.reserve(), m_texts.reserve(), false}).first;
        }
        recent = {actId, &it->second};
        return it->second;
    }

    QSqlDatabase m_masters;
    RunTexts& m_texts;
    struct Recent
    {
        qint64 actId = 0;
        Cut* cut = nullptr; // in m_names
    };
    // Node-based: a Cut stays where the map made it while others are added.
    std::unordered_map<qint64, Cut> m_names;
    std::array<Recent, 64> m_recent{};
    QList<qint64> m_ids; // in the order first named, not read yet
    std::optional<std::pair<qint64, RunTexts::Id>> m_lastParticulars;
    std::optional<std::pair<qint64, RunTexts::Id>> m_lastBank;
};

// Voucher type codes by DocId, cut to the row's 10, each looked up once per build.
class LedgerDocTypes
{
public:
    explicit LedgerDocTypes(RunTexts& texts) : m_texts(texts) {}
    RunTexts::Id code(int docId)
    {
        if (m_last && m_last->first == docId)
            return m_last->second;
        m_last = {docId, lookUp(docId)};
        return m_last->second;
    }

private:
    RunTexts::Id lookUp(int docId)
    {
        auto it = m_codes.constFind(docId);
        if (it != m_codes.constEnd())
            return *it;
        return *m_codes.insert(docId, m_texts.addOrNull(FurModTemp::GetDocTypeCode(docId).left(10)));
    }

    RunTexts& m_texts;
    QHash<int, RunTexts::Id> m_codes;
    std::optional<std::pair<int, RunTexts::Id>> m_last;
};

// The rows of a build, made in the ledger's order, numbered and paged as they come.
class LedgerRows
{
public:
    LedgerRows(Session& s, const Options& o, const Files& f)
        : m_session(s), m_o(o), m_names(f.masters, m_rows.texts()), m_docTypes(m_rows.texts()),
          m_blankInd(m_rows.texts().add(QStringLiteral(" "))),
          m_lineInd(m_rows.texts().add(QStringLiteral("1"))),
          m_pageLines(kFirstPageFixedLines + o.topMargin + o.bottomMargin)
    {
    }

    RunTexts& texts() { return m_rows.texts(); }

    void opening(double balance)
    {
        m_balance = balance;
        Row& r = begin();
        r.docDate = m_o.from;
        r.docInd = m_rows.texts().add(QStringLiteral("0"));
        r.opening = true;
        r.particulars = m_rows.texts().add(QStringLiteral("Opening Balance"));
        if (balance >= 0)
            r.drAmt = balance;
        else
            r.crAmt = -balance;
        setInterest(r, m_o.openingInterest ? rowInterest(r.drAmt - r.crAmt, m_o.from) : 0.0);
        r.mdlId = 0;
        finish(r);
    }

    void single(const LedgerVoucherHead& h, const LedgerJournalLine& l)
    {
        Row& r = fromHeader(h);
        if (h.act1Id == m_o.actId) {
            side(r, h.effect1, h.docAmt);
            r.particulars = m_names.particulars(l.act2Id);
            r.otherActId = l.act2Id;
            r.otherGrpId = l.grp2Id;
        } else {
            side(r, l.effect2, l.amt);
            r.particulars = m_names.particulars(h.act1Id);
            r.otherActId = h.act1Id;
            r.otherGrpId = h.grp1Id;
        }
        post(r, h.docDate);
    }

    // Head row and one detail row per line of the voucher; or one summary row.
    void group(const LedgerVoucherHead& h, const QList<LedgerJournalLine>& lines, qsizetype first,
               qsizetype last)
    {
        const int groupNo = ++m_session.lastGroup;
        Row& head = fromHeader(h);
        head.docGroup = groupNo;
        side(head, h.effect1, h.docAmt);
        if (m_o.noDetails)
            head.particulars = head.docType;
        else {
            if (!m_detailHead)
                m_detailHead = m_rows.texts().add(QStringLiteral("(As per following detail)"));
            head.particulars = *m_detailHead;
        }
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
            d.docInd = i == first ? m_blankInd : m_lineInd;
            d.particulars = m_names.particulars(l.act2Id);
            if (i == first) {
                d.narration = l.narration;
                d.chNo = l.chNo;
                d.chBank = m_names.bank(l.drawnBank2);
            }
            d.innerCol = l.effect2 == 2 ? l.amt : -l.amt;
            if (m_o.groupWise) {
                // A credit line of the other accounts is a debit of the ledger account.
                d.otherActId = l.act2Id;
                d.otherGrpId = l.grp2Id;
                if (l.effect2 == 2)
                    d.drAmt = l.amt;
                else if (l.effect2 == 1)
                    d.crAmt = l.amt;
            }
            d.trnId = h.f1Id;
            d.docId = h.docId;
            finish(d);
        }
    }

    // The rows, their account names read.
    Rows take()
    {
        m_names.fill();
        return std::move(m_rows);
    }
    int page() const { return m_page; }
    int pageLines() const { return m_pageLines; }

private:
    // The next row, made in place at the end of the list: a row of the accounts journal with
    // nothing filled in yet, a detail row until it is given interest. It takes the next number
    // and the page its first line falls on. Filled, it is finished before the next begins.
    Row& begin()
    {
        Row& r = m_rows.appendRow();
        r.docInd = m_blankInd;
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

    Row& fromHeader(const LedgerVoucherHead& h)
    {
        Row& r = begin();
        r.docDate = h.docDate;
        r.docNo = h.docPrefix;
        r.docNumber = h.docNumber;
        r.numbered = true;
        r.docType = m_docTypes.code(h.docId);
        r.narration = h.narration;
        r.chNo = h.chNo;
        r.chBank = m_names.bank(h.drawnBank1);
        r.trnId = h.f1Id;
        r.docId = h.docId;
        return r;
    }

    // effect: 1 debit, 2 credit (ledgerEffect).
    static void side(Row& r, int effect, double amount)
    {
        if (effect == 1)
            r.drAmt = amount;
        else if (effect == 2)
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
        const QString& narration = m_rows.narration(r);
        if (!narration.isEmpty()) {
            const qsizetype length = mdlTextPrint::JoinLines(narration).size();
            for (qsizetype at = 0; at < length; at += 42)
                advanceLine();
        }
        if (!m_rows.chNo(r).isEmpty())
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
    Rows m_rows;
    LedgerNames m_names;
    LedgerDocTypes m_docTypes;
    RunTexts::Id m_blankInd;
    RunTexts::Id m_lineInd;
    std::optional<RunTexts::Id> m_detailHead;
    int m_srNo = 0;
    double m_balance = 0;
    int m_pageLines;
    int m_page = 1;
};

bool ledgerFilterMatches(const Options& o, const LedgerVoucherHead& h, const LedgerJournalLine& l)
{
    return !o.filterOn || h.act1Id == o.filterActId || l.act2Id == o.filterActId;
}

} // namespace

Rows rows(Session& session, const Options& o, const Files& f, WorkProgress* progress)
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
    // One voucher's lines of the ledger at a time, under its header.
    LedgerVoucherHead head;
    QList<LedgerJournalLine> voucher;
    bool shownLine = false; // a line of the voucher passed the filter: the one that shows its texts
    const auto writeVoucher = [&] {
        for (qsizetype i = 0; i < voucher.size(); ++i) {
            const LedgerJournalLine& l = voucher[i];
            if (!ledgerFilterMatches(o, head, l))
                continue;
            // Only a voucher whose header posts the ledger account is one entry with a break-up;
            // where the account stands on several lines of another's voucher, each line is a
            // posting of its own with its own amount and side.
            if (voucher.size() - 1 > i && head.act1Id == o.actId) {
                out.group(head, voucher, i, voucher.size() - 1);
                break;
            }
            out.single(head, l);
        }
        voucher.clear();
        shownLine = false;
    };
    LedgerDates dates;
    QDate shownDay; // the day the progress box was last given
    LedgerLineTexts texts(o, out.texts());
    const std::string fromUtf8 = from.toStdString();
    LedgerJournal q(f.year, o);
    while (q.next()) {
        // Dates are ASCII: their bytes order as their texts do. Only the lines of the account come
        // from before the period (ledgerJournal).
        const std::string_view date = q.date();
        if (date < std::string_view(fromUtf8)) {
            // Side flags exactly as the balance look-up compares them (untrimmed).
            const std::string_view effect = q.effect2();
            if (effect == "1")
                lineDebits += q.amt();
            else if (effect == "2")
                lineCredits += q.amt();
            continue;
        }
        if (!openingWritten)
            writeOpening();
        const qint64 f1Id = q.f1Id();
        if (!voucher.isEmpty() && head.f1Id != f1Id)
            writeVoucher();
        if (voucher.isEmpty()) {
            head = ledgerHead(q, o, f1Id, dates(date), texts);
            // Once a day: the box shows the day reached, and a step costs a look at the clock.
            if (progress && head.docDate != shownDay) {
                shownDay = head.docDate;
                progress->step(int(qBound(qint64(1), o.from.daysTo(head.docDate) + 1, qint64(days))), days);
            }
        }
        LedgerJournalLine l = ledgerLine(q, o.groupWise);
        if (!shownLine && head.act1Id == o.actId && ledgerFilterMatches(o, head, l)) {
            ledgerLineTexts(q, texts, l);
            shownLine = true;
        }
        voucher.append(std::move(l));
    }
    if (!openingWritten)
        writeOpening();
    writeVoucher();
    session.pageNo = out.page();
    session.pageLines = out.pageLines();
    Rows rows = out.take();
    // The session shares the list with the window (no copy); the table gets it when asked.
    ReportHeldRows::hold(session, ledgerShape(session.table(), o.groupWise), runId, rows,
                         ledgerPut(rows, o.groupWise));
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

} // namespace LedgerBuild
