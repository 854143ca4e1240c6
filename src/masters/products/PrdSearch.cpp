/*
 * Turns what the product search dialogs collect into lists of Row. For a typed text, parse makes a
 * Pattern and matches tests it against each product of the company in code; the searches by parts,
 * extra fields and supplier build SQL with bound values instead. The product queries select id,
 * code and name in that order, because prdSearchRow reads them by position. The remaining
 * functions fill the dialogs' boxes and resolve typed texts to ids.
 */
#include "PrdSearch.h"

#include "LookupSql.h"
#include "PartyTypes.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace PrdSearch {

// The first character decides: after a leading "*" the rest is plain text, so "*a?b" looks for
// "A?B" and is not refused. Otherwise the leading "?" are counted and a later one makes the
// pattern invalid.
Pattern parse(const QString& typed)
{
    Pattern p;
    if (typed.startsWith(u'*')) {
        p.kind = PatternKind::Contains;
        p.text = typed.mid(1).trimmed().toUpper();
        return p;
    }
    int k = 0;
    while (k < typed.size() && typed.at(k) == u'?')
        ++k;
    if (typed.indexOf(u'?', k) >= 0) {
        p.kind = PatternKind::Invalid;
        return p;
    }
    if (k > 0) {
        p.kind = PatternKind::FromPosition;
        p.offset = k;
        p.length = int(typed.size()) - k;
        p.text = typed.mid(k).trimmed().toUpper();
        return p;
    }
    p.kind = PatternKind::StartsWith;
    p.length = int(typed.size());
    p.text = typed.trimmed().toUpper();
    return p;
}

bool matches(const Pattern& pattern, const QString& value)
{
    switch (pattern.kind) {
    case PatternKind::Contains:
        return value.trimmed().toUpper().contains(pattern.text);
    case PatternKind::FromPosition:
        // The stored value is cut before it is trimmed.
        return value.mid(pattern.offset, pattern.length).trimmed().toUpper() == pattern.text;
    case PatternKind::StartsWith:
        // The second trim pairs with the blanks counted in length. Typed "ab " has length 3 and
        // text "AB", so "AB CD" matches through "AB " while "ABC" does not. An empty typed text
        // has length 0 and matches every value.
        return value.trimmed().toUpper().left(pattern.length).trimmed() == pattern.text;
    case PatternKind::Invalid:
        break;
    }
    return false;
}

// Judges a single key against the text already there. "ab?" passes here, and parse refuses it when
// the search runs, so this filter does not replace that check.
bool acceptKey(const QString& text, QChar ch)
{
    if (ch == u'\'')
        return false;
    if (ch == u'*' && (text.contains(u'?') || !text.isEmpty()))
        return false;
    if (ch == u'?' && text.contains(u'*'))
        return false;
    // No star gives -1 and a leading star gives 0, and both let the key in. A star further on, as
    // in "ab*", blocks further keys.
    const qsizetype star = text.indexOf(u'*');
    return star <= 0;
}

