/*
 * Works out the lines that stand opposite the party's posting in a document's accounts voucher.
 * findAccounts takes the account of each charge from the posting definition in force, mainAmount
 * computes what is left for the header account, and postingLines turns both into debit and credit
 * lines. A charge without an account gets no line and stays inside the header account's amount.
 * The voucher balances because mainAmount and postingLines round each figure to the paisa alike,
 * share the same merged tax lines and ask the same any() about the rounding. A change to one of
 * the two therefore needs its counterpart in the other.
 */
#include "AccountsPosting.h"

#include "PostingDefinitions.h"
#include "Rounding.h"
#include "db/Query.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace Entry {

namespace {

// Value types of the definition's lines, and the tax kinds of the duties.
constexpr int kAccountsValDiscount = 1;
constexpr int kAccountsValTax = 2;
constexpr int kAccountsValTot = 3;
constexpr int kAccountsValSurcharge = 4;
constexpr int kAccountsValAddOther = 5;
constexpr int kAccountsValLessOther = 6;

bool accountsAbove(double amount)
{
    // Rounded before the test, so 0.004 counts as no charge and 0.006 counts as 0.01. A negative
    // amount is not above 0 either.
    return Rounding::halfAwayFromZero(amount, 2) > 0;
}

} // namespace

bool Charges::anyCharge() const
{
    // The rounding is not asked about: a document whose only extra is its rounding gets no
    // accounts, and its whole net goes to the header account.
    return accountsAbove(discount()) || accountsAbove(tax()) || accountsAbove(addOther) ||
           accountsAbove(lessOther) || accountsAbove(excise) || accountsAbove(eduCess) ||
           accountsAbove(heCess) || accountsAbove(surcharge) || accountsAbove(tot);
}

bool Accounts::any() const
{
    // The class accounts count on their own, since with a split tax the footer's account may be 0
    // while a class has one.
    const bool classTaxAccount =
        std::any_of(classTax.cbegin(), classTax.cend(), [](const Account& a) { return a.id > 0; });
    return discount.id > 0 || tax.id > 0 || addOther.id > 0 || lessOther.id > 0 || excise.id > 0 ||
           eduCess.id > 0 || heCess.id > 0 || surcharge.id > 0 || tot.id > 0 || classTaxAccount;
}

namespace {

struct AccountsTaxLine
{
    Account account;
    double amount = 0; // rupees to the paisa
};

// The tax lines of the voucher: one per tax account with the tax it takes, in the order the
// accounts first come (the footer's kind, then the classes of the lines).
QList<AccountsTaxLine> accountsTaxLines(const Charges& c, const Accounts& a)
{
    auto p = [](double v) { return Rounding::halfAwayFromZero(v, 2); };
    QList<AccountsTaxLine> out;
    auto add = [&](const Account& account, double amount) {
        // Tax without an account is left out here, so mainAmount does not subtract it and it stays
        // in the header account's amount.
        if (account.id <= 0 || p(amount) == 0)
            return;
        for (AccountsTaxLine& l : out) {
            if (l.account.id == account.id) {
                // Classes with the same account are merged, because a re-save finds a line by kind
                // and account and allows one of each: 90.00 and 45.50 on one account give a single
                // line of 135.50. Rounding the sum again removes binary residue.
                l.amount = p(l.amount + p(amount));
                return;
            }
        }
        out << AccountsTaxLine{account, p(amount)};
    };
    if (c.lineTaxByClass.isEmpty()) {
        add(a.tax, c.tax());
        return out;
    }
    add(a.tax, c.footerTax);
    // Class and account are paired by position. value(i) gives an account of id 0 past the end of
    // the list, and add then skips that class.
    for (int i = 0; i < c.lineTaxByClass.size(); ++i)
        add(a.classTax.value(i), c.lineTaxByClass[i].amount);
    return out;
}

} // namespace

qint64 accountGroup(const QSqlDatabase& cnMaster, qint64 actId)
{
    if (actId <= 0)
        return 0;
    const QVariant v =
        db::scalar(cnMaster, QStringLiteral("select ActGrpId from ActMst where ActId = ?"), {actId});
    return v.isValid() ? v.toLongLong() : 0;
}

