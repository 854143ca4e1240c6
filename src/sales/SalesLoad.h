// A saved sales document read back for the window on the shared load (Entry::load): the stored
// header columns as they are, and the grid lines rebuilt cell by cell by the sales column table,
// the figures the save does not store (amount, totals, stock, taxable sub-total) worked out again
// from the stored ones, with what the window tells of the lines (an older setting, a tax kept in
// the line, a line from a challan). The reverse of the save: a loaded document saved again
// unchanged stores the same figures.
#pragma once

#include "InvoiceSettings.h"
#include "ItemFooter.h"
#include "SalesColumns.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace SalesLoad {

inline constexpr QLatin1StringView kTaxInProductsTitle = QLatin1StringView("Very important message");
QString taxInProductsMessage();
QString oldSettingMessage();

struct Loaded
{
    bool found = false;
    QVariantMap header;         // the stored header's columns by name
    QList<QStringList> lines;   // kColumnCount texts each, serial in column 0 (an order's line
                                // also carries its stored PrdExt5 in kStoredTaxField)
    QList<qint64> lineKeys;     // per line, its stored row's key
    bool fromChallans = false;  // a line came from a picked challan (column 41 above 0)
    bool oldSetting = false;    // a line carries a second discount the settings do not show
    int taxInProductsLines = 0; // lines saved with tax on the line while tax is now in the footer
};

// The text of a line's tax kind code (the row tax list): "" when there is none.
using TaxText = Sales::TaxText;
QString rowTaxText(int code);

// The stored header's columns by name (an SPOrd key for orders); empty when there is no such
// document. Throws db::DbError.
QVariantMap readHeader(const QSqlDatabase& cnYear, bool orders, qint64 id);

// Reads the document (an SPOrd key for orders). The closing stock of column 3 is taken on the
// document's date. copyMode recomputes a line's tax from its rate (a copied document).
Loaded read(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Sales::InvoiceSettings& settings,
            bool orders, qint64 id, int companyId, int yearId, bool copyMode = false,
            const TaxText& taxText = rowTaxText);

// The footer of a saved document as stored (its tax only where the footer carries tax; a lorry
// receipt's consignment charges and service tax).
Documents::ItemFooter savedFooter(const QVariantMap& header, const Sales::InvoiceSettings& settings,
                                  bool lorryReceipt);

// The footer a purchase voucher or proforma invoice copied into the sales window starts with: its
// freight terms and rates from the source header, each charge taken on the gross of the copied
// lines less the charges before it (discount on the gross; tax on what the discount leaves;
// add-other, then transport, then less-other on the running sum), each to the paisa (the tax to
// the rupee, halves to even, with roundTaxes), and the net rounded up to the next whole rupee
// whatever the company's rounding. The tax is the footer's only where the footer carries tax.
Documents::ItemFooter copiedVoucherFooter(double gross, const QVariantMap& header, bool footerTax,
                                          bool roundTaxes);

// Copies the document's saved quantity break-up rows into the work file under the window's key,
// replacing what the window held for it there, so that the break-up dialog and a re-save find
// them. tempId, when 0 or more, is the break-up kind the rows take in the work file (2: a return
// shown in the return window of its bill); otherwise each keeps its stored one. One transaction on
// the work file.
void copyBreakUpsToWork(const QSqlDatabase& cnYear, const QSqlDatabase& cnWork, qint64 spId, qint64 windowKey,
                        int tempId = -1);

} // namespace SalesLoad
