// The stock ledger of one product over a period, built into rows of the work table StkLdgr:
// the opening line and one line per stock voucher line, with the quantity received or issued and
// the running balance. The party-wise and rate-wise ledgers (StockLedgerParty, StockLedgerFifo)
// write the same table through the same writer.
//
// A build writes its rows under a run id of its window's session (ReportRuns) in one transaction
// on the work file; the window's previous run goes first. The single-product ledger can instead
// hold its lines for the window, which its template reads from memory (Lines::table), written
// only when a caller reads the table by the run id (lines, then tableRunId). A
// failing build or write rolls back and throws db::DbError: nothing of it stays, and the window
// shows the error and prints nothing.
#pragma once

#include "CompanyFiles.h"
#include "Refusal.h"
#include "ReportHeldRows.h"
#include "ReportRuns.h"
#include "RunTexts.h"
#include "TableRows.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace db {
class RowWriter;
}

class WorkProgress;

namespace StockLedger {

inline constexpr QLatin1StringView kTable = QLatin1StringView("StkLdgr");
inline constexpr QLatin1StringView kRateTable = QLatin1StringView("TempStkRate");
// Vouchers of this kind never show in a stock ledger.
inline constexpr int kSkippedKind = 147;

// The files a build reads and writes: the catalogue gives each kind's stock direction.
using Files = CompanyFiles;

// What the user asked for. Dates both inclusive.
struct Options
{
    QDate from;
    QDate to;
    qint64 prdId = 0;
    QString prdCode; // as shown in the code box at the run
    bool noOpeningStock = false;
    int companyId = 0;
    int yearId = 0;
};

// The run a stock ledger window owns.
struct Session : ReportHeldRows::Session
{
    Session() : ReportHeldRows::Session({kTable, kRateTable}) {}
};

// The window's checks, in its order. The out-of-year text differs by window: "Out of financial
// year." (caption "Validation Message") where the window tests the dates itself, "Date is out of
// financial year" where it uses the common date check.
enum class YearCheck { OwnText, CommonText };
Documents::Refusal checkOptions(const Options& options, const QDate& yearFrom, const QDate& yearTo,
                                YearCheck yearCheck = YearCheck::OwnText);

// A product of the company by the code or the name typed (trimmed, any case); 0 when none.
qint64 productByCode(const QSqlDatabase& masters, int companyId, const QString& code);
qint64 productByName(const QSqlDatabase& masters, int companyId, const QString& name);
QString productName(const QSqlDatabase& masters, qint64 prdId);
QString productCode(const QSqlDatabase& masters, qint64 prdId);
Documents::Refusal unknownCode();
Documents::Refusal unknownName();

// The stock direction of every kind of the catalogue: +1 receipt ("IN"), -1 issue ("OUT").
// A kind with neither is absent.
QHash<int, int> stockDirections(const QSqlDatabase& catalogue);

// One line as written and as read back. Quantities are empty on a line of a kind that neither
// receives nor issues.
struct Line
{
    qint64 tempId = 0;
    qint64 prdId = 0;
    QString prdCode;
    QString prdName;
    QString prdMnGrp;
    QString prdSubGrp;
    QString location;
    QDate docDate;
    QString docNo;
    QString docType;
    QString partyName;
    double opQty = 0;
    std::optional<double> rctQty;
    std::optional<double> isuQty;
    std::optional<double> clStk;
    double rate = 0;
    QString dcNo;
    qint64 trnId = 0;
    int docId = 0;
    int mdlId = 0;
    qint64 docUnitId = 0;
    QString unit;

