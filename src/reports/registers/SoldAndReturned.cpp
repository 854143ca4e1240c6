/*
 * Turns the sales and return documents of a period into the rows of one of eight list layouts, and
 * supplies the matching columns, title and period line. rows reads the documents in the order the
 * layout needs, salesReturnFigures works out sale and return for each, and SalesReturnRows writes
 * detail, group and total rows as they pass. Groups are closed when a key changes from one
 * document to the next, so the sort order of the query and the grouping code depend on each other.
 * Even layout numbers split the sale into cash and the rest; layouts 5 to 8 list single bills.
 */
#include "SoldAndReturned.h"

#include "LibFun01Format.h"
#include "LibRG.h"
#include "WorkProgress.h"
#include "db/Query.h"

#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <QVariantList>

#include <optional>

namespace SoldAndReturned {

namespace {

using mdlVMWLvwPrnt::ListColumn;
using mdlVMWLvwPrnt::ListRow;

constexpr int kCounterBill = 135;
constexpr int kCounterReturn = 142;

// The sales kinds the report counts (the counter return 142 among them is classed a return).
const char* const kSalesKinds = "2, 5, 7, 14, 87, 93, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141, "
                                "142, 146, 148, 162, 163, 165, 186, 210, 224, 228";
// These kinds are repeated in salesReturnIsReturn. A kind added here alone would be read by the
// query but then counted as a sale.
const char* const kReturnKinds = "11, 80, 90, 96";

bool salesReturnIsReturn(int docId)
{
    return docId == kCounterReturn || docId == 11 || docId == 80 || docId == 90 || docId == 96;
}

// The cash / credit layouts split a sale into cash and the rest.
bool salesReturnCashCredit(int layout)
{
    return layout % 2 == 0;
}

// One document's figures, or a group's, a user's or the report's: in the plain layouts the sale
// is `cash` alone.
struct Figures
{
    double cash = 0;
    double credit = 0;
    double ret = 0;

