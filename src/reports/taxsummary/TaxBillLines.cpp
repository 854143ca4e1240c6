#include "TaxBillLines.h"

#include "InclusiveTax.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "db/RowReader.h"

#include <algorithm>
#include <string_view>

namespace TaxBillLines {

namespace {

// The selection's SPIds from the kind index alone, so that the pass below reads only the span of
// the year the period's bills were saved in.
const QString kTaxBillSpan = QStringLiteral(
    "SELECT min(S.SPId), max(S.SPId) FROM SP S WHERE S.NewId = ? AND S.OldId = ? AND S.DocDate >= ? "
    "AND S.DocDate < ? AND S.DocId IN (%1)");

// The headers in SPId order, and beside them their lines in the same order by the line index:
// neither needs a sort, and a header's columns are read once, not once for each of its lines.
const QString kTaxBillHeadersSql = QStringLiteral(R"(
SELECT S.SPId, S.DocId, S.DocDate, S.DocPref, S.DocNo, S.BillNo, S.Act1Id, S.Act2Id, S.STaxType, S.STaxRate,
    S.STaxVal, S.DiscVal, S.SPDisc2Val, S.LessOthVal, S.AddOthVal, S.TOTVal, S.SurVal, S.Add1Val, S.Add2Val,
    S.RoundUp, S.TaxIncl
FROM SP S NOT INDEXED
WHERE %1
ORDER BY S.SPId
)");
const QString kTaxBillLinesSql = QStringLiteral(R"(
SELECT D.SpId, D.PrdExt5, D.Disc2Rate, D.Qty, D.Rate, D.Disc1Val, D.DiscVal3, D.Disc3Val, D.ExVal, D.EduVal,
    D.HECessVal, D.ExRate, D.Disc2Val, D.InsVal, D.Col1Val
FROM SP S NOT INDEXED
CROSS JOIN SPDet D ON D.SpId = S.SPId
WHERE %1
ORDER BY S.SPId, D.SpDetId
)");
const QString kTaxBillWhere = QStringLiteral(
    "S.SPId BETWEEN ? AND ? AND S.NewId = ? AND S.OldId = ? AND S.DocDate >= ? AND S.DocDate < ? "
    "AND S.DocId IN (%1)");

// The text SQL's trim() leaves: spaces off both ends, nothing else.
std::string_view taxBillTrimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

QString taxBillText(std::string_view s)
{
    return s.empty() ? QString() : QString::fromUtf8(s.data(), qsizetype(s.size()));
}

void taxBillHeader(const db::RowReader& q, Header& h)
{
    h.spId = q.integer(0);
    h.docId = q.integer(1);
    const std::string_view date = q.utf8(2);
    // Bills come mostly in date order: a date already read is not parsed again.
    if (date != h.dateText) {
        h.dateText.assign(date);
        h.date = QDate::fromString(taxBillText(date).left(10), Qt::ISODate);
    }
    std::string number(q.utf8(3));
    number += q.utf8(4);
    h.docNo = taxBillText(taxBillTrimmed(number));
    h.billNo = taxBillText(taxBillTrimmed(q.utf8(5)));
    h.party = h.docId == 1 ? q.integer(7) : q.integer(6);
    h.taxType = q.real(8);
    h.taxKind = q.integer(8);
    h.noTaxRate = q.isNull(9);
    h.taxRate = q.real(9);
    h.taxValue = q.real(10);
    h.disc = q.real(11);
    h.disc2 = q.real(12);
    h.lessOther = q.real(13);
    h.addOther = q.real(14);
    h.tot = q.real(15);
    h.sur = q.real(16);
    h.add1 = q.real(17);
    h.add2 = q.real(18);
    h.roundUp = q.real(19);
    h.taxIncluded = InclusiveTax::holds(q.integer(20));
}

// The first two characters of a line's PrdExt5, as SQL's substr(PrdExt5, 1, 2) gives them: a
// character beyond ASCII is neither a digit, a sign nor a space, so only the ASCII bytes before it
// count for the codes below.
std::string_view taxBillCodeText(std::string_view prdExt5)
{
    std::size_t n = 0;
    while (n < 2 && n < prdExt5.size() && static_cast<unsigned char>(prdExt5[n]) < 0x80)
        ++n;
    return prdExt5.substr(0, n);
}

// CAST(substr(PrdExt5, 1, 2) AS INTEGER): the whole number at the start, after white space and a
// sign ("1A" 1, "01" 1, " 1" 1, "-1" -1, "" and "A1" 0).
qint64 taxBillCode(std::string_view prdExt5)
{
    std::string_view s = taxBillCodeText(prdExt5);
    while (!s.empty() && (s.front() == ' ' || (s.front() >= '\t' && s.front() <= '\r')))
        s.remove_prefix(1);
    qint64 sign = 1;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        sign = s.front() == '-' ? -1 : 1;
        s.remove_prefix(1);
    }
    qint64 value = 0;
    for (; !s.empty() && s.front() >= '0' && s.front() <= '9'; s.remove_prefix(1))
        value = value * 10 + (s.front() - '0');
    return sign * value;
}

// The same two characters trimmed of spaces, compared whole: "1" 1, "2" 2, "0" or "" 0, else -1.
int taxBillCodeKind(std::string_view prdExt5)
{
    const bool beyondAscii = taxBillCodeText(prdExt5).size() < std::min<std::size_t>(2, prdExt5.size());
    if (beyondAscii)
        return -1;
    const std::string_view s = taxBillTrimmed(taxBillCodeText(prdExt5));
    if (s.empty() || s == "0")
        return 0;
    return s == "1" ? 1 : s == "2" ? 2 : -1;
}

void taxBillLine(const db::RowReader& q, bool inclusive, Line& l)
{
    const std::string_view prdExt5 = q.utf8(1);
    l.code = taxBillCode(prdExt5);
    l.codeKind = taxBillCodeKind(prdExt5);
    l.noRate = q.isNull(2);
    l.rate = q.real(2);
    l.net = q.real(3) * q.real(4) - q.real(5) - q.real(6) - q.real(7);
    l.exVal = q.real(8);
    l.eduVal = q.real(9);
    l.heCessVal = q.real(10);
    l.taxable = l.net + l.exVal + l.eduVal + l.heCessVal;
    l.exRate = q.real(11);
    l.tax = q.real(12);
    l.insVal = q.real(13);
    l.col1Val = q.real(14);
    if (inclusive) {
        l.taxable -= l.tax;
        l.insVal = 0;
    }
}

} // namespace

