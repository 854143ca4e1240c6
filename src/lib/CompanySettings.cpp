/*
 * Keeps a company's options as characters at fixed places in two strings, stored in NewRes1 and
 * NewRes2 of its NewMst row. An option names its string, its position counted from 1 and its
 * length, and Strings reads and writes through these. A change runs through load, put and save:
 * put alters only the strings in memory, and save writes both back whole.
 */
#include "CompanySettings.h"

#include "Globals.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace CompanySettings {

// Built once, on the first call. newCompany() walks this list, so an option left out of it gets no
// starting value there.
const QList<Option>& all()
{
    static const QList<Option> options{ProductCodeLocked,
                                       NumberControlOn,
                                       UpdatePurchaseRate,
                                       RoundUnit,
                                       RoundStyle,
                                       Reserved6,
                                       DuplicateOpeningStock,
                                       NegativeStock,
                                       NegativeCash,
                                       Reserved10,
                                       ProductCodeSystem,
                                       ProductRangeSelection,
                                       Reserved14,
                                       OrderExcessQty,
                                       ProductNumberSystem,
                                       StoreQtyInNarration,
                                       SalesRatePickUp,
                                       Reserved19,
                                       SalesmanAsSubDealer,
                                       PurchaseRatePickUp,
                                       ChallanRatePickUp,
                                       UpdateGeneralRates,
                                       UpdatePartyRates,
                                       TaxPickUp,
                                       TaxUpdate,
                                       PickDiscount,
                                       CreditLimit,
                                       Reserved29,
                                       ChallanEffectInAccounts,
                                       CreditLimitPassword,
                                       Reserved34,
                                       BillPrinting,
                                       Reserved36,
                                       KotAutoNumber,
                                       BuyDownInfo,
                                       SalesDefaultButton,
                                       TaxRateModification,
                                       ProductNumberColumns,
                                       Reserved43,
                                       BusinessSystem,
                                       Reserved46,
                                       BillCopies,
                                       StoreDeletedBills,
                                       Reserved2_1,
                                       NoEditPassword,
                                       UpdatePartyDiscount,
                                       RoundExciseAndVat,
                                       Reserved2_22,
                                       NoEditSalesBill,
                                       NoDeleteSalesBill,
                                       Reserved2_29,
                                       PostAccountsOffline,
                                       PostStockOffline};
    return options;
}

// Positions count from 1 and mid() from 0, hence the minus one. A string that ends before the
// option gives empty text.
QString Strings::text(const Option& o) const
{
    return of(o.field).mid(o.position - 1, o.length);
}

// Reads one character whatever the option's length; a blank, a letter or a missing character
// counts as 0.
int Strings::numeric(const Option& o) const
{
    const QString c = of(o.field).mid(o.position - 1, 1);
    return c.size() == 1 && c.at(0).isDigit() ? c.at(0).digitValue() : 0;
}

void Strings::put(const Option& o, const QString& value)
{
    QString& s = of(o.field);
    s = CompanySettings::put(s, o.position, value);
}

// Overwrites as many characters as the value has, without looking at an option's length, so a
// longer value runs into the next option. "ABCDE" with "X" at 2 becomes "AXCDE".
QString put(const QString& s, int position, const QString& value)
{
    QString head = s.left(position - 1);
    // Pads a short string with blanks so that the value lands on its position: "AB" with "Y" at 5
    // becomes "AB  Y".
    if (head.size() < position - 1)
        head = head.leftJustified(position - 1, u' ');
    return head + value + s.mid(position - 1 + value.size());
}

Strings newCompany()
{
    Strings s;
    for (const Option& o : all()) {
        // An option without a starting value is not written; its place stays blank if a later one
        // is filled.
        if (o.newCompany)
            s.put(o, QString::fromLatin1(o.newCompany));
    }
    return s;
}

Strings load(const QSqlDatabase& cnSys, int companyId)
{
    QSqlQuery q =
        db::exec(cnSys, QStringLiteral("Select NewRes1, NewRes2 from NewMst where NewId = ?"), {companyId});
    // An unknown company gives empty strings, which read as empty text and 0 for every option.
    if (!q.next())
        return {};
    return {q.value(0).toString(), q.value(1).toString()};
}

// Queries the database at each call, so saved changes show at once.
Strings current()
{
    return load(g().cnSys, g().intCompId);
}

// Only updates: a company without a NewMst row gets none.
void save(const QSqlDatabase& cnSys, int companyId, const Strings& strings)
{
    db::exec(cnSys, QStringLiteral("Update NewMst set NewRes1 = ?, NewRes2 = ? where NewId = ?"),
             {strings.res1, strings.res2, companyId});
}

} // namespace CompanySettings
