#include "LineFigures.h"

#include "LineCalc.h"

#include <QList>
#include <QPair>
#include <QStringList>

using Documents::SalesLine;

namespace LineFigures {

namespace {

struct LineFigure
{
    const char* name;
    double SalesLine::*member;
};

const LineFigure kLineFigures[] = {
    {"qty1", &SalesLine::qty1},         {"qty", &SalesLine::qty},
    {"free", &SalesLine::freeQty},      {"ltr", &SalesLine::ltr},
    {"rate", &SalesLine::rate},         {"k", &SalesLine::rateFac},
    {"mrp", &SalesLine::mrp},           {"basic", &SalesLine::basicRate},
    {"e", &SalesLine::exumRate},        {"amount", &SalesLine::amount},
    {"d1", &SalesLine::discRate},       {"D1", &SalesLine::discValue},
    {"d2", &SalesLine::disc2Rate},      {"D2", &SalesLine::disc2Val},
    {"sub", &SalesLine::subTot},        {"x", &SalesLine::exciseRate},
    {"X", &SalesLine::exciseVal},       {"c", &SalesLine::ecRate},
    {"C", &SalesLine::ecVal},           {"h", &SalesLine::heCessRate},
    {"H", &SalesLine::heCessVal},       {"a", &SalesLine::addRate},
    {"Ad", &SalesLine::addVal},         {"t", &SalesLine::taxRate},
    {"T", &SalesLine::taxVal},          {"adm", &SalesLine::adminChrg},
    {"tot", &SalesLine::totAmount},     {"balance", &SalesLine::batchBalance},
    {"lpu", &SalesLine::litresPerUnit},
};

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

SalesLine line(const QString& figures)
{
    SalesLine l;
    for (const auto& [name, value] : lineFiguresParse(figures)) {
        if (name == QLatin1String("prd"))
            l.prdId = qint64(value);
        else if (name == QLatin1String("batch"))
            l.batchId = qint64(value);
        else if (name == QLatin1String("taxtype"))
            l.taxTypeId = qint64(value);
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

QString differences(const SalesLine& l, const QString& figures)
{
    QStringList out;
    for (const auto& [name, value] : lineFiguresParse(figures)) {
        bool known = false;
        for (const LineFigure& f : kLineFigures) {
            if (name != QLatin1String(f.name))
                continue;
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