QList<qint64> accountGroups(const QSqlDatabase& cnMaster, const QList<qint64>& actIds)
{
    QList<qint64> groups(actIds.size(), 0);
    db::Params wanted;
    for (const qint64 id : actIds)
        if (id > 0)
            wanted << id;
    // With no key above 0 the SQL would have an empty IN list, so the zeros are returned at once.
    if (wanted.isEmpty())
        return groups;
    QSqlQuery q = db::exec(cnMaster,
                           QStringLiteral("select ActId, ActGrpId from ActMst where ActId in (%1)")
                               .arg(db::marks(wanted.size())),
                           wanted);
    QHash<qint64, qint64> found;
    while (q.next())
        found.insert(q.value(0).toLongLong(), q.value(1).toLongLong());
    // The rows come back in no set order and once per account, so the result is rebuilt by
    // position; a repeated key gets its group each time.
    for (qsizetype i = 0; i < actIds.size(); ++i)
        groups[i] = found.value(actIds[i]);
    return groups;
}

Accounts findAccounts(const QSqlDatabase& cnSet, const QSqlDatabase& cnMaster, int companyId, int yearId,
                      int definitionKind, const QDate& date, const QString& taxKind, const Charges& c)
{
    Accounts a;
    if (!c.anyCharge())
        return a;
    const qint64 def = PostingDefs::DefinitionInForce(cnSet, companyId, yearId, definitionKind, date);
    // Without a definition in force the accounts all stay 0, and mainAmount then gives the whole
    // net to the header account.
    if (def <= 0)
        return a;
    a.definition = def;
    auto take = [&](Account& account, double amount, int valType, const QString& sTaxType) {
        if (!accountsAbove(amount))
            return;
        account.id = PostingDefs::DefinitionAccount(cnSet, def, valType, sTaxType);
        account.grpId = accountGroup(cnMaster, account.id);
    };
    take(a.discount, c.discount(), kAccountsValDiscount, {});
    if (c.lineTaxByClass.isEmpty()) {
        take(a.tax, c.tax(), kAccountsValTax, taxKind);
    } else {
        take(a.tax, c.footerTax, kAccountsValTax, taxKind);
        for (const ClassTax& t : c.lineTaxByClass) {
            Account account;
            take(account, t.amount, kAccountsValTax, t.taxKind);
            // Appended even when no account was found, to keep classTax in step with
            // lineTaxByClass; skipping one would shift later classes onto the wrong accounts.
            a.classTax << account;
        }
    }
    take(a.addOther, c.addOther, kAccountsValAddOther, {});
    take(a.lessOther, c.lessOther, kAccountsValLessOther, {});
    // The duties use the definition's tax value type and are told apart only by the tax kind
    // passed with it.
    take(a.excise, c.excise, kAccountsValTax, QStringLiteral("12"));
    take(a.eduCess, c.eduCess, kAccountsValTax, QStringLiteral("13"));
    take(a.heCess, c.heCess, kAccountsValTax, QStringLiteral("14"));
    take(a.surcharge, c.surcharge, kAccountsValSurcharge, {});
    take(a.tot, c.tot, kAccountsValTot, {});
    return a;
}

QString missingAccount(const QSqlDatabase& cnSet, const QSqlDatabase& cnMaster, const Accounts& a)
{
    QList<qint64> named;
    for (const Account* account : {&a.discount, &a.tax, &a.addOther, &a.lessOther, &a.excise, &a.eduCess,
                                   &a.heCess, &a.surcharge, &a.tot})
        named << account->id;
    for (const Account& account : a.classTax)
        named << account.id;
    return missingAccount(cnSet, cnMaster, a.definition, named);
}

QString missingAccount(const QSqlDatabase& cnSet, const QSqlDatabase& cnMaster, qint64 definition,
                       const QList<qint64>& named)
{
    for (const qint64 id : named) {
        // Keys of 0 are charges without an account and are no error. The search stops at the first
        // key not on file, so the words name one account even if several are missing.
        if (id <= 0 || db::exists(cnMaster, QStringLiteral("SELECT 1 FROM ActMst WHERE ActId = ?"), {id}))
            continue;
        return PostingDefs::missingAccountText(cnSet, definition, id);
    }
    return {};
}

