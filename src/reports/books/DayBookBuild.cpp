#include "DayBookBuild.h"

#include "ReportHeldRows.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/Transaction.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace DayBookBuild {

namespace {

// Every account's name, read once: the book names an account on nearly every row, which keeps
// the name's place in the list. The first place is the null name of an account not in the masters
// file.
struct DayBookNames
{
    QHash<qint64, qint32> at; // by account id
    QStringList names{QString()};

    explicit DayBookNames(const QSqlDatabase& masters)
    {
        db::RowReader q(masters, QStringLiteral("SELECT ActId, ActName FROM ActMst"));
        while (q.next()) {
            at.insert(q.integer(0), qint32(names.size()));
            names << q.text(1);
        }
    }
    qint32 of(qint64 actId) const { return at.value(actId, 0); }
};

// A posting line of the period, by its voucher.
struct DayBookLine
{
    qint64 file1Id = 0;
    qint32 name = 0; // the account's place in DayBookNames
    bool debit = false;
    double amt = 0;
};

// A voucher of the period, in the book's order.
struct DayBookVoucher
{
    qint64 file1Id = 0;
    QString date;
    QString pref;
    QString number;
    int docId = 0;
    qint64 actId = 0;
    bool debit = false;
    double docAmt = 0;
    QString remark;
};

} // namespace

struct Rows::Store
{
    // A voucher's share of its rows: the head row's number trimmed, its lines' as stored.
    struct Voucher
    {
        qint64 file1Id = 0;
        int docId = 0;
        QString date;
        QString headNo;
        QString lineNo;
        QString remark;
    };
    struct Line
    {
        // The voucher's place in the book's order (its serial is one more); a head row keeps it
        // as -1 - place.
        qint32 voucher = 0;
        qint32 name = 0; // in names
        double drAmt = 0;
        double crAmt = 0;

        bool isHead() const { return voucher < 0; }
        size_t voucherAt() const { return size_t(voucher < 0 ? -1 - voucher : voucher); }
    };
    std::vector<Voucher> vouchers;
    QStringList names;      // the first the null name of an account not in the masters file
    std::vector<Line> rows; // a voucher's head row first, then its lines
};

qsizetype Rows::size() const
{
    return m_store ? qsizetype(m_store->rows.size()) : 0;
}

Row Rows::at(qsizetype i) const
{
    const Store::Line& l = m_store->rows[size_t(i)];
    const Store::Voucher& v = m_store->vouchers[l.voucherAt()];
    Row r;
    r.srNo = int(l.voucherAt()) + 1;
    r.file1Id = v.file1Id;
    r.docDate = v.date;
    r.docNo = l.isHead() ? v.headNo : v.lineNo;
    r.docId = v.docId;
    r.particulars = m_store->names.at(l.name);
    r.remark = v.remark;
    r.drAmt = l.drAmt;
    r.crAmt = l.crAmt;
    return r;
}

QString withoutLinesMessage(qint64 file1Id)
{
    return QStringLiteral("Missing records in File2 of ") + QString::number(file1Id);
}

namespace {

// How far a build is, for the progress box, as the vouchers of the period gone through twice: once
// while their posting lines are read (the lines come in the order they were saved, so a line's
// voucher id tells how far the read is), once while their rows are made. A year's day book reads
// a million lines: without it the window showed nothing and did not repaint for seconds.
class DayBookSteps
{
public:
    DayBookSteps(WorkProgress* progress, const std::vector<DayBookVoucher>& vouchers)
        : m_progress(progress), m_vouchers(int(vouchers.size()))
    {
        for (const DayBookVoucher& v : vouchers) {
            m_firstId = m_firstId == 0 ? v.file1Id : qMin(m_firstId, v.file1Id);
            m_lastId = qMax(m_lastId, v.file1Id);
        }
        show(0);
    }
    // A line of this voucher has been read.
    void lineRead(qint64 file1Id)
    {
        // A step every few thousand lines: the box itself shows a few times a second.
        if (!m_progress || (++m_lines & 0xFFF) != 0)
            return;
        const qint64 span = m_lastId - m_firstId + 1;
        show(int(qBound(qint64(0), (file1Id - m_firstId) * m_vouchers / span, qint64(m_vouchers))));
    }
    // The rows of this many vouchers have been made.
    void vouchersMade(int made)
    {
        if (made == m_vouchers || (made & 0x3FF) == 0)
            show(m_vouchers + made);
    }

private:
    void show(int done)
    {
        if (m_progress)
            m_progress->step(done, 2 * m_vouchers);
    }
    WorkProgress* m_progress;
    int m_vouchers;
    qint64 m_firstId = 0;
    qint64 m_lastId = 0;
    qint64 m_lines = 0;
};

// The period's rows, built in memory; no run, nothing written.
Result dayBookCollect(const Options& o, const LedgerBuild::Files& f, WorkProgress* progress)
{
    Result result;
    QString where = QStringLiteral(" WHERE File1.NewId = ? AND File1.OldId = ? AND File1.DocDate >= ? AND "
                                   "File1.DocDate <= ?");
    db::Params params{o.companyId, o.yearId, o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate)};
    if (o.prefixOn) {
        where += QStringLiteral(" AND upper(trim(File1.DocPref)) = ?");
        params << o.prefix.trimmed().toUpper();
    }
    std::vector<DayBookVoucher> vouchers;
    {
        db::RowReader q(
            f.year,
            QStringLiteral("SELECT File1Id, DocDate, DocPref, DocNo, DocId, ActId, trim(ActEffect) = "
                           "'1', DocAmt, DocRmk FROM File1") +
                where + QStringLiteral(" ORDER BY DocDate, DocPref, DocNo"),
            params);
        while (q.next())
            vouchers.push_back({q.integer(0), q.text(1), q.text(2), q.text(3), int(q.integer(4)),
                                q.integer(5), q.integer(6) != 0, q.real(7), q.text(8)});
    }
    if (vouchers.empty())
        return result;
    DayBookSteps steps(progress, vouchers);
    // The period's posting lines in one read: the lines in the order they were saved, each
    // voucher found by its key, so every page is read once and nothing is sorted by SQLite (the
    // plan is fixed, whatever statistics the file has). A voucher's lines keep that order.
    const DayBookNames names(f.masters);
    std::vector<DayBookLine> lines;
    {
        db::RowReader q(
            f.year,
            QStringLiteral("SELECT File2.File1Id, File2.ActId, trim(File2.ActEffect) = '1', File2.Amt "
                           "FROM File2 NOT INDEXED CROSS JOIN File1 ON File2.File1Id = "
                           "File1.File1Id") +
                where,
            params);
        while (q.next()) {
            lines.push_back({q.integer(0), names.of(q.integer(1)), q.integer(2) != 0, q.real(3)});
            steps.lineRead(lines.back().file1Id);
        }
    }
    const auto byVoucher = [](const DayBookLine& a, const DayBookLine& b) { return a.file1Id < b.file1Id; };
    if (!std::is_sorted(lines.begin(), lines.end(), byVoucher))
        std::stable_sort(lines.begin(), lines.end(), byVoucher);

