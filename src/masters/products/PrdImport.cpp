/*
 * Adds products from worksheet rows, or customers and suppliers from a table, to the masters
 * database and counts what became of the rows. Both imports walk their rows in order inside one
 * transaction: take the name, skip the row when it is empty or already present, then insert. A
 * product row must also pass a check of its code before its name parts, unit and groups are looked
 * up or created, because the product stores their ids. The counts and row numbers collect in one
 * Result, whose summary() turns them into the text for the user.
 */
#include "PrdImport.h"

#include "JZUtil01.h"
#include "JZUtil01Products.h"
#include "LibFun01.h"
#include "ProductStore.h"
#include "WorkProgress.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

namespace PrdImport {

namespace {

// Cuts a text to a column's width, noting the row when it was longer.
struct ImpCutter
{
    int row = 0;
    // Not owned: it points at the list inside the Result, so the Result must outlive the cutter.
    // The cutters of successive rows append to the same list.
    QList<int>* cut = nullptr;
    QString operator()(const QString& text, int width) const
    {
        if (text.size() <= width)
            return text;
        // Several texts of one row may be cut. Looking at the last entry is enough to note the row
        // once, since a row's cuts come one after another with no other row's between them.
        if (cut->isEmpty() || cut->last() != row)
            *cut << row;
        return text.left(width);
    }
};

// Highest key plus one, or 1 for an empty table. The number is not reserved, so the row must be
// inserted before the next id of the same table is asked for. Table and key are put into the SQL
// as text because names cannot be bound as values; callers pass fixed names.
qint64 impNextId(const QSqlDatabase& cn, const QString& table, const QString& key)
{
    return db::scalar(cn, QStringLiteral("select ifnull(max(%1), 0) + 1 from %2").arg(key, table))
        .toLongLong();
}

// Finds a unit whatever its case and outer blanks, the lowest id winning among equal names, so "
// nos" finds "Nos". When none matches, the unit is added with the text as given for both its name
// and its short name.
qint64 impUnit(const QSqlDatabase& cn, const QString& unit)
{
    const QVariant found =
        db::scalar(cn, "select UnitId from UnitMst where upper(trim(UnitName)) = ? order by UnitId",
                   {unit.trimmed().toUpper()});
    if (found.isValid() && !found.isNull())
        return found.toLongLong();
    const qint64 id = impNextId(cn, QStringLiteral("UnitMst"), QStringLiteral("UnitId"));
    db::exec(cn, "insert into UnitMst (UnitId, UnitName, UnitSName) values (?, ?, ?)", {id, unit, unit});
    return id;
}

// The parameter is compared as it stands with the upper-cased, trimmed column. The name must
// therefore arrive in upper case and without outer blanks, or an existing group is not matched and
// another is added.
qint64 impMainGroup(const QSqlDatabase& cn, int companyId, const QString& name)
{
    const QVariant found = db::scalar(cn,
                                      "select PrdGrpMnId from PrdGrpMn where NewId = ? and "
                                      "upper(trim(PrdGrpMnName)) = ? order by PrdGrpMnId",
                                      {companyId, name});
    if (found.isValid() && !found.isNull())
        return found.toLongLong();
    const qint64 id = impNextId(cn, QStringLiteral("PrdGrpMn"), QStringLiteral("PrdGrpMnId"));
    db::exec(cn,
             "insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode, PrdGrpMnRmk) values (?, "
             "?, ?, '', '')",
             {id, companyId, name});
    return id;
}

// The sub group of that name, whatever its main group; added under the main group when missing.
qint64 impGroup(const QSqlDatabase& cn, int companyId, const QString& group, const QString& mainGroup)
{
    // This runs before the sub group is looked up, so a main group the company lacks is added even
    // when the sub group turns out to exist under another one. The id is used only for a new sub
    // group.
    const qint64 mainId = impMainGroup(cn, companyId, mainGroup);
    const QVariant found = db::scalar(
        cn,
        "select PrdGrpId from PrdGrpMst where NewId = ? and upper(trim(PrdGrpName)) = ? order by PrdGrpId",
        {companyId, group});
    if (found.isValid() && !found.isNull())
        return found.toLongLong();
    const qint64 id = impNextId(cn, QStringLiteral("PrdGrpMst"), QStringLiteral("PrdGrpId"));
    db::exec(cn,
             "insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpName, PrdGrpMnId, PrdGrpCode, PrdGrpRmk) values "
             "(?, ?, ?, ?, "
             "'', '')",
             {id, companyId, group, mainId});
    return id;
}

// The runs a reason names before it counts the rest.
constexpr int kRunsNamed = 10;

// "row 6", "rows 3-501 (DUP1), 503 (X)": rows one after another with the same label (a skipped
// code; empty for none) named as one run by its first and last row, at most kRunsNamed runs, then
// "and N more" with the rows left unnamed, so that a sheet of one repeated mistake reads in a line.
QString impRowList(const QList<std::pair<int, QString>>& rows)
{
    QStringList runs;
    qsizetype named = 0;
    // Each pass takes one whole run, from i to j, and the next pass starts behind it. Rows 3, 4, 5
    // and 9 without labels give the runs "3-5" and "9".
    for (qsizetype i = 0; i < rows.size() && runs.size() < kRunsNamed;) {
        qsizetype j = i;
        // A run goes on while the row number rises by exactly one and the label equals that of the
        // run's first row. Rows 12 and 13 with different codes therefore stay apart. The list has
        // to be in ascending row order for runs to form.
        while (j + 1 < rows.size() && rows.at(j + 1).first == rows.at(j).first + 1 &&
               rows.at(j + 1).second == rows.at(i).second)
            ++j;
        QString run = QString::number(rows.at(i).first);
        if (j > i)
            run += u'-' + QString::number(rows.at(j).first);
        if (!rows.at(i).second.isEmpty())
            run += QStringLiteral(" (%1)").arg(rows.at(i).second);
        runs << run;
        // Counts rows, not runs, because the remainder is given in rows: with twelve rows, none
        // next to another, ten are named and the text ends in "and 2 more".
        named += j - i + 1;
        i = j + 1;
    }
    QString text = (rows.size() == 1 ? QStringLiteral("row ") : QStringLiteral("rows ")) +
                   runs.join(QStringLiteral(", "));
    if (named < rows.size())
        text += QStringLiteral(" and %1 more").arg(rows.size() - named);
    return text;
}

QString impRowList(const QList<int>& rows)
{
    QList<std::pair<int, QString>> unlabelled;
    for (int r : rows)
        unlabelled.append({r, QString()});
    return impRowList(unlabelled);
}

// Whether a product of the company has the code (blanks and case do not matter). Products added
// earlier in the same import are in the running transaction, so they count.
bool impCodeUsed(const QSqlDatabase& cn, int companyId, const QString& code)
{
    return db::exists(cn, "select 1 from PrdMst where NewId = ? and upper(trim(PrdCode)) = ?",
                      {companyId, code.trimmed().toUpper()});
}

} // namespace

QString workbookIn(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : QStringList{QString(kWorkbookName), QString(kWorkbookName) + u'x'}) {
        if (QFileInfo::exists(dir.filePath(name)))
            return dir.filePath(name);
    }
    return QString();
}

