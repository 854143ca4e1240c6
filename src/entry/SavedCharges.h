// The document charges of a footer as its save record keeps them: the discount, footer tax,
// transport, add-other and less-other pairs (rate per cent, value in rupees), the round-off and
// the net. The sales and purchase save records name these fields alike; the record is any struct
// with them (discRate, discVal, sTaxRate, sTaxVal, trptRate, trptVal, aoRate, aoVal, loRate,
// loVal, round, net). Copied into the record for a save, and back into a footer to show a record
// held or saved again.
#pragma once

#include "ItemFooter.h"

namespace Entry {

template <typename Record> void copySavedCharges(const Documents::ItemFooter& f, Record& saved)
{
    saved.discRate = f.discRate;
    saved.discVal = f.discValue;
    saved.sTaxRate = f.taxRate;
    saved.sTaxVal = f.taxValue;
    saved.trptRate = f.transportRate;
    saved.trptVal = f.transportValue;
    saved.aoRate = f.addOtherRate;
    saved.aoVal = f.addOtherValue;
    saved.loRate = f.lessOtherRate;
    saved.loVal = f.lessOtherValue;
    saved.round = f.roundOff;
    saved.net = f.net;
}

// The record's charges and round-off into the footer; its net is the footer's to work out again
// from the lines shown with it, so it is left as the footer had it.
template <typename Record> void takeSavedCharges(const Record& saved, Documents::ItemFooter& f)
{
    f.discRate = saved.discRate;
    f.discValue = saved.discVal;
    f.taxRate = saved.sTaxRate;
    f.taxValue = saved.sTaxVal;
    f.transportRate = saved.trptRate;
    f.transportValue = saved.trptVal;
    f.addOtherRate = saved.aoRate;
    f.addOtherValue = saved.aoVal;
    f.lessOtherRate = saved.loRate;
    f.lessOtherValue = saved.loVal;
    f.roundOff = saved.round;
}

} // namespace Entry
