/*
 * Finds, decodes and writes a print option that is held as one digit inside the text Set1.
 * PrintOptionOf turns anything unusable into Ask, while stored keeps a missing row and an unusable
 * digit apart for the editor. A save rebuilds the whole of Set1 through makeSet1, so the 41
 * characters before the digit are replaced as well.
 */
#include "DocumentPrintOptions.h"

#include "LibFun01.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "mdlTextPrint.h"

#include <QSqlQuery>
#include <stdexcept>

namespace DocPrintOptions {
namespace {

constexpr int kOptionPosition = 41; // 0-based index of character 42
constexpr int kMdlId = 55;

// The document comes first and the company second here, the reverse of the query in PrintOptionOf,
// so the bound values must follow that order.
const QString kRowSql = QStringLiteral("SELECT DocSetId, Set1 FROM DocSet WHERE DocId = ? AND NewId = ? "
                                       "ORDER BY DocSetId LIMIT 1");

// The digit of character 42, -1 when it is missing or not a digit.
int digitOf(const QString& set1)
{
    if (set1.size() <= kOptionPosition || !set1.at(kOptionPosition).isDigit())
        return -1;
    return set1.at(kOptionPosition).digitValue();
}

} // namespace

const QList<DocumentKind>& documentKinds()
{
    static const QList<DocumentKind> list{{"Sales Invoice", 7}, {"Receipt voucher", 67}};
    return list;
}

Option PrintOptionOf(const QSqlDatabase& cnSet, int companyId, int docId)
{
    const LibFun01::FieldValue set1 = LibFun01::GetFieldValue(
        cnSet, QStringLiteral("SELECT Set1 FROM DocSet WHERE NewId = ? AND DocId = ? ORDER BY DocSetId"),
        {companyId, docId});
    const int digit = digitOf(set1.toText());
    return digit >= Ask && digit <= TextPrinter ? Option(digit) : Ask;
}

Stored stored(const QSqlDatabase& cnSet, int companyId, int docId)
{
    QSqlQuery q = db::exec(cnSet, kRowSql, {docId, companyId});
    if (!q.next())
        return {};
    const int digit = digitOf(q.value(1).toString());
    return Stored{true, digit >= Ask && digit <= TextPrinter ? digit : -1};
}

QString makeSet1(const QString& rowKey, int option)
{
    if (option > TextPrinter)
        throw std::invalid_argument("no such print option");
    // With the key "12" and option 2 the result is "12", 39 zeros and "2", which digitOf finds at
    // index 41. Without an option the text ends after 41 characters, so digitOf gives -1 and
    // PrintOptionOf gives Ask.
    const QString head = mdlTextPrint::PadRightWith(kOptionPosition, rowKey, QStringLiteral("0"));
    return option < 0 ? head : head + QString::number(option);
}

qint64 save(const QSqlDatabase& cnSet, int companyId, int docId, int option)
{
    makeSet1(QString(), option); // refuses an unknown option before anything is written
    db::Transaction tx(cnSet);
    QSqlQuery q = db::exec(cnSet, kRowSql, {docId, companyId});
    qint64 id = 0;
    QString rowKey; // a new row's key text is not part of its Set1
    if (q.next()) {
        id = q.value(0).toLongLong();
        rowKey = QString::number(id);
    } else {
        id = LibFun01::GetNextId(cnSet, QStringLiteral("SELECT MAX(DocSetId) FROM DocSet"),
                                 QStringLiteral("Document print options"));
        db::exec(cnSet,
                 QStringLiteral("INSERT INTO DocSet (DocSetId, LocId, NewId, MdlId, DocId, ERPDocType) "
                                "VALUES (?, 0, ?, ?, ?, '0')"),
                 {id, companyId, kMdlId, docId});
    }
    const QString blank = QStringLiteral(" ");
    // A row just added gets its Set1 here too, with 41 zeros in front of the digit; the next save
    // puts its DocSetId at the start instead. digitOf does not look at those characters.
    db::exec(cnSet,
             QStringLiteral(
                 "UPDATE DocSet SET Set1 = ?, Set2 = ?, Set3 = ?, Set4 = ?, Set5 = ?, Set6 = ?, Set7 = ?, "
                 "Set8 = ? WHERE DocSetId = ?"),
             {makeSet1(rowKey, option), blank, blank, blank, blank, blank, blank, blank, id});
    tx.commit();
    return id;
}

} // namespace DocPrintOptions
