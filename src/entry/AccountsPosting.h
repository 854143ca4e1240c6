// The accounts side of a document: which accounts its charges go to under the company's posting
// definitions, how much is left for the header account (sales, purchase), and the lines of its
// voucher, on the document's side. Plain figures in, plain lines out; the save writes them
// through VoucherWriter.
#pragma once

#include "DocumentKind.h"
#include "Refusal.h"
#include "VoucherWriter.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace Entry {

// Line kinds of a document's voucher (File2.ChqNo).
inline const QString kMainLine = QString();
inline const QString kDiscountLine = QStringLiteral("6");
inline const QString kTaxLine = QStringLiteral("7");
inline const QString kAddOtherLine = QStringLiteral("8");
inline const QString kLessOtherLine = QStringLiteral("9");
inline const QString kSurchargeLine = QStringLiteral("10");
inline const QString kTotLine = QStringLiteral("11");
inline const QString kRoundingLine = QStringLiteral("17");
inline const QString kExciseLine = QStringLiteral("18");
inline const QString kEduCessLine = QStringLiteral("19");
inline const QString kHECessLine = QStringLiteral("20");

// The fixed rounding account and its group.
inline constexpr qint64 kRoundingAccount = 26;
inline constexpr qint64 kRoundingGroup = 8;

// The tax of the lines of one tax class (STaxType), rupees.
struct ClassTax
{
    QString taxKind;
    double amount = 0;
};

// The document's figures as the footer and the lines total them (rupees).
struct Charges
{
    double net = 0;
    double round = 0; // signed: positive when the net was rounded up
    double footerDiscount = 0;
    double lineDiscount = 0; // first plus second discount values of the lines
    double footerTax = 0;
    double lineTax = 0;
    // The line tax split by the lines' tax class, when each line names its own (tax per product):
    // each class then posts to its own class's account. Empty: the whole tax goes to the account
    // of the document's tax kind. When set, lineTax is the sum of the classes.
    QList<ClassTax> lineTaxByClass;
    double addOther = 0;
    double lessOther = 0;
    double excise = 0;
    double eduCess = 0;
    double heCess = 0;
    double surcharge = 0; // the surcharge on the tax
    double tot = 0;       // the turnover tax

    double discount() const { return footerDiscount + lineDiscount; }
    double tax() const { return footerTax + lineTax; }
    // True when any charge could have an account of its own.
    bool anyCharge() const;
};

// An account of a posting line and its group (0 when none).
struct Account
{
    qint64 id = 0;
    qint64 grpId = 0;
};

// The accounts the posting definition in force gives the charges; an account stays 0 when the
// definition has no line for it or the charge is not above 0.
struct Accounts
{
    // tax: the account of the document's tax kind; with the line tax split by class it takes the
    // footer's tax only.
    Account discount, tax, addOther, lessOther, excise, eduCess, heCess, surcharge, tot;
    // With the line tax split by class: the account of each class, in the order of
    // Charges::lineTaxByClass (0 when the definition has none for it).
    QList<Account> classTax;
    qint64 definition = 0; // the posting definition they come from (TaxSet1Id; 0 none)
    bool any() const;
};

// Looks the accounts up: the definition of the kind in force on the date (cnSet), its account of
// each charge above 0 (tax by the document's tax kind, a split line tax by each class's own kind),
// and each account's group (cnMaster).
// Nothing is looked up when the document has no charge at all.
Accounts findAccounts(const QSqlDatabase& cnSet, const QSqlDatabase& cnMaster, int companyId, int yearId,
                      int definitionKind, const QDate& date, const QString& taxKind, const Charges& charges);

// Why a posting to the accounts a must not be written: the words that name the posting definition
// and an account it names that the company's accounts do not hold (never made, or deleted since);
// "" when every account is there. A document is never posted to an account that does not exist.
QString missingAccount(const QSqlDatabase& cnSet, const QSqlDatabase& cnMaster, const Accounts& a);
// The same of the accounts (keys, 0 none) a family that looks up its own lines took from the
// definition.
QString missingAccount(const QSqlDatabase& cnSet, const QSqlDatabase& cnMaster, qint64 definition,
                       const QList<qint64>& named);
// A save's refusal in those words: the document is not written.
Documents::Refusal missingAccountRefusal(const QString& words);

// The amount the header account takes: the net when no charge has an account; otherwise the net
// less the rounding, plus the discount and less-other, less the tax, add-other, duties, surcharge
// and turnover tax that have accounts.
double mainAmount(const Charges& charges, const Accounts& accounts);

// The voucher's other side: the header account's line, one line for each charge above 0 with an
// account (one tax line "7" per tax account: classes sharing an account share its line), and the
// rounding line (account 26) when some account was found and the rounding is
// not 0. A mirrored side takes every side the other way round, rounding included. Lines whose
// amount is 0 are left out; together they balance the party's net.
QList<VoucherWriter::PostingLine> postingLines(const Account& mainAccount, const Charges& charges,
                                               const Accounts& accounts, Side side);

// The party's side of the voucher: debit for a sale, credit for a mirrored side.
inline QString partyEffect(Side side)
{
    return mirrored(side) ? VoucherWriter::kCredit : VoucherWriter::kDebit;
}

// The group of an account in the masters file; 0 when it has none.
qint64 accountGroup(const QSqlDatabase& cnMaster, qint64 actId);
// The groups of several accounts in one read, in the order asked (0 for none or an account not on
// file).
QList<qint64> accountGroups(const QSqlDatabase& cnMaster, const QList<qint64>& actIds);

} // namespace Entry
