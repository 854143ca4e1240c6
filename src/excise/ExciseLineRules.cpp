#include "ExciseLineRules.h"

#include "LibFun01Format.h"
#include "Rounding.h"

namespace ExciseLine {

namespace {

double exciseLineMoney(double v)
{
    return Rounding::halfAwayFromZero(v, 2);
}

double exciseLineDuty(double v)
{
    return Rounding::halfAwayFromZero(v, 4);
}

int exciseLinePlaces(int rateDecimals)
{
    return rateDecimals > 0 ? rateDecimals : 2;
}

// One rule's work on a line: its divisions keep the figure and note the rule when the base is 0.
struct ExciseLineStep
{
    ItemLine& l;
    QString tag;
    bool silent = false; // the quantity rule skips a failing step without a word
    bool divided = true;
    QString note;

    // numerator / base, or nothing when the base is 0.
    bool divide(double numerator, double base, double& out)
    {
        if (base == 0) {
            if (!silent && note.isEmpty())
                note = tag + QStringLiteral("Division by zero 11");
            return false;
        }
        out = numerator / base;
        return true;
    }

    // D1 from its rate, D2 from its rate on what D1 leaves, the total.
    void discounts()
    {
        l.discValue = exciseLineMoney(l.amount * l.discRate / 100.0);
        secondDiscount();
    }
    void secondDiscount()
    {
        l.disc2Val = exciseLineMoney(l.disc2Rate * (l.amount - l.discValue) / 100.0);
        total();
    }
    void total() { l.totAmount = exciseLineMoney(l.amount - l.discValue - l.disc2Val); }

