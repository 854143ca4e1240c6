// The VAT computation statement as the screen list shows it (and the list print prints it): four
// sections of twelve rows (purchase, purchase return, sales, sales return: the VAT basic and VAT
// of each rate class, then the CST at rate 0 and at every rate) and the VAT payable block of seven
// rows, 55 rows of three cells. Amounts have two decimals, no grouping, a leading minus.
#pragma once

#include "VatComputation.h"

#include <QList>
#include <QString>

#include <array>

namespace VatStatement {

inline constexpr int kRowCount = 55;

struct Row
{
    std::array<QString, 3> cells; // "Percent", "Basic Amount", "Amount"; a blank row holds " "
    std::array<bool, 3> bold{};
    bool blue = false; // the row's colour, which shows on its first cell
};

QList<Row> rows(const VatComputation::Totals& totals);

// The captions of the four sections, in the statement's order.
QString sectionCaption(VatComputation::DocClass c);

} // namespace VatStatement
