#include "OrderGridRules.h"

#include "LeadingNumber.h"

namespace OrderGridRules {

namespace {

using Documents::Refusal;

QStringList orderGridCells(const Documents::GridRows& rows, int row)
{
    QStringList cells;
    for (int c = 0; c < rows.columnCount(); ++c)
        cells << rows.text(row, c);
    return cells;
}

bool orderGridHasProduct(const Orders::Variant& v, const Documents::GridRows& rows, int row)
{
    return !rows.text(row, v.at.productId).isEmpty();
}

Refusal orderGridInfo(const char* text, int row, int column)
{
    return Refusal::info(QString::fromLatin1(text), QStringLiteral("Validation message"), QString(kGridName),
                         row, column);
}

Refusal orderGridWarning(const char* text, int row, int column)
{
    Refusal r = Refusal::with(Refusal::Icon::Warning, QString::fromLatin1(text),
                              QStringLiteral("Validation Message"), QString(kGridName));
    r.row = row;
    r.column = column;
    return r;
}

} // namespace

Refusal typing(const Orders::Variant& v, const Documents::GridRows& rows, int row, int column)
{
    if (column < 0 || column >= rows.columns().size() || !rows.column(column).editable)
        return Refusal::silent();
    Refusal r = typingCells(v, orderGridCells(rows, row), column);
    if (r)
        r.row = row;
    return r;
}

Refusal typingCells(const Orders::Variant& v, const QStringList& cells, int column)
{
    const auto number = [&cells](int col) { return NumberText::leadingNumber(cells.value(col)); };
    if (column >= 3 && cells.value(v.at.productId).isEmpty())
        return orderGridInfo("Please select the product first.", -1, column);
    if (!v.zeroChecks)
        return {};
    const char* qtyZero = "Quantity can not be zero.";
    if (column > v.at.qty && number(v.at.qty) <= 0.0)
        return v.amountChecked ? orderGridWarning(qtyZero, -1, column) : orderGridInfo(qtyZero, -1, column);
    if (v.amountChecked && column > v.at.amount && number(v.at.amount) <= 0.0)
        return orderGridWarning("Amount can not be zero.", -1, column);
    return {};
}

Refusal leaveRow(const Orders::Variant& v, const Documents::GridRows& rows, int row)
{
    if (row < 0 || row >= rows.lineCount() || !orderGridHasProduct(v, rows, row))
        return {};
    if (rows.number(row, v.checkedColumn) > 0.0)
        return {};
    return orderGridInfo(v.rowMessage, row, v.checkedColumn);
}

bool productEmptied(Documents::GridRows& rows, int row)
{
    if (row < 0 || row >= rows.lineCount())
        return false;
    rows.removeLine(row);
    return true;
}

Refusal duplicateProduct(const Orders::Variant& v, const Documents::GridRows& rows, int row, qint64 productId)
{
    if (!v.duplicateRefused)
        return {};
    for (int r = 0; r < rows.lineCount(); ++r) {
        if (r != row && qint64(rows.number(r, v.at.productId)) == productId)
            return Refusal::info(QStringLiteral("This product already entered."), QStringLiteral("Messgae"));
    }
    return {};
}

double balanceStock(const Orders::Variant& v, const Documents::GridRows& rows, int row, qint64 productId,
                    double stock)
{
    QList<QStringList> lines;
    for (int r = 0; r < rows.lineCount(); ++r)
        lines << orderGridCells(rows, r);
    return balanceStock(v, lines, row, productId, stock);
}

double balanceStock(const Orders::Variant& v, const QList<QStringList>& lines, int row, qint64 productId,
                    double stock)
{
    double balance = stock;
    for (int r = 0; r < lines.size(); ++r) {
        if (r != row && qint64(NumberText::leadingNumber(lines[r].value(v.at.productId))) == productId)
            balance -= NumberText::leadingNumber(lines[r].value(v.at.qty));
    }
    return balance;
}

Entry::GridWalk gridWalk(const Orders::Variant& v)
{
    using namespace Orders;
    Entry::GridWalk walk;
    walk.firstColumn = 1;
    walk.lastColumn = v.at.total;
    walk.staysOnLine = v.orderStore;
    if (v.docId == kChallan || v.docId == kChallan171 || v.docId == kQuotation) {
        walk.endColumn = 2;
        walk.keyColumn = v.at.productId;
    }
    if (v.docId == kChallan)
        walk.jumps = {{v.at.qty, v.at.rate}, {v.at.amount, Entry::GridWalk::kNextLine}};
    if (v.docId == kGoodsReceived)
        walk.jumps = {{v.at.amount, 1}};
    // The product's code and name stand first; the first figure after them is the quantity (the
    // challan's first quantity where it is shown).
    Entry::productThenQuantity(walk, 1, 2, 3);
    return walk;
}

bool startsNumber(const Orders::Variant& v, QChar key)
{
    const char16_t lowest = v.docId == Orders::kQuotation ? u'.' : u'+';
    return key.unicode() >= lowest && key.unicode() <= u'9';
}

} // namespace OrderGridRules
