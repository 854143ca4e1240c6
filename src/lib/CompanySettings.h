// The company settings strings NewMst.NewRes1 and NewRes2: one character per option, by position.
//
// Every reader and writer of an option goes through the named positions below, so a position is
// written down once. Readers either test a position for an exact character (is) or take the
// numeric value of its one character (numeric: a blank or a letter reads 0).
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace CompanySettings {

enum class Field { Res1, Res2 };

struct Option
{
    const char* name;
    Field field;
    int position;           // 1-based
    int length;             // characters the option spans
    const char* newCompany; // what a new company starts with; nullptr: absent until first saved
};

// NewRes1
inline constexpr Option ProductCodeLocked{"ProductCodeLocked", Field::Res1, 1, 1,
                                          "0"}; // "1" locks the code box
inline constexpr Option NumberControlOn{"NumberControlOn", Field::Res1, 2, 1, "0"};
inline constexpr Option UpdatePurchaseRate{"UpdatePurchaseRate", Field::Res1, 3, 1, "1"};
inline constexpr Option RoundUnit{"RoundUnit", Field::Res1, 4, 1, "6"};   // 0 none, 1 5 paise ... 6 1 rupee
inline constexpr Option RoundStyle{"RoundStyle", Field::Res1, 5, 1, "2"}; // 1 full, 2 half
inline constexpr Option Reserved6{"Reserved6", Field::Res1, 6, 1, "6"};
inline constexpr Option DuplicateOpeningStock{"DuplicateOpeningStock", Field::Res1, 7, 1, "1"}; // "0" allows
inline constexpr Option NegativeStock{"NegativeStock", Field::Res1, 8, 1, "2"}; // 0 allow, 1 refuse, 2 ask
inline constexpr Option NegativeCash{"NegativeCash", Field::Res1, 9, 1, "2"};
inline constexpr Option Reserved10{"Reserved10", Field::Res1, 10, 2, "11"};
inline constexpr Option ProductCodeSystem{"ProductCodeSystem", Field::Res1, 12, 1, "1"};
inline constexpr Option ProductRangeSelection{"ProductRangeSelection", Field::Res1, 13, 1, "0"};
inline constexpr Option Reserved14{"Reserved14", Field::Res1, 14, 1, "1"};
inline constexpr Option OrderExcessQty{"OrderExcessQty", Field::Res1, 15, 1, "2"};
inline constexpr Option ProductNumberSystem{"ProductNumberSystem", Field::Res1, 16, 1, "1"};
inline constexpr Option StoreQtyInNarration{"StoreQtyInNarration", Field::Res1, 17, 1, "0"};
inline constexpr Option SalesRatePickUp{"SalesRatePickUp", Field::Res1, 18, 1, "5"}; // "1"-"6", "9", "A"
inline constexpr Option Reserved19{"Reserved19", Field::Res1, 19, 1, "1"};
inline constexpr Option SalesmanAsSubDealer{"SalesmanAsSubDealer", Field::Res1, 20, 1, "0"};
inline constexpr Option PurchaseRatePickUp{"PurchaseRatePickUp", Field::Res1, 21, 1, "1"};
inline constexpr Option ChallanRatePickUp{"ChallanRatePickUp", Field::Res1, 22, 1, "2"};
inline constexpr Option UpdateGeneralRates{"UpdateGeneralRates", Field::Res1, 23, 1, "0"};
inline constexpr Option UpdatePartyRates{"UpdatePartyRates", Field::Res1, 24, 1, "1"};
inline constexpr Option TaxPickUp{"TaxPickUp", Field::Res1, 25, 1, "1"}; // 1 master, 2 purchase, 3 inclusive
inline constexpr Option TaxUpdate{"TaxUpdate", Field::Res1, 26, 1, "1"};
inline constexpr Option PickDiscount{"PickDiscount", Field::Res1, 27, 1, "1"}; // "1" on, "2" off
inline constexpr Option CreditLimit{"CreditLimit", Field::Res1, 28, 1, "1"};   // 1 ask, 2 refuse, 3 allow
inline constexpr Option Reserved29{"Reserved29", Field::Res1, 29, 3, "122"};
inline constexpr Option ChallanEffectInAccounts{"ChallanEffectInAccounts", Field::Res1, 32, 1, "0"};
inline constexpr Option CreditLimitPassword{"CreditLimitPassword", Field::Res1, 33, 1, "0"};
inline constexpr Option Reserved34{"Reserved34", Field::Res1, 34, 1, "0"};
inline constexpr Option BillPrinting{"BillPrinting", Field::Res1, 35, 1, "2"}; // 0 text ... 3 ask
inline constexpr Option Reserved36{"Reserved36", Field::Res1, 36, 2, "00"};
inline constexpr Option KotAutoNumber{"KotAutoNumber", Field::Res1, 38, 1, "0"};
inline constexpr Option BuyDownInfo{"BuyDownInfo", Field::Res1, 39, 1, "0"};
inline constexpr Option SalesDefaultButton{"SalesDefaultButton", Field::Res1, 40, 1, "0"};
inline constexpr Option TaxRateModification{"TaxRateModification", Field::Res1, 41, 1, "0"};
inline constexpr Option ProductNumberColumns{"ProductNumberColumns", Field::Res1, 42, 1, "0"};
inline constexpr Option Reserved43{"Reserved43", Field::Res1, 43, 2, "01"};
inline constexpr Option BusinessSystem{"BusinessSystem", Field::Res1, 45, 1, "0"}; // 0 standard, 1, 2
inline constexpr Option Reserved46{"Reserved46", Field::Res1, 46, 2, "10"};
inline constexpr Option BillCopies{"BillCopies", Field::Res1, 48, 1, "1"};
inline constexpr Option StoreDeletedBills{"StoreDeletedBills", Field::Res1, 49, 1, nullptr};

// NewRes2. Positions 1 to 15 held the edit/delete password in clear text; they stay blank, since
// the password is kept as a hash apart from the string, and every other flag keeps its place.
inline constexpr Option Reserved2_1{"Reserved2_1", Field::Res2, 1, 17, "                 "};
inline constexpr Option NoEditPassword{"NoEditPassword", Field::Res2, 18, 1, nullptr};
inline constexpr Option UpdatePartyDiscount{"UpdatePartyDiscount", Field::Res2, 20, 1, nullptr};
inline constexpr Option RoundExciseAndVat{"RoundExciseAndVat", Field::Res2, 21, 1, nullptr};
inline constexpr Option Reserved2_22{"Reserved2_22", Field::Res2, 22, 5, nullptr};
inline constexpr Option NoEditSalesBill{"NoEditSalesBill", Field::Res2, 27, 1, nullptr};
inline constexpr Option NoDeleteSalesBill{"NoDeleteSalesBill", Field::Res2, 28, 1, nullptr};
inline constexpr Option Reserved2_29{"Reserved2_29", Field::Res2, 29, 1, nullptr};
inline constexpr Option PostAccountsOffline{"PostAccountsOffline", Field::Res2, 30, 1, nullptr};
inline constexpr Option PostStockOffline{"PostStockOffline", Field::Res2, 31, 1, nullptr};

// Every option, in string and position order.
const QList<Option>& all();

// The two strings of one company.
struct Strings
{
    QString res1;
    QString res2;
    const QString& of(Field f) const { return f == Field::Res1 ? res1 : res2; }
    QString& of(Field f) { return f == Field::Res1 ? res1 : res2; }

    QString text(const Option& o) const; // the option's characters; shorter or "" past the end
    bool is(const Option& o, const QString& value) const { return text(o) == value; }
    int numeric(const Option& o) const;              // the one character's digit value; blank or letter: 0
    void put(const Option& o, const QString& value); // pads with blanks so nothing moves
};

// Writes value at the option's position: characters before it are padded with blanks to the
// position, the characters after the value are kept.
QString put(const QString& s, int position, const QString& value);

// The strings a new company starts with (NewRes1 of 48 characters, NewRes2 of 17 blanks).
Strings newCompany();

// Reads the strings of a company from the system database; empty strings when it has no row.
Strings load(const QSqlDatabase& cnSys, int companyId);

// The open company's strings (g().cnSys, g().intCompId).
Strings current();

// Writes both strings of a company in one statement.
void save(const QSqlDatabase& cnSys, int companyId, const Strings& strings);

} // namespace CompanySettings
