// The test data builder: a small fluent API that fills the real tables of a masters or year file
// (accounts, groups, products, rates; documents with their lines, vouchers, bill-wise rows)
// through the program's own writers, so that a test names what it needs and not the SQL.
//
//     TestData::Masters(f.master).account(100, "Ravi Traders", 4).product(10, "Rice");
//     TestData::Year(f.year).document(TestData::Doc(10, "C", 1).id(50).date("2024-05-02")
//                                         .party(100).line(TestData::Line(10, 4).rate(2.5)));
//
// Every value is bound. The columns of company and year (NewId, OldId) come from the builder;
// a key not given is the table's largest plus one. Any other column is set by name with set().
#pragma once

#include "DocumentWriter.h"
#include "VoucherWriter.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace TestData {

using Row = DocumentWriter::Row;

// One line of a document (SPDet, SPOrdDet): product and quantity, then what the test needs.
class Line
{
public:
    Line(qint64 prdId, double qty);
    Line& id(qint64 key); // the line's key; the next free one when not given
    Line& srNo(int serial);
    Line& unit(qint64 unitId);
    Line& rate(double rate);
    Line& set(const QString& column, const QVariant& value);

    qint64 key = 0;
    int serial = 0; // 0: the line's place in its document, from 1
    Row row;
};

// A document's header (SP, or SPOrd for an order) with its lines.
class Doc
{
public:
    Doc(int docId, const QString& prefix, qint64 number);
    Doc& id(qint64 key); // the header's key; the next free one when not given
    Doc& date(const QString& isoDate);
    Doc& party(qint64 actId); // Act1Id
    Doc& set(const QString& column, const QVariant& value);
    Doc& line(const Line& line);

    qint64 key = 0;
    Row row;
    QList<Line> lines;
};

// An accounts posting as the books read it, written as given (no balance check): the File1 header
// with the document's own account, its side ("1" debit, "2" credit) and amount, and its File2
// lines in order. A column not given keeps the table's default.
class Posting
{
public:
    Posting(int docId, const QString& prefix, qint64 number, const QString& isoDate);
    Posting& id(qint64 key);          // the header's key; the next free one when not given
    Posting& firstLineId(qint64 key); // the first line's key, the others after it; else the next free
    // Narration and cheque number as empty text (not NULL) and no bank, on the header and every
    // line, as a voucher window saves them; a value set or given with a line still holds.
    Posting& blankNotes();
    Posting& account(qint64 actId, qint64 grpId, const QString& effect, double amount);
    Posting& set(const QString& column, const QVariant& value);
    // A File2 line; its key is the next free one.
    Posting& line(qint64 actId, qint64 grpId, const QString& effect, double amount, const Row& more = {});

    qint64 key = 0;
    qint64 lineKey = 0;
    bool blanks = false;
    Row row;
    QList<Row> lines;
};

// The masters file of a company.
class Masters
{
public:
    explicit Masters(const QSqlDatabase& cn, int companyId = 1);

    Masters& group(qint64 id, const QString& name, const QString& type = {}, const Row& more = {});
    Masters& account(qint64 id, const QString& name, qint64 grpId, const Row& more = {});
    Masters& creditLimit(qint64 actId, double debitLimit);
    Masters& productGroup(qint64 id, const QString& name, qint64 mainGroupId = 0);
    Masters& product(qint64 id, const QString& name, const Row& more = {});
    // A dated sale rate of a product for every party (actId 0) or one party.
    Masters& saleRate(qint64 prdId, const QString& isoDate, double rate, qint64 actId = 0,
                      const Row& more = {});
    // Any other row of the file, keyed.
    Masters& row(const QString& table, const QString& keyColumn, qint64 key, const Row& row);

private:
    QSqlDatabase m_cn;
    int m_companyId;
};

// The year file of a company's year.
class Year
{
public:
    explicit Year(const QSqlDatabase& cn, int companyId = 1, int yearId = 2);

    // A document in SP and SPDet; order() in SPOrd and SPOrdDet.
    Year& document(const Doc& doc);
    Year& order(const Doc& doc);
    // An accounts voucher through the program's voucher writer (a balanced one).
    Year& voucher(const VoucherWriter::AccountsVoucher& voucher, qint64 file1Id = 0);
    Year& openingBalance(qint64 actId, double amount);
    // An opening balance that names the account's group too (OpBal.ActGrpId).
    Year& openingBalance(qint64 actId, qint64 grpId, double amount);
    // A stock voucher in SF1 (its prefix in DocPrefix, the party in PartyId; `more` sets any other
    // column) with its lines in SF2.
    Year& stockVoucher(qint64 key, int docId, const QString& prefix, qint64 number, const QString& isoDate,
                       qint64 partyId, const QList<Line>& lines, const Row& more = {});
    // A counted (physical) stock of a product on a day (PhysStk, document kind 198).
    Year& countedStock(qint64 prdId, const QString& isoDate, double qty);
    // An accounts posting in File1 and File2.
    Year& posting(const Posting& posting);
    // A bill-wise open item of a party (AgA1): a bill of the kind, number and date.
    Year& billWiseItem(qint64 actId, int docId, const QString& prefix, qint64 number, const QString& isoDate,
                       double amount, const Row& more = {});
    // Any other row of the file, keyed; NewId and OldId are not added.
    Year& row(const QString& table, const QString& keyColumn, qint64 key, const Row& row);

    // The key the last document, order, voucher or row was written under.
    qint64 lastId() const { return m_lastId; }

private:
    void write(const Doc& doc, const QString& header, const QString& headerKey, const QString& lines,
               const QString& lineKey, const QString& lineHeaderKey);

    QSqlDatabase m_cn;
    int m_companyId;
    int m_yearId;
    qint64 m_lastId = 0;
};

// The rows a query returns as text, to compare with a literal: cells joined by "|", rows by ";".
QString rowsText(const QSqlDatabase& cn, const QString& sql, const QList<QVariant>& params = {});

} // namespace TestData