    // Includes the goods returned against a bill, since salesReturnFigures adds them back; net
    // takes them off again.
    double sale() const { return cash + credit; }
    double net() const { return cash + credit - ret; }
    Figures& operator+=(const Figures& o)
    {
        cash += o.cash;
        credit += o.credit;
        ret += o.ret;
        return *this;
    }
    // Lets userDateWise take a new user's first document back out of the previous user's total.
    Figures& operator-=(const Figures& o)
    {
        cash -= o.cash;
        credit -= o.credit;
        ret -= o.ret;
        return *this;
    }
};

// One row of SP, with null numbers already read as 0. On a return, a linkId other than 0 ties it
// to a bill.
struct Document
{
    qint64 spId = 0;
    int docId = 0;
    QDate date;
    QString billNo;
    int userId = 0;
    qint64 linkId = 0;
    double pay = 0;     // the tenders summed
    double payCash = 0; // the cash tender
    double returnAmt = 0;
};

// Rounding happens only here, on the way to a cell, while the sums keep their fractions. Two rows
// of 10.4 show as 10 and 10, and their total of 20.8 shows as 21.
QString salesReturnAmount(double value)
{
    return LibFun01::FormatNumber(value, 0);
}

QString salesReturnDate(const QDate& d)
{
    return d.toString(QStringLiteral("dd-MMM-yyyy"));
}

// The document's figures in the layout; nullopt when the layout passes it over.
std::optional<Figures> salesReturnFigures(const QSqlDatabase& year, int layout, const Document& d)
{
    Figures f;
    const bool cashCredit = salesReturnCashCredit(layout);
    const bool billWise = layout >= 5;
    if (d.docId == kCounterBill) {
        // A linked return stands in the bill's ReturnAmt; the bill-wise layouts take it always.
        const bool returnCounted = billWise || d.linkId > 0;
        // The return is added back to the tenders to give the full sale. With tenders of 900, 500
        // of it cash, and a return of 100, the split gives cash 500 and credit 900 - 500 + 100 =
        // 500; the plain layouts give a sale of 1000. Taking off the return of 100 leaves a net of
        // 900, the sum tendered.
        if (cashCredit) {
            f.cash = d.payCash;
            f.credit = d.pay - d.payCash + d.returnAmt;
        } else {
            f.cash = d.pay + d.returnAmt;
        }
        // For a bill without a link, layouts 1 to 4 count no return, so the net equals the sale:
        // 1000 in the same example.
        f.ret = returnCounted ? d.returnAmt : 0;
        return f;
    }
    if (salesReturnIsReturn(d.docId)) {
        if (d.linkId != 0) {
            // A return tied to a bill: its amount is on the bill. The date-wise layouts still
            // group it (a date of zeros); the others pass it over.
            if (layout <= 2)
                return f;
            return std::nullopt;
        }
        // Layout 2 gives other return kinds zeros, but their date still gets a row. Layouts 4, 6
        // and 8 need no such test, because their query reads no return but the counter one.
        if (layout == 2 && d.docId != kCounterReturn)
            return f;
        // A return that stands alone has no sale, so its net is negative: a return of 200 shows a
        // net of -200.
        f.ret = LibRG::GetDocNetAmount(d.spId, year);
        return f;
    }
    // Any other sale: its net amount, except in the cash / credit split, where only counter
    // documents carry figures.
    if (!cashCredit)
        f.cash = LibRG::GetDocNetAmount(d.spId, year);
    // In layout 2 a sale that is not a counter bill gets here with zeros, which still opens a row
    // for its date.
    return f;
}

// The cells of figures in the layout: sale, return, net; or cash, credit/others, return, net.
QStringList salesReturnCells(int layout, const Figures& f)
{
    if (salesReturnCashCredit(layout))
        return {salesReturnAmount(f.cash), salesReturnAmount(f.credit), salesReturnAmount(f.ret),
                salesReturnAmount(f.net())};
    return {salesReturnAmount(f.sale()), salesReturnAmount(f.ret), salesReturnAmount(f.net())};
}

// Reads the documents of the query, sorted for the layout. The placeholders are filled by
// position, so each value must join params in the same order as its clause joins the text.
QList<Document> salesReturnDocuments(const QSqlDatabase& year, const Query& q)
{
    QString sql = QStringLiteral(
        "select SPId, DocId, DocDate, trim(coalesce(DocPref, '') || coalesce(DocNo, '')), "
        "coalesce(UserId, 0), coalesce(LinkId, 0), coalesce(PayCash, 0) + coalesce(PayCard, 0) + "
        "coalesce(PayCredit, 0) + coalesce(PayCheque, 0) + coalesce(PayOther, 0) + coalesce(PayGV, 0), "
        "coalesce(PayCash, 0), coalesce(ReturnAmt, 0) from SP where DocDate >= ? and DocDate <= ?");
    QVariantList params{q.from.toString(Qt::ISODate), q.to.toString(Qt::ISODate)};
    if (q.userId != 0) {
        sql += QStringLiteral(" and UserId = ?");
        params << q.userId;
    }
    // Layout 7 reads counter documents only, although it does not split cash from credit. Layout 2
    // does split, yet reads all the kinds, and leaves it to salesReturnFigures to give the others
    // zeros.
    const bool countersOnly = q.layout == 4 || q.layout >= 6;
    // The wide clause also lets linked counter returns through, because 142 stands in the sales
    // kinds as well; salesReturnFigures deals with them. The narrow clause keeps them out.
    sql += countersOnly ? QStringLiteral(" and ((DocId = 142 and LinkId = 0) or DocId = 135)")
                        : QStringLiteral(" and ((DocId = 142 and LinkId = 0) or DocId in (%1, %2))")
                              .arg(QLatin1String(kSalesKinds), QLatin1String(kReturnKinds));
    sql += QStringLiteral(" and NewId = ? and OldId = ?");
    params << q.companyId << q.yearId;
    // Bill numbers are ordered as text (A10 before A9); the key keeps equal ones in entry order.
    const QString bill = QStringLiteral("coalesce(DocPref, '') || coalesce(DocNo, '')");
    // SalesReturnRows compares a document only with the one before it, so the documents of a group
    // must come one after another. Layouts 7 and 8 need the user first for the user totals;
    // layouts 1 and 2 need the date first.
    switch (q.layout) {
    case 4:
        sql += QStringLiteral(" order by UserId, DocDate, SPId");
        break;
    case 6:
        sql += QStringLiteral(" order by DocDate, %1, SPId").arg(bill);
        break;
    case 7:
        sql += QStringLiteral(" order by UserId, DocDate, %1, SPId").arg(bill);
        break;
    case 8:
        sql += QStringLiteral(" order by UserId, %1, SPId").arg(bill);
        break;
    default:
        sql += QStringLiteral(" order by DocDate, SPId");
        break;
    }
    QList<Document> docs;
    QSqlQuery rs = db::exec(year, sql, params);
    while (rs.next()) {
        Document d;
        d.spId = rs.value(0).toLongLong();
        d.docId = rs.value(1).toInt();
        // The first ten characters are the yyyy-MM-dd part; a time after them is dropped.
        d.date = QDate::fromString(rs.value(2).toString().left(10), Qt::ISODate);
        d.billNo = rs.value(3).toString();
        d.userId = rs.value(4).toInt();
        d.linkId = rs.value(5).toLongLong();
        d.pay = rs.value(6).toDouble();
        d.payCash = rs.value(7).toDouble();
        d.returnAmt = rs.value(8).toDouble();
        docs << d;
    }
    return docs;
}

// Builds the rows of one layout as the documents come.
class SalesReturnRows
{
public:
    SalesReturnRows(const QSqlDatabase& users, int layout) : m_users(users), m_layout(layout) {}

