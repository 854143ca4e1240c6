// The six documents of the order and challan family as data: the delivery challans (kinds 10 and
// 171), the goods received note (9), the sales and purchase orders (3, 4) and the quotation (77).
// One frame, one grid design, one line calculation and one footer serve them all; a variant says
// where its figures lie in the grid, which rules of the family it keeps and which footer it shows.
#pragma once

#include "ChallanSettings.h"
#include "DocumentKind.h"

#include <QList>

namespace Orders {

// The kinds (DocId).
enum Kind : int {
    kSalesOrder = 3,
    kPurchaseOrder = 4,
    kGoodsReceived = 9,
    kChallan = 10,
    kQuotation = 77,
    kChallan171 = 171,
};

// What the footer below the grid shows.
enum class Footer {
    NetOnly,       // the net, the sum of the lines
    Discounted,    // gross, discount, rounding and net (the challan of kind 10)
    SalesOrder,    // gross, discount, sales tax, add other, less other, net (not rounded)
    PurchaseOrder, // gross, SSI discount, discount 2, sales tax, rounding and net
};

// Where a line's figures lie in the grid; -1: the variant has no such column.
struct FigureColumns
{
    int qty = -1;
    int rate = -1;
    int amount = -1;
    int discRate = -1;
    int discValue = -1;
    int taxRate = -1;
    int taxValue = -1;
    int total = -1;
    int stock = -1; // balance stock, read-only
    int productId = -1;
    int unitId = -1;
    int taxClassId = -1;
};

struct Variant
{
    int docId = 0;
    const char* formName = "";
    const char* caption = "";
    bool orderStore = false; // SPOrd/SPOrdDet; else SP/SPDet
    int columnCount = 0;
    FigureColumns at;
    // The row check on leaving a product row: the column that must be above 0, and its message.
    int checkedColumn = -1;
    const char* rowMessage = "";
    Footer footer = Footer::NetOnly;
    qint64 newPartyGroup = 4;      // a party added from the name box: 4 customers, 5 suppliers
    bool dueDays = false;          // the header has due days and a due date
    bool dueDaysFromParty = false; // a party chosen by name brings its credit days
    bool zeroRateTaken = false;    // a rate or amount of 0 is taken (it zeroes the line)
    bool negativeDiscountRefused = false;
    bool typedAmountAsWritten = false;  // an amount's discount and total use the amount as shown
    bool typedFiguresAsWritten = false; // so do a discount's partner and the total after it
    bool duplicateRefused = false;      // a product may stand on one row only
    bool zeroChecks = true;             // typing past a zero quantity is refused
    bool amountChecked = false;         // the orders: typing past a zero amount too, in exclamation boxes
    // The series: the noun its end messages and its empty box's title name ("Last DC of the
    // series", "Search DC"), the question before a new document under a typed number that is free
    // ("" starts it without asking), and whether No keeps the number as typed (else the boxes go
    // back to the document on screen, empty when there is none).
    const char* seriesNoun = "Bill";
    const char* newQuestion = "";
    bool typedNumberKeptOnNo = false;
    // Window size and place when it opens, twips.
    int heightTwips = 0;
    int widthTwips = 0;
    int topTwips = 0;
    int leftTwips = 0;
};

// The six variants, in the order above.
const QList<Variant>& variants();

// The variant of a kind; nullptr for a kind that is none of the six.
const Variant* variant(int docId);

// The kind on the entry engine: caption, store, grid columns with their line figures, and its
// posting (challans and the note move stock, the orders and the quotation nothing). The challan
// of kind 10 lays its grid out by its settings; the others have none.
Entry::DocumentKind documentKind(int docId, const ChallanSettings& settings = {});

} // namespace Orders
