#include "LedgerBuild.h"

#include "FurModTemp.h"
#include "LookupSql.h"
#include "ReportHeldRows.h"
#include "WorkProgress.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/Transaction.h"
#include "mdlTextPrint.h"

#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace LedgerBuild {

namespace {

// Texts many rows share (a voucher's prefix, a narration typed alike on every sale, a cheque
// column left empty), made once per build from their stored UTF-8 and kept once in the run's
// text table: the rows hold its place. Up to kLedgerPooledTexts distinct texts are pooled; past
// that, each further text is kept for its row alone, so a year of narrations all different costs
// no more than before.
class LedgerTextPool
{
public:
    // make(QString stored) gives the row's text from the stored one (trimmed, cut...).
    template <class Make> RunTexts::Id get(RunTexts& texts, std::string_view stored, Make make)
    {
        if (stored.empty()) {
            if (!m_empty)
                m_empty = texts.addOrNull(make(QString()));
            return *m_empty;
        }
        // Rows in date order mostly repeat the text before them: one compare, no hashing.
        if (m_last && stored == m_lastStored)
            return *m_last;
        auto it = m_texts.find(stored);
        if (it != m_texts.end())
            return remember(it->first, it->second);
        const RunTexts::Id id =
            texts.addOrNull(make(QString::fromUtf8(stored.data(), qsizetype(stored.size()))));
        if (m_texts.size() < kLedgerPooledTexts)
            return remember(m_texts.emplace(std::string(stored), id).first->first, id);
        return id;
    }

private:
    static constexpr size_t kLedgerPooledTexts = 4096;
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // The key stays where the map made it (node-based), so the view of it stays valid.
    RunTexts::Id remember(std::string_view key, RunTexts::Id id)
    {
        m_lastStored = key;
        m_last = id;
        return id;
    }

    std::unordered_map<std::string, RunTexts::Id, Hash, std::equal_to<>> m_texts;
    std::optional<RunTexts::Id> m_empty;
    std::string_view m_lastStored;
    std::optional<RunTexts::Id> m_last;
};

// A side flag as stored, trimmed: 1 debit, 2 credit, 0 anything else.
int ledgerEffect(std::string_view stored)
{
    if (stored == "1")
        return 1;
    if (stored == "2")
        return 2;
    const QString trimmed = QString::fromUtf8(stored.data(), qsizetype(stored.size())).trimmed();
    return trimmed == QLatin1String("1") ? 1 : trimmed == QLatin1String("2") ? 2 : 0;
}

// The header of one voucher as the journal query gives it, read once for all its lines, with the
// texts its rows show already made. Its side and amount are read only where it posts the ledger
// account (no other row shows them), its group only for a group-wise build.
struct LedgerVoucherHead
{
    qint64 f1Id = 0;
    QDate docDate;
    RunTexts::Id docPrefix; // trimmed where the options say; the number follows it when shown
    qint64 docNumber = 0;
    int docId = 0;
    qint64 act1Id = 0;
    int effect1 = 0;
    double docAmt = 0;
    RunTexts::Id narration; // trimmed, cut to the options' width
    RunTexts::Id chNo;      // cut to 20
    qint64 drawnBank1 = 0;
    qint64 grp1Id = 0;
};

// One line of a voucher. Its narration, cheque and bank are read only for the first line the
// ledger shows of a voucher whose header posts the ledger account: only such a voucher's first
// detail row shows them. Its group is read only for a group-wise build.
struct LedgerJournalLine
{
    qint64 act2Id = 0;
    int effect2 = 0;
    double amt = 0;
    qint64 grp2Id = 0;
    qint64 drawnBank2 = 0;
    RunTexts::Id narration; // trimmed, cut to the options' width
    RunTexts::Id chNo;      // cut to 20
};

} // namespace
} // namespace LedgerBuild

// Plain data: a voucher's lines grow as one block.
Q_DECLARE_TYPEINFO(LedgerBuild::LedgerJournalLine, Q_PRIMITIVE_TYPE);