    // Takes the documents in query order. The previous date and user are updated last, because the
    // layout's handler still has to compare against them.
    void add(const Document& d, const Figures& f)
    {
        switch (m_layout) {
        case 1:
        case 2:
            dateWise(d, f);
            break;
        case 3:
        case 4:
            userDateWise(d, f);
            break;
        case 5:
        case 6:
            row({salesReturnDate(d.date), d.billNo}, f, d.spId);
            // Bill rows go straight into the grand total; the grouped layouts reach it through
            // groupRow instead.
            m_grand += f;
            break;
        default:
            userBillWise(d, f);
            break;
        }
        m_prevDate = d.date;
        m_prevUser = d.userId;
        m_first = false;
    }

    // Writes what is still open after the last document, so it is to be called once, after every
    // add. Without documents there is no group row, only total rows of zeros.
    QList<ListRow> finish()
    {
        switch (m_layout) {
        case 1:
        case 2:
            if (!m_first)
                groupRow({salesReturnDate(m_prevDate)});
            total({QStringLiteral("Total Amount")}, m_grand);
            break;
        case 3:
        case 4:
            // The last group must be written before the totals, since groupRow is what adds it to
            // m_grand.
            if (!m_first)
                groupRow({name(m_prevUser), salesReturnDate(m_prevDate)});
            total({QStringLiteral("User Total Amount"), QStringLiteral(" ")}, m_user);
            total({QStringLiteral("Total Amount"), QStringLiteral(" ")}, m_grand);
            break;
        case 5:
        case 6:
            total({QStringLiteral("Total Amount"), QStringLiteral(" ")}, m_grand);
            break;
        default:
            total({QStringLiteral("User Total Amount"), QStringLiteral(" "), QStringLiteral(" ")}, m_user);
            total({QStringLiteral("Total Amount"), QStringLiteral(" "), QStringLiteral(" ")}, m_grand);
            break;
        }
        return m_rows;
    }

private:
    // One date's group: a change of date writes the previous date's row.
    void dateWise(const Document& d, const Figures& f)
    {
        // The first document has no predecessor, so m_first keeps an empty group from being
        // written ahead of it.
        if (!m_first && d.date != m_prevDate) {
            groupRow({salesReturnDate(m_prevDate)});
            m_group = {};
        }
        m_group += f;
    }

