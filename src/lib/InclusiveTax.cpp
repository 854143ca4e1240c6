/*
 * One rule runs through these tests: a record of exactly 1, or a pick-up of 3, means that the tax
 * sits inside the line amounts.
 */
#include "InclusiveTax.h"

namespace InclusiveTax {

bool holds(const QVariant& record)
{
    return !record.isNull() && record.toLongLong() == 1;
}

bool holds(qint64 record)
{
    return record == 1;
}

bool settled(const QVariant& record)
{
    if (record.isNull())
        return false;
    // A text of blanks is no record; a number 0 is one.
    return record.typeId() != QMetaType::QString || !record.toString().trimmed().isEmpty();
}

bool heldAt(int taxPickMode)
{
    return taxPickMode == kTaxPickUpInclusive;
}

int pickUpFor(bool holdsTax, int today)
{
    if (holdsTax)
        return kTaxPickUpInclusive;
    return today == kTaxPickUpInclusive ? 1 : today;
}

} // namespace InclusiveTax