namespace LedgerBuild {
namespace {

// Dates as stored (ISO text, maybe with a time), each parsed once per build: a year has a few
// hundred of them and the rows come mostly in date order.
class LedgerDates
{
public:
    QDate operator()(std::string_view stored)
    {
        const std::string_view day = stored.substr(0, 10);
        if (!m_last.empty() && day == m_last)
            return m_lastDate;
        if (!std::all_of(day.begin(), day.end(), [](char c) { return uchar(c) < 0x80; }))
            return parse(QString::fromUtf8(stored.data(), qsizetype(stored.size())).left(10));
        m_last.assign(day);
        m_lastDate = parse(QString::fromLatin1(day.data(), qsizetype(day.size())));
        return m_lastDate;
    }

private:
    QDate parse(const QString& text)
    {
        auto it = m_dates.constFind(text);
        if (it != m_dates.constEnd())
            return *it;
        const QDate d = QDate::fromString(text, Qt::ISODate);
        m_dates.insert(text, d);
        return d;
    }

    QHash<QString, QDate> m_dates;
    std::string m_last;
    QDate m_lastDate;
};

// The texts of a build's headers and lines, each pool keeping one kind, in the run's text table.
struct LedgerLineTexts
{
    LedgerLineTexts(const Options& o, RunTexts& texts)
        : trimPrefix(o.trimPrefix), narrationWidth(o.narrationWidth), texts(texts)
    {
    }
    bool trimPrefix;
    int narrationWidth;
    RunTexts& texts;
    LedgerTextPool prefixes;
    LedgerTextPool narrations;
    LedgerTextPool cheques;

    RunTexts::Id narration(std::string_view stored)
    {
        return narrations.get(texts, stored,
                              [this](const QString& t) { return t.trimmed().left(narrationWidth); });
    }
    RunTexts::Id cheque(std::string_view stored)
    {
        return cheques.get(texts, stored, [](const QString& t) { return t.left(20); });
    }
    // The voucher number's prefix; the number is put after it when the row is shown.
    RunTexts::Id prefix(std::string_view stored)
    {
        return prefixes.get(texts, stored, [this](const QString& t) { return trimPrefix ? t.trimmed() : t; });
    }
};

// The account's postings in the ledger's order: date (as stored, so a time of day orders too),
// voucher, line, so a voucher's lines stay together and in their own order. Three queries walked
// together rather than one OR across the join:
// - the period's vouchers whose header posts the account (by the headers' account index, which
//   gives them in date and key order), each header read once for all its lines;
// - their lines, in the same order (each header's lines by the lines' voucher index, in key
//   order), with no header column but the key and the date;
// - every line of the account up to the end date under any other header (by the lines' account
//   index, each header found by its key; sorted by SQLite), with its header's columns.
// The last one's lines before the period make the opening balance on the way, so the account's
// lines are walked once; its lines under the account's own headers in the period are the first
// two's already and are left out. So a row dated before the period is a line of the opening, and
// every other row is the period's. The rows of the two streams are merged here by date, voucher
// and line, as SQLite would order them (dates are text: bytes compared, then length), so no
// sort carries the first one's lines and their headers' columns are read once a voucher. A cash
// voucher of ten lines reads its header once, not ten times. CROSS JOIN fixes each plan whatever
// statistics the file has. Reading is one snapshot: the connection keeps its read lock while any
// of the three is open.
class LedgerJournal
{
public:
    LedgerJournal(const QSqlDatabase& year, const Options& o)
        : m_heads(year,
                  QStringLiteral("SELECT File1Id, DocPref, DocNo, DocId, ActId, ActEffect, DocAmt, DocRmk, "
                                 "ChqNo, DrawnBank, NULL FROM File1 WHERE ActId = ? AND NewId = ? AND "
                                 "OldId = ? AND DocDate >= ? AND DocDate <= ? ORDER BY DocDate, File1Id"),
                  {o.actId, o.companyId, o.yearId, o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)}),
          m_headed(
              year,
              QStringLiteral("SELECT File1.File1Id, File1.DocDate, File2.ActId, File2.ActEffect, File2.Amt, "
                             "File2.DocRmk, File2.ChqNo, File2.DrawnBank, File2.File2Id, ") +
                  (o.groupWise ? QStringLiteral("File2.GrpId ") : QStringLiteral("NULL ")) +
                  QStringLiteral("FROM File1 CROSS JOIN File2 ON File1.File1Id = File2.File1Id WHERE "
                                 "File1.ActId = ? AND File1.NewId = ? AND File1.OldId = ? AND "
                                 "File1.DocDate >= ? AND File1.DocDate <= ? ORDER BY File1.DocDate, "
                                 "File1.File1Id, File2.File2Id"),
              {o.actId, o.companyId, o.yearId, o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)}),
          m_others(
              year,
              QStringLiteral("SELECT File1.File1Id, File1.DocDate, File1.DocPref, File1.DocNo, File1.DocId, "
                             "File1.ActId, File1.DocRmk, File1.ChqNo, File1.DrawnBank, File2.ActId, "
                             "File2.ActEffect, File2.Amt, File2.File2Id, ") +
                  (o.groupWise ? QStringLiteral("File1.GrpId, ") : QStringLiteral("NULL, ")) +
                  QStringLiteral("NULL FROM File2 CROSS JOIN File1 ON File1.File1Id = File2.File1Id WHERE "
                                 "File2.ActId = ? AND File1.NewId = ? AND File1.OldId = ? AND "
                                 "File1.DocDate <= ? AND (File1.ActId <> ? OR File1.DocDate < ?) ORDER BY "
                                 "File1.DocDate, File1.File1Id, File2.File2Id"),
              {o.actId, o.companyId, o.yearId, o.to.toString(Qt::ISODate), o.actId,
               o.from.toString(Qt::ISODate)})
    {
    }

