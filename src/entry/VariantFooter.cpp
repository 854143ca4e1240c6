// A profile's footer: the charges worked out from the lines and the rates or values typed, the
// charges the posting takes, and the header columns they are stored in and read back from.

#include "VariantProfile.h"

#include "CompanySettings.h"
#include "ItemColumns.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "LibRG.h"
#include "Rounding.h"
#include "SourceTax.h"
#include "db/KeptStatements.h"
#include "db/Query.h"

#include <QRegularExpression>

#include <algorithm>

#include <memory>

namespace Entry {

namespace {

// The header's rate and value columns of a charge.
struct ChargeColumns
{
    const char* rate;
    const char* value;
};

ChargeColumns variantProfileColumns(ChargeKind kind)
{
    switch (kind) {
    case ChargeKind::Discount:
        return {"DiscRate", "DiscVal"};
    case ChargeKind::Tax:
        return {"STaxRate", "STaxVal"};
    case ChargeKind::AddOther:
        return {"AddOthRate", "AddOthVal"};
    case ChargeKind::Surcharge:
        return {"SurRate", "SurVal"};
    case ChargeKind::Tot:
        return {"TOTRate", "TOTVal"};
    case ChargeKind::LessOther:
    case ChargeKind::SecondDiscount:
        break;
    }
    return {"LessOthRate", "LessOthVal"};
}

} // namespace

void calcFooter(const Profile& profile, const QList<Documents::ItemLine>& lines, ProfileFooter& f,
                const std::function<double(double)>& round)
{
    if (profile.footerCalc)
        return profile.footerCalc(lines, f);
    const int n = int(profile.footer.size());
    f.rates.resize(n);
    f.values.resize(n);
    if (f.typedOn.size() != n)
        f.typedOn = QList<double>(n, -1.0);
    f.gross = f.lineAmount = f.lineDiscount = f.lineTax = 0;
    for (const Documents::ItemLine& l : lines) {
        f.gross += l.totAmount;
        // A line shown as loaded leaves its tax out of its total; the gross holds it.
        if (profile.loadedTotalsUntaxed && l.taxVal != 0 &&
            Documents::LineCalc::money(l.totAmount) ==
                Documents::LineCalc::money(l.amount - l.discValue - l.disc2Val))
            f.gross += l.taxVal;
        f.lineAmount += l.amount;
        f.lineDiscount += l.discValue + l.disc2Val;
        f.lineTax += l.taxVal;
    }
    f.gross = Documents::LineCalc::money(f.gross);
    f.lineDiscount = Documents::LineCalc::money(f.lineDiscount);
    f.lineTax = Documents::LineCalc::money(f.lineTax);
    f.lineAmount = Documents::LineCalc::money(f.lineAmount);
    const bool fromLines = profile.footerShowsLines;
    const bool offGross =
        profile.attached && profile.attachedNet == AttachedNet::OffGross && !f.attachedBeside;
    // The charges fall on the gross, or on what is left of it once the carried document (a
    // return) is taken off: its net, or its net before the tax this document's tax at the same rate
    // reverses.
    const int taxAt = taxCharge(profile);
    const bool reverses =
        offGross && f.attachedTax != 0 && taxAt >= 0 && taxAt < n &&
        Documents::LineCalc::money(f.attachedTaxRate) == Documents::LineCalc::money(f.rates[taxAt]);
    const double carriedOff = reverses ? f.attachedNet - f.attachedTax : f.attachedNet;
    const double charged = offGross ? Documents::LineCalc::money(f.gross - carriedOff) : f.gross;
    double running = charged;
    double afterFirst = charged;
    const double untaxed = Documents::LineCalc::money(f.gross - f.lineTax);
    for (int i = 0; i < n; ++i) {
        const ProfileCharge& c = profile.footer[i];
        if (fromLines && (c.kind == ChargeKind::Discount || c.kind == ChargeKind::Tax)) {
            // The lines' totals, shown only: the gross already holds them.
            f.rates[i] = 0;
            f.values[i] = c.kind == ChargeKind::Discount ? f.lineDiscount : f.lineTax;
            continue;
        }
        const double base = fromLines                     ? Documents::LineCalc::money(f.gross - f.lineTax)
                            : c.base == ChargeBase::Gross ? charged
                            : c.base == ChargeBase::AfterFirst ? afterFirst
                            : c.base == ChargeBase::Untaxed    ? untaxed
                                                               : running;
        // The value typed keeps its figure and gives the rate; every other charge follows its rate.
        // On a base of nothing the typed value stands and its rate stays as it was. A value typed
        // before stands while the figure it was typed on stands: its rate, rounded to two places,
        // would give it back a few paise off.
        if (i == f.typed && !f.held) {
            if (base > 0)
                f.rates[i] = Documents::LineCalc::money(f.values[i] * 100.0 / base);
            f.typedOn[i] = base;
        } else if (!f.held && !(f.typedOn[i] >= 0 && Documents::LineCalc::money(f.typedOn[i]) ==
                                                         Documents::LineCalc::money(base))) {
            f.values[i] = Documents::LineCalc::money(base * f.rates[i] / 100.0);
            f.typedOn[i] = -1;
        }
        running += c.sign * f.values[i];
        if (i == 0)
            afterFirst = running;
    }
    running = Documents::LineCalc::money(running);
    f.net = profile.roundNet && round ? round(running) : running;
    f.round = Documents::LineCalc::money(f.net - running);
    f.payable = offGross ? charged : Documents::LineCalc::money(f.net - f.attachedNet);
}

void takeAttached(const Profile& profile, ProfileFooter& f, const ProfileFooter& carried, bool reversed)
{
    f.attachedNet = carried.net;
    f.attachedTax = f.attachedTaxRate = 0;
    const int taxAt = profile.attached ? taxCharge(*profile.attached) : -1;
    if (!reversed || taxAt < 0)
        return;
    f.attachedTax = carried.values.value(taxAt);
    f.attachedTaxRate = carried.rates.value(taxAt);
}

bool attachedTaxReversed(const Profile& profile, const QList<Documents::ItemLine>& lines,
                         const ProfileFooter& stored, const std::function<double(double)>& round)
{
    if (stored.attachedTax == 0)
        return false;
    const auto gives = [&](bool reversed) {
        ProfileFooter f = stored;
        f.held = false;
        f.typed = -1;
        f.typedOn.clear();
        if (!reversed)
            f.attachedTax = f.attachedTaxRate = 0;
        calcFooter(profile, lines, f, round);
        for (int i = 0; i < f.values.size(); ++i)
            if (Documents::LineCalc::money(f.values[i]) != Documents::LineCalc::money(stored.values.value(i)))
                return false;
        return true;
    };
    return !gives(false) && gives(true);
}

void typeCharge(ProfileFooter& f, int code, const QString& text)
{
    const int charge = code / 2;
    const double v = NumberText::leadingNumber(text);
    f.held = false;
    f.lastCode = code;
    if (code % 2 == 0) {
        f.rates[charge] = v;
        if (f.typed == charge)
            f.typed = -1;
        // The rate typed rules the charge from now on.
        if (charge < f.typedOn.size())
            f.typedOn[charge] = -1;
    } else {
        f.values[charge] = v;
        f.typed = charge;
    }
}

void chargesFollowRates(ProfileFooter& f)
{
    f.typed = -1;
    f.typedOn.clear();
    f.lastCode = -1;
    f.held = false;
}

Charges charges(const Profile& profile, const ProfileFooter& f)
{
    Charges c;
    c.net = f.net;
    c.round = f.round;
    if (profile.posting.chargesFromLines) {
        c.lineDiscount = f.lineDiscount;
        c.lineTax = f.lineTax;
    }
    for (int i = 0; profile.posting.chargeLines && i < profile.footer.size() && i < f.values.size(); ++i) {
        const double v = f.values[i];
        const ChargeKind kind = profile.footer[i].kind;
        if (profile.footerShowsLines && (kind == ChargeKind::Discount || kind == ChargeKind::Tax))
            continue; // the lines' own, counted with the lines
        switch (kind) {
        case ChargeKind::Discount:
        case ChargeKind::SecondDiscount:
            c.footerDiscount += v;
            break;
        case ChargeKind::Surcharge:
            c.surcharge += v;
            break;
        case ChargeKind::Tot:
            c.tot += v;
            break;
        case ChargeKind::Tax:
            c.footerTax += v;
            break;
        case ChargeKind::AddOther:
            c.addOther += v;
            break;
        case ChargeKind::LessOther:
            c.lessOther += v;
            break;
        }
    }
    return c;
}

DocumentWriter::Row footerColumns(const Profile& profile, const ProfileFooter& f)
{
    DocumentWriter::Row row;
    for (int i = 0; i < profile.footer.size() && i < f.values.size(); ++i) {
        const ChargeColumns c = variantProfileColumns(profile.footer[i].kind);
        // The lines' discount and tax are the lines' own: the header keeps none.
        const bool lines = profile.footerShowsLines && (profile.footer[i].kind == ChargeKind::Discount ||
                                                        profile.footer[i].kind == ChargeKind::Tax);
        row << qMakePair(QString::fromLatin1(c.rate), QVariant(lines ? 0.0 : f.rates[i]))
            << qMakePair(QString::fromLatin1(c.value), QVariant(lines ? 0.0 : f.values[i]));
    }
    row << qMakePair(QStringLiteral("RoundUp"), QVariant(f.round));
    return row;
}

void readFooter(const QSqlDatabase& cnYear, const Profile& profile, qint64 id, ProfileFooter& f)
{
    const int n = int(profile.footer.size());
    f.rates.fill(0.0, n);
    f.values.fill(0.0, n);
    f.typed = -1;
    f.typedOn.clear();
    f.held = true;
    for (int i = 0; i < n; ++i) {
        const ChargeColumns c = variantProfileColumns(profile.footer[i].kind);
        // The column names are the profile's own constants, never typed text.
        db::KeptStatement read(cnYear, QStringLiteral("select %1, %2 from %3 where %4 = ?")
                                           .arg(QLatin1String(c.rate), QLatin1String(c.value),
                                                profile.store.header, profile.store.headerKey));
        QSqlQuery& q = read.run({id});
        if (q.next()) {
            f.rates[i] = q.value(0).toDouble();
            f.values[i] = q.value(1).toDouble();
        }
    }
}

} // namespace Entry
