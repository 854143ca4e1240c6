// The document charges of a footer as its save record keeps them: the discount, footer tax,
// transport, add-other and less-other pairs (rate per cent, value in rupees), the round-off and
// the net. The sales and purchase save records name these fields alike; the record is any struct
// with them (discRate, discVal, sTaxRate, sTaxVal, trptRate, trptVal, aoRate, aoVal, loRate,
// loVal, round, net).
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

} // namespace Entry
