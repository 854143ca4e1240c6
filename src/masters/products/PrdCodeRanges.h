// Serial-code ranges of products (PrdCodRng) and the look-up of a product by a typed serial code
// (a prefix and a number). The range window (FrmPrdCodReng) edits one product's ranges; the
// prefix dialog (frmPrefixCode) of the purchase entry finds the product of a typed code.
//
// Codes are kept as text (20 characters) and compared by their leading numeric value, so 15 lies
// in 9..120. A save is one transaction: it refuses a range whose from-code exceeds its to-code
// and a range that overlaps another range of the same prefixes (of any product of the company),
// since the prefix dialog could not tell which product a code in both belongs to.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace PrdCodeRanges {

inline constexpr int kCodeLength = 20;
inline constexpr QLatin1StringView kTitle = QLatin1StringView("Validation message.");
inline constexpr QLatin1StringView kFillAll = QLatin1StringView("Fill all records properly.");
inline constexpr QLatin1StringView kNoRecord = QLatin1StringView("There is no record.");

// One line of the range grid: four texts and the stored key (0 for a new range). typed is the
// grid's hidden product: set once a from-column was entered, so rows typed only in the
// to-columns are left out of a save.
struct Range
{
    QString fromPrefix;
    QString fromCode;
    QString toPrefix;
    QString toCode;
    qint64 prdCodId = 0;
    bool typed = false;
};

// The product's ranges by SrNo (each typed).
QList<Range> load(const QSqlDatabase& masters, qint64 prdId);

// Grid columns of the range window.
enum Column { FromPrefix = 1, FromCode = 2, ToPrefix = 3, ToCode = 4 };

// Whether an edit may start in a cell (rows from 0, the grid's line numbers less one): the
// message that refuses it, empty when it may. Cells right of "To Code" count as "To Code".
QString editRefusal(const QList<Range>& rows, int row, int column);

// The check of a save over the data rows (the grid's last, empty row left out): "Fill all records
// properly." for the first row without its from-code or to-code, then a from-code above its
// to-code, then two ranges that overlap. Empty when the rows may be saved.
QString check(const QList<Range>& rows);

// Saves the product's ranges in one transaction on the masters file: stored rows missing from
// rows are deleted, the others rewritten in place, new ones added with the largest key plus one,
// SrNo 1, 2, ... in grid order, texts trimmed and cut to 20 characters. Ranges of other products
// are checked for overlaps inside the transaction. Returns the refusal (nothing written), empty on
// success; a database error propagates with nothing written.
QString save(const QSqlDatabase& masters, int companyId, qint64 prdId, const QList<Range>& rows);

// The product of a typed serial code: the first range of the company whose two prefixes equal
// the prefix (trimmed, upper-cased) and whose from-code and to-code values hold the code's value;
// 0 when none. An empty code reads 0.
qint64 findProduct(const QSqlDatabase& masters, int companyId, const QString& prefix, const QString& code);

} // namespace PrdCodeRanges
