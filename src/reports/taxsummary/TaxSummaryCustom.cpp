#include "TaxSummaryCustom.h"

#include "LeadingNumber.h"
#include "LibFun01/LibFun01Format.h"
#include "TaxBillLines.h"
#include "TaxSummaryParties.h"

#include <QLocale>

#include <algorithm>
#include <bit>

namespace TaxSummaryCustom {

namespace {

// The tax kind the filter keeps, compared as a whole code ("1" VAT keeps neither S.T. 10 nor URD
// 11): -1 any kind, -2 no bill (a text that names no kind).
int customTaxKind(const QString& filter)
{
    if (filter == kAllTax || filter == kExcise)
        return -1;
    bool ok = false;
    const int kind = filter.toInt(&ok);
    return ok && kind >= 0 ? kind : -2;
}

QString customKindLabel(qint64 code)
{
    return code == 1 ? QStringLiteral("VAT") : code == 2 ? QStringLiteral("CST") : QString();
}

QString customAmount(double v)
{
    return LibFun01::FormatNumber(v, 0);
}

} // namespace

QString taxTypeValue(const QString& boxText)
{
    static const std::pair<const char*, const char*> kTypes[] = {
        {"All Tax", "All Tax"}, {"VAT", "1"},  {"CST", "2"},   {"LST", "3"},
        {"RST", "4"},           {"URD", "11"}, {"S.T.", "10"}, {"Excise", "Excise"}};
    for (const auto& [text, value] : kTypes)
        if (boxText == QLatin1String(text))
            return QString::fromLatin1(value);
    return {};
}

double taxPercentValue(const QString& text)
{
    if (text.isEmpty())
        return -1;
    return NumberText::leadingNumber(text);
}

Summary build(const QSqlDatabase& year, const QSqlDatabase& masters, const TaxSummary::Period& period,
              const Filter& filter)
{
    Summary s;
    s.excise = filter.excise();
    const int kindAsked = s.excise ? -1 : customTaxKind(filter.taxType);
    const double rateAsked = filter.taxPercent >= 0 ? filter.taxPercent : -1;
    TaxSummaryParties::OrderedBills<Bill> bills;
    // A year's bills share a few rates: each is written out once (by its bits: -0 stays "-0").
    QHash<quint64, QString> rateTexts;
    const auto rateText = [&rateTexts](double rate) {
        const auto bits = std::bit_cast<quint64>(rate);
        auto it = rateTexts.constFind(bits);
        if (it == rateTexts.cend())
            it = rateTexts.insert(bits, QString::number(rate, 'g', 15));
        return *it;
    };
    const auto bill = [&](const TaxBillLines::Header& h, const TaxBillLines::Lines& lines) {
        // A line taxed on its own, of the kind and rate asked.
        const auto taxed = [&](const TaxBillLines::Line& l) {
            return l.code != 0 && (kindAsked < 0 || l.code == kindAsked) &&
                   (rateAsked < 0 || l.rate == rateAsked);
        };
        double lineTotal = 0;
        double net = 0;
        double exVal = 0;
        double eduVal = 0;
        double heCessVal = 0;
        double tax = 0;
        int taxedLines = 0;
        double lowRate = 0;
        double highRate = 0;
        for (const TaxBillLines::Line& l : lines) {
            lineTotal += l.taxable + l.tax + l.insVal + l.col1Val;
            net += l.net;
            exVal += l.exVal;
            eduVal += l.eduVal;
            heCessVal += l.heCessVal;
            if (taxed(l)) {
                tax += l.tax;
                lowRate = taxedLines == 0 ? l.rate : std::min(lowRate, l.rate);
                highRate = taxedLines == 0 ? l.rate : std::max(highRate, l.rate);
                ++taxedLines;
            }
        }
        // A bill whose last line carries no tax code is taxed in its footer, at its footer's kind
        // and rate; any other is taxed on its lines, and the lines of the kind and rate asked give
        // its tax.
        const qint64 lastCode = lines.back().code;
        const bool onLines = lastCode != 0;
        if (onLines ? taxedLines == 0
                    : (kindAsked >= 0 && h.taxKind != kindAsked) ||
                          (rateAsked >= 0 && (h.noTaxRate || h.taxRate != rateAsked)))
            return;
        Bill b;
        b.date = h.date;
        b.docNo = h.docNo;
        b.billNo = h.billNo;
        if (onLines) {
            b.taxKind = customKindLabel(kindAsked >= 0 ? kindAsked : lastCode);
            // One rate for every line kept, or none shown when they differ.
            b.taxRate = lowRate == highRate ? rateText(lowRate) : QString();
            b.taxValue = tax;
        } else {
            b.taxKind = customKindLabel(h.taxKind);
            b.taxRate = h.noTaxRate ? QString() : rateText(h.taxRate);
            b.taxValue = h.taxValue;
        }
        const double adjustments =
            h.addOther + h.tot + h.sur + h.add1 + h.add2 + h.roundUp - h.lessOther - h.disc - h.disc2;
        b.billAmount = lineTotal + adjustments + h.taxValue;
        b.exciseBasic = net;
        b.exciseValue = exVal;
        b.ecess = eduVal;
        b.heCess = heCessVal;
        bills.add(h, std::move(b));
    };
    if (kindAsked != -2)
        TaxBillLines::read(year, TaxSummary::selection(period), bill);
    // The rows and the totals go by date and document, as the window lists them.
    s.bills = bills.take(masters);
    for (const Bill& b : std::as_const(s.bills)) {
        s.totals.taxValue += b.taxValue;
        s.totals.exciseBasic += b.exciseBasic;
        s.totals.exciseValue += b.exciseValue;
        s.totals.ecess += b.ecess;
        s.totals.heCess += b.heCess;
        s.totals.billAmount += b.billAmount;
    }
    // The Total row follows the rows of the bills kept; with no bill kept only "All Tax" and the
    // excise layout show it (with 0.00).
    s.totalRow = s.excise || filter.taxType == kAllTax || !s.bills.isEmpty();
    return s;
}

QList<Column> listColumns(bool excise, int kind)
{
    const bool billNo = kind == TaxSummary::PurchaseAll || kind == TaxSummary::PurchaseManufacturing;
    QList<Column> out{{"Date", 1300, false},
                      {"Doc No", 1200, false},
                      {"Bill No", billNo ? 1200 : 0, false},
                      {"Party", 3000, false}};
    if (excise)
        out << Column{"Excise Basic", 2000, true} << Column{"Excise Value", 2000, true}
            << Column{"Ecess", 2000, true} << Column{"HECess", 2000, true}
            << Column{"Bill Amount", 2000, true};
    else
        out << Column{"Tax Type", 1000, false} << Column{"Tax %", 1000, true}
            << Column{"Tax Value", 2000, true} << Column{"Bill Amount", 2000, true};
    return out;
}

QStringList cells(const Bill& b, bool excise)
{
    QStringList out{QLocale::c().toString(b.date, QStringLiteral("dd-MMM-yyyy")), b.docNo, b.billNo, b.party};
    if (excise)
        out << customAmount(b.exciseBasic) << customAmount(b.exciseValue) << customAmount(b.ecess)
            << customAmount(b.heCess) << customAmount(b.billAmount);
    else
        out << b.taxKind << b.taxRate << customAmount(b.taxValue) << customAmount(b.billAmount);
    return out;
}

QStringList totalCells(const Summary& s)
{
    QStringList out{QStringLiteral("Total"), QString(), QString(), QString()};
    if (s.excise)
        out << customAmount(s.totals.exciseBasic) << customAmount(s.totals.exciseValue)
            << customAmount(s.totals.ecess) << customAmount(s.totals.heCess)
            << customAmount(s.totals.billAmount);
    else
        out << QString() << QString() << customAmount(s.totals.taxValue) << customAmount(s.totals.billAmount);
    return out;
}

QString heading(int kind, const QDate& from, const QDate& to, const QString& taxTypeText,
                const QString& taxPercentText)
{
    const QLocale c = QLocale::c();
    const QString format = QStringLiteral("dd-MMM-yyyy");
    return QStringLiteral("Tax Summery Report of ") + TaxSummary::kindTitle(kind) + QStringLiteral(" From ") +
           c.toString(from, format) + QStringLiteral(" TO ") + c.toString(to, format) +
           QStringLiteral(" Tax Type = ") + taxTypeText.trimmed() + QStringLiteral(" & Tax % = ") +
           taxPercentText.trimmed();
}

} // namespace TaxSummaryCustom
