#include "NumberInput.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QValidator>

#include <cmath>

namespace NumberInput {
namespace {

// Digits with at most one point and an optional leading minus; anything else is no number.
const QRegularExpression& numberShape()
{
    static const QRegularExpression shape(QStringLiteral("^(-?)([0-9]*)(?:\\.([0-9]*))?$"));
    return shape;
}

class RangeValidator : public QValidator
{
public:
    RangeValidator(const Range& range, QObject* parent) : QValidator(parent), m_range(range) {}

    State validate(QString& input, int&) const override
    {
        if (input.isEmpty())
            return m_range.min <= 0 && m_range.max >= 0 ? Acceptable : Intermediate;
        const QRegularExpressionMatch m = numberShape().match(input);
        if (!m.hasMatch())
            return Invalid;
        const bool negative = !m.captured(1).isEmpty();
        if (negative && m_range.min >= 0)
            return Invalid;
        const bool hasPoint = input.contains(u'.');
        if (hasPoint && (m_range.decimals == 0 || m.captured(3).size() > m_range.decimals))
            return Invalid;
        if (m.captured(2).isEmpty() && m.captured(3).isEmpty())
            return Intermediate; // "-", "." or "-." on the way to a number
        const double value = input.toDouble();
        if (!std::isfinite(value))
            return Invalid;
        // More typing only moves a value further from 0: past either end it cannot come back.
        if (value > m_range.max || value < m_range.min) {
            const bool couldGrowIntoRange =
                (value >= 0 && value < m_range.min) || (value <= 0 && value > m_range.max);
            return couldGrowIntoRange ? Intermediate : Invalid;
        }
        return Acceptable;
    }

private:
    Range m_range;
};

} // namespace

std::optional<double> parse(const QString& text, const Range& range)
{
    if (text.isEmpty())
        return range.min <= 0 && range.max >= 0 ? std::optional<double>(0.0) : std::nullopt;
    const QRegularExpressionMatch m = numberShape().match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return std::nullopt;
    if (text.contains(u'.') && (range.decimals == 0 || m.captured(3).size() > range.decimals))
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < range.min || value > range.max)
        return std::nullopt;
    return value == 0 ? 0.0 : value; // never -0
}

QValidator* validator(const Range& range, QObject* parent)
{
    return new RangeValidator(range, parent);
}

void apply(QLineEdit* box, const Range& range)
{
    box->setValidator(validator(range, box));
}

} // namespace NumberInput
