/*
 * Builds the column lists of the item grids and of the quotation's terms grid with a small builder
 * that appends from left to right. A column's number is its position in the list, so inserting or
 * moving one renumbers those after it, and whatever addresses columns by number, such as a
 * variant's column positions, has to move with it. columns picks the layout by docId; only
 * kChallan reads the settings.
 */
#include "OrderGrid.h"

#include "GridLayout.h"
#include "OrderKind.h"

namespace OrderGrid {

namespace {

namespace Layout = Documents::GridLayout;
using Documents::GridColumn;
using Layout::Entry;

// The grid's columns are added in number order; each helper appends the next one.
struct OrderGridBuilder
{
    QList<GridColumn> c;

    // The next number equals the count so far, which keeps a column's number and its index in c
    // the same; the c[n] access in columns relies on that.
    int next() const { return int(c.size()); }
    void serial()
    {
        c << Layout::column(next(), QStringLiteral("Sr."), Entry::ReadOnly, false);
        c.last().rule = Documents::CellRule::Serial;
    }
    void add(const char* caption, int length, Entry entry, bool right, const char* list = nullptr)
    {
        c << Layout::column(next(), Layout::paddedTo(caption, length), entry, right, list);
    }
    // A quantity is written as its shortest text ("12.5"), a figure with two decimals.
    void qty(int length)
    {
        add("Qty", length, Entry::Number, true);
        // c.last() is the column add has just appended, so these settings must directly follow it.
        c.last().rule = Documents::CellRule::Trimmed;
        c.last().decimals = 9;
    }
    void hidden(int count, int blanks)
    {
        // The columns keep their numbers although they take no room: the width of 0 hides them,
        // and the blanks are only their caption.
        for (int i = 0; i < count; ++i) {
            c << Layout::column(next(), QString(blanks, QLatin1Char(' ')), Entry::ReadOnly, false);
            c.last().width = 0;
        }
    }
};

} // namespace

QList<GridColumn> columns(int docId, const Orders::ChallanSettings& s)
{
    using namespace Orders;
    OrderGridBuilder b;
    b.serial();
    switch (docId) {
    case kChallan: {
        b.add("Prod.Code", 10, Entry::Text, false);
        b.add("Product Name", 78, Entry::List, false, "cmbPrd");
        b.add("Bal. Stk.", 9, Entry::ReadOnly, false);
        // Appended directly rather than through add, since its caption comes from the settings and
        // is not padded here. It is column 4, the one showIf acts on.
        b.c << Layout::column(b.next(), s.strCapQty1, Entry::Number, true);
        Layout::showIf(b.c, s.intShowQty1 != 0, 1000, {4});
        b.qty(12);
        b.add("Unit", 13, Entry::List, false, "cmbUnit");
        b.add("Rate", 23, Entry::Number, true);
        b.c.last().decimals = s.rateDecimals();
        b.add("Amount", 10, Entry::Number, true);
        // The two discount columns take any key; what they accept is written with two decimals.
        b.add("Disc %", 8, Entry::Text, true);
        b.add("Disc Val", 10, Entry::Text, true);
        // Counting from the serial column at 0, Disc % is 9 and Disc Val is 10; a column put in
        // before them must shift these numbers.
        for (int n : {9, 10}) {
            b.c[n].rule = Documents::CellRule::Fixed;
            b.c[n].decimals = 2;
        }
        b.add("Tax", 7, Entry::List, false, "cmbPrdTax");
        b.add("Tax %", 9, Entry::Number, true);
        b.add("Tax Val", 12, Entry::Number, true);
        b.add("Tot Amount", 27, Entry::Number, true);
        b.hidden(2, 3);
        b.hidden(1, 0);
        break;
    }
    case kChallan171:
        b.add("Prod.Code", 10, Entry::Text, false);
        b.add("Product Name", 78, Entry::List, false, "cmbPrd");
        b.qty(12);
        b.add("Rate", 23, Entry::Number, true);
        b.add("Amount", 23, Entry::Number, true);
        b.add("Disc Rate", 9, Entry::Number, true);
        b.add("Disc value", 11, Entry::Number, true);
        b.add("Tot Amount", 17, Entry::ReadOnly, true);
        b.hidden(1, 4);
        break;
    case kGoodsReceived:
        b.add("Prod.Code", 10, Entry::Text, false);
        b.add("Product Name", 64, Entry::List, false, "cmbPrd");
        b.add("Bal Stk", 9, Entry::ReadOnly, true);
        b.qty(12);
        b.add("Unit", 9, Entry::List, false, "cmbUnit");
        b.add("Rate", 27, Entry::Number, true);
        // This layout has no total column, so Amount, at 7, is its last visible one.
        b.add("Amount", 28, Entry::Number, true);
        b.hidden(1, 4);
        b.hidden(1, 3);
        break;
    case kSalesOrder:
    case kPurchaseOrder:
        b.add("Prod.Code", 9, Entry::Text, false);
        b.add("Product Name", 82, Entry::List, false, "cmbPrd");
        // With no stock column here, the quantity is column 3, against 5 on kChallan and 4 on the
        // goods received note.
        b.qty(10);
        b.add("Unit", 10, Entry::List, false, "cmbUnit");
        b.add("Rate", 14, Entry::Number, true);
        b.add("Amount", 19, Entry::Number, true);
        // The purchase order's line discount is a percentage of the amount.
        if (docId == kSalesOrder)
            b.add("Disc Rate", 9, Entry::Number, true);
        else
            b.add("Disc %age  ", 11, Entry::Number, true);
        b.add("Disc value", 11, Entry::Number, true);
        b.add("Tot Amount", 17, Entry::ReadOnly, true);
        b.hidden(2, 3);
        break;
    case kQuotation:
        b.add("Prod.Code", 9, Entry::Text, false);
        b.add("Product Name", 64, Entry::List, false, "cmbPrd");
        b.qty(9);
        b.add("Unit", 10, Entry::List, false, "cmbUnit");
        b.add("Rate", 22, Entry::Number, true);
        b.add("Amount", 23, Entry::Number, true);
        b.add("Disc. %", 14, Entry::Number, true);
        b.add("Disc Val", 14, Entry::Number, true);
        b.add("Tax Type", 11, Entry::List, true, "cmbPrdTax");
        b.add("Tax %", 8, Entry::Number, true);
        b.add("Tax Val", 10, Entry::Number, true);
        b.add("Total Amount", 23, Entry::ReadOnly, true);
        b.hidden(2, 3);
        b.hidden(1, 0);
        break;
    // An unknown kind gets a grid with just the serial column.
    default:
        break;
    }
    return b.c;
}

QList<GridColumn> termColumns()
{
    OrderGridBuilder b;
    b.serial();
    b.add("Terms", 75, Entry::List, false, "cmbTerm");
    b.add("Value", 82, Entry::Text, false);
    // c.last() is still the Value column at this point; after the call to hidden it would be the
    // id column.
    b.c.last().objectName = QStringLiteral("txtValue");
    b.hidden(1, 3);
    return b.c;
}

} // namespace OrderGrid