    // The next row of either stream, the one first in the ledger's order.
    bool next()
    {
        if (m_at != &m_others)
            m_hasHeaded = m_headed.next();
        if (m_at != &m_headed)
            m_hasOthers = m_others.next();
        if (!m_hasHeaded && !m_hasOthers)
            return false;
        const bool headed = m_hasHeaded && (!m_hasOthers || headedFirst());
        m_at = headed ? &m_headed : &m_others;
        if (headed)
            findHead(m_headed.integer(0));
        return true;
    }

    qint64 f1Id() const { return m_at->integer(0); }
    std::string_view date() const { return m_at->utf8(1); }
    // The header's columns.
    std::string_view prefix() const { return head().utf8(cols().prefix); }
    qint64 docNumber() const { return head().integer(cols().docNumber); }
    int docId() const { return int(head().integer(cols().docId)); }
    qint64 act1Id() const { return head().integer(cols().act1Id); }
    // Read only where the header posts the account: the first stream's.
    std::string_view effect1() const { return head().utf8(cols().effect1); }
    double docAmt() const { return head().real(cols().docAmt); }
    std::string_view narration1() const { return head().utf8(cols().narration1); }
    std::string_view chNo1() const { return head().utf8(cols().chNo1); }
    qint64 drawnBank1() const { return head().integer(cols().drawnBank1); }
    qint64 grp1Id() const { return head().integer(cols().grp1Id); }
    // The line's columns.
    qint64 act2Id() const { return m_at->integer(cols().act2Id); }
    std::string_view effect2() const { return m_at->utf8(cols().effect2); }
    double amt() const { return m_at->real(cols().amt); }
    // Read only for a voucher the account heads: the first stream's.
    std::string_view narration2() const { return m_at->utf8(cols().narration2); }
    std::string_view chNo2() const { return m_at->utf8(cols().chNo2); }
    qint64 drawnBank2() const { return m_at->integer(cols().drawnBank2); }
    qint64 grp2Id() const { return m_at->integer(cols().grp2Id); }

private:
    // Where each column stands in a stream's rows (the header's in m_heads for the first);
    // a column a stream never shows reads its NULL.
    struct Columns
    {
        int prefix, docNumber, docId, act1Id, effect1, docAmt, narration1, chNo1, drawnBank1, grp1Id;
        int act2Id, effect2, amt, narration2, chNo2, drawnBank2, grp2Id;
    };
    static constexpr Columns kHeaded{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 4, 5, 6, 7, 9};
    static constexpr Columns kOthers{2, 3, 4, 5, 14, 14, 6, 7, 8, 13, 9, 10, 11, 14, 14, 14, 14};

