// The read of a ledger build from the year file: the account's postings in the ledger's order, a
// voucher's header and lines as the build keeps them, and the part of the opening balance its
// lines do not give.
#pragma once

#include "LedgerBuild.h"
#include "LedgerPools.h"
#include "RunTexts.h"
#include "db/RowReader.h"

#include <QDate>
#include <QSqlDatabase>
#include <string_view>

namespace LedgerBuild {

// A side flag as stored, trimmed: 1 debit, 2 credit, 0 anything else.
int ledgerEffect(std::string_view stored);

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

} // namespace LedgerBuild

// Plain data: a voucher's lines grow as one block.
Q_DECLARE_TYPEINFO(LedgerBuild::LedgerJournalLine, Q_PRIMITIVE_TYPE);

namespace LedgerBuild {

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
    LedgerJournal(const QSqlDatabase& year, const Options& o);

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
    void findHead(qint64 f1Id);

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
                             LedgerLineTexts& texts);

LedgerJournalLine ledgerLine(const LedgerJournal& q, bool groupWise);

// The line's narration, cheque and bank, for the one line of its voucher that shows them.
void ledgerLineTexts(const LedgerJournal& q, LedgerLineTexts& texts, LedgerJournalLine& l);

// The opening balances and the headers' own postings before the period (debits, credits apart):
// the part of the account's balance at the start of the period that its lines do not give.
struct LedgerOpening
{
    double opBal = 0;
    double debits = 0;
    double credits = 0;
};

LedgerOpening ledgerOpeningParts(const QSqlDatabase& year, const Options& o);

} // namespace LedgerBuild