    bool isOpening() const { return docType == QLatin1String("OPST"); }
};

// A stock voucher line of a product, as the ledgers read it.
struct VoucherLine
{
    qint64 sf1Id = 0;
    QDate docDate;
    QString docPrefix;
    qint64 docNo = 0;
    qint64 partyId = 0;
    double qty = 0;
    int docId = 0;
    double rate = 0;
    qint64 unitId = 0;
    // The delivery challan number of the document whose stock posting the voucher is (module
    // 19); "" when none.
    QString dcNo;
};

// The product's voucher lines of the company and year dated within the period, by date and then
// voucher; partyId > 0 keeps only that party's.
QList<VoucherLine> voucherLines(const QSqlDatabase& year, qint64 prdId, const Options& options,
                                qint64 partyId = 0);

// "prefix number" as the ledgers show a voucher.
QString voucherNo(const VoucherLine& line);

// Applies a line's direction (Line or HeldLine): sets its quantities and moves the balance; other
// kinds leave both.
template <class L> void applyDirection(L& line, int direction, double qty, double& balance)
{
    if (direction > 0) {
        balance += qty;
        line.rctQty = qty;
        line.isuQty = 0.0;
        line.clStk = balance;
    } else if (direction < 0) {
        balance -= qty;
        line.rctQty = 0.0;
        line.isuQty = qty;
        line.clStk = balance;
    }
}

// Gathers the lines of a build and writes them, with keys taken inside the build's transaction.
class Writer
{
public:
    // Inside the build's transaction on the work file.
    Writer(const QSqlDatabase& work, qint64 runId);
    ~Writer();
    // Gives the line its key and writes it; returns the key.
    qint64 add(Line& line);
    // Writes the line under the next key, which it returns; the line keeps its own tempId.
    qint64 write(const Line& line);
    // After the last line, before the build commits: indexes the rows for their readers.
    void finish();

private:
    // The stored text of a line's date (yyyy-MM-dd; empty for a null date).
    const QString& iso(const QDate& date);

    QSqlDatabase m_work;
    qint64 m_runId;
    qint64 m_nextKey = 0;
    std::unique_ptr<db::RowWriter> m_out;
    QDate m_isoDate;
    QString m_iso;
};

// A line of the single-product ledger as its build holds it: the figures, and the texts as places
// in the run's text table (Lines). The voucher number ("prefix number") is made only when a line is
// asked for or written.
struct HeldLine
{
    QDate docDate;
    qint64 docNumber = 0; // with the prefix, when numbered
    RunTexts::Id docPrefix;
    RunTexts::Id docType;
    RunTexts::Id partyName;
    RunTexts::Id dcNo;
    bool numbered = false; // false on the opening line, whose voucher number is null
    // Empty on a line of a kind that neither receives nor issues.
    std::optional<double> rctQty;
    std::optional<double> isuQty;
    std::optional<double> clStk;
    double rate = 0;
};

// The single-product ledger's lines as its build holds them: what every line shares (the product,
// the opening quantity) once, each line as plain data, its texts once in the run's table. Copies
// share all of it, so the window's session and the caller hold one build.
class Lines
{
public:
    qsizetype size() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // The i-th line as written and read back, numbered i + 1 (tempId).
    Line at(qsizetype i) const;
    Line last() const { return at(size() - 1); }
    QList<Line> toList() const;
    // Each line under the writer's next key, in order.
    void writeTo(Writer& writer) const;
    // The lines as a template reads StkLdgr: every column, TempId numbered from 1 as the run's own
    // table numbers them, RunId the run's; nothing written.
    Printing::TableRows table(qint64 runId) const;

private:
    friend Lines lines(Session&, const Options&, const Files&, WorkProgress*);
    void fill(Line& line, qsizetype i) const;
    // The texts a line's cells are made from, kept for the last line asked.
    struct MadeTexts
    {
        qsizetype line = -1;
        QString iso, docNo;
    };
    // The i-th line's values as table() gives them.
    void put(qsizetype i, Printing::ValueCell& out, qint64 runId, MadeTexts& made) const;

    Line m_shared; // the product's texts and figures, as every line has them
    QList<HeldLine> m_lines;
    RunTexts m_texts;
};

// Builds the single-product ledger's lines for the window, which the session holds and writes to
// the table only when an output asks for its tableRunId(); its template reads them from memory
// (the session's table, ReportHeldRows::request). The lines are numbered 1, 2, 3 in their
// order (tempId); the table numbers them on from its next free key, in the same order. Throws
// db::DbError and leaves the session without a run.
Lines lines(Session& session, const Options& options, const Files& files, WorkProgress* progress = nullptr);

// Builds the single-product ledger and writes it at once; returns the run id. Throws db::DbError.
qint64 build(Session& session, const Options& options, const Files& files, WorkProgress* progress = nullptr);

QList<Line> readLines(const QSqlDatabase& work, qint64 runId);

} // namespace StockLedger

// Their texts, dates and optional figures move with them: long lists grow without copying them.
Q_DECLARE_TYPEINFO(StockLedger::Line, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(StockLedger::VoucherLine, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(StockLedger::HeldLine, Q_RELOCATABLE_TYPE);
