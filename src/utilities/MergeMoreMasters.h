// Further masters of another company that a merge can bring into the open company: document extra
// fields, locations, godowns, stores, countries, states, cities, packing methods, consignee
// categories and natures of removal. Each is added by name once (the company's own rows for the
// first four, the whole table for the others) with the ids it names found by name, 0 when the open
// company has no namesake (nothing is added for them). Each is one transaction on the masters file,
// rolled back whole on a failure. No step of a merge run calls them: they are offered for a caller
// that wants these lists too.
#pragma once

#include "MergeMasters.h"

namespace MergeMoreMasters {

enum class List {
    DocumentFields,
    Locations,
    Godowns,
    Stores,
    Countries,
    States,
    Cities,
    PackingMethods,
    ConsigneeCategories,
    NaturesOfRemoval,
};

// "Locations Merged : n" and the like.
MergeMasters::StepResult merge(const MergeMatch::Files& f, List list);

} // namespace MergeMoreMasters
