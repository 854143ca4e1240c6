// The option strings of the entry-form table and the company (FormDef.Ext1, CapCol1, NewRes1):
// one character per option at a 1-based position.
#pragma once

#include <QString>

namespace Entry {

// The character at the position; "" past the end.
inline QString optionChar(const QString& options, int position)
{
    return position >= 1 && position <= options.size() ? options.mid(position - 1, 1) : QString();
}

// The digit at the position; a blank, a non-digit or a missing position reads 0.
inline int optionDigit(const QString& options, int position)
{
    const QString c = optionChar(options, position);
    return !c.isEmpty() && c.at(0).isDigit() ? c.at(0).digitValue() : 0;
}

} // namespace Entry