    auto store = std::make_shared<Rows::Store>();
    store->names = names.names;
    store->vouchers.reserve(vouchers.size());
    store->rows.reserve(vouchers.size() + lines.size());
    qint32 serial = 0;
    for (DayBookVoucher& v : vouchers) {
        steps.vouchersMade(serial);
        const qint32 at = serial++;
        store->vouchers.push_back(Rows::Store::Voucher{v.file1Id, v.docId, std::move(v.date),
                                                       v.pref.trimmed() + v.number.trimmed(),
                                                       v.pref + v.number, std::move(v.remark)});
        store->rows.push_back(
            {-at - 1, names.of(v.actId), v.debit ? v.docAmt : 0.0, v.debit ? 0.0 : v.docAmt});
        const auto [first, last] =
            std::equal_range(lines.cbegin(), lines.cend(), DayBookLine{v.file1Id}, byVoucher);
        if (first == last) {
            result.withoutLines << v.file1Id;
            continue;
        }
        // A line stands on its own side, whichever side the head took.
        for (auto l = first; l != last; ++l)
            store->rows.push_back({at, l->name, l->debit ? l->amt : 0.0, l->debit ? 0.0 : l->amt});
    }
    result.vouchers = serial;
    result.rows = Rows(std::move(store));
    steps.vouchersMade(serial);
    return result;
}

// The register table as the book fills it (JVTempRegId is the table's own), and the one mapping
// of a row to its columns; the opening amount is always 0. Its outputs read the run's rows whole
// in the order written, so the run's own table is indexed only when it holds another run.
const ReportHeldRows::Shape kDayBookShape{
    kRegisterTable, QStringLiteral("JVTempRegId"),
    QStringLiteral("SrNo, File1Id, DocDate, DocNo, DocId, Particuler, DocRmk, DrAmt, CrAmt, OpAmt"),
    ReportRuns::LocalIndexes::WhenShared};

// A row of the book as the held table and the writer take it: its place in the store, whose texts
// are read where they are kept (a row made whole would copy four texts for every cell asked).
struct DayBookPlace
{
    const Rows::Store* store;
    size_t at;
};
struct DayBookPlaces
{
    Rows rows; // shared, not copied
    qsizetype size() const { return rows.size(); }
    DayBookPlace at(qsizetype i) const { return {rows.store(), size_t(i)}; }
};

// A row to a sink that takes values in column order: the statement that writes the table, or a
// row of the print engine's in-memory table. Its opening amount is always 0. The texts are given
// where they are kept: the sink copies only what it keeps.
constexpr auto dayBookPut = [](auto& out, const DayBookPlace& p) {
    const Rows::Store& s = *p.store;
    const Rows::Store::Line& l = s.rows[p.at];
    const Rows::Store::Voucher& v = s.vouchers[l.voucherAt()];
    out << int(l.voucherAt()) + 1 << v.file1Id << v.date << (l.isHead() ? v.headNo : v.lineNo) << v.docId
        << s.names.at(l.name) << v.remark << l.drAmt << l.crAmt << 0.0;
};

} // namespace

Result rows(ReportRuns::Session& session, const Options& o, const LedgerBuild::Files& f,
            WorkProgress* progress)
{
    const qint64 runId = session.restart(f.work);
    Result result = dayBookCollect(o, f, progress);
    if (result.vouchers == 0)
        return result;
    result.runId = runId;
    // The session shares the list with the caller (no copy); the table gets it when asked.
    ReportHeldRows::hold(session, kDayBookShape, runId, DayBookPlaces{result.rows}, dayBookPut);
    return result;
}

Printing::TableRows table(const Result& result)
{
    return ReportHeldRows::table(kDayBookShape, result.runId, DayBookPlaces{result.rows}, dayBookPut);
}

Result build(ReportRuns::Run& run, const Options& o, const LedgerBuild::Files& f)
{
    Result result = dayBookCollect(o, f, nullptr);
    const qint64 runId = run.id(f.work);
    db::Transaction tx(f.work);
    // The earlier rows go, and the period's go in bulk to the run's own table.
    ReportRuns::clearRows(f.work, kRegisterTable, runId);
    ReportHeldRows::write(f.work, kDayBookShape, runId, DayBookPlaces{result.rows}, dayBookPut);
    tx.commit();
    result.runId = runId;
    return result;
}

} // namespace DayBookBuild
