#include "OrderGridWalk.h"

namespace OrderGridWalk {

namespace {

// The next shown column right of `column` on the same line; the column itself when there is none.
int orderWalkRight(const Documents::GridRows& rows, int column)
{
    for (int c = column + 1; c < int(rows.columns().size()); ++c) {
        if (!rows.column(c).hidden())
            return c;
    }
    return column;
}

// The line's last column the walk visits before it turns to the next line.
int orderWalkLast(const Orders::Variant& v, const Documents::GridRows& rows)
{
    if (v.at.total >= 0)
        return v.at.total;
    int last = 1;
    for (int c = 1; c < int(rows.columns().size()); ++c) {
        if (!rows.column(c).hidden())
            last = c;
    }
    return last;
}

Cell orderWalkNextLine(const Documents::GridRows& rows, int row)
{
    return {qMin(row + 1, rows.rowCount() - 1), 1};
}

} // namespace

Cell onEnter(const Orders::Variant& v, const Documents::GridRows& rows, Cell at)
{
    const bool endsOnProduct =
        v.docId == Orders::kChallan || v.docId == Orders::kChallan171 || v.docId == Orders::kQuotation;
    if (endsOnProduct && at.column == 2 && rows.text(at.row, v.at.productId).isEmpty())
        return {at.row, at.column, true};
    if (at.column == orderWalkLast(v, rows)) {
        // The orders start their line again; the others go to the next line.
        if (v.orderStore)
            return {at.row, 1};
        return orderWalkNextLine(rows, at.row);
    }
    return {at.row, orderWalkRight(rows, at.column)};
}

Cell afterEntry(const Orders::Variant& v, const Documents::GridRows& rows, Cell at)
{
    if (v.docId == Orders::kChallan) {
        // The quantity passes over the unit to the rate; the amount ends the line.
        if (at.column == v.at.qty)
            return {at.row, v.at.rate};
        if (at.column == v.at.amount)
            return orderWalkNextLine(rows, at.row);
    }
    if (v.docId == Orders::kGoodsReceived && at.column == v.at.amount)
        return {at.row, 1};
    return {at.row, orderWalkRight(rows, at.column)};
}

bool startsNumber(const Orders::Variant& v, QChar key)
{
    const char16_t lowest = v.docId == Orders::kQuotation ? u'.' : u'+';
    return key.unicode() >= lowest && key.unicode() <= u'9';
}

} // namespace OrderGridWalk
