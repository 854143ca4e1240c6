/*
 * Builds test rows in two stages. Line, Doc and Posting only gather column values in memory, and
 * nothing reaches a file until a Masters or Year method takes them and inserts them, at once and
 * in the order of the calls. On the way the builder's own columns are laid down first and the
 * caller's over them, so that a test can override any default, the company and year included. Keys
 * left at 0 are looked up just before each insert, and Year remembers the last one for a test to
 * use.
 */
#include "TestData.h"

#include "db/Query.h"

#include <QDate>
#include <QSqlRecord>

namespace TestData {

namespace {

// Sets the column, replacing a value set before.
void testDataSet(Row& row, const QString& column, const QVariant& value)
{
    // Names are compared without regard to case, as SQLite does; otherwise "docdate" after
    // "DocDate" would name the same column twice in one insert. The first spelling and position
    // stay, only the value changes.
    for (auto& cell : row) {
        if (cell.first.compare(column, Qt::CaseInsensitive) == 0) {
            cell.second = value;
            return;
        }
    }
    row.append({column, value});
}

// Works on its own copy of row, so the defaults passed in are not altered. Where both have a
// column, more wins: {NewId 1, ActName "A"} with {NewId 3} gives {NewId 3, ActName "A"}.
Row testDataWith(Row row, const Row& more)
{
    for (const auto& cell : more)
        testDataSet(row, cell.first, cell.second);
    return row;
}

// A key of 0 or less asks for the next free one. Nothing reserves that key, so the row must be
// inserted before the next key of the same table is asked for.
qint64 testDataKey(const QSqlDatabase& cn, const QString& table, const QString& keyColumn, qint64 key)
{
    return key > 0 ? key : DocumentWriter::nextId(cn, table, keyColumn);
}

} // namespace

Line::Line(qint64 prdId, double qty)
{
    row = {{QStringLiteral("PrdId"), prdId}, {QStringLiteral("Qty"), qty}};
}

// Kept apart from the row's columns, because the name of the key column depends on the table the
// line is written to.
Line& Line::id(qint64 k)
{
    key = k;
    return *this;
}

// Replaces the number the line would get from its place; 0 or less goes back to the place.
Line& Line::srNo(int s)
{
    serial = s;
    return *this;
}

Line& Line::unit(qint64 unitId)
{
    return set(QStringLiteral("UnitId"), unitId);
}

Line& Line::rate(double r)
{
    return set(QStringLiteral("Rate"), r);
}

// The other setters come through here, so the last value given for a column holds, be it by
// unit(), rate() or set().
Line& Line::set(const QString& column, const QVariant& value)
{
    testDataSet(row, column, value);
    return *this;
}

// Holds no company or year; Year::write() adds them beneath these columns, so that set("NewId", 3)
// on the document overrides the builder's.
Doc::Doc(int docId, const QString& prefix, qint64 number)
{
    row = {{QStringLiteral("DocPref"), prefix},
           {QStringLiteral("DocNo"), number},
           {QStringLiteral("DocId"), docId}};
}

Doc& Doc::id(qint64 k)
{
    key = k;
    return *this;
}

// The text is stored as given, without being parsed. A document on which this is not called names
// no DocDate in its insert.
Doc& Doc::date(const QString& isoDate)
{
    return set(QStringLiteral("DocDate"), isoDate);
}

Doc& Doc::party(qint64 actId)
{
    return set(QStringLiteral("Act1Id"), actId);
}

Doc& Doc::set(const QString& column, const QVariant& value)
{
    testDataSet(row, column, value);
    return *this;
}

// Takes a copy, so changes made to the line afterwards do not reach the document. The order of the
// calls gives the lines their serial numbers.
Doc& Doc::line(const Line& l)
{
    lines << l;
    return *this;
}

Posting::Posting(int docId, const QString& prefix, qint64 number, const QString& isoDate)
{
    row = {{QStringLiteral("DocPref"), prefix},
           {QStringLiteral("DocNo"), number},
           {QStringLiteral("DocDate"), isoDate},
           {QStringLiteral("DocId"), docId}};
}

Posting& Posting::id(qint64 k)
{
    key = k;
    return *this;
}

// Applies to the first line; Year::posting() counts up from it for the rest. At 0 each line takes
// the next free key.
Posting& Posting::firstLineId(qint64 k)
{
    lineKey = k;
    return *this;
}

// Only sets a flag. The columns are put in when the posting is written, beneath the others, so it
// makes no difference whether this is called before or after set() and line().
Posting& Posting::blankNotes()
{
    blanks = true;
    return *this;
}

// Goes through set(), so a second call replaces the header's account and does not add one. The
// header's amount is DocAmt, while that of a line is Amt.
Posting& Posting::account(qint64 actId, qint64 grpId, const QString& effect, double amount)
{
    set(QStringLiteral("GrpId"), grpId);
    set(QStringLiteral("ActId"), actId);
    set(QStringLiteral("ActEffect"), effect);
    return set(QStringLiteral("DocAmt"), amount);
}

Posting& Posting::set(const QString& column, const QVariant& value)
{
    testDataSet(row, column, value);
    return *this;
}

// The extra columns are laid over the four given here, so more can replace even the account or the
// amount. The header's amount is not adjusted to the lines.
Posting& Posting::line(qint64 actId, qint64 grpId, const QString& effect, double amount, const Row& more)
{
    lines << testDataWith({{QStringLiteral("GrpId"), grpId},
                           {QStringLiteral("ActId"), actId},
                           {QStringLiteral("ActEffect"), effect},
                           {QStringLiteral("Amt"), amount}},
                          more);
    return *this;
}

// A copied QSqlDatabase refers to the same connection, so the rows are written on the caller's
// connection and within any transaction open on it.
Masters::Masters(const QSqlDatabase& cn, int companyId) : m_cn(cn), m_companyId(companyId) {}

Masters& Masters::group(qint64 id, const QString& name, const QString& type, const Row& more)
{
    return row(QStringLiteral("ActGrpMst"), QStringLiteral("ActGrpId"), id,
               testDataWith({{QStringLiteral("ActGrpName"), name},
                             {QStringLiteral("ActGrpType"), type},
                             {QStringLiteral("NewId"), m_companyId}},
                            more));
}

Masters& Masters::account(qint64 id, const QString& name, qint64 grpId, const Row& more)
{
    return row(QStringLiteral("ActMst"), QStringLiteral("ActId"), id,
               testDataWith({{QStringLiteral("ActName"), name},
                             {QStringLiteral("ActGrpId"), grpId},
                             {QStringLiteral("NewId"), m_companyId}},
                            more));
}

// Passes key 0 to row(), so each call inserts a row under a new key and never changes an earlier
// limit of the account.
Masters& Masters::creditLimit(qint64 actId, double debitLimit)
{
    return row(QStringLiteral("ActLimit"), QStringLiteral("ActLimitId"), 0,
               {{QStringLiteral("NewId"), m_companyId},
                {QStringLiteral("ActId"), actId},
                {QStringLiteral("ActLimitDr"), debitLimit}});
}

Masters& Masters::productGroup(qint64 id, const QString& name, qint64 mainGroupId)
{
    return row(QStringLiteral("PrdGrpMst"), QStringLiteral("PrdGrpId"), id,
               {{QStringLiteral("NewId"), m_companyId},
                {QStringLiteral("PrdGrpName"), name},
                {QStringLiteral("PrdGrpMnId"), mainGroupId}});
}

Masters& Masters::product(qint64 id, const QString& name, const Row& more)
{
    return row(
        QStringLiteral("PrdMst"), QStringLiteral("PrdId"), id,
        testDataWith({{QStringLiteral("NewId"), m_companyId}, {QStringLiteral("PrdName"), name}}, more));
}

// The party decides the kind of rate: actId 100 gives RateType "2" for that party, actId 0 gives
// "1" for every party. ActId is written in both cases, as 0 in the second. The columns in more go
// over all of these.
Masters& Masters::saleRate(qint64 prdId, const QString& isoDate, double rate, qint64 actId, const Row& more)
{
    return row(
        QStringLiteral("PrtyWRate"), QStringLiteral("PrtyWRateId"), 0,
        testDataWith({{QStringLiteral("NewId"), m_companyId},
                      {QStringLiteral("PrdId"), prdId},
                      {QStringLiteral("RateType"), actId > 0 ? QStringLiteral("2") : QStringLiteral("1")},
                      {QStringLiteral("RateDate"), isoDate},
                      {QStringLiteral("ActId"), actId},
                      {QStringLiteral("SalRate"), rate},
                      {QStringLiteral("DefType"), QStringLiteral("1")}},
                     more));
}

// Every insert of this class ends here. The columns are written as they come, so a caller from
// outside has to give NewId itself where the table needs it.
Masters& Masters::row(const QString& table, const QString& keyColumn, qint64 key, const Row& r)
{
    DocumentWriter::insertRow(m_cn, table, keyColumn, testDataKey(m_cn, table, keyColumn, key), r);
    return *this;
}

Year::Year(const QSqlDatabase& cn, int companyId, int yearId)
    : m_cn(cn), m_companyId(companyId), m_yearId(yearId)
{
}

// Shared by documents, orders and stock vouchers, which differ only in their table and key names.
// The header goes first, because each line carries its id.
void Year::write(const Doc& doc, const QString& header, const QString& headerKey, const QString& lines,
                 const QString& lineKey, const QString& lineHeaderKey)
{
    const qint64 id = testDataKey(m_cn, header, headerKey, doc.key);
    DocumentWriter::insertRow(
        m_cn, header, headerKey, id,
        testDataWith({{QStringLiteral("NewId"), m_companyId}, {QStringLiteral("OldId"), m_yearId}}, doc.row));
    int serial = 0;
    for (const Line& l : doc.lines) {
        // Counts every line, including those with a serial of their own: three lines of which the
        // second has srNo(9) are numbered 1, 9, 3.
        ++serial;
        // The key is looked up inside the loop, after the line before it was inserted; looked up
        // together beforehand, all lines without a key would get the same one.
        DocumentWriter::insertRow(
            m_cn, lines, lineKey, testDataKey(m_cn, lines, lineKey, l.key),
            testDataWith({{lineHeaderKey, id}, {QStringLiteral("SrNo"), l.serial > 0 ? l.serial : serial}},
                         l.row));
    }
    // The header's key, not that of the last line, so lastId() can be used to refer to the
    // document.
    m_lastId = id;
}

// The header's key is spelled SPId and the lines' reference to it SpId; SQLite takes column names
// without regard to case.
Year& Year::document(const Doc& doc)
{
    write(doc, QStringLiteral("SP"), QStringLiteral("SPId"), QStringLiteral("SPDet"),
          QStringLiteral("SpDetId"), QStringLiteral("SpId"));
    return *this;
}

Year& Year::order(const Doc& doc)
{
    write(doc, QStringLiteral("SPOrd"), QStringLiteral("SPOrdId"), QStringLiteral("SPOrdDet"),
          QStringLiteral("SpOrdDetId"), QStringLiteral("SpOrdId"));
    return *this;
}

// Fills in a copy, leaving the caller's voucher as it was. A company or year of 0 means not given
// and takes the builder's; any other value is kept, so one Year can write a voucher for another
// year.
Year& Year::voucher(const VoucherWriter::AccountsVoucher& v, qint64 file1Id)
{
    VoucherWriter::AccountsVoucher written = v;
    if (written.companyId == 0)
        written.companyId = m_companyId;
    if (written.yearId == 0)
        written.yearId = m_yearId;
    m_lastId = VoucherWriter::writeAccountsVoucher(m_cn, file1Id, written, written.date);
    return *this;
}

// Names no group in the row; the overload with three arguments does.
Year& Year::openingBalance(qint64 actId, double amount)
{
    return row(QStringLiteral("OpBal"), QStringLiteral("OpBalId"), 0,
               {{QStringLiteral("NewId"), m_companyId},
                {QStringLiteral("OldId"), m_yearId},
                {QStringLiteral("ActId"), actId},
                {QStringLiteral("OpAmt"), amount}});
}

Year& Year::stockVoucher(qint64 key, int docId, const QString& prefix, qint64 number, const QString& isoDate,
                         qint64 partyId, const QList<Line>& lines, const Row& more)
{
    // The constructor's columns are thrown away two lines below: it names the prefix DocPref,
    // whereas this table calls it DocPrefix, so the row is replaced whole and not added to.
    Doc doc(docId, prefix, number);
    doc.key = key;
    doc.row = testDataWith({{QStringLiteral("DocPrefix"), prefix},
                            {QStringLiteral("DocNo"), number},
                            {QStringLiteral("DocId"), docId},
                            {QStringLiteral("DocDate"), isoDate},
                            {QStringLiteral("PartyId"), partyId}},
                           more);
    doc.lines = lines;
    write(doc, QStringLiteral("SF1"), QStringLiteral("SF1Id"), QStringLiteral("SF2"), QStringLiteral("SF2Id"),
          QStringLiteral("SF1Id"));
    return *this;
}

Year& Year::countedStock(qint64 prdId, const QString& isoDate, double qty)
{
    return row(QStringLiteral("PhysStk"), QStringLiteral("PhysStkId"), 0,
               {{QStringLiteral("NewId"), m_companyId},
                {QStringLiteral("OldId"), m_yearId},
                {QStringLiteral("DocId"), 198},
                {QStringLiteral("DocDate"), isoDate},
                {QStringLiteral("PrdId"), prdId},
                {QStringLiteral("Qty"), qty}});
}

// Chosen by the number of arguments: openingBalance(100, 500) gives account and amount,
// openingBalance(100, 4, 500) puts group 4 between them.
Year& Year::openingBalance(qint64 actId, qint64 grpId, double amount)
{
    return row(QStringLiteral("OpBal"), QStringLiteral("OpBalId"), 0,
               {{QStringLiteral("NewId"), m_companyId},
                {QStringLiteral("OldId"), m_yearId},
                {QStringLiteral("ActId"), actId},
                {QStringLiteral("ActGrpId"), grpId},
                {QStringLiteral("OpAmt"), amount}});
}

Year& Year::posting(const Posting& p)
{
    // The same notes go beneath the header and beneath each line, so a DocRmk set on the header
    // replaces it there only and the lines keep theirs.
    const Row notes = p.blanks ? Row{{QStringLiteral("DocRmk"), QString(QLatin1String(""))},
                                     {QStringLiteral("ChqNo"), QString(QLatin1String(""))},
                                     {QStringLiteral("DrawnBank"), 0}}
                               : Row{};
    const qint64 id = testDataKey(m_cn, QStringLiteral("File1"), QStringLiteral("File1Id"), p.key);
    // Three layers, the later over the earlier: company and year, then the notes, then what the
    // test gave. The order of the nested calls is what lets a given value hold.
    DocumentWriter::insertRow(m_cn, QStringLiteral("File1"), QStringLiteral("File1Id"), id,
                              testDataWith(testDataWith({{QStringLiteral("NewId"), m_companyId},
                                                         {QStringLiteral("OldId"), m_yearId}},
                                                        notes),
                                           p.row));
    qint64 lineId = p.lineKey;
    for (const Row& l : p.lines) {
        // With firstLineId(20), three lines get 20, 21 and 22, without a look at whether those
        // keys are free. Without it, each line asks for the next key after the one before was
        // inserted.
        const qint64 key =
            lineId > 0 ? lineId++
                       : DocumentWriter::nextId(m_cn, QStringLiteral("File2"), QStringLiteral("File2Id"));
        DocumentWriter::insertRow(m_cn, QStringLiteral("File2"), QStringLiteral("File2Id"), key,
                                  testDataWith(testDataWith({{QStringLiteral("File1Id"), id}}, notes), l));
    }
    m_lastId = id;
    return *this;
}

// Starts as a debit due on its own date, at location 1. For anything else pass the column in more,
// such as ActEffect for a credit or DueDate for a later day.
Year& Year::billWiseItem(qint64 actId, int docId, const QString& prefix, qint64 number,
                         const QString& isoDate, double amount, const Row& more)
{
    return row(QStringLiteral("AgA1"), QStringLiteral("AgA1Id"), 0,
               testDataWith({{QStringLiteral("NewId"), m_companyId},
                             {QStringLiteral("OldId"), m_yearId},
                             {QStringLiteral("LocId"), 1},
                             {QStringLiteral("DocId"), docId},
                             {QStringLiteral("DocPref"), prefix},
                             {QStringLiteral("DocNo"), number},
                             {QStringLiteral("DocDate"), isoDate},
                             {QStringLiteral("DueDate"), isoDate},
                             {QStringLiteral("ActId"), actId},
                             {QStringLiteral("ActEffect"), VoucherWriter::kDebit},
                             {QStringLiteral("DocAmt"), amount}},
                            more));
}

// Sets lastId() as well, and so do the opening balances, counted stock and bill-wise items that
// are written through it: read a document's key before adding one of those.
Year& Year::row(const QString& table, const QString& keyColumn, qint64 key, const Row& r)
{
    m_lastId = DocumentWriter::insertRow(m_cn, table, keyColumn, testDataKey(m_cn, table, keyColumn, key), r);
    return *this;
}

// Two rows of a number and a name read "1|Rice;2|Oil", and no rows at all give an empty text. Rows
// come in the query's order, so a comparison needs an "order by" as soon as there are several. A
// NULL cell looks like an empty one, and "|" or ";" inside a value is not escaped.
QString rowsText(const QSqlDatabase& cn, const QString& sql, const QList<QVariant>& params)
{
    QStringList out;
    QSqlQuery q = db::exec(cn, sql, params);
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << q.value(i).toString();
        out << cells.join(u'|');
    }
    return out.join(u';');
}

} // namespace TestData