    // Groups of one date and user, in the order read: a change of date or of user closes the
    // group; a change of user writes the user's total. A group without sales is not written at a
    // change of user: its returns go into the next row of that date.
    void userDateWise(const Document& d, const Figures& f)
    {
        // The document is added before it is known whose it is. If the user has changed, it is
        // taken out again below: with 300 for the old user and a new document of 50, m_user goes
        // to 350, is written as 300 and restarts at 50.
        m_user += f;
        if (!m_first && d.date != m_prevDate) {
            groupRow({name(m_prevUser), salesReturnDate(m_prevDate)});
            m_group = {};
        }
        if (!m_first && d.userId != m_prevUser) {
            // When the date changed too, the group has just been written and emptied, so its sale
            // is 0 and the row is not written twice.
            if (m_group.sale() > 0) {
                groupRow({name(m_prevUser), salesReturnDate(m_prevDate)});
                m_group = {};
            }
            m_user -= f;
            total({QStringLiteral("User Total Amount"), QStringLiteral(" ")}, m_user);
            m_user = f;
        }
        m_group += f;
    }

    void userBillWise(const Document& d, const Figures& f)
    {
        if (!m_first && d.userId != m_prevUser) {
            total({QStringLiteral("User Total Amount"), QStringLiteral(" "), QStringLiteral(" ")}, m_user);
            // The old total is written and cleared before the new document is added, so no
            // subtraction is needed as in userDateWise.
            m_user = {};
        }
        m_user += f;
        row({name(d.userId), salesReturnDate(d.date), d.billNo}, f, d.spId);
        m_grand += f;
    }

    // Leaves m_group as it is; a caller that goes on to another group must clear it, or the
    // amounts would be counted again in the next row.
    void groupRow(const QStringList& keys)
    {
        row(keys, m_group, 0);
        m_grand += m_group;
    }

    void row(const QStringList& keys, const Figures& f, qint64 spId)
    {
        ListRow r;
        r.cells = keys + salesReturnCells(m_layout, f);
        // The extra cell fills the SPId column that layouts 5 to 8 end with. Group rows pass 0 and
        // total rows have no document, so neither gets it.
        if (spId > 0)
            r.cells << QString::number(spId);
        m_rows << r;
    }

    void total(const QStringList& keys, const Figures& f)
    {
        ListRow r;
        r.cells = keys + salesReturnCells(m_layout, f);
        r.bold = true;
        m_rows << r;
    }

    // Looks up each user once and keeps the answer, even an empty one, so a long list does not
    // query the users file for every row.
    QString name(int userId)
    {
        if (!m_names.contains(userId))
            m_names.insert(userId, userName(m_users, userId));
        return m_names.value(userId);
    }