    const Columns& cols() const { return m_at == &m_headed ? kHeaded : kOthers; }
    const db::RowReader& head() const { return m_at == &m_headed ? m_heads : m_others; }

    // Date, voucher, line: the first stream's row before the other's.
    bool headedFirst() const
    {
        const std::string_view a = m_headed.utf8(1);
        const std::string_view b = m_others.utf8(1);
        if (a != b)
            return a < b;
        const qint64 v = m_headed.integer(0);
        const qint64 w = m_others.integer(0);
        if (v != w)
            return v < w;
        return m_headed.integer(8) < m_others.integer(12);
    }

    // The headers come in the lines' order: the line's is the current one or a later one.
    void findHead(qint64 f1Id)
    {
        while (!m_hasHead || m_heads.integer(0) != f1Id) {
            m_hasHead = m_heads.next();
            if (!m_hasHead)
                throw db::DbError(QStringLiteral("A voucher's header was not found in the year file."), 0,
                                  QString(), QStringLiteral("Zentavo"));
        }
    }

    db::RowReader m_heads;
    db::RowReader m_headed;
    db::RowReader m_others;
    const db::RowReader* m_at = nullptr; // the stream of the current row
    bool m_hasHead = false;
    bool m_hasHeaded = false;
    bool m_hasOthers = false;
};

// f1Id and docDate: the row's, read already.
LedgerVoucherHead ledgerHead(const LedgerJournal& q, const Options& o, qint64 f1Id, const QDate& docDate,
                             LedgerLineTexts& texts)
{
    LedgerVoucherHead h;
    h.f1Id = f1Id;
    h.docDate = docDate;
    h.docPrefix = texts.prefix(q.prefix());
    h.docNumber = q.docNumber();
    h.docId = q.docId();
    h.act1Id = q.act1Id();
    if (h.act1Id == o.actId) {
        h.effect1 = ledgerEffect(q.effect1());
        h.docAmt = q.docAmt();
    }
    h.narration = texts.narration(q.narration1());
    h.chNo = texts.cheque(q.chNo1());
    h.drawnBank1 = q.drawnBank1();
    if (o.groupWise)
        h.grp1Id = q.grp1Id();
    return h;
}

LedgerJournalLine ledgerLine(const LedgerJournal& q, bool groupWise)
{
    LedgerJournalLine l;
    l.act2Id = q.act2Id();
    l.effect2 = ledgerEffect(q.effect2());
    l.amt = q.amt();
    if (groupWise)
        l.grp2Id = q.grp2Id();
    return l;
}

