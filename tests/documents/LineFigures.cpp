/*
 * Turns "name=value" text into the fields of an item line or of the calculation options, and
 * checks a line against such text. All three public functions read their text through
 * lineFiguresParse(). line() and differences() also share the table kLineFigures, so a name means
 * the same field when a test writes a line as when it compares one. The keys prd, batch and
 * taxtype are handled in line() alone, so differences() reports them as unknown figures.
 */
#include "LineFigures.h"

#include "LineCalc.h"

#include <QList>
#include <QPair>
#include <QStringList>

using Documents::ItemLine;

namespace LineFigures {

namespace {

// Ties a figure's name to a field by pointer to member. The pointer type admits double fields
// only, which is why the integer keys are not in the table.
struct LineFigure
{
    const char* name;
    double ItemLine::*member;
};

// Case matters: a small letter is the rate and its capital the value worked out from it, as with
// "x" for exciseRate and "X" for exciseVal.
const LineFigure kLineFigures[] = {
    {"qty1", &ItemLine::qty1},         {"qty", &ItemLine::qty},
    {"free", &ItemLine::freeQty},      {"ltr", &ItemLine::ltr},
    {"rate", &ItemLine::rate},         {"k", &ItemLine::rateFac},
    {"mrp", &ItemLine::mrp},           {"basic", &ItemLine::basicRate},
    {"e", &ItemLine::exumRate},        {"amount", &ItemLine::amount},
    {"d1", &ItemLine::discRate},       {"D1", &ItemLine::discValue},
    {"d2", &ItemLine::disc2Rate},      {"D2", &ItemLine::disc2Val},
    {"sub", &ItemLine::subTot},        {"x", &ItemLine::exciseRate},
    {"X", &ItemLine::exciseVal},       {"c", &ItemLine::ecRate},
    {"C", &ItemLine::ecVal},           {"h", &ItemLine::heCessRate},
    {"H", &ItemLine::heCessVal},       {"a", &ItemLine::addRate},
    {"Ad", &ItemLine::addVal},         {"t", &ItemLine::taxRate},
    {"T", &ItemLine::taxVal},          {"adm", &ItemLine::adminChrg},
    {"tot", &ItemLine::totAmount},     {"balance", &ItemLine::batchBalance},
    {"lpu", &ItemLine::litresPerUnit},
};

// "qty=4 rate=250" gives ("qty", 4) and ("rate", 250), in the order written.
QList<QPair<QString, double>> lineFiguresParse(const QString& figures)
{
    QList<QPair<QString, double>> out;
    for (const QString& part : figures.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype at = part.indexOf(u'=');
        out.append({part.left(at), part.mid(at + 1).toDouble()});
    }
    return out;
}

} // namespace

ItemLine line(const QString& figures)
{
    ItemLine l;
    for (const auto& [name, value] : lineFiguresParse(figures)) {
        if (name == QLatin1String("prd"))
            l.prdId = qint64(value);
        else if (name == QLatin1String("batch"))
            l.batchId = qint64(value);
        else if (name == QLatin1String("taxtype"))
            l.taxTypeId = qint64(value);
        // A name that is not in the table changes nothing here.
        for (const LineFigure& f : kLineFigures)
            if (name == QLatin1String(f.name))
                l.*(f.member) = value;
    }
    return l;
}

Documents::LineCalcOptions options(const QString& figures)
{
    Documents::LineCalcOptions o;
    for (const auto& [name, value] : lineFiguresParse(figures)) {
        // The options are whole numbers, so a fraction is cut off. The two flags are set by 1
        // alone: "round=2" leaves roundTaxes false.
        const int v = int(value);
        if (name == QLatin1String("disc"))
            o.discOption = v;
        else if (name == QLatin1String("place"))
            o.taxPlace = v;
        else if (name == QLatin1String("exum"))
            o.exumRateOption = v;
        else if (name == QLatin1String("pick"))
            o.taxPickMode = v;
        else if (name == QLatin1String("round"))
            o.roundTaxes = v == 1;
        else if (name == QLatin1String("neg"))
            o.negStock = v;
        else if (name == QLatin1String("breakup"))
            o.qtyBreakUp = v == 1;
        else if (name == QLatin1String("rateplaces"))
            o.rateDecimals = v;
    }
    return o;
}

QString differences(const ItemLine& l, const QString& figures)
{
    QStringList out;
    for (const auto& [name, value] : lineFiguresParse(figures)) {
        bool known = false;
        for (const LineFigure& f : kLineFigures) {
            if (name != QLatin1String(f.name))
                continue;
            // Tells a name the table lacks from one whose value agrees, since neither adds a
            // mismatch in this loop.
            known = true;
            const double got = l.*(f.member);
            // Figures are compared exactly as the cells hold them (whole paise or finer).
            if (Documents::LineCalc::money(got * 10000.0) != Documents::LineCalc::money(value * 10000.0))
                out << QStringLiteral("%1=%2 (expected %3)").arg(name).arg(got, 0, 'g', 15).arg(value);
        }
        if (!known)
            out << QStringLiteral("unknown figure ") + name;
    }
    return out.join(u' ');
}

} // namespace LineFigures
