// The ledger of one account over a period, built into rows of a work table of DataWork.mdb.
//
// One build serves the account ledger and the books that look like it (several ledgers, the
// group-wise ledger, cash and bank books): they differ in the table the rows go to and in the
// options below, not in code. Every output (screen, text print, graphics print, template) reads
// the rows of one run.
//
// The rows of a build are kept in memory under a fresh run id (ReportRuns); the previous run of
// the same window is deleted first. They are written to the work file, in one transaction, only
// when an output reads them there. A failing build throws db::DbError: nothing of it stays, and
// the caller shows the error and prints nothing.
#pragma once

#include "CompanyFiles.h"
#include "Refusal.h"
#include "ReportRuns.h"
#include "RunTexts.h"
#include "TableRows.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <iterator>

class WorkProgress;

namespace LedgerBuild {

inline constexpr QLatin1StringView kLedgerTable = QLatin1StringView("ActLedg");
// MdlId of every row that comes from a posting of the accounts journal.
inline constexpr int kAccountsModule = 14;

// What the user asked for. Dates both inclusive; rate in percent per year.
struct Options
{
    QDate from;
    QDate to;
    qint64 actId = 0;
    int companyId = 0;
    int yearId = 0;
    bool filterOn = false;
    qint64 filterActId = 0;
    bool noDetails = false;
    bool interestOn = false;
    double rate = 0;
    // The opening row earns interest from the from date like any debit or credit (the ledger);
    // the multiple ledger gives it none.
    bool openingInterest = true;
    // The cash and bank books keep the voucher prefix as stored (the ledger trims it) and the
    // bank book cuts narrations to 254 characters.
    bool trimPrefix = true;
    int narrationWidth = 255;
    // The group-wise ledger: every row names the other side's account and group (ActId, GrpId);
    // a grouped voucher's head row moves the balance only, and its detail rows carry the lines'
    // amounts on the ledger account's side. The session's table must have those columns.
    bool groupWise = false;
    // Text page numbers (PageNo), counted as the rows are written, for the multiple ledger's
    // pages: lines per page (0: every row on page 1) and the margins in lines.
    int linesPerPage = 0;
    int topMargin = 0;
    int bottomMargin = 0;
};

// Lines a page's fixed parts take: the first page's heading, foot and margins, and a later
// page's.
inline constexpr int kFirstPageFixedLines = 14;
inline constexpr int kLaterPageFixedLines = 12;

// The files a build reads and writes: the year, the masters and the work file.
using Files = CompanyFiles;

// The window's run session on the table its rows go to, and what the ledger keeps between its
// builds: the voucher group number, which goes on rising over its builds.
class Session : public ReportRuns::Session
{
public:
    explicit Session(const QString& table = kLedgerTable)
        : ReportRuns::Session(QStringList{table}), m_table(table)
    {
    }
    const QString& table() const { return m_table; }
    int lastGroup = 0;
    // After a build with page numbers: the page of the last line and the lines counted on it.
    int pageNo = 1;
    int pageLines = 0;

private:
    QString m_table;
};

// Checks before a build, in the window's order: the dates, the rate, the filter account.
Documents::Refusal checkOptions(const Options& options);

// The account of a code typed in the code box (trimmed, any case), 0 when none; and the refusal
// the code box shows then.
qint64 accountByCode(const QSqlDatabase& masters, int companyId, const QString& code);
qint64 accountByName(const QSqlDatabase& masters, int companyId, const QString& name);
Documents::Refusal unknownCode();
Documents::Refusal unknownName();

// Interest of a row of the given date and signed amount (debit positive): amount × rate ÷ 100 ÷
// 365 × days to the To date, unrounded.
double interest(double signedAmount, double rate, const QDate& rowDate, const QDate& to);

// One row of a run: its figures, and its texts as places in the run's text table. A row is plain
// data (136 bytes, no string of its own), so a year's rows are one block written straight; the
// texts shown are read through the run (Rows), and the voucher number is made only when shown.
struct Row
{
    int srNo = 0;
    int pageNo = 1;
    int docGroup = 0;         // 0 when empty
    bool hasInterest = false; // false on detail rows
    bool opening = false;     // the opening balance's row (DocIND "0")
    bool numbered = false;    // the voucher number is docNo's text (its prefix) then docNumber
    QDate docDate;            // null on detail rows
    RunTexts::Id docNo;
    RunTexts::Id docType;
    RunTexts::Id docInd;
    RunTexts::Id particulars;
    RunTexts::Id narration;
    RunTexts::Id chNo;
    RunTexts::Id chBank;
    qint64 docNumber = 0; // when numbered
    double innerCol = 0;
    double drAmt = 0;
    double crAmt = 0;
    double interest = 0; // when hasInterest
    double balAmt = 0;
    qint64 trnId = 0;
    int docId = 0;
    int mdlId = 0;
    // The other side of the posting (account, group), on the group-wise ledger's rows; 0 on its
    // head rows. Written to its table, not read back.
    qint64 otherActId = 0;
    qint64 otherGrpId = 0;

