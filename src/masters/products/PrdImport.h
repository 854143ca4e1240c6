// Importing master data into the open company (FrmImpPrd): products with their name parts,
// groups and units from the first worksheet of "Product List.xls" (or .xlsx), and customers or
// suppliers from the tables Customers and Suppliers of "Import.mdb" (an SQLite file of that name).
// Nothing here knows a widget.
//
// Each import is one transaction on the masters file: it adds what is missing and skips what
// exists (a second run adds nothing); a database error rolls it back whole and propagates. Texts
// longer than their columns are cut, the product code to the entry form's width, and the rows
// where that happened are named. A product code stays unique in the company: a product row whose
// code (as cut) another product already has, one of the masters or one an earlier row added, is
// skipped and named with its row. Rows after the sheet's last row holding data are the list's end
// and count for nothing. The rows a closing message names are named in runs ("rows 3-501"), at
// most ten runs a reason, then how many more.
#pragma once

#include "XlsReader.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <utility>

class WorkProgress;

namespace PrdImport {

inline constexpr QLatin1StringView kWorkbookName = QLatin1StringView("Product List.xls");
inline constexpr QLatin1StringView kDatabaseName = QLatin1StringView("Import.mdb");
inline constexpr QLatin1StringView kBadRange = QLatin1StringView("Please Provide Proper Range of Data.");
inline constexpr QLatin1StringView kImported = QLatin1StringView("Data Imported succesfully.");

// The columns of a product row, A (the code) to K (the bar code): no cell after them is read.
inline constexpr int kProductColumns = 11;
// The last row a product import reads at most (the "To" it takes).
inline constexpr qint64 kProductRowBound = 32767;

// The workbook in the folder: "Product List.xls", else "Product List.xlsx"; empty when neither
// exists.
QString workbookIn(const QString& folder);

// The numbers typed in "From" and "To" (leading numbers); false when the last row is not above
// the first, the first is below 1 or the last above lastRowBound (a "To" that is no number is 0).
bool rangeOk(const QString& from, const QString& to, qint64 lastRowBound = kProductRowBound);

// A cell as text: a number gives its digits ("1001", "12.5"), an empty cell an empty text.
QString cellText(const QVariant& cell);

struct Result
{
    int added = 0;    // products or accounts added
    int existing = 0; // rows whose product or account exists: skipped
    int empty = 0;    // rows without a name: skipped
    QList<int> cut;   // rows with a text cut to its column's width
    // Product imports only: the codes are checked, and the rows skipped are named.
    bool products = false;
    QList<int> emptyRows; // the rows without a name
    // (row, code): a row skipped because its code is already used
    QList<std::pair<int, QString>> codeUsed;

    // "Added: 3, already present: 1, without a name: 0, texts cut in rows 7, 9-12"; a product
    // import counts the codes already used after the rows without a name and names the rows it
    // skipped on lines of their own:
    // "Added: 18, already present: 0, without a name: 1, code already used: 3
    //  Without a name: row 6
    //  Code already used: rows 12-13 (0201003), 15 (0201009)"
    QString summary() const;
};

// Imports the product rows (as read from the sheet) for the company. progress may be null.
Result importProducts(const QSqlDatabase& masters, int companyId, const QList<XlsReader::Row>& rows,
                      WorkProgress* progress);

// 1 customers (under group 4, sundry debtors), 2 suppliers (group 5, sundry creditors).
enum class PartyKind { Customers = 1, Suppliers = 2 };

// Imports the parties of the table of the import database for the company and year.
Result importParties(const QSqlDatabase& masters, int companyId, int yearId, const QSqlDatabase& source,
                     PartyKind kind, WorkProgress* progress);

} // namespace PrdImport
