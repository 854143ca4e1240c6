#include "StockLedgerBuild.h"

#include "FurModTemp.h"
#include "IdSlots.h"
#include "LibRG.h"
#include "LookupSql.h"
#include "WorkProgress.h"
#include "db/FileStamp.h"
#include "db/Query.h"
#include "db/ReadLock.h"
#include "db/RowReader.h"
#include "db/RowWriter.h"
#include "db/Transaction.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace StockLedger {

namespace {

// Kinds whose party is a department, and the kinds of issue to and receipt from production.
constexpr int kDepartmentKind = 209;

QString stockLedgerIso(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

// Every column of StkLdgr in the order stockLedgerPut gives them, the key (TempId) first.
constexpr QLatin1StringView kStockLedgerColumns = QLatin1StringView(
    "TempId, RunId, PrdId, PrdCode, PrdName, PrdMnGrp, PrdSubGrp, Location, DocDate, DocNo, DocType, "
    "PartyName, OpQty, RctQty, IsuQty, ClStk, Rate, DcNo, TrnId, DocId, MdlId, DocUnitId, Unit");
// Where the line's date and document number stand among them.
constexpr int kStockLedgerDateColumn = 8;
constexpr int kStockLedgerDocNoColumn = 9;

template <typename Sink> void stockLedgerOptional(Sink& out, const std::optional<double>& v)
{
    if (v)
        out << *v;
    else
        out << nullptr;
}

// What a line shows of its own; the rest of its columns are its product's, as every line of the
// product has them.
struct StockLedgerOwn
{
    const QString& date; // as stored: yyyy-MM-dd
    const QString& docNo;
    const QString& docType;
    const QString& partyName;
    const std::optional<double>& rctQty;
    const std::optional<double>& isuQty;
    const std::optional<double>& clStk;
    double rate;
    const QString& dcNo;
};

// One line under its key to a sink that takes values in column order: the statement that writes
// the table, or a row of the print engine's in-memory table. `product` gives the product's columns
// (and the line's ids), `own` the line's own.
template <typename Sink>
void stockLedgerPut(Sink& out, qint64 key, qint64 runId, const Line& product, const StockLedgerOwn& own)
{
    const Line& p = product;
    out << key << runId << p.prdId << p.prdCode << p.prdName << p.prdMnGrp << p.prdSubGrp << p.location
        << own.date << own.docNo << own.docType << own.partyName << p.opQty;
    stockLedgerOptional(out, own.rctQty);
    stockLedgerOptional(out, own.isuQty);
    stockLedgerOptional(out, own.clStk);
    out << own.rate << own.dcNo << p.trnId << p.docId << p.mdlId << p.docUnitId << p.unit;
}

qint64 stockLedgerProductWhere(const QSqlDatabase& masters, int companyId, const QString& column,
                               const QString& text)
{
    // The column comes from the code; the typed text is bound.
    return db::scalar(masters,
                      QStringLiteral("SELECT PrdId FROM PrdMst WHERE NewId = ? AND upper(trim(%1)) = ? "
                                     "ORDER BY PrdId LIMIT 1")
                          .arg(column),
                      {companyId, text.trimmed().toUpper()})
        .toLongLong();
}

// What every line of a product's ledger shows of it; found is false when the masters have no such
// product (its location may still be there).
struct StockLedgerProduct
{
    bool found = false;
    QString name; // as the ledger shows it: at most 100 characters
    QString location;
};

StockLedgerProduct stockLedgerProduct(const QSqlDatabase& masters, const db::FileStamp& stamp, qint64 prdId)
{
    // The same ledger is run again and again: read again only once the masters changed.
    static db::StampedCache<qint64, StockLedgerProduct> cache(2);
    return cache.get(stamp, prdId, [&] {
        // The name and location in one read (a query each was a tenth of a short ledger).
        StockLedgerProduct p;
        {
            db::RowReader q(masters,
                            QStringLiteral("SELECT PrdName, (SELECT PrdFldVal FROM PrdDetFld WHERE PrdId = ? "
                                           "AND PrdFldId = 1) FROM PrdMst WHERE PrdId = ?"),
                            {prdId, prdId});
            p.found = q.next();
            if (p.found) {
                p.name = q.storedText(0).left(100);
                p.location = q.storedText(1);
            }
        }
        if (!p.found)
            p.location =
                db::scalar(masters,
                           QStringLiteral("SELECT PrdFldVal FROM PrdDetFld WHERE PrdId = ? AND PrdFldId = 1"),
                           {prdId})
                    .toString();
        return p;
    });
}

// Names of accounts and departments, kept once in the build's text table; "" when not found. The
// names a build shows are read together before its lines are made (read), a query for a few
// hundred parties: a query per party was most of a short ledger's time.
class StockLedgerParties
{
public:
    // `stamp` is the build's stamp of the masters.
    StockLedgerParties(const QSqlDatabase& masters, const db::FileStamp& stamp, RunTexts& texts)
        : m_masters(masters), m_stamp(stamp), m_texts(texts)
    {
    }
    // Each party's name by its place among the parties named (departments or accounts): the names
    // read together, the few not found each as name() finds it.
    std::vector<RunTexts::Id> names(bool departments, const IdSlots& named)
    {
        read(departments, named.ids());
        std::vector<RunTexts::Id> out(size_t(named.size()));
        for (qsizetype i = 0; i < named.size(); ++i)
            out[size_t(i)] = name(departments, named.id(i));
        return out;
    }

private:
    // The party's name: a department's on a line of kind 209, an account's on the others.
    RunTexts::Id name(bool dept, qint64 partyId)
    {
        QHash<qint64, RunTexts::Id>& cache = dept ? m_depts : m_accounts;
        auto it = cache.constFind(partyId);
        if (it != cache.constEnd())
            return *it;
        QString n;
        if (!dept)
            n = db::scalar(m_masters, QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?"), {partyId})
                    .toString();
        else if (hasDepartments())
            n = db::scalar(m_masters, QStringLiteral("SELECT DeptName FROM DeptMst WHERE DeptId = ?"),
                           {partyId})
                    .toString();
        return *cache.insert(partyId, m_texts.add(n));
    }
    // The names of these parties (departments or accounts, each once), each read as name() reads
    // it; a party not found is left to name().
    void read(bool departments, QList<qint64> ids)
    {
        if (ids.isEmpty() || (departments && !hasDepartments()))
            return;
        std::sort(ids.begin(), ids.end());
        QHash<qint64, RunTexts::Id>& cache = departments ? m_depts : m_accounts;
        // The same ledger run again names the same parties: read again only once the masters
        // changed.
        static db::StampedCache<std::pair<bool, QList<qint64>>, QList<std::pair<qint64, QString>>> read(2);
        const QList<std::pair<qint64, QString>> names =
            read.get(m_stamp, {departments, ids}, [&] { return readNames(departments, ids); });
        for (const auto& [id, name] : names)
            cache.insert(id, m_texts.add(name));
    }

    // Each party's name by the first row of its key, as the single look-up takes it; ids sorted,
    // each once.
    QList<std::pair<qint64, QString>> readNames(bool departments, const QList<qint64>& ids) const
    {
        QList<std::pair<qint64, QString>> out;
        QSet<qint64> found;
        const QString select = departments
                                   ? QStringLiteral("SELECT DeptId, DeptName FROM DeptMst WHERE DeptId IN ")
                                   : QStringLiteral("SELECT ActId, ActName FROM ActMst WHERE ActId IN ");
        constexpr qsizetype chunk = 500;
        for (qsizetype at = 0; at < ids.size(); at += chunk) {
            db::Params params;
            db::RowReader q(m_masters, select + LookupSql::inList(ids.mid(at, chunk), params), params);
            while (q.next()) {
                const qint64 id = q.integer(0);
                if (!found.contains(id)) {
                    found.insert(id);
                    out.emplace_back(id, q.storedText(1));
                }
            }
        }
        return out;
    }
    bool hasDepartments()
    {
        // The department master comes with the masters template of some installations only.
        if (!m_hasDepartments)
            m_hasDepartments = db::exists(
                m_masters,
                QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'DeptMst'"));
        return *m_hasDepartments;
    }

    QSqlDatabase m_masters;
    db::FileStamp m_stamp;
    RunTexts& m_texts;
    std::optional<bool> m_hasDepartments; // asked when a department is first named
    QHash<qint64, RunTexts::Id> m_accounts;
    QHash<qint64, RunTexts::Id> m_depts;
};

// The text a kind of voucher shows for its party whatever the party (stock excess and shortage,
// production, opening stock), by the kind's class code and id; null when the party's name shows.
QString stockLedgerKindParty(const QString& classCode, int docId)
{
    const QString c = classCode.trimmed().toUpper();
    if (c == QLatin1String("EXSTK"))
        return QStringLiteral("Excess of Stock");
    if (c == QLatin1String("SHSTK"))
        return QStringLiteral("Shortage of Stock");
    if (docId == 179 || docId == 181)
        return QStringLiteral("Issue to production");
    if (docId == 180 || docId == 182)
        return QStringLiteral("Receive from production");
    if (c == QLatin1String("OPSTK"))
        return QStringLiteral("Opening Stock");
    return QString();
}

// What a kind of voucher shows on its lines, worked out once per kind of a build; its texts are
// places in the build's text table.
struct StockLedgerKind
{
    RunTexts::Id code;
    int direction = 0;
    RunTexts::Id fixedParty; // empty: the party's own name
};

// The kinds met in a build, in the order met: a product's lines are of a few kinds, often taking
// turns (sales and purchases), so they are looked up among the few met rather than hashed.
class StockLedgerKinds
{
public:
    StockLedgerKinds(const QSqlDatabase& catalogue, RunTexts& texts)
        : m_directions(stockDirections(catalogue)), m_texts(texts)
    {
    }
    const StockLedgerKind& of(int docId)
    {
        for (const auto& [id, kind] : m_kinds)
            if (id == docId)
                return kind;
        StockLedgerKind k;
        const QString code = FurModTemp::GetDocTypeCode(docId);
        k.code = m_texts.add(code);
        k.direction = m_directions.value(docId);
        // Null when the party's name shows; never an empty text.
        k.fixedParty = m_texts.add(stockLedgerKindParty(code, docId));
        return m_kinds.emplace_back(docId, k).second;
    }

private:
    QHash<int, int> m_directions;
    RunTexts& m_texts;
    // Each kind met with what its lines show; a reference given out holds until the next kind.
    std::vector<std::pair<int, StockLedgerKind>> m_kinds;
};

// "prefix number" written into a text reserved once, without the number's own text.
QString stockLedgerVoucherNo(const QString& prefix, qint64 number)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const qsizetype n = qsizetype(end - digits);
    QString out(prefix.size() + 1 + n, Qt::Uninitialized);
    QChar* d = out.data();
    std::copy(prefix.constBegin(), prefix.constEnd(), d);
    d += prefix.size();
    *d++ = u' ';
    for (qsizetype i = 0; i < n; ++i)
        *d++ = QLatin1Char(digits[i]);
    return out;
}

// The product's voucher lines of the company and year dated within the period, by date and then
// voucher, a row at a time: what voucherLines lists and the single ledger holds.
class StockLedgerVoucherReader
{
public:
    // What a caller reads of each line: every column, or what the single ledger holds (no rate
    // nor unit), so that the sort carries no column nobody reads.
    enum class Columns { All, Held };

    StockLedgerVoucherReader(const QSqlDatabase& year, qint64 prdId, const Options& o, qint64 partyId,
                             Columns columns = Columns::All)
        : m_linked(linked(year)),
          m_q(year, sql(m_linked, columns == Columns::All, partyId), params(prdId, o, partyId))
    {
    }

    // The next line; its day and prefix are read with it.
    bool next()
    {
        if (!m_q.next())
            return false;
        // The lines come by date, so a day is parsed when it changes (the day kept is one as saved).
        const std::string_view stored = m_q.utf8(1);
        const std::string_view day = stored.substr(0, 10);
        if (!m_haveDay || day != m_lastDay) {
            if (!std::all_of(day.begin(), day.end(), [](char c) { return (unsigned char)c < 0x80; })) {
                m_date = QDate::fromString(m_q.text(1).left(10), Qt::ISODate); // not a date as saved
                m_haveDay = false;
            } else {
                m_lastDay.assign(day);
                m_date =
                    QDate::fromString(QString::fromLatin1(day.data(), qsizetype(day.size())), Qt::ISODate);
                m_haveDay = true;
            }
        }
        // The prefixes are few (one or two a kind of voucher), so each is made once and shared by
        // its lines.
        const std::string_view prefix = m_q.utf8(2);
        m_prefixAt = -1;
        if (!m_ownPrefix.isNull())
            m_ownPrefix = QString();
        if (!prefix.empty()) {
            auto known = std::find_if(m_prefixes.begin(), m_prefixes.end(),
                                      [prefix](const auto& p) { return p.first == prefix; });
            if (known != m_prefixes.end()) {
                m_prefixAt = int(known - m_prefixes.begin());
            } else if (m_prefixes.size() < kPooledPrefixes) {
                m_prefixes.emplace_back(std::string(prefix), m_q.text(2));
                m_prefixAt = int(m_prefixes.size()) - 1;
            } else {
                m_ownPrefix = m_q.text(2);
            }
        }
        return true;
    }

    qint64 sf1Id() const { return m_q.integer(0); }
    const QDate& docDate() const { return m_date; }
    // The prefix, shared by the lines of one prefix; null when none.
    const QString& prefix() const
    {
        return m_prefixAt >= 0 ? m_prefixes[size_t(m_prefixAt)].second : m_ownPrefix;
    }
    // Its place among the distinct prefixes met (0, 1, ...), the same for every line of it; -1
    // when none, and past the first kPooledPrefixes.
    int prefixAt() const { return m_prefixAt; }
    qint64 docNo() const { return m_q.integer(3); }
    qint64 partyId() const { return m_q.integer(4); }
    double qty() const { return m_q.real(5); }
    int docId() const { return int(m_q.integer(6)); }
    // Read with Columns::All only.
    double rate() const { return m_q.real(8); }
    qint64 unitId() const { return m_q.integer(9); }
    // The delivery challan number of the document whose stock posting the voucher is; null
    // when none.
    QString dcNo() const { return m_linked ? m_q.text(7) : QString(); }

    static constexpr size_t kPooledPrefixes = 64;

private:
    // The challan number is looked up per line only in a year where some stock voucher is linked
    // to a document at all: a year kept by stock vouchers alone has none to find, and one probe of
    // the link index tells.
    static bool linked(const QSqlDatabase& year)
    {
        db::RowReader q(year, QStringLiteral("SELECT 1 FROM MdlsDefM WHERE EngnId = 2 LIMIT 1"));
        return q.next();
    }
    static QString sql(bool linked, bool all, qint64 partyId)
    {
        // The challan number's column only where there can be one; rate and unit after it.
        const QString challan =
            linked ? QStringLiteral(
                         ", (SELECT SP.DCNo FROM MdlsDefM JOIN SP ON SP.SPId = MdlsDefM.MdlFrTrnId WHERE "
                         "MdlsDefM.EngnId = 2 AND MdlsDefM.EngnFrTrnId = SF1.SF1Id AND MdlsDefM.MdlId = 19 "
                         "ORDER BY MdlsDefM.MdlDefMId LIMIT 1)")
            : all ? QStringLiteral(", NULL")
                  : QString();
        const QString rateAndUnit = all ? QStringLiteral(", SF2.Rate, SF2.UnitId") : QString();
        // The product's lines by their product index, each voucher found by its key, then sorted:
        // a product is on a small part of the year's vouchers, so this reads far fewer pages than
        // the period's vouchers by date with a probe of the product's lines in each, which is what
        // SQLite picks by itself, with or without statistics. CROSS JOIN fixes the order.
        QString text =
            QStringLiteral("SELECT SF1.SF1Id, SF1.DocDate, SF1.DocPrefix, SF1.DocNo, SF1.PartyId, SF2.Qty, "
                           "SF1.DocId%1%2 FROM SF2 CROSS JOIN SF1 ON SF1.SF1Id = SF2.SF1Id WHERE "
                           "SF2.PrdId = ? AND SF1.NewId = ? AND SF1.OldId = ? AND SF1.DocDate >= ? AND "
                           "SF1.DocDate < ? AND SF1.DocId <> ?")
                .arg(challan, rateAndUnit);
        if (partyId > 0)
            text += QStringLiteral(" AND SF1.PartyId = ?");
        // Two lines of one voucher keep the order they were saved in.
        return text + QStringLiteral(" ORDER BY SF1.DocDate, SF1.SF1Id, SF2.SrNo, SF2.SF2Id");
    }
    static db::Params params(qint64 prdId, const Options& o, qint64 partyId)
    {
        db::Params p{
            prdId,       o.companyId, o.yearId, stockLedgerIso(o.from), stockLedgerIso(o.to.addDays(1)),
            kSkippedKind};
        if (partyId > 0)
            p << partyId;
        return p;
    }

    bool m_linked; // the lines carry their challan numbers
    db::RowReader m_q;
    std::string m_lastDay;
    QDate m_date;
    bool m_haveDay = false;
    std::vector<std::pair<std::string, QString>> m_prefixes;
    int m_prefixAt = -1;
    QString m_ownPrefix;
};

} // namespace

Documents::Refusal checkOptions(const Options& o, const QDate& yearFrom, const QDate& yearTo,
                                YearCheck yearCheck)
{
    const QString billing = QStringLiteral("Billing..");
    if (o.prdId <= 0)
        return Documents::Refusal::info(QStringLiteral("Please select a product for Ledger"), billing,
                                        QStringLiteral("cboProduct"));
    const auto inYear = [&](const QDate& d) { return d >= yearFrom && d <= yearTo; };
    if (yearCheck == YearCheck::OwnText) {
        if (!inYear(o.from) || !inYear(o.to)) {
            const bool endPicker = inYear(o.from) && o.to > yearTo;
            return Documents::Refusal::info(
                QStringLiteral("Out of financial year."), QStringLiteral("Validation Message"),
                endPicker ? QStringLiteral("dtpEndDate") : QStringLiteral("dtpStartDate"));
        }
    } else {
        for (const QDate& d : {o.from, o.to}) {
            if (!inYear(d))
                return Documents::Refusal::info(
                    QStringLiteral("Date is out of financial year"), QStringLiteral("Validation Message"),
                    d == o.from ? QStringLiteral("dtpStartDate") : QStringLiteral("dtpEndDate"));
        }
    }
    if (o.from > o.to)
        return Documents::Refusal::info(QStringLiteral("Start Date should not be greater than end date"),
                                        billing, QStringLiteral("dtpStartDate"));
    return Documents::Refusal::none();
}

qint64 productByCode(const QSqlDatabase& masters, int companyId, const QString& code)
{
    return stockLedgerProductWhere(masters, companyId, QStringLiteral("PrdCode"), code);
}

qint64 productByName(const QSqlDatabase& masters, int companyId, const QString& name)
{
    return stockLedgerProductWhere(masters, companyId, QStringLiteral("PrdName"), name);
}

QString productName(const QSqlDatabase& masters, qint64 prdId)
{
    return db::scalar(masters, QStringLiteral("SELECT PrdName FROM PrdMst WHERE PrdId = ?"), {prdId})
        .toString();
}

QString productCode(const QSqlDatabase& masters, qint64 prdId)
{
    return db::scalar(masters, QStringLiteral("SELECT PrdCode FROM PrdMst WHERE PrdId = ?"), {prdId})
        .toString();
}

Documents::Refusal unknownCode()
{
    return Documents::Refusal::info(QStringLiteral("Product Not found"), QStringLiteral("Validation Message"),
                                    QStringLiteral("txtPrdId"));
}

Documents::Refusal unknownName()
{
    return Documents::Refusal::info(QStringLiteral("Product not found."),
                                    QStringLiteral("Validation Message"), QStringLiteral("cboProduct"));
}

QHash<int, int> stockDirections(const QSqlDatabase& catalogue)
{
    // Read again only once the catalogue changed: every ledger build asks.
    static db::StampedCache<bool, QHash<int, int>> cache(2);
    return cache.get(catalogue, true, [&catalogue] {
        QHash<int, int> out;
        db::RowReader q(catalogue, QStringLiteral("SELECT DocId, upper(trim(DocStkType)) FROM DocIdDef"));
        while (q.next()) {
            const std::string_view t = q.utf8(1);
            if (t == "IN")
                out.insert(int(q.integer(0)), 1);
            else if (t == "OUT")
                out.insert(int(q.integer(0)), -1);
        }
        return out;
    });
}

QList<VoucherLine> voucherLines(const QSqlDatabase& year, qint64 prdId, const Options& o, qint64 partyId)
{
    StockLedgerVoucherReader q(year, prdId, o, partyId);
    QList<VoucherLine> out;
    while (q.next()) {
        VoucherLine& l = out.emplace_back();
        l.sf1Id = q.sf1Id();
        l.docDate = q.docDate();
        l.docPrefix = q.prefix();
        l.docNo = q.docNo();
        l.partyId = q.partyId();
        l.qty = q.qty();
        l.docId = q.docId();
        l.rate = q.rate();
        l.unitId = q.unitId();
        l.dcNo = q.dcNo();
    }
    return out;
}

QString voucherNo(const VoucherLine& l)
{
    return stockLedgerVoucherNo(l.docPrefix, l.docNo);
}

Writer::Writer(const QSqlDatabase& work, qint64 runId) : m_work(work), m_runId(runId)
{
    // The rows go in bulk to the run's own table; finish() indexes them.
    ReportRuns::keepRowsLocal(work, kTable, runId);
    // Read inside the build's transaction, which holds the work file's write lock.
    m_nextKey = db::scalar(work, QStringLiteral("SELECT COALESCE(MAX(TempId), 0) FROM StkLdgr")).toLongLong();
    m_out = std::make_unique<db::RowWriter>(
        work, db::insertStatement(QStringLiteral("StkLdgr"), QString(kStockLedgerColumns)));
}

Writer::~Writer() = default;

void Writer::finish()
{
    ReportRuns::indexLocalRows(m_work, kTable);
}

qint64 Writer::add(Line& l)
{
    l.tempId = write(l);
    return l.tempId;
}

const QString& Writer::iso(const QDate& date)
{
    // Lines come by date: a day's text is made once for its lines.
    if (date != m_isoDate || m_iso.isNull()) {
        m_isoDate = date;
        m_iso = stockLedgerIso(date);
    }
    return m_iso;
}

qint64 Writer::write(const Line& l)
{
    const qint64 key = ++m_nextKey;
    stockLedgerPut(
        *m_out, key, m_runId, l,
        {iso(l.docDate), l.docNo, l.docType, l.partyName, l.rctQty, l.isuQty, l.clStk, l.rate, l.dcNo});
    m_out->next();
    return key;
}

void Lines::fill(Line& l, qsizetype i) const
{
    const HeldLine& h = m_lines.at(i);
    l.tempId = i + 1;
    l.docDate = h.docDate;
    l.docNo = h.numbered ? stockLedgerVoucherNo(m_texts[h.docPrefix], h.docNumber) : QString();
    l.docType = m_texts[h.docType];
    l.partyName = m_texts[h.partyName];
    l.rctQty = h.rctQty;
    l.isuQty = h.isuQty;
    l.clStk = h.clStk;
    l.rate = h.rate;
    l.dcNo = m_texts[h.dcNo];
}

Line Lines::at(qsizetype i) const
{
    Line l = m_shared;
    fill(l, i);
    return l;
}

QList<Line> Lines::toList() const
{
    QList<Line> out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out.append(at(i));
    return out;
}

void Lines::writeTo(Writer& writer) const
{
    Line l = m_shared;
    for (qsizetype i = 0; i < size(); ++i) {
        fill(l, i);
        writer.write(l);
    }
}

void Lines::put(qsizetype i, Printing::ValueCell& out, qint64 runId, MadeTexts& made) const
{
    // The line's texts straight from the run's table, without a Line made for it; its date and
    // number made only for a cell of theirs (the run selection and the order ask other columns of
    // every line), once for the cells of the line asked one after another. A cell of another column
    // passes them unread.
    const HeldLine& h = m_lines.at(i);
    if (made.line != i && (out.keeps(kStockLedgerDateColumn) || out.keeps(kStockLedgerDocNoColumn))) {
        made.line = i;
        made.iso = stockLedgerIso(h.docDate);
        made.docNo = h.numbered ? stockLedgerVoucherNo(m_texts[h.docPrefix], h.docNumber) : QString();
    }
    stockLedgerPut(out, i + 1, runId, m_shared,
                   {made.iso, made.docNo, m_texts[h.docType], m_texts[h.partyName], h.rctQty, h.isuQty,
                    h.clStk, h.rate, m_texts[h.dcNo]});
}

Printing::TableRows Lines::table(qint64 runId) const
{
    Printing::TableRows t;
    for (const QString& c : QString(kStockLedgerColumns).split(QStringLiteral(", ")))
        t.columns << c;
    // The lines are shared, not copied; a cell is mapped from its line when asked.
    t.size = static_cast<int>(size());
    t.put = [lines = *this, runId, made = MadeTexts()](int row, Printing::ValueCell& out) mutable {
        lines.put(row, out, runId, made);
    };
    // What stockLedgerPut gives every line alike: the key is the line's number plus one; the run id
    // and the product's columns (from the one Line every line shares) are the same in every row.
    t.risingColumn = 0;
    for (const char* column : {"RunId", "PrdId", "PrdCode", "PrdName", "PrdMnGrp", "PrdSubGrp", "Location",
                               "OpQty", "TrnId", "DocId", "MdlId", "DocUnitId", "Unit"})
        t.sameInEveryRow.push_back(static_cast<int>(t.columns.indexOf(QLatin1StringView(column))));
    return t;
}

Lines lines(Session& session, const Options& o, const Files& f, WorkProgress* progress)
{
    const qint64 runId = session.restart(f.work);
    // One stamp of the masters for the build's reads of them: the product's and the parties'.
    const db::FileStamp masters = db::fileStamp(f.masters);
    const StockLedgerProduct product = stockLedgerProduct(f.masters, masters, o.prdId);
    const bool found = product.found;
    const QString& name = product.name;
    const QString& location = product.location;
    const qint64 prdId = found ? o.prdId : 0;
    // The year read in one state (the opening, its rate and the lines, whatever another PC saves
    // meanwhile), its lock taken once for them and given back once they are read, before the
    // progress box lets other work run.
    std::optional<db::ReadLock> yearState(std::in_place, f.year);
    double opening = 0;
    if (found && !o.noOpeningStock)
        opening =
            LibRG::GetProductStock(o.from, o.to, prdId, f.year, QStringLiteral("Op"), o.companyId, o.yearId);

    Lines out;
    RunTexts& texts = out.m_texts;
    // What every line shows of the product.
    Line& shared = out.m_shared;
    shared.prdId = prdId;
    shared.prdCode = o.prdCode;
    shared.prdName = name;
    shared.location = location;
    shared.opQty = opening;
    if (opening != 0) {
        HeldLine& l = out.m_lines.emplace_back();
        l.docDate = o.from;
        l.docType = texts.add(QStringLiteral("OPST"));
        l.partyName = texts.add(QStringLiteral("Opening Stock"));
        l.rctQty = 0.0;
        l.isuQty = 0.0;
        l.clStk = opening;
        db::RowReader rate(
            f.year,
            QStringLiteral("SELECT Rate FROM OpStk WHERE NewId = ? AND OldId = ? AND PrdId = ? "
                           "ORDER BY OpStkId LIMIT 1"),
            {o.companyId, o.yearId, prdId});
        l.rate = rate.next() ? rate.real(0) : 0.0; // no row, NULL or a text not a number: 0
    }
    StockLedgerKinds kinds(f.catalogue, texts);
    // The lines straight from the query: figures, voucher numbers and the kinds' texts. The party
    // of each line that names one is noted, and the names are read together afterwards.
    struct Owner
    {
        qint64 partyId;
        int docId;
        bool named; // the party's name shows, not the kind's own text
    };
    std::vector<Owner> owners;
    QList<qint64> accounts, departments; // in the order named; IdSlots drops the repeats
    std::vector<RunTexts::Id> prefixes;  // by the reader's place of a prefix
    const qsizetype firstLine = out.m_lines.size();
    double balance = opening;
    StockLedgerVoucherReader q(f.year, prdId, o, 0, StockLedgerVoucherReader::Columns::Held);
    while (q.next()) {
        HeldLine& l = out.m_lines.emplace_back();
        const int docId = q.docId();
        const StockLedgerKind& kind = kinds.of(docId);
        l.docDate = q.docDate();
        l.numbered = true;
        l.docNumber = q.docNo();
        if (const int at = q.prefixAt(); at >= 0) {
            if (size_t(at) >= prefixes.size())
                prefixes.resize(size_t(at) + 1);
            if (prefixes[size_t(at)].isEmpty())
                prefixes[size_t(at)] = texts.add(q.prefix());
            l.docPrefix = prefixes[size_t(at)];
        } else {
            l.docPrefix = texts.add(q.prefix());
        }
        l.docType = kind.code;
        l.partyName = kind.fixedParty;
        applyDirection(l, kind.direction, q.qty(), balance);
        l.dcNo = texts.add(q.dcNo());
        const Owner& owner = owners.emplace_back(Owner{q.partyId(), docId, kind.fixedParty.isEmpty()});
        if (owner.named) {
            // A party on a run of lines is noted once for them.
            QList<qint64>& named = docId == kDepartmentKind ? departments : accounts;
            if (named.isEmpty() || named.constLast() != owner.partyId)
                named.append(owner.partyId);
        }
    }
    yearState.reset();
    StockLedgerParties parties(f.masters, masters, texts);
    const IdSlots accountSlots(accounts);
    const IdSlots departmentSlots(departments);
    const std::vector<RunTexts::Id> accountNames = parties.names(false, accountSlots);
    const std::vector<RunTexts::Id> departmentNames = parties.names(true, departmentSlots);
    const int total = int(qMax<size_t>(owners.size(), 1));
    int done = 0;
    for (size_t i = 0; i < owners.size(); ++i) {
        if (progress)
            progress->step(++done, total);
        const Owner& owner = owners[i];
        if (owner.named)
            out.m_lines[firstLine + qsizetype(i)].partyName =
                owner.docId == kDepartmentKind ? departmentNames[size_t(departmentSlots.slot(owner.partyId))]
                                               : accountNames[size_t(accountSlots.slot(owner.partyId))];
    }
    // The session shares the lines with the caller (no copy); the table gets them when asked.
    session.hold(
        runId,
        [out](const QSqlDatabase& work, qint64 id) {
            Writer writer(work, id);
            out.writeTo(writer);
            writer.finish();
        },
        kTable, out.table(runId));
    if (progress)
        progress->finish();
    return out;
}

qint64 build(Session& session, const Options& o, const Files& f, WorkProgress* progress)
{
    lines(session, o, f, progress);
    return session.writeHeldNow();
}

QList<Line> readLines(const QSqlDatabase& work, qint64 runId)
{
    db::RowReader q(work,
                    QStringLiteral("SELECT TempId, PrdId, PrdCode, PrdName, PrdMnGrp, PrdSubGrp, Location, "
                                   "DocDate, DocNo, DocType, PartyName, OpQty, RctQty, IsuQty, ClStk, "
                                   "Rate, DcNo, TrnId, DocId, MdlId, DocUnitId, Unit FROM StkLdgr "
                                   "WHERE RunId = ? ORDER BY TempId"),
                    {runId});
    const auto optional = [&q](int column) -> std::optional<double> {
        if (q.isNull(column))
            return std::nullopt;
        return q.real(column);
    };
    QList<Line> out;
    while (q.next()) {
        Line l;
        l.tempId = q.integer(0);
        l.prdId = q.integer(1);
        l.prdCode = q.text(2);
        l.prdName = q.text(3);
        l.prdMnGrp = q.text(4);
        l.prdSubGrp = q.text(5);
        l.location = q.text(6);
        l.docDate = QDate::fromString(q.text(7).left(10), Qt::ISODate);
        l.docNo = q.text(8);
        l.docType = q.text(9);
        l.partyName = q.text(10);
        l.opQty = q.real(11);
        l.rctQty = optional(12);
        l.isuQty = optional(13);
        l.clStk = optional(14);
        l.rate = q.real(15);
        l.dcNo = q.text(16);
        l.trnId = q.integer(17);
        l.docId = int(q.integer(18));
        l.mdlId = int(q.integer(19));
        l.docUnitId = q.integer(20);
        l.unit = q.text(21);
        out.append(std::move(l));
    }
    return out;
}

} // namespace StockLedger