// Both ends are compared as doubles, so a very large typed number fails the bound instead of
// overflowing an integer. The first row must lie below the last: 5 to 5 is refused, 5 to 6 is
// accepted.
bool rangeOk(const QString& from, const QString& to, qint64 lastRowBound)
{
    const double f = LibFun01::Val(from);
    const double t = LibFun01::Val(to);
    return f >= 1 && t - f > 0 && t <= double(lastRowBound);
}

QString cellText(const QVariant& cell)
{
    if (!cell.isValid() || cell.isNull())
        return QString();
    // Fifteen significant digits drop the noise of binary fractions, so a stored 0.1 + 0.2 reads
    // "0.3", and keep a 13-digit number whole without an exponent.
    if (cell.typeId() == QMetaType::Double)
        return QString::number(cell.toDouble(), 'g', 15);
    return cell.toString();
}

// The products flag, not the content of the lists, decides whether the code count appears, so a
// product import reports "code already used: 0" while a party import does not mention codes. The
// row lists are left out when empty.
QString Result::summary() const
{
    QString text = QStringLiteral("Added: %1, already present: %2, without a name: %3")
                       .arg(added)
                       .arg(existing)
                       .arg(empty);
    if (products)
        text += QStringLiteral(", code already used: %1").arg(codeUsed.size());
    if (!cut.isEmpty())
        text += QStringLiteral(", texts cut in ") + impRowList(cut);
    if (products && !emptyRows.isEmpty())
        text += QStringLiteral("\nWithout a name: ") + impRowList(emptyRows);
    if (products && !codeUsed.isEmpty())
        text += QStringLiteral("\nCode already used: ") + impRowList(codeUsed);
    return text;
}

