// What a print dialog asks of the report layer, kept as a plain value.
#include "ReportRequest.h"

namespace Printing {

void ReportRequest::reset()
{
    *this = ReportRequest();
}

void ReportRequest::setSelectionFormula(const QString& formula, const QVariantList& params)
{
    // Both are replaced together, so values from an earlier selection never meet the new
    // placeholders.
    m_selection = formula;
    m_selectionParams = params;
}

void ReportRequest::setFormula(int slot, const QString& name, const QVariant& value)
{
    m_formulas.insert(slot, NamedFormula{name.trimmed(), value});
}

void ReportRequest::setFormula(const QString& name, const QVariant& value)
{
    // Counts on from the highest slot and fills no gaps: after slots 0 and 5 comes 6.
    const int slot = m_formulas.isEmpty() ? 0 : m_formulas.lastKey() + 1;
    setFormula(slot, name, value);
}

QVariant ReportRequest::formula(const QString& name) const
{
    // The map runs in slot order and the search goes on after a match, so with one name at slots 1
    // and 4 the value of 4 is returned.
    QVariant found;
    for (const NamedFormula& f : m_formulas)
        if (f.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            found = f.value;
    return found;
}

bool ReportRequest::hasFormula(const QString& name) const
{
    // Tells a formula set to an invalid value from one never set, which formula() cannot.
    for (const NamedFormula& f : m_formulas)
        if (f.name.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void ReportRequest::setDestination(int code)
{
    switch (code) {
    case 1:
        m_destination = Destination::Printer;
        break;
    case 2:
        m_destination = Destination::File;
        break;
    // Takes 0 and every unknown code, so a wrong code opens a preview and prints nothing by
    // itself.
    default:
        m_destination = Destination::Window;
        break;
    }
}

} // namespace Printing
