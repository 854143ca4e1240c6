// The footer of a sales document as figures: the totals of its lines, the document's charges
// (each a rate and a value, the operator types either), the net and its rounding, and for a lorry
// receipt the consignment charges. The footer calculation fills it from the lines; the save reads
// it as it stands.
#pragma once

namespace Documents {

// Which footer figure the operator typed last: the calculation keeps that one and derives its
// partner. A grid edit, a reset and an import set None, so every charge follows its rate.
enum FooterEdited : int {
    None = -1,
    DiscRate = 0,
    DiscValue = 1,
    TaxRate = 2,
    TaxValue = 3,
    AddOtherRate = 4,
    AddOtherValue = 5,
    LessOtherRate = 6,
    LessOtherValue = 7,
    TransportRate = 8,
    TransportValue = 9,
};

// Totals of the lines, rebuilt from zero on every calculation.
struct ItemLineTotals
{
    double gross = 0.0;         // "Tot Amount" of the lines
    double amtTotal = 0.0;      // "Amount"
    double qty1Total = 0.0;     // pack quantity
    double qtyTotal = 0.0;      // "Qty"
    double ltrTotal = 0.0;      // "Ltr"
    double lineDiscTotal = 0.0; // "Disc value" plus "Disc2 Val"
    double freeQtyTotal = 0.0;  // "Free Qty"
    double lineTaxTotal = 0.0;  // "Tax Val"
    double subTotTotal = 0.0;   // "SubTot"
    double exciseTotal = 0.0;   // "Excise Val"
    double ecTotal = 0.0;       // "EC Val"
    double heCessTotal = 0.0;   // "HECess Val"
};

// The consignment charges of a lorry receipt, rupees (the freight is the lines' gross).
struct LorryCharges
{
    double hamali = 0.0;         // "Hamali"
    double doorDelivery = 0.0;   // "Door Del"
    double valueSurcharge = 0.0; // "Value Surchr"
    double stCharges = 0.0;      // "ST Charges"
    double aocOther = 0.0;       // "AOC/Oth"
    double stRate = 0.0;         // "S.T." per cent
    double subTotal = 0.0;       // output: freight plus the five charges
    double stValue = 0.0;        // output: service tax on the sub-total
};

struct ItemFooter
{
    // Charges: inputs, each pair kept in step by the calculation.
    double discRate = 0.0;     // "Discount" per cent of the gross
    double discValue = 0.0;    // "Discount" value
    int taxType = 1;           // footer tax kind: 1 VAT, 2 CST, 3 LST, 4 RST, 11 URD, 10 S.T.
    double taxRate = 0.0;      // footer tax per cent of the taxable total
    double taxValue = 0.0;     // footer tax value
    double addOtherRate = 0.0; // "Add Other" per cent of gross less discount
    double addOtherValue = 0.0;
    double lessOtherRate = 0.0; // "Less Other" per cent
    double lessOtherValue = 0.0;
    double transportRate = 0.0; // "Transport ch / Stationary" per cent
    double transportValue = 0.0;
    double advance = 0.0;        // added to the net as typed
    double advanceFreight = 0.0; // "Adv. Fright"
    double mandiTax = 0.0;       // "Mandi Tax"
    int freightType = 2; // 1 "To Pay", 2 "Paid" (lorry receipt: 1 consignor, 2 consignee, 3 transporter)
    double freightValue = 0.0; // stored with the document, not part of the net

    // Outputs.
    ItemLineTotals totals;
    double taxableTotal = 0.0;   // lines' "SubTot" less the footer discount, never below 0
    double netBeforeRound = 0.0; // net before the company's rounding
    double net = 0.0;            // the document amount
    double roundOff = 0.0;       // net less the net before rounding (0 for a lorry receipt)
    double returnAmount = 0.0;   // net of an attached sales return (input)
    double difference = 0.0;     // net less the return

    LorryCharges lorry;

    int intFooterEdited = FooterEdited::None;
};

} // namespace Documents