Result importProducts(const QSqlDatabase& masters, int companyId, const QList<XlsReader::Row>& rows,
                      WorkProgress* progress)
{
    Result result;
    result.products = true;
    db::Transaction tx(masters);
    int done = 0;
    // Rows after the sheet's last row holding data are past the list's end, not rows without a name.
    const int listed = int(XlsReader::listLength(rows));
    for (const XlsReader::Row& row : rows.first(listed)) {
        // A new cutter for each row carries the sheet's own row number, so the rows named in the
        // summary are those the user sees in the worksheet.
        const ImpCutter cut{row.number, &result.cut};
        auto cell = [&row](int column) { return cellText(row.cell(column)); };
        QStringList parts;
        // Columns 1 to 5 hold the five name parts; column 0 is the code. They are cut before they
        // are joined, so the name is built from the same texts that are stored as parts.
        for (int c = 1; c <= 5; ++c)
            parts << cut(cell(c), 40);
        // The name: part 1, then "-" and each further part that is not empty.
        QString name = parts.at(0).isEmpty() ? QString() : parts.at(0);
        // Empty parts leave no doubled dash: "Bolt", "", "M8" give "Bolt-M8".
        for (int i = 1; i < 5; ++i) {
            if (!parts.at(i).isEmpty())
                name += u'-' + parts.at(i);
        }
        name = JZUtil01::RemoveQuotesUpper(name);
        // Stepped before any skip, so that skipped rows move the progress on as well.
        if (progress)
            progress->step(++done, listed);
        if (name.isEmpty()) {
            ++result.empty;
            result.emptyRows << row.number;
            continue;
        }
        // Five parts of 40 and four dashes can reach 204 characters, so this cut can still apply.
        // It comes before the lookup because the name is stored in this form; a lookup by the
        // longer name would not match it on a second run.
        name = cut(name, 200);
        if (JZUtil01::FindProductIdByName(masters, companyId, name) != 0) {
            ++result.existing;
            continue;
        }
        // The code as the entry form would take it: cut to its width, and skipped when another
        // product has the code so cut.
        const QString code = cut(cell(0), ProductStore::kCodeWidth);
        // A blank code is not checked, so any number of products may go without one.
        if (!code.trimmed().isEmpty() && impCodeUsed(masters, companyId, code)) {
            result.codeUsed.append({row.number, code.trimmed()});
            continue;
        }
        // Both checks lie behind, so from here on the row is added. Creating parts, units and
        // groups any earlier would leave entries behind for rows that are then skipped.
        QList<qint64> partIds;
        // Name parts are numbered from 1, the list from 0. An empty part keeps its place with id
        // 0, as the insert below reads all five by position.
        for (int i = 0; i < 5; ++i)
            partIds << (parts.at(i).isEmpty()
                            ? 0
                            : JZUtil01::FindOrAddNamePart(masters, i + 1, parts.at(i), companyId, true));
        const QString unitText = cell(9).isEmpty() ? QStringLiteral("Nos") : cell(9);
        const qint64 unitId = impUnit(masters, unitText);
        // Upper case is what the group lookups compare with, and the cut comes before them so that
        // a long name is searched for in the form in which it is stored.
        QString group = cut(JZUtil01::RemoveQuotesUpper(cell(7)), 100);
        QString mainGroup = cut(JZUtil01::RemoveQuotesUpper(cell(8)), 100);
        if (group.isEmpty())
            group = QStringLiteral("UNDEFINED SUB GROUP");
        if (mainGroup.isEmpty())
            mainGroup = QStringLiteral("UNDEFINED MAIN GROUP");
        const qint64 groupId = impGroup(masters, companyId, group, mainGroup);
        const qint64 prdId = impNextId(masters, QStringLiteral("PrdMst"), QStringLiteral("PrdId"));
        db::exec(
            masters,
            "insert into PrdMst (PrdId, NewId, PrdName, PrdSpec, PrdCode, Prdtype, PrdGrpId, PrdUnit1Id, "
            "PrdMinLevel, PrdMaxLevel, PrdReOrd, PrdTerifCls, PrdIdMark, PrdChaptHead, PrdExt1, PrdExt2, "
            "PrdNoCtrl, "
            "PrdId1, PrdId2, PrdId3, PrdId4, PrdId5, UPC, UPCBar) values (?, ?, ?, ?, ?, 3, ?, ?, 0, 0, 0, "
            "'', '', "
            "'', '', '', '0', ?, ?, ?, ?, ?, '', ?)",
            {prdId, companyId, name, cell(6), code, groupId, unitId, partIds.at(0), partIds.at(1),
             partIds.at(2), partIds.at(3), partIds.at(4), cell(10)});
        ++result.added;
    }
    tx.commit();
    // Reached only after the commit; an import that throws does not report itself finished.
    if (progress)
        progress->finish();
    return result;
}

