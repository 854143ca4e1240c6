/*
 * Splits an invoice's net into posting lines that fit together: credits less debits always come to
 * the rounded net. The sales account takes whatever the separately posted charges leave.
 */
#include "ExciseSalePosting.h"

#include "Rounding.h"

#include <cmath>

namespace ExciseSalePosting {

namespace {

// The sales posting definitions are kept under the invoice's own kind.
constexpr int kExciseSaleDefinition = 2;

double exciseSalePaise(double v)
{
    return Rounding::halfAwayFromZero(v, 2);
}

} // namespace

Entry::Accounts findAccounts(const QSqlDatabase& cnSet, const QSqlDatabase& cnMaster, int companyId,
                             int yearId, const QDate& date, const Figures& f)
{
    Entry::Charges c;
    c.footerDiscount = f.discount;
    c.footerTax = f.vat;
    c.addOther = f.freight;
    return Entry::findAccounts(cnSet, cnMaster, companyId, yearId, kExciseSaleDefinition, date,
                               QStringLiteral("1"), c);
}

QList<VoucherWriter::PostingLine> postingLines(const Entry::Account& sales, const Figures& f,
                                               const Entry::Accounts& a)
{
    // A charge without an account counts as 0 and so stays inside the sales amount.
    const double discount = a.discount.id > 0 ? exciseSalePaise(f.discount) : 0;
    const double vat = a.tax.id > 0 ? exciseSalePaise(f.vat) : 0;
    const double freight = a.addOther.id > 0 ? exciseSalePaise(f.freight) : 0;
    const double round = exciseSalePaise(exciseSalePaise(f.roundedNet) - exciseSalePaise(f.unroundedNet));
    QList<VoucherWriter::PostingLine> lines;
    lines << VoucherWriter::PostingLine{
        Entry::kMainLine,
        sales.id,
        sales.grpId,
        VoucherWriter::kCredit,
        exciseSalePaise(exciseSalePaise(f.unroundedNet) + discount - vat - freight),
        {}};
    // Lines of 0 or less are left out.
    auto add = [&](const QString& kind, const Entry::Account& account, double amount, const QString& effect) {
        if (account.id > 0 && amount > 0)
            lines << VoucherWriter::PostingLine{kind, account.id, account.grpId, effect, amount, {}};
    };
    add(Entry::kDiscountLine, a.discount, discount, VoucherWriter::kDebit);
    add(Entry::kTaxLine, a.tax, vat, VoucherWriter::kCredit);
    add(Entry::kAddOtherLine, a.addOther, freight, VoucherWriter::kCredit);
    // The amount is passed without its sign, which the effect carries instead: 1007.40 rounded to
    // 1007 debits 0.40, while rounding up credits.
    add(Entry::kRoundingLine, Entry::Account{Entry::kRoundingAccount, Entry::kRoundingGroup},
        std::fabs(round), round > 0 ? VoucherWriter::kCredit : VoucherWriter::kDebit);
    return lines;
}

} // namespace ExciseSalePosting
