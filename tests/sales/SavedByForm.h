// Bills saved as a bill form's own Save saves them, without its window: with their voucher and the
// party's bill-wise item, settled as the test says.
#pragma once

#include "DocumentSave.h"
#include "TwoInOneProfiles.h"
#include "VariantProfile.h"

#include <QDate>
#include <QString>

#include <functional>

namespace SavedByForm {

// The profile's document saved by its form's save: its key, or 0 with a warning that gives the
// refusal.
qint64 bill(const Entry::Profile& p, const Entry::ProfileDocument& d, const Entry::Settle& settle);

// A two-in-one form's pair on credit: the bill of 3 of the product @ 70.00, its return of 1 @ 10.00
// saved with it, beside it or, on the form that nets it, taken off the bill's gross.
struct Pair
{
    QString prefix;
    QDate date;
    qint64 party = 0;
    qint64 product = 0;
    std::function<double(double)> round; // the net's rounding
    double returnQty = 1;                // the return's one line, at 10.00
    // What the bill holds besides, put in after its line and before any netting.
    std::function<void(const Entry::Profile&, Entry::ProfileDocument&)> billChange;
};
Entry::PairResult twoInOnePair(Sales::TwoInOne form, const Pair& pair, const Entry::Settle& settle);

} // namespace SavedByForm