namespace {

Row prdSearchRow(const QSqlQuery& q)
{
    return Row{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
}

// Takes the query by value because next() moves it; rows keep the order of the query.
QList<Row> prdSearchRows(QSqlQuery q)
{
    QList<Row> rows;
    while (q.next())
        rows << prdSearchRow(q);
    return rows;
}

QString partTable(int part)
{
    return QStringLiteral("PrdMst%1").arg(part);
}

} // namespace

std::optional<QList<Row>> byText(const QSqlDatabase& masters, int companyId, Column column,
                                 const QString& typed)
{
    const Pattern p = parse(typed);
    // An invalid pattern returns before the database is asked, which lets the caller tell it from
    // a search that found nothing.
    if (p.kind == PatternKind::Invalid)
        return std::nullopt;
    const bool byName = column == Column::Name;
    QSqlQuery q =
        db::exec(masters,
                 QStringLiteral("select PrdId, ifnull(PrdCode, ''), ifnull(PrdName, '') from PrdMst "
                                "where NewId = ? order by %1")
                     .arg(byName ? QStringLiteral("PrdName") : QStringLiteral("PrdCode")),
                 {companyId});
    QList<Row> rows;
    while (q.next()) {
        Row r = prdSearchRow(q);
        if (matches(p, byName ? r.name : r.code))
            rows << r;
    }
    return rows;
}

QList<Row> byParts(const QSqlDatabase& masters, int companyId, const QList<qint64>& partIds)
{
    QStringList conditions;
    db::Params params{companyId};
    for (int i = 0; i < partIds.size() && i < 5; ++i) {
        if (partIds.at(i) == 0)
            continue;
        // Ids {0, 7, 0, 3, 0} give "PrdId2 = ? or PrdId4 = ?" with 7 and 3 bound after the
        // company. Conditions and values must be added together, since the placeholders are filled
        // by position.
        conditions << QStringLiteral("PrdId%1 = ?").arg(i + 1);
        params << partIds.at(i);
    }
    // With no condition the brackets in the SQL would be empty, which is not a valid statement.
    // The brackets themselves keep the company condition in force for each of the alternatives.
    if (conditions.isEmpty())
        return {};
    return prdSearchRows(
        db::exec(masters,
                 QStringLiteral("select PrdId, ifnull(PrdCode, ''), ifnull(PrdName, '') from "
                                "PrdMst where NewId = ? and (%1) order by PrdName")
                     .arg(conditions.join(QStringLiteral(" or "))),
                 params));
}

QList<Row> byFields(const QSqlDatabase& masters, int companyId, const QList<FieldValue>& values)
{
    QStringList conditions;
    db::Params params{companyId};
    for (const FieldValue& v : values) {
        // Only a truly empty value is skipped; a value of blanks is searched for as typed. When
        // all are empty, no condition is added and each extra field row of the company's products
        // gives a row.
        if (v.value.isEmpty())
            continue;
        // The value as typed, letter case included.
        conditions << QStringLiteral("(PrdDetFld.PrdFldId = ? and PrdDetFld.PrdFldVal = ? collate binary)");
        params << v.fieldId << v.value;
    }
    QString sql =
        QStringLiteral("select PrdMst.PrdId, ifnull(PrdMst.PrdCode, ''), ifnull(PrdMst.PrdName, '') "
                       "from PrdMst join PrdDetFld on PrdDetFld.PrdId = PrdMst.PrdId "
                       "where PrdMst.NewId = ?");
    if (!conditions.isEmpty())
        sql += QStringLiteral(" and (%1)").arg(conditions.join(QStringLiteral(" or ")));
    sql += QStringLiteral(" order by PrdMst.PrdName, PrdDetFld.PrdDetFldId");
    return prdSearchRows(db::exec(masters, sql, params));
}

QList<Row> bySource(const QSqlDatabase& masters, int companyId, qint64 actId)
{
    // The join gives one row for each PrdSource row of the account.
    return prdSearchRows(
        db::exec(masters,
                 "select PrdMst.PrdId, ifnull(PrdMst.PrdCode, ''), ifnull(PrdMst.PrdName, '') "
                 "from PrdMst join PrdSource on PrdSource.PrdId = PrdMst.PrdId "
                 "where PrdMst.NewId = ? and PrdSource.ActId = ? order by PrdMst.PrdName",
                 {companyId, actId}));
}

qint64 partId(const QSqlDatabase& masters, int companyId, int part, const QString& text)
{
    // A text without a match yields an empty result, which toLongLong turns into 0.
    return db::scalar(masters,
                      QStringLiteral("select PrdId%1 from %2 where NewId = ? and upper(trim(PrdName%1)) = ?")
                          .arg(part)
                          .arg(partTable(part)),
                      {companyId, text.trimmed().toUpper()})
        .toLongLong();
}

QStringList partValues(const QSqlDatabase& masters, int part)
{
    QSqlQuery q = db::exec(
        masters,
        QStringLiteral("select PrdName%1 from %2 order by PrdName%1").arg(part).arg(partTable(part)));
    QStringList values;
    while (q.next())
        values << q.value(0).toString();
    return values;
}

const QStringList& sourceGroupTypes()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList types = PartyTypes::partiesOrCash();
    return types;
}

QStringList sourceAccountNames(const QSqlDatabase& masters, int companyId)
{
    // The company goes in first because its placeholder stands before the list of types in the
    // SQL; inList is handed the same params for the values of that list.
    db::Params params{companyId};
    const QString types = LookupSql::inList(sourceGroupTypes(), params);
    QSqlQuery q = db::exec(
        masters,
        QStringLiteral(
            "select ActMst.ActName from ActMst join ActGrpMst on ActGrpMst.ActGrpId = ActMst.ActGrpId "
            "where ActMst.NewId = ? and upper(trim(ActGrpMst.ActGrpType)) in ") +
            types + QStringLiteral(" order by ActMst.ActName"),
        params);
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    return names;
}

// The left join also finds an account without a group, with partyType false. The caller can
// therefore tell an account of the wrong type from no account at all, which leaves actId 0. Among
// accounts of equal name or code the lowest ActId is taken.
Source findSource(const QSqlDatabase& masters, int companyId, const QString& text, bool byCode)
{
    QSqlQuery q =
        db::exec(masters,
                 QStringLiteral("select ActMst.ActId, ActMst.ActName, ActMst.ActUsrCode1, "
                                "ifnull(ActGrpMst.ActGrpType, '') from ActMst left join ActGrpMst on "
                                "ActGrpMst.ActGrpId = ActMst.ActGrpId where ActMst.NewId = ? and "
                                "upper(trim(%1)) = ? order by ActMst.ActId")
                     .arg(byCode ? QStringLiteral("ActMst.ActUsrCode1") : QStringLiteral("ActMst.ActName")),
                 {companyId, text.trimmed().toUpper()});
    Source s;
    if (!q.next())
        return s;
    s.actId = q.value(0).toLongLong();
    s.name = q.value(1).toString();
    s.code = q.value(2).toString();
    s.partyType = sourceGroupTypes().contains(q.value(3).toString().trimmed().toUpper());
    return s;
}

QList<Field> fields(const QSqlDatabase& masters, int companyId)
{
    QSqlQuery q = db::exec(masters, "select PrdFldId, PrdFldName, PrdFldValId from PrdFld where NewId = ?",
                           {companyId});
    QList<Field> list;
    while (q.next())
        list << Field{q.value(0).toLongLong(), q.value(1).toString(),
                      q.value(2).toString().trimmed().toUpper()};
    return list;
}

QString joinIds(const QList<qint64>& ids)
{
    QStringList parts;
    for (qint64 id : ids)
        parts << QString::number(id);
    return parts.join(u',');
}

} // namespace PrdSearch