Documents::Refusal missingAccountRefusal(const QString& words)
{
    return Documents::Refusal::with(Documents::Refusal::Icon::Warning, words, QStringLiteral("Message"));
}

double mainAmount(const Charges& c, const Accounts& a)
{
    // Every figure to the paisa first, as its own line and the party's amount carry it, so that
    // the voucher balances to the paisa whatever the footer held beyond it.
    auto p = [](double v) { return Rounding::halfAwayFromZero(v, 2); };
    // With no account found, the rounding stays in the net as well; postingLines leaves out its
    // line under the same condition.
    if (!a.any())
        return p(c.net);
    // Works back from the net. With net 1063.00, rounding 0.40, discount 50.00 and tax 112.60,
    // both with accounts: 1063.00 - 0.40 + 50.00 - 112.60 = 1000.00. On a sale the debits are
    // 1063.00 + 50.00 and the credits 1000.00 + 112.60 + 0.40, both 1113.00.
    double amount = p(c.net) - p(c.round);
    // The net is already less the discount, so it is added back only when the discount has a debit
    // line of its own.
    if (a.discount.id > 0)
        amount += p(c.discount());
    if (a.lessOther.id > 0)
        amount += p(c.lessOther);
    // Subtracts the merged lines exactly as they are posted, not c.tax(), so tax without an
    // account is not taken off.
    for (const AccountsTaxLine& t : accountsTaxLines(c, a))
        amount -= t.amount;
    if (a.addOther.id > 0)
        amount -= p(c.addOther);
    if (a.excise.id > 0)
        amount -= p(c.excise);
    if (a.eduCess.id > 0)
        amount -= p(c.eduCess);
    if (a.heCess.id > 0)
        amount -= p(c.heCess);
    if (a.surcharge.id > 0)
        amount -= p(c.surcharge);
    if (a.tot.id > 0)
        amount -= p(c.tot);
    // Adding and subtracting doubles can leave a residue beyond the paisa, which this last
    // rounding removes.
    return p(amount);
}

QList<VoucherWriter::PostingLine> postingLines(const Account& mainAccount, const Charges& c,
                                               const Accounts& a, Side side)
{
    // On a mirrored side the two names swap values, so the calls below read as for a sale and
    // serve both sides.
    const QString credit = mirrored(side) ? VoucherWriter::kDebit : VoucherWriter::kCredit;
    const QString debit = mirrored(side) ? VoucherWriter::kCredit : VoucherWriter::kDebit;
    QList<VoucherWriter::PostingLine> lines;
    auto add = [&](const QString& kind, const Account& account, double amount, const QString& effect) {
        amount = Rounding::halfAwayFromZero(amount, 2);
        if (account.id <= 0 || amount == 0)
            return;
        lines << VoucherWriter::PostingLine{kind, account.id, account.grpId, effect, amount, {}};
    };
    add(kMainLine, mainAccount, mainAmount(c, a), credit);
    add(kDiscountLine, a.discount, c.discount(), debit);
    for (const AccountsTaxLine& t : accountsTaxLines(c, a))
        add(kTaxLine, t.account, t.amount, credit);
    add(kAddOtherLine, a.addOther, c.addOther, credit);
    add(kLessOtherLine, a.lessOther, c.lessOther, debit);
    add(kExciseLine, a.excise, c.excise, credit);
    add(kEduCessLine, a.eduCess, c.eduCess, credit);
    add(kHECessLine, a.heCess, c.heCess, credit);
    add(kSurchargeLine, a.surcharge, c.surcharge, credit);
    add(kTotLine, a.tot, c.tot, credit);
    // The amount is posted without its sign, which picks the side instead: on a sale 0.40 is
    // credited and -0.40 is debited as 0.40.
    if (a.any())
        add(kRoundingLine, Account{kRoundingAccount, kRoundingGroup}, std::fabs(c.round),
            c.round > 0 ? credit : debit);
    return lines;
}

} // namespace Entry