Selection selection(int companyId, int yearId, const QDate& from, const QDate& to, const QList<int>& docIds)
{
    Selection out;
    if (docIds.isEmpty())
        return out;
    // The to date is included whole, a time of day kept with a date too.
    out.params = {companyId, yearId, from.toString(Qt::ISODate), to.addDays(1).toString(Qt::ISODate)};
    for (const int k : docIds)
        out.params << k;
    out.kindMarks = db::marks(docIds.size());
    return out;
}

void read(const QSqlDatabase& year, const Selection& selection,
          const std::function<void(const Header&, const Lines&)>& bill)
{
    if (selection.kindMarks.isEmpty())
        return;
    db::Params params;
    {
        db::RowReader span(year, kTaxBillSpan.arg(selection.kindMarks), selection.params);
        if (!span.next() || span.isNull(0))
            return;
        params << span.integer(0) << span.integer(1);
    }
    params << selection.params;
    const QString where = kTaxBillWhere.arg(selection.kindMarks);
    db::RowReader headers(year, kTaxBillHeadersSql.arg(where), params);
    db::RowReader q(year, kTaxBillLinesSql.arg(where), params);
    Header h;
    Lines lines;
    while (q.next()) {
        const qint64 spId = q.integer(0);
        if (lines.isEmpty() || spId != h.spId) {
            if (!lines.isEmpty())
                bill(h, lines);
            lines.clear();
            // Both go by SPId under one condition: the line's header is among the next ones.
            do {
                if (!headers.next())
                    throw db::DbError(QStringLiteral("A bill line without its bill."), 0, kTaxBillLinesSql);
            } while (headers.integer(0) != spId);
            taxBillHeader(headers, h);
        }
        taxBillLine(q, h.taxIncluded, lines.emplace_back());
    }
    if (!lines.isEmpty())
        bill(h, lines);
}

void DateOrder::add(const Header& h)
{
    m_keys.append({h.dateText, h.spId});
}

QList<qsizetype> DateOrder::order() const
{
    QList<qsizetype> out(m_keys.size());
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i] = i;
    // As SQL orders the text: byte by byte (std::string compares its bytes unsigned), then SPId.
    const auto before = [this](qsizetype a, qsizetype b) {
        const Key& x = m_keys.at(a);
        const Key& y = m_keys.at(b);
        const int c = x.date.compare(y.date);
        return c != 0 ? c < 0 : x.spId < y.spId;
    };
    if (!std::is_sorted(out.begin(), out.end(), before))
        std::sort(out.begin(), out.end(), before);
    return out;
}

} // namespace TaxBillLines
