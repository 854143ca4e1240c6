// Sales schemes: the discount a running scheme gives a product on a date, as a rate and a value,
// and the module's smaller look-ups (slab discount on a bill's value, counter sales total and
// category, the voucher amount of a document).
//
// Schemes (SchmMst, SchmDisc, SchmSlab) live in the company's settings file, products and groups
// in the masters file. A failed read shows "(Product scheme) ..." and propagates as db::DbError;
// no partial discount is returned.
#pragma once

#include <QDate>
#include <QSqlDatabase>

namespace MdlPlumoFun {

// The discount of the schemes: rate (per cent, or per unit by the mode) and value.
struct SchemeDiscount
{
    double rate = 0;
    double value = 0;
};

// The discount of the company's active product schemes of the open year (g().intCompId,
// g().intYearId) whose period holds the date, for the product and a base (the line's value or
// quantity, by the caller's scheme mode). Each scheme contributes its most specific discount row:
// the product's, else its sub group's, else its main group's. A DiscRate above 0 adds
// DiscRate x base / 100 (modes 0 and 1) or DiscRate x base (modes 2 and 3) to the value; else a
// DiscVal above 0 adds DiscVal. The rate is then the value over the base (x 100 for modes 0 and 1);
// with a base of 0 or less the scheme rates add up instead. Several schemes add up.
SchemeDiscount GetProductScheme(const QSqlDatabase& masters, const QSqlDatabase& settings, const QDate& date,
                                qint64 productId, double base, int mode);

// The discount of the active bill-value slab schemes on the date (read on cn, the settings file):
// per scheme the first slab holding the bill value (ToVal 0 = no upper limit); a DiscRate above 0
// adds that per cent of the bill value, else a DiscVal above 0 adds DiscVal. The rate is the value
// per cent of the bill value (0 for a bill value of 0 or less).
SchemeDiscount GetBillSlabScheme(const QSqlDatabase& cn, const QDate& date, double billValue);

// Total of the counter's sales (cash memos, DocId 135 and 141) of the open company and year in the
// year file cn: the sum of their nets, each by its bill's figures and its own reading of its rates.
double GetCounterSalesTotal(const QSqlDatabase& cn, qint64 counterId);

// The CNTCatId of the counter category with the highest CNTCatAmt not above the amount; 0 when none.
qint64 GetCounterCategory(const QSqlDatabase& cn, double amount);

// The DocAmt of the accounts voucher (File1) that the document's posting created; 0 when none.
double GetDocVoucherAmount(const QSqlDatabase& cn, qint64 documentId);

} // namespace MdlPlumoFun
