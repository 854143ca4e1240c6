#include "Denominations.h"

#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "Rounding.h"
#include "db/Query.h"

#include <QRegularExpression>
#include <cmath>

namespace Vouchers::Denominations {

namespace {

double denominationValue(const QString& note)
{
    return NumberText::leadingNumber(note);
}

} // namespace

bool isCoins(const QString& note)
{
    const QString n = note.trimmed();
    return n == kCoinsNote || n.compare(kCoins, Qt::CaseInsensitive) == 0;
}

QStringList notes(const QSqlDatabase& cnMaster)
{
    QStringList out;
    QSqlQuery q =
        db::exec(cnMaster, QStringLiteral("select trim(Note) from NoteMst order by cast(trim(Note) as "
                                          "real) desc, Note"));
    while (q.next())
        out << q.value(0).toString();
    return out;
}

QList<Note> fresh(const QStringList& notes)
{
    QList<Note> rows;
    for (const QString& n : notes)
        rows << Note{n, 0};
    return rows;
}

QList<Note> withMissing(QList<Note> rows, const QStringList& notes)
{
    for (const QString& n : notes) {
        bool held = false;
        for (const Note& r : rows)
            held = held || (isCoins(n) ? isCoins(r.note) : r.note.trimmed() == n.trimmed());
        if (!held)
            rows << Note{n, 0};
    }
    return rows;
}

qint64 amountPaise(const Note& row)
{
    const double value = isCoins(row.note) ? row.nos : denominationValue(row.note) * row.nos;
    return std::llround(Rounding::halfAwayFromZero(value, 2) * 100.0);
}

qint64 totalPaise(const QList<Note>& rows)
{
    qint64 paise = 0;
    for (const Note& r : rows)
        paise += amountPaise(r);
    return paise;
}

QString noteText(const Note& row)
{
    return isCoins(row.note) ? QString(kCoins) : row.note.trimmed();
}

QString countText(const Note& row)
{
    return isCoins(row.note) ? LibFun01::FormatNumber(row.nos, 2) : QString::number(std::llround(row.nos));
}

QString amountText(const Note& row)
{
    return LibFun01::FormatNumber(double(amountPaise(row)) / 100.0, 2);
}

bool countAccepted(const QString& note, const QString& typed)
{
    static const QRegularExpression whole(QStringLiteral("^[0-9]{0,9}$"));
    static const QRegularExpression rupees(QStringLiteral("^[0-9]{0,12}(\\.[0-9]{0,2})?$"));
    return (isCoins(note) ? rupees : whole).match(typed.trimmed()).hasMatch();
}

QList<Note> toStore(const QList<Note>& rows)
{
    QList<Note> out;
    for (const Note& r : rows) {
        if (r.nos > 0)
            out << Note{isCoins(r.note) ? QString(kCoinsNote) : r.note.trimmed(), r.nos};
    }
    if (totalPaise(out) == 0)
        out = {Note{QString(kCoinsNote), 0}};
    return out;
}

QList<Note> stored(const QSqlDatabase& cnYear, qint64 file1Id)
{
    QList<Note> out;
    QSqlQuery q = db::exec(
        cnYear,
        QStringLiteral(
            "select coalesce(Note, ''), coalesce(Nos, 0) from File4 where File1Id = ? order by File4Id"),
        {file1Id});
    while (q.next())
        out << Note{q.value(0).toString().trimmed(), q.value(1).toDouble()};
    return out;
}

} // namespace Vouchers::Denominations
