/*
 * Finds the account that each footer amount of a document posts to, and reads and saves those
 * accounts for an editor. A document goes through DefinitionInForce for the header and then
 * DefinitionAccount for the line, with 0 meaning no account at either step. The editor goes
 * through findOnDay or findById into readDefinition, which lays the lines out by the index of
 * amountKinds, and back through save, which walks the same index. In the SQL, NewId is the company
 * and OldId the year. Days are compared as ISO text with any stored time cut off.
 */
#include "PostingDefinitions.h"

#include "FurModTemp.h"
#include "KeyedRows.h"
#include "LibFun01.h"
#include "ReferenceCheck.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <stdexcept>

namespace PostingDefs {
namespace {

// The yyyy-MM-dd text sorts in date order, so the SQL can compare and order days as plain strings:
// 2026-04-09 comes before 2026-04-10.
QString isoDay(const QDate& d)
{
    return d.toString(Qt::ISODate);
}

// Dates may have been stored with a time; the day is the first ten characters.
const QString kDay = QStringLiteral("substr(TaxDt, 1, 10)");

// Gives the position in amountKinds, which is also the index into Accounts. Both parts must match:
// ValType 2 with "10" gives 9, while ValType 4 with any tax kind but the empty one gives -1.
int kindIndex(int valType, const QString& sTaxType)
{
    const QList<AmountKind>& kinds = amountKinds();
    for (int i = 0; i < kinds.size(); ++i) {
        if (kinds.at(i).valType == valType && QLatin1String(kinds.at(i).sTaxType) == sTaxType)
            return i;
    }
    return -1;
}

// Builds a definition from its header and lines by id alone; the caller must already know that the
// header is of the right company and year. With requireLines, a header that has no line at all
// gives nullopt.
std::optional<Definition> readDefinition(const QSqlDatabase& cn, qint64 id, bool requireLines)
{
    QSqlQuery h = db::exec(cn, QStringLiteral("SELECT DocId, TaxDt FROM TaxSet1 WHERE TaxSet1Id = ?"), {id});
    if (!h.next())
        return std::nullopt;
    Definition d;
    d.id = id;
    d.docId = h.value(0).toInt();
    d.date = QDate::fromString(h.value(1).toString().left(10), Qt::ISODate);
    // Each kind starts at 0, so one without a line reads as no account and the list still has an
    // entry for it.
    d.accounts = Accounts(amountKinds().size(), 0);
    bool anyLine = false;
    QSqlQuery q = db::exec(cn,
                           QStringLiteral("SELECT ValType, IFNULL(STaxType, ''), ValActId FROM TaxSet2 "
                                          "WHERE TaxSet1Id = ? ORDER BY TaxSet2Id"),
                           {id});
    while (q.next()) {
        // Set before the kind is looked up, so a header whose lines are all of kinds outside
        // amountKinds still counts as having lines and comes back with 0 throughout.
        anyLine = true;
        const int index = kindIndex(q.value(0).toInt(), q.value(1).toString().trimmed());
        if (index >= 0)
            d.accounts[index] = q.value(2).toLongLong();
    }
    if (requireLines && !anyLine)
        return std::nullopt;
    return d;
}

// Matches exactly this day, where DefinitionInForce takes the latest on or before it. Callers take
// 0 or less as no header.
qint64 headerOnDay(const QSqlDatabase& cn, int companyId, int yearId, int docId, const QDate& day)
{
    return LibFun01::GetFieldValue(
               cn,
               QStringLiteral("SELECT TaxSet1Id FROM TaxSet1 WHERE NewId = ? AND OldId = ? "
                              "AND DocId = ? AND %1 = ? ORDER BY TaxSet1Id")
                   .arg(kDay),
               {companyId, yearId, docId, isoDay(day)})
        .raw()
        .toLongLong();
}

} // namespace

// The order here is the index of Accounts, so the accounts and names passed to save must follow
// it. Stored lines are keyed by ValType and STaxType instead: moving a row leaves saved
// definitions readable, but changing either value cuts a kind off from its lines.
const QList<AmountKind>& amountKinds()
{
    static const QList<AmountKind> kinds{
        {2, "1", "cboVAT", "VAT"},
        {2, "2", "cboCST", "CST"},
        {2, "3", "cboLST", "LST"},
        {2, "4", "cboRST", "RST"},
        {1, "", "cboDisc", "Discount"},
        {3, "", "cboTOT", "TOT"},
        {4, "", "cboSur", "Surcharge"},
        {5, "", "cboAddOth", "Add Other"},
        {6, "", "cboLessOth", "Less Other"},
        {2, "10", "cboST", "Service Tax"},
        {2, "12", "cboEx", "Excise Duty"},
        {2, "13", "cboEC", "Education Cess"},
        {2, "14", "cboHse", "Higher Education Cess"},
        {8, "", "cmbComm", "Commision"},
        {9, "", "cmbHamali", " Hamali"},
        {10, "", "cmbKiraya", "Kiraya"},
        {11, "", "cmbTolai", "Tolai"},
        {12, "", "cmbChatai", "Chatai "},
        {13, "", "cmbWarai", "Warai "},
        {14, "", "cmbOthExp", "Oth Expences"},
        {15, "", "cmbAdv", "Advance"},
    };
    return kinds;
}

// checkSave and save accept only the numbers listed here, and postingDefsNamed takes its words
// from the texts.
const QList<DocumentKind>& documentKinds()
{
    static const QList<DocumentKind> kinds{
        {"Sales invoice - Standard", 7},      {"Cash memo", 5},
        {"Sales invoice Excise Trading", 2},  {"Sales invoice Excise Mfg", 224},
        {"Sales invoice - 5 in one", 87},     {"Sales return - Standard", 11},
        {"Purchase - Standard", 8},           {"Purchase Return - Standard", 12},
        {"Purchase - Excise Trading", 1},     {"Purchase - Excise Mfg", 225},
        {"Purchase - Standard 150", 150},     {"Sales return - Appliances", 90},
        {"Purchase - Appliances", 86},        {"Purchase - Appliances 151", 151},
        {"Purchase Return - Appliances", 91}, {"Patti - Entry", 220},
    };
    return kinds;
}

bool isDocumentKind(int docId)
{
    for (const DocumentKind& k : documentKinds()) {
        if (k.docId == docId)
            return true;
    }
    return false;
}

// The newest day not after docDate is sorted to the front and its id taken. With definitions dated
// 2026-04-01 and 2026-07-01, a document of 2026-06-30 gets the first and one of 2026-07-01 the
// second. Lines play no part in the choice, so a definition saved without accounts still takes
// over from the older one.
qint64 DefinitionInForce(const QSqlDatabase& cnSet, int companyId, int yearId, int docId,
                         const QDate& docDate)
{
    if (!docDate.isValid())
        return 0;
    return LibFun01::GetFieldValue(
               cnSet,
               QStringLiteral("SELECT TaxSet1Id FROM TaxSet1 WHERE NewId = ? AND OldId = ? "
                              "AND DocId = ? AND %1 <= ? ORDER BY %1 DESC, TaxSet1Id DESC")
                   .arg(kDay),
               {companyId, yearId, docId, isoDay(docDate)})
        .raw()
        .toLongLong();
}

qint64 DefinitionAccount(const QSqlDatabase& cnSet, qint64 taxSet1Id, int valType, const QString& sTaxType)
{
    if (taxSet1Id <= 0)
        return 0;
    // STaxType tells kinds apart only within ValType 2, so for the others a passed tax kind is
    // dropped. The null string this leaves is replaced by "" below, because a null QString can be
    // bound as SQL NULL, which equals nothing and would miss the stored line.
    const QString kind = valType == 2 ? sTaxType : QString();
    return LibFun01::GetFieldValue(
               cnSet,
               QStringLiteral("SELECT ValActId FROM TaxSet2 WHERE TaxSet1Id = ? AND ValType = ? "
                              "AND IFNULL(STaxType, '') = ? ORDER BY TaxSet2Id"),
               {taxSet1Id, valType, kind.isNull() ? QStringLiteral("") : kind})
        .raw()
        .toLongLong();
}

qint64 PostingAccount(const QSqlDatabase& cnSet, int companyId, int yearId, int docId, const QDate& docDate,
                      int valType, const QString& sTaxType)
{
    // With no definition in force the inner call gives 0, which DefinitionAccount answers with 0
    // without a query.
    return DefinitionAccount(cnSet, DefinitionInForce(cnSet, companyId, yearId, docId, docDate), valType,
                             sTaxType);
}

std::optional<Definition> findOnDay(const QSqlDatabase& cnSet, int companyId, int yearId, int docId,
                                    const QDate& day)
{
    if (!day.isValid())
        return std::nullopt;
    const qint64 id = headerOnDay(cnSet, companyId, yearId, docId, day);
    if (id <= 0)
        return std::nullopt;
    return readDefinition(cnSet, id, true);
}

std::optional<Definition> findById(const QSqlDatabase& cnSet, int companyId, int yearId, qint64 taxSet1Id)
{
    // readDefinition selects by id alone, so company and year are checked here first; otherwise an
    // id from another year would open as if it belonged to this one.
    if (!db::exists(cnSet,
                    QStringLiteral("SELECT 1 FROM TaxSet1 WHERE TaxSet1Id = ? AND NewId = ? AND OldId = ?"),
                    {taxSet1Id, companyId, yearId}))
        return std::nullopt;
    return readDefinition(cnSet, taxSet1Id, true);
}

namespace {

// A definition as the words name it: "Sales invoice - Standard dated 01-04-2026".
QString postingDefsNamed(int docId, const QVariant& date)
{
    QString kind = QStringLiteral("kind %1").arg(docId);
    for (const DocumentKind& k : documentKinds()) {
        if (k.docId == docId)
            kind = QString::fromLatin1(k.text);
    }
    const QDate day = QDate::fromString(date.toString().left(10), Qt::ISODate);
    return kind + QStringLiteral(" dated ") +
           (day.isValid() ? day.toString(QStringLiteral("dd-MM-yyyy")) : date.toString());
}

} // namespace

QString missingAccountText(const QSqlDatabase& cnSet, qint64 taxSet1Id, qint64 actId)
{
    QSqlQuery q =
        db::exec(cnSet, QStringLiteral("SELECT DocId, TaxDt FROM TaxSet1 WHERE TaxSet1Id = ?"), {taxSet1Id});
    // The header may itself be gone; the text then falls back to the id, as in "number 57".
    const QString definition = q.next() ? postingDefsNamed(q.value(0).toInt(), q.value(1))
                                        : QStringLiteral("number %1").arg(taxSet1Id);
    return QStringLiteral("The posting definition of %1 names account number %2, which is not among the "
                          "company's accounts: nothing is posted to it. Name an existing account in that "
                          "definition, or make the account again.")
        .arg(definition)
        .arg(actId);
}

QString definitionNaming(const QSqlDatabase& cnSet, int companyId, qint64 actId)
{
    QSqlQuery q =
        db::exec(cnSet,
                 QStringLiteral("SELECT h.DocId, h.TaxDt FROM TaxSet2 l JOIN TaxSet1 h ON h.TaxSet1Id = "
                                "l.TaxSet1Id WHERE h.NewId = ? AND l.ValActId = ? ORDER BY h.TaxDt, "
                                "h.TaxSet1Id LIMIT 1"),
                 {companyId, actId});
    return q.next() ? postingDefsNamed(q.value(0).toInt(), q.value(1)) : QString();
}

// The kind is tested before the date, so with both wrong the document message is given. The first
// and last day of the year are allowed, and a year end that is not a valid date sets no bound on
// its side.
QString checkSave(int docId, const QDate& date, const QDate& yearFrom, const QDate& yearTo)
{
    if (!isDocumentKind(docId))
        return QStringLiteral("Please select any of the document.");
    if (!date.isValid() || (yearFrom.isValid() && date < yearFrom) || (yearTo.isValid() && date > yearTo))
        return QStringLiteral("The effective date must be a date of the open financial year.");
    return QString();
}

// Works in three stages: check the accounts, find or add the day's header, then bring each kind's
// line into step with its account. A refusal or an exception leaves before the commit, so the
// settings file keeps what it had.
Saved save(const QSqlDatabase& cnSet, const QSqlDatabase& cnMaster, int companyId, int yearId, int docId,
           const QDate& day, const Accounts& accounts, const QStringList& names)
{
    // checkSave has the words for a user; here a wrong kind or date is the caller's mistake and
    // throws before either transaction begins.
    if (!isDocumentKind(docId))
        throw std::invalid_argument("not a document kind of posting definitions");
    if (!day.isValid())
        throw std::invalid_argument("no effective date");
    const QList<AmountKind>& kinds = amountKinds();
    // The masters file is held first, as the account delete holds it before the settings file: a
    // delete cannot commit between the look below and this save's commit, and neither save waits
    // on a lock the other holds. Nothing is written through it; it ends by rolling back.
    db::Transaction masters(cnMaster);
    // Declared after masters, so on each way out it is destroyed first and the settings file is
    // let go before the masters file.
    db::Transaction tx(cnSet);
    // The accounts are checked before the first write. A list shorter than the kinds is accepted,
    // and names may be shorter still, as value gives an empty name past its end.
    for (int i = 0; i < kinds.size() && i < accounts.size(); ++i) {
        const Documents::Refusal gone = ReferenceCheck::refusal(
            cnMaster, {ReferenceCheck::account(QStringLiteral("account"), names.value(i), accounts.at(i))});
        if (gone) {
            Saved refused;
            refused.refusal = gone;
            // The focus is the combo of the first kind whose account is gone, as the loop ends
            // there.
            refused.refusal.focus = QLatin1String(kinds.at(i).combo);
            return refused;
        }
    }
    qint64 header = headerOnDay(cnSet, companyId, yearId, docId, day);
    // Saving a day again reuses its header, so the id stays the same. A new header is added even
    // when all accounts are 0; findOnDay then reads it as no definition.
    if (header <= 0) {
        header =
            KeyedRows::add(cnSet, QStringLiteral("TaxSet1"), QStringLiteral("TaxSet1Id"),
                           {QStringLiteral("NewId"), QStringLiteral("OldId"), QStringLiteral("TaxDt"),
                            QStringLiteral("DocId"), QStringLiteral("TaxRmk"), QStringLiteral("TaxExt")},
                           {companyId, yearId, isoDay(day), docId, QStringLiteral(""), QStringLiteral("")},
                           QStringLiteral("Posting definition"));
    }
    // Goes over all kinds, not just the accounts passed: a kind past the end of that list counts
    // as 0 and loses its line.
    for (int i = 0; i < kinds.size(); ++i) {
        const AmountKind& k = kinds.at(i);
        const qint64 account = i < accounts.size() ? accounts.at(i) : 0;
        const QString sTaxType = QString::fromLatin1(k.sTaxType);
        const db::Params key{header, k.valType, sTaxType};
        // The existing line decides the action: account 41 updates a line or adds the missing one,
        // while account 0 deletes a line or, with none there, writes nothing.
        const qint64 line =
            LibFun01::GetFieldValue(cnSet,
                                    QStringLiteral("SELECT TaxSet2Id FROM TaxSet2 WHERE TaxSet1Id = ? "
                                                   "AND ValType = ? AND IFNULL(STaxType, '') = ? "
                                                   "ORDER BY TaxSet2Id"),
                                    key)
                .raw()
                .toLongLong();
        if (account > 0) {
            if (line > 0) {
                db::exec(cnSet, QStringLiteral("UPDATE TaxSet2 SET ValActId = ? WHERE TaxSet2Id = ?"),
                         {account, line});
            } else {
                KeyedRows::add(cnSet, QStringLiteral("TaxSet2"), QStringLiteral("TaxSet2Id"),
                               {QStringLiteral("TaxSet1Id"), QStringLiteral("ValType"),
                                QStringLiteral("STaxType"), QStringLiteral("ValActId"),
                                QStringLiteral("TaxSet2Ext1"), QStringLiteral("TaxSet2Ext2")},
                               {header, k.valType, sTaxType, account, 0, QStringLiteral("")},
                               QStringLiteral("Posting definition"));
            }
        } else if (line > 0) {
            // "None" removes the kind's line, whatever the kind, so no account stays behind.
            db::exec(cnSet,
                     QStringLiteral("DELETE FROM TaxSet2 WHERE TaxSet1Id = ? AND ValType = ? "
                                    "AND IFNULL(STaxType, '') = ?"),
                     key);
        }
    }
    // masters is still held at this point, so a checked account cannot be deleted before the lines
    // naming it are committed.
    tx.commit();
    return {header, {}};
}

// Sorted oldest first by day, with the id settling equal days. Headers without lines are listed
// too, since TaxSet2 is not read.
QList<ListRow> list(const QSqlDatabase& cnSet, int companyId, int yearId)
{
    QList<ListRow> rows;
    QSqlQuery q =
        db::exec(cnSet,
                 QStringLiteral("SELECT TaxSet1Id, DocId, TaxDt FROM TaxSet1 WHERE NewId = ? AND OldId = ? "
                                "ORDER BY %1, TaxSet1Id")
                     .arg(kDay),
                 {companyId, yearId});
    while (q.next()) {
        ListRow r;
        r.id = q.value(0).toLongLong();
        r.docId = q.value(1).toInt();
        r.date = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
        r.docCode = FurModTemp::GetDocTypeCode(r.docId);
        rows << r;
    }
    return rows;
}

} // namespace PostingDefs