    QSqlDatabase m_users;
    int m_layout;
    QList<ListRow> m_rows;
    // m_group covers the open date or date and user, m_user the current user; both start over as
    // the report goes on. m_grand is never reset.
    Figures m_group, m_user, m_grand;
    QDate m_prevDate;
    int m_prevUser = 0;
    bool m_first = true;
    QHash<int, QString> m_names;
};

} // namespace

// The columns must match the cells by position: first the keys SalesReturnRows writes for the
// layout, then the amounts in the order of salesReturnCells. A column added here needs its cell
// there. An unknown layout gets no columns.
QList<ListColumn> columns(int layout)
{
    const auto l = [](const char* text, int twips) {
        return ListColumn{QString::fromLatin1(text), twips, 0};
    };
    const auto r = [](const char* text, int twips) {
        return ListColumn{QString::fromLatin1(text), twips, 1};
    };
    // Has a width of 0, so the document's key travels with the row without taking up room in the
    // list.
    const ListColumn spId{QStringLiteral("SPId"), 0, 0};
    switch (layout) {
    case 1:
        return {l("Date", 3000), r("Sales Amt", 2300), r("Return Amt", 2300), r("Net Amt ", 2600)};
    case 2:
        return {l("Date", 3000), r("Cash", 1800), r("Credit/Others", 1800), r("Sales Return", 1800),
                r("Net Amt", 1800)};
    case 3:
        return {l("User", 3000), l("Date", 1500), r("Sales Amt", 1800), r("Return Amt", 1800),
                r("Net Amt", 1800)};
    case 4:
        return {l("User", 2700),          l("Date", 1500),         r("Cash", 1500),
                r("Credit/Others", 1500), r("Sales Return", 1500), r("Net Amt", 1500)};
    case 5:
        return {l("Date", 3000),       l("Bill No.", 1500), r("Sales Amt", 1800),
                r("Return Amt", 1800), r("Net Amt", 1800),  spId};
    case 6:
        return {l("Date", 2000),
                l("Bill No.", 1000),
                r("Cash", 1800),
                r("Credit/Others", 1800),
                r("Return Amt", 1800),
                r("Net Amt", 1800),
                spId};
    case 7:
        return {l("User", 3250),
                l("Date", 1450),
                l("Bill No.", 1000),
                r("Sales Amt", 1500),
                r("Return Amt", 1500),
                r("Net Amt", 1500),
                spId};
    case 8:
        return {l("User", 2000),          l("Date", 1450),       l("Bill No.", 1000), r("Cash", 1500),
                r("Credit/Others", 1500), r("Return Amt", 1250), r("Net Amt", 1500),  spId};
    default:
        return {};
    }
}

QString title(int layout)
{
    static const char* const titles[] = {
        "Date wise summary sales and return report",
        "Date wise summary cash/credit sales and return report",
        "Sales and return report User wise Date wise summary",
        "Sales and return report User wise Date wise summary cash/credit",
        "Sales and return report Bill wise",
        "Sales and return report Bill wise cash/credit",
        "Sales and return report User wise Bill wise",
        "Sales and return report User wise Bill wise cash/credit",
    };
    // The guard protects the table lookup below, which takes layout 1 from index 0; any other
    // number gives an empty title.
    if (layout < 1 || layout > 8)
        return {};
    return QString::fromLatin1(titles[layout - 1]);
}

QString periodLine(int userId, const QString& userName, const QDate& from, const QDate& to)
{
    if (userId == 0)
        return QStringLiteral("Sales of All Users. From Date :- ") + salesReturnDate(from) +
               QStringLiteral(" To :- ") + salesReturnDate(to);
    // The line for a single user writes its dates in the short format of the default locale,
    // unlike the fixed dd-MMM-yyyy of the line for all users.
    const QLocale locale;
    return QStringLiteral("Sales of ") + userName + QStringLiteral(" User. From Date - ") +
           locale.toString(from, QLocale::ShortFormat) + QStringLiteral(" To - ") +
           locale.toString(to, QLocale::ShortFormat);
}

QString userName(const QSqlDatabase& users, int userId)
{
    // A negative id is never looked up. A closed users file or an id without a record gives an
    // empty name instead of an error.
    if (userId < 0)
        return QStringLiteral("su");
    if (!users.isValid() || !users.isOpen())
        return {};
    QSqlQuery q = db::exec(users, QStringLiteral("select UserName from UserMst where UserId = ?"), {userId});
    return q.next() ? q.value(0).toString() : QString();
}

QList<ListRow> rows(const QSqlDatabase& year, const QSqlDatabase& users, const Query& q,
                    WorkProgress* progress)
{
    if (q.layout < 1 || q.layout > 8)
        return {};
    SalesReturnRows out(users, q.layout);
    // All documents are read before the first is worked on, which gives the progress its total.
    // Documents the layout passes over still count as steps, so the progress reaches that total.
    const QList<Document> docs = salesReturnDocuments(year, q);
    int done = 0;
    for (const Document& d : docs) {
        if (const std::optional<Figures> f = salesReturnFigures(year, q.layout, d))
            out.add(d, *f);
        if (progress)
            progress->step(++done, int(docs.size()));
    }
    return out.finish();
}

} // namespace SoldAndReturned