    bool isOpening() const { return opening; }
    bool isDetail() const { return !hasInterest; }
};

// The rows of a run and the texts they show: the one way every output reads a row's texts
// (rows.particulars(row)). Copies share both, so the window and its session hold one run. The rows
// are kept in blocks of kBlockRows (about half a megabyte): a year's rows grow without being
// copied, a row stays where it was made, and no block is so big that the C library maps it afresh
// for every build (a 1.1 million-row cash book in one list was a block of 256 MB).
class Rows
{
public:
    static constexpr qsizetype kBlockRows = 4096;

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Row;
        using difference_type = qsizetype;
        using pointer = const Row*;
        using reference = const Row&;
        const_iterator(const Rows* rows, qsizetype at) : m_rows(rows), m_at(at) {}
        const Row& operator*() const { return (*m_rows)[m_at]; }
        const Row* operator->() const { return &(*m_rows)[m_at]; }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }
        bool operator!=(const const_iterator& other) const { return m_at != other.m_at; }

    private:
        const Rows* m_rows;
        qsizetype m_at;
    };

    Rows();

    qsizetype size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    const Row& operator[](qsizetype i) const { return m_blocks.at(i / kBlockRows).at(i % kBlockRows); }
    const Row& at(qsizetype i) const { return (*this)[i]; }
    const Row& first() const { return (*this)[0]; }
    const Row& last() const { return (*this)[m_size - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_size}; }

    // The voucher number as shown: the prefix and the number, cut to 20 characters.
    QString docNo(const Row& r) const;
    const QString& docType(const Row& r) const { return text(r.docType); }
    const QString& docInd(const Row& r) const { return text(r.docInd); }
    const QString& particulars(const Row& r) const { return text(r.particulars); }
    const QString& narration(const Row& r) const { return text(r.narration); }
    const QString& chNo(const Row& r) const { return text(r.chNo); }
    const QString& chBank(const Row& r) const { return text(r.chBank); }
    const QString& text(RunTexts::Id id) const { return m_texts[id]; }
    // The run's texts: an empty text is kept at place 0, the null text, so a row shows and writes
    // every empty text alike.
    const RunTexts& texts() const { return m_texts; }
    RunTexts& texts() { return m_texts; }

    // A row with its texts as shown (a row read back from a table, or made by hand): the texts go
    // into the run's table, the row's places and its opening flag are set from them.
    struct Texts
    {
        QString docNo;
        QString docType;
        QString docInd;
        QString particulars;
        QString narration;
        QString chNo;
        QString chBank;
    };
    Row& append(const Row& row, const Texts& texts);

    // For the build: the next row made in place at the end.
    Row& appendRow();

private:
    QList<QList<Row>> m_blocks; // each of kBlockRows rows but the last
    qsizetype m_size = 0;
    RunTexts m_texts;
};

// Builds the rows and gives them to the window, which shows, prints and totals them from memory.
// The session holds them too, and writes them to its table only when an output reads the table
// (Session::tableRunId): a window that only shows its rows never writes them. A failing build
// throws db::DbError and leaves the session without a run.
Rows rows(Session& session, const Options& options, const Files& files, WorkProgress* progress = nullptr);

// Builds the rows and writes them to the session's table at once; returns the run id (also kept in
// the session). Throws db::DbError; nothing of a failed build stays.
qint64 build(Session& session, const Options& options, const Files& files, WorkProgress* progress = nullptr);

Rows readRows(const QSqlDatabase& work, const QString& table, qint64 runId);

// The rows of a run as a template reads the ledger's table (ActLedg): every column, ActLedgId
// numbered from 1 as the run's own table numbers them, RunId the run's; the values of the kinds the
// table gives back. Nothing is written.
Printing::TableRows table(qint64 runId, const Rows& rows);

// The figures under the ledger: period totals leave the opening row out, grand totals keep it.
struct Totals
{
    double periodDr = 0;
    double periodCr = 0;
    double grandDr = 0;
    double grandCr = 0;
    double interest = 0; // sum over every row that carries interest
};
Totals totals(const Rows& rows);

} // namespace LedgerBuild

// Plain data: a run's rows grow and move as one block.
Q_DECLARE_TYPEINFO(LedgerBuild::Row, Q_RELOCATABLE_TYPE);
