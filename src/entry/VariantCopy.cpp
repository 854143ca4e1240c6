#include "VariantCopy.h"

#include "DocumentSearch.h"
#include "InclusiveTax.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace Entry {

CopiedSource copiedSource(const QSqlDatabase& cnYear, const Profile& first, const Profile& carried,
                          const QString& typed, int companyId, int yearId)
{
    CopiedSource out;
    if (typed.trimmed().isEmpty())
        return out;
    out.state = CopiedSource::State::NotFound;
    out.id = DocumentSearch::findByPrefixAndNumber(cnYear, carried.copy.kinds, companyId, yearId, typed);
    if (out.id <= 0)
        return out;
    QStringList columns{QStringLiteral("Act1Id"),   QStringLiteral("CNTId"),       QStringLiteral("Act2Id"),
                        QStringLiteral("STaxType"), QStringLiteral("DocDate"),     QStringLiteral("DocPref"),
                        QStringLiteral("DocNo"),    QString(InclusiveTax::kColumn)};
    const int fixed = int(columns.size());
    // The source's challan stays with it: a bill made from it is not made from this one.
    QStringList papers;
    for (const ProfileHeaderBox& b : first.headerBoxes) {
        if (b.name != first.challan.box && b.name != first.challan.dateBox)
            papers << b.stored;
    }
    columns << papers;
    // The columns are the profiles' own names, never typed text; the key is bound.
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select %1 from %2 where %3 = ?")
                     .arg(columns.join(QStringLiteral(", ")), carried.store.header, carried.store.headerKey),
                 {out.id});
    if (!q.next()) {
        out.id = 0;
        return out;
    }
    out.debited = q.value(0).toLongLong();
    const qint64 named = q.value(1).toLongLong();
    out.customer = named > 0 ? named : out.debited;
    out.cash = out.debited == kCashAccount;
    out.card = !out.cash && out.customer != out.debited;
    out.mainAccount = q.value(2).toLongLong();
    out.taxKind = q.value(3).toInt();
    out.date = q.value(4).toDate();
    out.number = q.value(5).toString().trimmed() + QString::number(q.value(6).toLongLong());
    // Its lines were worked out with the tax inside their amounts; the copy would read them as
    // without it, and the carried document adds its tax on top.
    if (InclusiveTax::holds(q.value(7))) {
        out.state = CopiedSource::State::HoldsTax;
        return out;
    }
    for (int i = 0; i < papers.size(); ++i)
        out.papers.insert(papers[i], q.value(fixed + i));
    readFooter(cnYear, carried, out.id, out.footer);
    out.lines = SourceLines::pickedLines(cnYear, {out.id}, companyId, yearId);
    out.state = out.lines.isEmpty() ? CopiedSource::State::NoLines : CopiedSource::State::Found;
    return out;
}

QString holdsTaxMessage(const QString& number, const QString& window)
{
    return QStringLiteral(
               "Bill no. %1 was saved with rates inclusive of tax, and this return adds the tax to "
               "its rates. Make its return in %2.")
        .arg(number, window);
}

} // namespace Entry
