#include "SalesReturnCopy.h"

#include "DocumentSearch.h"
#include "Globals.h"
#include "InclusiveTax.h"
#include "ItemColumns.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "VariantCopy.h"
#include "VariantGridRules.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace SalesReturnCopy {

namespace {

constexpr int kSalesInvoiceKind = 7;

bool salesReturnCopyAsked(QLatin1StringView question)
{
    return Msg::show(QString(question), Msg::Icon::Question, QString(), Msg::Buttons::YesNo) ==
           Msg::Answer::Yes;
}

} // namespace

qint64 findInvoice(const QSqlDatabase& cnYear, int companyId, int yearId, const QString& typed)
{
    return DocumentSearch::findByNumber(cnYear, kSalesInvoiceKind, companyId, yearId, typed);
}

Entry::Profile::SourceTaken taken(const Entry::Profile& profile, const QString& box, const QString& text,
                                  const Entry::ProfileDocument& doc)
{
    Entry::Profile::SourceTaken t;
    if (box != kBillBox || text.trimmed().isEmpty())
        return t;
    const Globals& s = g();
    const qint64 invoice = findInvoice(s.cnYear, s.intCompId, s.intYearId, text);
    // The box's tag: "0" a text of no invoice; "" a copy declined or impossible; the invoice's key
    // once copied.
    if (invoice <= 0) {
        t.tag = QStringLiteral("0");
        return t;
    }
    if (!salesReturnCopyAsked(kCopyQuestion))
        return t;
    // The customer is the one the bill names (CNTId); a bill that names none apart debited him.
    QSqlQuery h =
        db::exec(s.cnYear,
                 QStringLiteral("select coalesce(nullif(CNTId, 0), Act1Id), DocDate, DiscRate, DiscVal, "
                                "STaxRate, STaxVal, AddOthRate, AddOthVal, LessOthRate, LessOthVal, "
                                "DocPref, DocNo, %1 from SP where SPId = ?")
                     .arg(InclusiveTax::kColumn),
                 {invoice});
    if (!h.next())
        return t;
    // Its lines were worked out with the tax inside their amounts; this return would read them as
    // without it and adds its tax on top.
    if (InclusiveTax::holds(h.value(12))) {
        Msg::show(Entry::holdsTaxMessage(h.value(10).toString().trimmed() +
                                             QString::number(h.value(11).toLongLong()),
                                         QStringLiteral("the Sales Invoice window")),
                  Msg::Icon::Information, QStringLiteral("Validation Message"));
        return t;
    }
    const qint64 party = h.value(0).toLongLong();
    const QDate billDate = QDate::fromString(h.value(1).toString().left(10), Qt::ISODate);
    const Entry::DocumentKind kind = Entry::documentKind(profile);
    const Entry::LineSource source{s.cnYear,    s.cnMaster,  doc.identity.date,
                                   s.intCompId, s.intYearId, invoice};
    QList<QStringList> lines;
    QSqlQuery q = db::exec(
        s.cnYear, QStringLiteral("select * from SPDet where SPId = ? order by SrNo, SPDetId"), {invoice});
    while (q.next())
        lines << Entry::loadedCells(kind, q.record(), source);
    if (lines.isEmpty())
        return t;
    if (doc.partyId > 0 && doc.partyId != party && !salesReturnCopyAsked(kOtherParty))
        return t;
    const int prd = profile.column(Entry::kProductKey);
    const int qty = profile.column(Entry::kQtyKey);
    const int rate = profile.column(Entry::kRateKey);
    const int amount = profile.column(Entry::kAmountKey);
    const int discValue = profile.column(QLatin1StringView("discValue"));
    const int total = profile.column(Entry::kTotalKey);
    for (QStringList& cells : lines) {
        if (NumberText::leadingNumber(cells.value(rate)) != 0)
            continue;
        // A line sold at no rate returns at the party's sale rate on the return's date, else at 1.
        qint64 rateParty = party;
        double r = mdlRptFun::GetProductRate(doc.identity.date, cells.value(prd).toLongLong(), rateParty,
                                             mdlRptFun::SaleRate);
        if (r == 0)
            r = 1;
        const double a = NumberText::leadingNumber(cells.value(qty)) * r;
        cells[rate] = LibFun01::FormatNumber(r, 2);
        cells[amount] = LibFun01::FormatNumber(a, 2);
        cells[total] = LibFun01::FormatNumber(a - NumberText::leadingNumber(cells.value(discValue)), 2);
    }
    t.taken = true;
    t.tag = QString::number(invoice);
    t.partyId = party;
    t.dates = {{profile.fillRateDateBox, billDate}};
    // Each charge of the return's footer as the bill stood: its rate and value, by its kind.
    for (int i = 0; i < profile.footer.size(); ++i) {
        int place = -1;
        switch (profile.footer.at(i).kind) {
        case Entry::ChargeKind::Discount:
            place = 0;
            break;
        case Entry::ChargeKind::Tax:
            place = 1;
            break;
        case Entry::ChargeKind::AddOther:
            place = 2;
            break;
        case Entry::ChargeKind::LessOther:
            place = 3;
            break;
        default:
            continue;
        }
        t.rates << qMakePair(i, h.value(2 + 2 * place).toDouble());
        t.values << qMakePair(i, h.value(3 + 2 * place).toDouble());
    }
    t.lines = lines;
    return t;
}

} // namespace SalesReturnCopy