// The line's narration, cheque and bank, for the one line of its voucher that shows them.
void ledgerLineTexts(const LedgerJournal& q, LedgerLineTexts& texts, LedgerJournalLine& l)
{
    l.narration = texts.narration(q.narration2());
    l.chNo = texts.cheque(q.chNo2());
    l.drawnBank2 = q.drawnBank2();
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

// The ledger's table as a build fills it (ActLedgId is the table's own): in bulk to the run's own
// table, indexed once the rows are all written. The group-wise ledger's table takes two more
// columns (ActId, GrpId), which its template does not read.
ReportHeldRows::Shape ledgerShape(const QString& table, bool groupWise)
{
    QString columns =
        QStringLiteral("SrNo, PageNo, DocGroup, DocDate, DocNo, DocType, DocIND, Particulars, Narration, "
                       "ChNo, ChBank, InnerCol, DrAmt, CrAmt, Interest, BalAmt, TrnId, DocId, MdlId");
    if (groupWise)
        columns += QStringLiteral(", ActId, GrpId");
    return {table, QStringLiteral("ActLedgId"), columns, ReportRuns::LocalIndexes::Always};
}

// The one mapping of a row of `rows` to the columns of ledgerShape, in their order.
auto ledgerPut(const Rows& rows, bool groupWise)
{
    return [rows, groupWise](auto& out, const Row& r) {
        out << r.srNo << r.pageNo;
        if (r.docGroup != 0)
            out << r.docGroup;
        else
            out << nullptr;
        // A detail row has no date: stored NULL.
        out << (r.docDate.isValid() ? r.docDate.toString(Qt::ISODate) : QString()) << rows.docNo(r)
            << rows.docType(r) << rows.docInd(r) << rows.particulars(r) << rows.narration(r) << rows.chNo(r)
            << rows.chBank(r) << r.innerCol << r.drAmt << r.crAmt;
        if (r.hasInterest)
            out << r.interest;
        else
            out << nullptr;
        out << r.balAmt << r.trnId << r.docId << r.mdlId;
        if (groupWise)
            out << r.otherActId << r.otherGrpId;
    };
}

bool ledgerFilterMatches(const Options& o, const LedgerVoucherHead& h, const LedgerJournalLine& l)
{
    return !o.filterOn || h.act1Id == o.filterActId || l.act2Id == o.filterActId;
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

Rows::Rows() = default;

QString Rows::docNo(const Row& r) const
{
    const QString& prefix = text(r.docNo);
    if (!r.numbered)
        return prefix;
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, r.docNumber).ptr;
    QString no;
    no.reserve(prefix.size() + (end - digits));
    no.append(prefix);
    no.append(QLatin1StringView(digits, end - digits));
    if (no.size() > 20)
        no.truncate(20);
    return no;
}

Row& Rows::appendRow()
{
    if (m_size % kBlockRows == 0) {
        m_blocks.emplaceBack();
        m_blocks.last().reserve(kBlockRows);
    }
    ++m_size;
    return m_blocks.last().emplaceBack();
}

Row& Rows::append(const Row& row, const Texts& texts)
{
    Row& r = appendRow();
    r = row;
    r.numbered = false;
    r.docNo = m_texts.addOrNull(texts.docNo);
    r.docType = m_texts.addOrNull(texts.docType);
    r.docInd = m_texts.addOrNull(texts.docInd);
    r.particulars = m_texts.addOrNull(texts.particulars);
    r.narration = m_texts.addOrNull(texts.narration);
    r.chNo = m_texts.addOrNull(texts.chNo);
    r.chBank = m_texts.addOrNull(texts.chBank);
    r.opening = texts.docInd.trimmed() == QLatin1String("0");
    return r;
}

double interest(double signedAmount, double rate, const QDate& rowDate, const QDate& to)
{
    return signedAmount * rate / 100 / 365 * double(rowDate.daysTo(to));
}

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

Printing::TableRows table(qint64 runId, const Rows& rows)
{
    // The rows are shared with the caller, not copied; a cell is mapped from its row when asked.
    return ReportHeldRows::table(ledgerShape(kLedgerTable, false), runId, rows, ledgerPut(rows, false));
}

Rows readRows(const QSqlDatabase& work, const QString& table, qint64 runId)
{
    db::RowReader q(
        work,
        QStringLiteral("SELECT SrNo, PageNo, DocGroup, DocDate, DocNo, DocType, DocIND, Particulars, "
                       "Narration, ChNo, ChBank, InnerCol, DrAmt, CrAmt, Interest, BalAmt, TrnId, "
                       "DocId, MdlId FROM %1 WHERE RunId = ? ORDER BY SrNo")
            .arg(table),
        {runId});
    Rows rows;
    LedgerDates dates;
    while (q.next()) {
        Row r;
        r.srNo = int(q.integer(0));
        r.pageNo = int(q.integer(1));
        r.docGroup = int(q.integer(2));
        r.docDate = dates(q.utf8(3));
        const Rows::Texts texts{q.text(4), q.text(5), q.text(6), q.text(7), q.text(8), q.text(9), q.text(10)};
        r.innerCol = q.real(11);
        r.drAmt = q.real(12);
        r.crAmt = q.real(13);
        r.hasInterest = !q.isNull(14);
        r.interest = q.real(14);
        r.balAmt = q.real(15);
        r.trnId = q.integer(16);
        r.docId = int(q.integer(17));
        r.mdlId = int(q.integer(18));
        rows.append(r, texts);
    }
    return rows;
}

Totals totals(const Rows& rows)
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
