/*
 * Reads the number at the start of a text; both functions use one shared pattern, so they agree on
 * what counts as a number.
 */
#include "LeadingNumber.h"

#include <QRegularExpression>

namespace NumberText {

namespace {

const QRegularExpression& leadingNumberPattern()
{
    // In "12e" the exponent group finds no digits and is left out, which gives 12.
    static const QRegularExpression number(QStringLiteral(R"(^\s*([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?))"));
    return number;
}

} // namespace

double leadingNumber(const QString& text)
{
    const QRegularExpressionMatch m = leadingNumberPattern().match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

bool hasLeadingNumber(const QString& text)
{
    return leadingNumberPattern().match(text).hasMatch();
}

} // namespace NumberText
