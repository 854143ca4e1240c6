// One product or account replaced by another in the open year's transactions (the masters
// themselves stay): a product in the lines of every document, stock entry, opening stock and
// batch, or in the sales invoices only; an account in the documents, stock entries, opening
// balances, vouchers and their person rows, the party's bill-wise items and settlements, and in the
// company's buy-down, supplier and rate definitions. An account's replace changes the year file and
// the masters file in one transaction; each replace is all done or, failing, nothing.
// Also the shift of the year's sales invoices to excise manufacturing invoices.
#pragma once

#include "YearEndFiles.h"

namespace ReplaceMasters {

enum class Master { Product, Account };

// A product or account of the company, found by its code or its name (blanks around and letter
// case do not matter); id 0 when there is none.
struct Found
{
    qint64 id = 0;
    QString code;
    QString name;
};
Found byCode(const QSqlDatabase& masters, Master master, int companyId, const QString& code);
Found byName(const QSqlDatabase& masters, Master master, int companyId, const QString& name);

enum class ProductScope { AllTransactions, SalesInvoices };

YearEnd::StepReport replaceProduct(const YearEnd::OpenYear& open, const Found& from, const Found& to,
                                   ProductScope scope);
YearEnd::StepReport replaceAccount(const YearEnd::OpenYear& open, const Found& from, const Found& to);
YearEnd::StepReport shiftSalesToExciseMfg(const YearEnd::OpenYear& open);

} // namespace ReplaceMasters
