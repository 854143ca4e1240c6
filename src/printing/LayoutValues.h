// The values a layout prints and compares: figures blank when zero, the formulas a total adds up,
// keys compared to the bit, and the texts of figures kept once while they are printed often.
#pragma once

#include "ReportExpr.h"

#include <QString>

#include <cstring>
#include <vector>

namespace Printing {

// A blank-when-zero number is blank when it would print as zero: rounded to its decimals by the
// program's one rule, or to the paisa when it prints with as few decimals as needed.
bool showsAsZero(double value, int decimals);
// Adds to `out` the formulas a total adds up, named in `e` (a total's value, or a formula within it).
void totalledFormulas(const Expr& e, const FormulaTable& formulas, bool inTotal,
                      std::vector<const Expr*>& out);
// The same value to the bit: a key worked out from the same values is the same key.
bool identical(const Value& a, const Value& b);

// The texts of the figures printed, each kept once for as long as it is printed often: a register
// prints the same rate, quantity or tax on thousands of lines, and each page item holding its text
// shares the one string rather than a copy of its own. A figure with its decimals always prints
// the same text, so a text found here is the text the figure would be written as.
class FigureTexts
{
public:
    const QString& text(double figure, int decimals)
    {
        quint64 bits = 0;
        std::memcpy(&bits, &figure, sizeof bits);
        if (m_slots.empty())
            m_slots.resize(size_t(1) << kBits); // made for a report that prints a figure
        const quint64 mixed = (bits ^ (quint64(quint32(decimals)) << 52)) * 0x9E3779B97F4A7C15ULL;
        Slot& slot = m_slots[static_cast<size_t>(mixed >> (64 - kBits))];
        if (!slot.used || slot.bits != bits || slot.decimals != decimals) {
            slot.text = Value::number(figure).toDisplay(decimals);
            slot.bits = bits;
            slot.decimals = decimals;
            slot.used = true;
        }
        return slot.text;
    }

private:
    static constexpr int kBits = 12;
    struct Slot
    {
        quint64 bits = 0;
        int decimals = 0;
        bool used = false;
        QString text;
    };
    std::vector<Slot> m_slots;
};

} // namespace Printing
