// Where a report shows its page count, found from the texts of its formulas and fields.
#include "PageCount.h"

#include "ReportExpr.h"

namespace Printing {
namespace {

// Names of the template's formulas that show the page count, directly or through another.
QStringList pageCountFormulas(const ReportTemplate& tpl)
{
    QStringList names;
    const auto mentions = [&names](const QString& text) {
        if (text.contains(u"TotalPages", Qt::CaseInsensitive))
            return true;
        for (const QString& n : std::as_const(names))
            if (text.contains(QStringLiteral("{@%1}").arg(n), Qt::CaseInsensitive))
                return true;
        return false;
    };
    for (qsizetype found = -1; found != names.size();) {
        found = names.size();
        for (const auto& f : tpl.formulas)
            if (!names.contains(f.first) && mentions(f.second))
                names << f.first;
    }
    return names;
}

bool mentionsPageCount(const QStringList& formulas, const QString& text)
{
    if (text.contains(u"TotalPages", Qt::CaseInsensitive))
        return true;
    for (const QString& n : formulas)
        if (text.contains(QStringLiteral("{@%1}").arg(n), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

bool showsPageCount(const ReportTemplate& tpl, const ReportElement& e)
{
    const QStringList formulas = pageCountFormulas(tpl);
    return mentionsPageCount(formulas, e.exprText) ||
           (e.suppress && mentionsPageCount(formulas, e.suppress->source));
}

bool layoutNeedsPageCount(const ReportTemplate& tpl)
{
    const QStringList formulas = pageCountFormulas(tpl);
    for (const ReportBand& b : tpl.bands) {
        if (b.suppress && mentionsPageCount(formulas, b.suppress->source))
            return true;
        for (const ReportElement& e : b.elements)
            if (e.wrap && showsPageCount(tpl, e))
                return true;
    }
    return false;
}

} // namespace Printing
