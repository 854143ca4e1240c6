// The profile each form of the order and challan family opens its one entry window with (the
// challan of kind 10 under its default settings).
#pragma once

#include "OrderKind.h"
#include "OrderProfiles.h"

inline Entry::Profile orderProfileOf(int docId)
{
    switch (docId) {
    case Orders::kChallan:
        return Orders::challanProfile({});
    case Orders::kChallan171:
        return Orders::challan171Profile();
    case Orders::kQuotation:
        return Orders::quotationProfile();
    case Orders::kGoodsReceived:
        return Orders::goodsReceivedProfile();
    default:
        return Orders::orderProfile(docId);
    }
}