    // Duty per unit from the total, the duty total and the cess.
    void duty(double qty, bool cess = true)
    {
        double perUnit = 0;
        if (divide(l.totAmount, qty, perUnit))
            l.exPerUnit = exciseLineDuty(perUnit * l.exciseRate / 100.0);
        l.exciseVal = exciseLineDuty(l.exPerUnit * qty);
        if (cess)
            l.ecVal = exciseLineDuty(l.exciseVal * l.ecRate / 100.0);
    }
};

QString exciseLineCellText(Field field, double v, int rateDecimals)
{
    switch (field) {
    case Field::Qty:
        return QString::number(v, 'g', 15);
    case Field::Rate:
    case Field::ExPerUnit:
    case Field::ExciseVal:
    case Field::EcVal:
        return LibFun01::FormatNumber(v, exciseLinePlaces(rateDecimals));
    default:
        break;
    }
    return LibFun01::FormatNumber(v, 2);
}

} // namespace

Documents::LineCalc::Outcome enter(Field field, const ItemLine& before, double v, bool manufacturer,
                                   int rateDecimals)
{
    Documents::LineCalc::Outcome out;
    out.line = before;
    ItemLine& l = out.line;
    const int places = exciseLinePlaces(rateDecimals);
    const bool positive = field == Field::Qty || field == Field::Rate || field == Field::Amount;
    const bool duty = field == Field::ExciseRate || field == Field::ExPerUnit || field == Field::ExciseVal ||
                      field == Field::EcRate || field == Field::EcVal;
    if ((positive && v <= 0) || (duty && v < 0))
        return out;
    ExciseLineStep s{l, QString()};
    switch (field) {
    case Field::Qty:
        s.tag = QStringLiteral("(ValidCol_3) ");
        s.silent = true;
        l.qty = v;
        l.amount = exciseLineMoney(v * l.rate);
        s.discounts();
        s.duty(v);
        break;
    case Field::Rate:
        s.tag = QStringLiteral("(ValidCol_4) ");
        l.rate = Rounding::halfAwayFromZero(v, places);
        l.amount = exciseLineMoney(v * l.qty);
        s.discounts();
        s.duty(l.qty);
        break;
    case Field::Amount: {
        s.tag = QStringLiteral("(ValidCol_5) ");
        l.amount = exciseLineMoney(v);
        double rate = 0;
        if (s.divide(v, l.qty, rate))
            l.rate = Rounding::halfAwayFromZero(rate, places);
        s.discounts();
        // The cess follows the duty here as after every other commercial figure.
        s.duty(l.qty);
        break;
    }
    case Field::DiscRate:
        s.tag = QStringLiteral("(ValidCol_6) ");
        l.discRate = exciseLineMoney(v);
        s.discounts();
        s.duty(l.qty);
        break;
    case Field::DiscValue: {
        s.tag = QStringLiteral("(ValidCol_7) ");
        l.discValue = exciseLineMoney(v);
        double rate = 0;
        if (s.divide(v * 100.0, l.amount, rate))
            l.discRate = exciseLineMoney(rate);
        s.secondDiscount();
        s.duty(l.qty);
        break;
    }
    case Field::Disc2Rate:
        s.tag = QStringLiteral("(ValidCol_8) ");
        l.disc2Rate = exciseLineMoney(v);
        s.secondDiscount();
        s.duty(l.qty);
        break;
    case Field::Disc2Val: {
        s.tag = QStringLiteral("(ValidCol_9) ");
        l.disc2Val = exciseLineMoney(v);
        double rate = 0;
        if (s.divide(v * 100.0, l.amount - l.discValue, rate))
            l.disc2Rate = exciseLineMoney(rate);
        s.total();
        s.duty(l.qty);
        break;
    }
    case Field::ExciseRate:
        s.tag = QStringLiteral("(ValidCol_gExRate) ");
        l.exciseRate = Rounding::halfAwayFromZero(v, places);
        if (manufacturer) {
            // Taken on the amount before the line's discounts.
            l.exciseVal = exciseLineDuty(l.amount * l.exciseRate / 100.0);
            double perUnit = 0;
            if (s.divide(l.exciseVal, l.qty, perUnit))
                l.exPerUnit = exciseLineDuty(perUnit);
            l.ecVal = exciseLineDuty(l.exciseVal * l.ecRate / 100.0);
        } else {
            // Typed after the quantity and rate, as the line is keyed from left to right: the
            // duty follows the rate here just as it follows a later change of those figures.
            s.duty(l.qty);
        }
        break;
    case Field::ExPerUnit:
        s.tag = QStringLiteral("(ValidCol_12) ");
        l.exPerUnit = exciseLineDuty(v);
        // The duty of the whole line whoever the supplier is: the per-unit figure left as the
        // total would understate the net, the supplier's credit and the register's duty.
        l.exciseVal = exciseLineDuty(v * l.qty);
        if (manufacturer) {
            double rate = 0;
            if (s.divide(v * l.qty * 100.0, l.totAmount, rate))
                l.exciseRate = exciseLineMoney(rate);
        }
        break;
    case Field::ExciseVal:
        s.tag = QStringLiteral("(ValidCol_13) ");
        l.exciseVal = exciseLineDuty(v);
        if (manufacturer) {
            double perUnit = 0;
            if (s.divide(v, l.qty, perUnit))
                l.exPerUnit = exciseLineDuty(perUnit);
            double rate = 0;
            if (s.divide(v * 100.0, l.totAmount, rate))
                l.exciseRate = exciseLineMoney(rate);
            l.ecVal = exciseLineDuty(l.exciseVal * l.ecRate / 100.0);
        }
        break;
    case Field::EcRate:
        s.tag = QStringLiteral("(Validcol_14) ");
        l.ecRate = exciseLineMoney(v);
        if (manufacturer) {
            l.ecVal = exciseLineDuty(l.exciseVal * v / 100.0);
            s.total();
        } else {
            // The cess on the duty the line holds, as the duty chain works it out.
            l.ecVal = exciseLineDuty(l.exciseVal * l.ecRate / 100.0);
        }
        break;
    case Field::EcVal: {
        s.tag = QStringLiteral("(ValidCol_15) ");
        l.ecVal = exciseLineDuty(v);
        if (manufacturer) {
            double rate = 0;
            if (s.divide(v * 100.0, l.exciseVal, rate))
                l.ecRate = exciseLineMoney(rate);
            s.total();
        }
        break;
    }
    default:
        return out; // no rule of this line takes the figure
    }
    out.accepted = true;
    out.cellText = exciseLineCellText(field, v, rateDecimals);
    if (!s.note.isEmpty())
        out.refusal = Documents::Refusal::info(s.note, QStringLiteral("Information message"));
    return out;
}

Documents::Refusal canType(const ItemLine& l, bool hasProduct, Column column)
{
    const int c = int(column);
    if (c >= int(Column::Qty) && !hasProduct)
        return Documents::Refusal::info(QStringLiteral("Please select the product first."),
                                        QStringLiteral("Validation message"));
    const auto warn = [](const char* text) {
        return Documents::Refusal::with(Documents::Refusal::Icon::Warning, QLatin1String(text),
                                        QStringLiteral("Validation Message"));
    };
    if (c > int(Column::Qty) && l.qty == 0)
        return warn("Quantity can not be zero.");
    if (c > int(Column::Amount) && l.amount <= 0)
        return warn("Amount can not be less than or equal to zero.");
    if (c > int(Column::Total) && l.totAmount <= 0)
        return warn("Total Amount can not be less than or equal to zero.");
    return Documents::Refusal::none();
}

} // namespace ExciseLine