Result importParties(const QSqlDatabase& masters, int companyId, int yearId, const QSqlDatabase& source,
                     PartyKind kind, WorkProgress* progress)
{
    Result result;
    const QString table =
        kind == PartyKind::Customers ? QStringLiteral("Customers") : QStringLiteral("Suppliers");
    // The source is read completely first. This gives the progress its total, and the query on the
    // source is gone before the transaction on the masters starts.
    QList<QSqlRecord> rows;
    {
        QSqlQuery q = db::exec(source, QStringLiteral("select * from %1").arg(table));
        while (q.next())
            rows << q.record();
    }
    const QStringList detail{QStringLiteral("Address1"), QStringLiteral("Address2"), QStringLiteral("City"),
                             QStringLiteral("PIN"),      QStringLiteral("phone1"),   QStringLiteral("Phone2"),
                             QStringLiteral("Phone3"),   QStringLiteral("Phone4"),   QStringLiteral("LST"),
                             QStringLiteral("CST")};
    db::Transaction tx(masters);
    int done = 0;
    for (const QSqlRecord& r : rows) {
        ++done;
        if (progress)
            progress->step(done, int(rows.size()));
        // A missing column or a null value counts as empty.
        auto value = [&r](const QString& column) {
            const int i = r.indexOf(column);
            return i < 0 || r.isNull(i) ? QString() : r.value(i).toString();
        };
        // The source rows have no number of their own, so the summary names them by their position
        // in the order read, starting at 1.
        const ImpCutter cut{done, &result.cut};
        const QString name = JZUtil01::RemoveQuotesUpper(value(QStringLiteral("Name")));
        if (name.isEmpty()) {
            ++result.empty;
            continue;
        }
        // Compares the name at its stored width of 50. Plain left() is used instead of the cutter,
        // so a skipped row is not noted as cut. The account's type and group play no part: a
        // supplier named like an existing customer counts as already present.
        if (db::exists(masters, "select 1 from ActMst where NewId = ? and upper(trim(ActName)) = ?",
                       {companyId, name.left(50)})) {
            ++result.existing;
            continue;
        }
        const qint64 actId = impNextId(masters, QStringLiteral("ActMst"), QStringLiteral("ActId"));
        db::exec(masters,
                 "insert into ActMst (ActId, NewId, OldId, ActName, ActType, ActGrpId, ActUsrCode1, "
                 "ActUsrCode2, Mstts) "
                 "values (?, ?, ?, ?, '', ?, ?, 0, 1)",
                 {actId, companyId, yearId, cut(name, 50), kind == PartyKind::Customers ? 4 : 5,
                  cut(value(QStringLiteral("Code")), 15)});
        ++result.added;
        bool anyDetail = false;
        for (const QString& column : detail)
            anyDetail = anyDetail || !value(column).isEmpty();
        // An account with no address, phone or tax number gets no ActDet row at all; it is already
        // counted as added.
        if (!anyDetail)
            continue;
        // MName holds only 30 characters of the name. That shortening is not noted, since ActName
        // keeps up to 50: a name of 45 is whole there. CST is bound before LST, in the order of
        // CSTNo and BSTNo.
        db::exec(masters,
                 "insert into ActDet (ActId, MName, MAdd1, MAdd2, MCity, MPin, MPhoneO, MPhoneO1, MPhoneO2, "
                 "MPhoneO3, "
                 "CSTNo, BSTNo, MCityId, MStateId, MCountryId, MCountry, MSirName, MAdd3, MState, MPhoneO4, "
                 "MWLL, MFax, "
                 "MPhoneR, MMobile, MEmail, MURL, ExRegNo, ECCNo, ExRng, ExCom, ExDiv) values (?, ?, ?, ?, "
                 "?, ?, ?, ?, ?, "
                 "?, ?, ?, 0, 0, 0, '0', '', '', '', '', '', '', '', '', '', '', '', '', '', '', '')",
                 {actId, name.left(30), cut(value(QStringLiteral("Address1")), 50),
                  cut(value(QStringLiteral("Address2")), 50), cut(value(QStringLiteral("City")), 30),
                  cut(value(QStringLiteral("PIN")), 10), cut(value(QStringLiteral("phone1")), 30),
                  cut(value(QStringLiteral("Phone2")), 20), cut(value(QStringLiteral("Phone3")), 20),
                  cut(value(QStringLiteral("Phone4")), 20), cut(value(QStringLiteral("CST")), 20),
                  cut(value(QStringLiteral("LST")), 20)});
    }
    tx.commit();
    if (progress)
        progress->finish();
    return result;
}

} // namespace PrdImport
