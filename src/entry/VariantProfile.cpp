/*
 * Turns a profile, which describes a form as data, into the document kind that loads and saves it,
 * and turns a filled-in document into a save request. documentKind gives the columns their loaders
 * and editors; check then looks a document over, and saveRequest builds the parties, charges,
 * header row and references to be saved. debitParty and shownParty mirror each other: the first
 * picks the account to debit from the payment mode, the second reads the mode and the customer
 * back from what was stored. The functions keep no state of their own, so closures that outlive a
 * call carry copies of what they need.
 */
#include "VariantProfile.h"

#include "VariantChallan.h"

#include "CompanySettings.h"
#include "ItemColumns.h"
#include "LeadingNumber.h"
#include "LibFun01Format.h"
#include "LibRG.h"
#include "Rounding.h"
#include "db/KeptStatements.h"
#include "db/Query.h"

#include <QRegularExpression>

#include <algorithm>

#include <memory>

namespace Entry {

namespace {

double variantProfileMoney(double value)
{
    return Documents::LineCalc::money(value);
}

// A name of the masters file by the stored key; "" when it is gone.
std::function<QString(const StoredLine&)> variantProfileName(const char* sql, const char* key)
{
    // The returned loader is kept in the kind's columns and outlives this call, so it holds its
    // own copies of the query and the key name.
    const QString query = QLatin1String(sql);
    const QString name = QLatin1String(key);
    return [query, name](const StoredLine& l) {
        const qint64 key = l.value(name).toLongLong();
        // The names already found travel with the source of the lines and may be absent, in which
        // case every line asks the database. The query is part of the cache key, so the code and
        // the name of product 7 are two entries. A name not found is kept too, as empty text, and
        // is not asked for again.
        MasterNames* kept = l.source.names.get();
        if (kept) {
            if (const auto it = kept->constFind({query, key}); it != kept->constEnd())
                return *it;
        }
        const QString found = db::scalar(l.source.master, query, {key}).toString();
        if (kept)
            kept->insert({query, key}, found);
        return found;
    };
}

// A figure's cell text by its column's rule: fixed places, or rounded with its trailing zeros
// dropped.
QString variantProfileFigureText(double value, Documents::CellRule rule, int decimals)
{
    if (rule == Documents::CellRule::Trimmed)
        return QString::number(Rounding::halfAwayFromZero(value, decimals), 'f', decimals)
            .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    return LibFun01::FormatNumber(value, decimals);
}

// The figures of the columns read back as stored, by cell: what a derived column works from.
QList<QPair<int, double Documents::ItemLine::*>> variantProfileReadFigures(const Profile& profile)
{
    // Derived columns are left out because they are worked out from these cells; taking them in
    // would feed a result back into its own sum. Each pair ties a cell number to the member of the
    // line it fills.
    QList<QPair<int, double Documents::ItemLine::*>> read;
    for (int i = 0; i < profile.columns.size(); ++i) {
        if (profile.columns[i].figure && profile.columns[i].load != LoadRule::Derived)
            read.append({i, profile.columns[i].figure});
    }
    return read;
}

// The stored figures of the line that no column of the form shows.
QList<ProfileStoredFigure> variantProfileUnshownFigures(const Profile& profile)
{
    // Without these, a discount or tax that is stored but has no column would be missing from a
    // derived total. A figure counts as shown when some column points at the same member of the
    // line.
    QList<ProfileStoredFigure> unshown;
    for (const ProfileStoredFigure& f : profile.storedLineFigures)
        if (std::none_of(profile.columns.cbegin(), profile.columns.cend(),
                         [&f](const ProfileColumn& c) { return c.figure == f.figure; }))
            unshown << f;
    return unshown;
}

} // namespace

// The leading columns of an item grid. Columns are looked up by key and numbered by their place in
// the list, so a profile can add its own after these without renumbering anything by hand.
QList<ProfileColumn> productColumns(int codeWidth, const char* nameCaption, int nameWidth)
{
    using Documents::CellRule;
    return {
        {.key = "sr", .caption = "Sr.", .width = 30, .rule = CellRule::Serial, .load = LoadRule::None},
        {.key = "code",
         .caption = "Prod.Code",
         .width = codeWidth,
         .editor = Documents::EditorKind::Text,
         .load = LoadRule::ProductCode},
        {.key = "name",
         .caption = QLatin1String(nameCaption),
         .width = nameWidth,
         .load = LoadRule::ProductName},
    };
}

// Two arguments decide how the column behaves. Without a field it takes no typing, and with an
// empty stored name it is worked out on loading instead of being read.
ProfileColumn figureColumn(const char* key, const char* caption, const char* stored,
                           double Documents::ItemLine::*figure,
                           std::optional<Documents::LineCalc::Field> field, int width)
{
    ProfileColumn c;
    c.key = QLatin1String(key);
    c.caption = QLatin1String(caption);
    c.width = width;
    c.editor = field ? Documents::EditorKind::Amount : Documents::EditorKind::None;
    c.rule = Documents::CellRule::Fixed;
    c.stored = QLatin1String(stored);
    c.load = c.stored.isEmpty() ? LoadRule::Derived : LoadRule::Stored;
    c.figure = figure;
    c.field = field;
    return c;
}

// Gives the place of the first column with this key, or -1 when the form has none. Callers must
// test for -1 before using it as an index, since many columns are optional.
int Profile::column(QLatin1StringView key) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns[i].key == key)
            return i;
    }
    return -1;
}

// Builds the kind from the profile column by column. A profile that brings its own kind has it
// returned as it stands, and nothing below is applied to it.
DocumentKind documentKind(const Profile& profile)
{
    if (profile.kind)
        return *profile.kind;
    DocumentKind kind;
    kind.docId = profile.docId;
    kind.caption = profile.caption;
    kind.store = profile.store;
    // This has to follow the copy of the store, which would otherwise overwrite the party column
    // again.
    kind.store.party = profile.partyStored;
    kind.sharing = profile.numbering.sharing;
    kind.numbersOverPrefixes = profile.numbering.overPrefixes;
    kind.deleteFailure = profile.messages.deleteFailed;
    for (int number = 0; number < profile.columns.size(); ++number) {
        const ProfileColumn& p = profile.columns[number];
        ItemColumn c;
        // The grid number is the column's index in the profile. Loaders, checks and saved lines
        // all address cells by that index, so the order of the columns must be the same
        // everywhere.
        c.grid.number = number;
        c.grid.caption = p.caption;
        c.grid.width = p.width;
        c.grid.editor = p.editor;
        c.grid.editable = p.editor != Documents::EditorKind::None;
        c.grid.rule = p.rule;
        c.grid.decimals = p.decimals;
        c.grid.rightAligned = p.rule == Documents::CellRule::Fixed || p.rule == Documents::CellRule::Trimmed;
        c.grid.keepOnLeave = false;
        // The product name is a typed list on every form, whatever editor its profile column was
        // given.
        if (p.key == kNameKey) {
            c.grid.objectName = QStringLiteral("cmbPrd");
            c.grid.editor = Documents::EditorKind::List;
            c.grid.editable = true;
            c.grid.listTyped = true;
        }
        if (p.key == kUnitNameKey && p.editor == Documents::EditorKind::List)
            c.grid.listTyped = true;
        c.stored = p.stored;
        c.figure = p.figure;
        c.field = p.field;
        c.computed = p.alwaysWritten;
        // The rule and the places are copied into the closure, as p refers into a profile that may
        // be gone when a cell is drawn.
        if (p.figure) {
            c.text = [rule = p.rule, decimals = p.decimals](double v, const Documents::LineCalcOptions&) {
                return variantProfileFigureText(v, rule, decimals);
            };
        }
        switch (p.load) {
        case LoadRule::ProductCode:
            c.load = variantProfileName("select PrdCode from PrdMst where PrdId = ?", "PrdId");
            break;
        case LoadRule::ProductName:
            c.load = variantProfileName("select PrdName from PrdMst where PrdId = ?", "PrdId");
            break;
        case LoadRule::UnitName:
            c.load = variantProfileName("select UnitSName from UnitMst where UnitId = ?", "UnitId");
            break;
        case LoadRule::Derived:
            c.derived = true;
            // Worked out again from the cells just read, and from the line as stored for a figure
            // no column shows: amount from quantity and rate, a total from the amount less the
            // line's discounts plus the tax (left out where the profile's loaded totals leave it out).
            c.load = [read = variantProfileReadFigures(profile), figure = p.figure, decimals = p.decimals,
                      untaxed = profile.loadedTotalsUntaxed,
                      unshown = variantProfileUnshownFigures(profile)](const StoredLine& l) {
                // Example: a quantity of 3 at 50 with no stored amount gives 150; less a discount
                // of 15 and plus a tax of 13.50 the total is 148.50, or 135 where loaded totals
                // leave the tax out. A stored amount other than 0 is kept and not worked out
                // again. The amount must come before the total, which is built on it.
                Documents::ItemLine line;
                for (const auto& [cell, f] : read)
                    line.*f = l.cell(cell);
                for (const ProfileStoredFigure& f : unshown)
                    line.*(f.figure) = l.number(f.stored);
                if (line.amount == 0)
                    line.amount = line.qty * line.rate;
                line.totAmount = line.amount - line.discValue - line.disc2Val + (untaxed ? 0.0 : line.taxVal);
                return variantProfileFigureText(figure ? line.*figure : 0.0, Documents::CellRule::Fixed,
                                                decimals);
            };
            break;
        case LoadRule::None:
            c.load = [](const StoredLine&) { return QString(); };
            break;
        case LoadRule::Stock:
            // An empty cell means the stock was not asked for, because the line has no product or
            // the source wants no closing stock. It is thus told apart from a stock of 0.
            c.load = [](const StoredLine& l) {
                const qint64 prdId = l.value(QStringLiteral("PrdId")).toLongLong();
                if (prdId <= 0 || !l.source.closingStock)
                    return QString();
                return LibFun01::FormatNumber(LibRG::GetProductStock(l.source.date, l.source.date, prdId,
                                                                     l.source.year, QStringLiteral("Cl"),
                                                                     l.source.companyId, l.source.yearId),
                                              0);
            };
            break;
        case LoadRule::TaxKind: {
            const int code = profile.column(kTaxCodeKey);
            const QString stored = code >= 0 ? profile.columns[code].stored : QString();
            c.load = [kinds = profile.lineTaxKinds, stored](const StoredLine& l) {
                // The first character of the stored code decides: "2" finds the kind whose value
                // is 2. Text that does not start with a digit, or an empty one, reads as 0, and a
                // value no kind has leaves the cell empty.
                const int value = l.value(stored).toString().left(1).toInt();
                for (const ProfileChoice& k : kinds) {
                    if (k.value == value)
                        return k.text;
                }
                return QString();
            };
            break;
        }
        // No loader is set here, so the column is left to its stored name alone.
        case LoadRule::Stored:
            break;
        }
        // This stands after the switch because it replaces whatever loader the column's load rule
        // chose. The text is found through the id stored by the list's key column; an id of 0 or
        // less gives an empty cell without a query.
        if (p.masterList) {
            c.grid.editor = Documents::EditorKind::List;
            c.grid.editable = true;
            c.grid.listTyped = true;
            c.grid.listFirstWhenEmpty = true;
            // The bytes need a name of their own: the view passed on the next line only points at
            // them.
            const QByteArray keyName = p.masterList->keyColumn.toLatin1();
            const int key = profile.column(QLatin1StringView(keyName));
            c.load = [sql = p.masterList->textOf,
                      stored = key >= 0 ? profile.columns[key].stored : QString()](const StoredLine& l) {
                const qint64 id = l.value(stored).toLongLong();
                return id > 0 ? db::scalar(l.source.master, sql, {id}).toString() : QString();
            };
        }
        if (p.key == kTaxKindKey && !profile.lineTaxKinds.isEmpty()) {
            c.grid.editor = Documents::EditorKind::List;
            c.grid.editable = true;
            c.grid.entries = [kinds = profile.lineTaxKinds] {
                QStringList texts;
                for (const ProfileChoice& k : kinds)
                    texts << k.text;
                return texts;
            };
        }
        kind.columns << c;
    }
    const int serial = profile.column(kSerialKey);
    // A form without a serial column uses column 0 in its place, while the other columns keep -1
    // when they are absent.
    kind.stockColumns = {qMax(serial, 0), profile.column(kProductKey), profile.column(kQtyKey),
                         profile.column(kUnitKey), profile.column(kRateKey)};
    // A form that shows no unit still has the UnitId field to fill, so it is given a fixed 0.
    if (profile.column(kUnitKey) < 0)
        kind.fixedStored.append({QStringLiteral("UnitId"), 0});
    // A stock switch of Never overrides the posting setting: both have to allow it before stock is
    // moved.
    kind.posting.stock = profile.posting.stock && profile.stockSwitch != StockSwitch::Never;
    kind.posting.accounts = profile.posting.accounts;
    kind.posting.billWise = profile.posting.billWise;
    kind.posting.side = profile.posting.side;
    kind.posting.definitionKind =
        profile.posting.definitionKind > 0 ? profile.posting.definitionKind : profile.docId;
    return kind;
}

// Picks the account to debit and its group. The cases fall through from the widest to the
// narrowest: a card with a bank debits the bank, cash debits the cash account, and credit leaves
// the switch and debits the party. On a card form, party 12 with bank 40 gives 40, with cash
// ticked the cash account, and with neither 12. Cash wins over a bank that is also given.
Party debitParty(const Profile& profile, const QSqlDatabase& cnMaster, qint64 partyId, bool cash,
                 qint64 cardBank)
{
    switch (profile.debit) {
    case DebitAccount::CashCardOrCredit:
        if (cardBank > 0 && !cash)
            return {cardBank, accountGroup(cnMaster, cardBank)};
        [[fallthrough]];
    case DebitAccount::CashOrCredit:
        if (!cash)
            break;
        [[fallthrough]];
    case DebitAccount::Cash:
        return {kCashAccount, kCashGroup};
    case DebitAccount::Fixed:
        return {profile.fixedDebit, accountGroup(cnMaster, profile.fixedDebit)};
    case DebitAccount::Party:
        break;
    }
    return {partyId, accountGroup(cnMaster, partyId)};
}

// Works on a copy of the profile's group types, so dropping CASH for one mode leaves the profile
// as it was for the next call.
QStringList partyTypes(const Profile& profile, bool cash)
{
    QStringList types = profile.partyGroupTypes;
    // A cash account is a party only on cash; the card form names any party, a cash account too,
    // unless its modes list their own parties.
    if ((profile.debit == DebitAccount::CashOrCredit || profile.modeClearsParty) && !cash)
        types.removeAll(QStringLiteral("CASH"));
    return types;
}

// What is accepted can be wider than what partyTypes offers: a profile may take a cash account as
// party in any mode although the list leaves it out.
QStringList acceptedPartyTypes(const Profile& profile, bool cash)
{
    return profile.cashPartyInAnyMode ? profile.partyGroupTypes : partyTypes(profile, cash);
}

// Returns the message of the lock that applies, or empty text when there is none. Deleting and
// editing have separate settings, and just the value 1 locks; a form without sales bill locks
// never reads them.
QString lockedChange(const Profile& profile, bool deleting, const QSqlDatabase& cnSys, int companyId)
{
    if (!profile.salesBillLocks)
        return {};
    const CompanySettings::Strings company = CompanySettings::load(cnSys, companyId);
    if (deleting)
        return company.numeric(CompanySettings::NoDeleteSalesBill) == 1 ? profile.messages.deleteLocked
                                                                        : QString();
    return company.numeric(CompanySettings::NoEditSalesBill) == 1 ? profile.messages.editLocked : QString();
}

// The way back from debitParty: from the account debited and the stored header it finds the party
// to show and whether the document was cash or by card.
ShownParty shownParty(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Profile& profile,
                      qint64 id, qint64 debited)
{
    // A party kept in a column of its own was never replaced by the cash or bank account, so it is
    // read directly and carries no payment mode.
    if (profile.partyStored != QLatin1String("Act1Id"))
        // The column is the profile's own constant, never typed text.
        return {db::scalar(cnYear,
                           QStringLiteral("select %1 from %2 where %3 = ?")
                               .arg(profile.partyStored, profile.store.header, profile.store.headerKey),
                           {id})
                    .toLongLong(),
                false};
    const bool card = profile.debit == DebitAccount::CashCardOrCredit;
    if (card || profile.debit == DebitAccount::CashOrCredit) {
        // The mode the operator chose is told by the group of the account debited: a cash group's
        // is cash, a bank group's a card's (where the form takes cards), any other credit. The
        // customer is the one named, else the account debited.
        // The table and key are the profile's own constants, never typed text.
        qint64 customer = 0, group = 0;
        {
            // The inner braces end this read before the group is looked up; the two figures are
            // all that is carried out. A header not found leaves both at 0, and the account
            // debited then decides.
            db::KeptStatement read(cnYear, QStringLiteral("select CNTId, Grp1Id from %1 where %2 = ?")
                                               .arg(profile.store.header, profile.store.headerKey));
            QSqlQuery& q = read.run({id});
            if (q.next()) {
                customer = q.value(0).toLongLong();
                group = q.value(1).toLongLong();
            }
        }
        // Trimmed and upper-cased in the query so that the comparisons below hold however the type
        // was entered.
        const QString type =
            group > 0 ? db::scalar(cnMaster,
                                   QStringLiteral(
                                       "select upper(trim(ActGrpType)) from ActGrpMst where ActGrpId = ?"),
                                   {group})
                            .toString()
                      : QString();
        // A header without its group keeps the rule of the account debited: the cash account is cash.
        // A card's receipts may go to an account of any group: one debited in place of the customer
        // named is a card's too.
        const bool cash = group > 0 ? type == QLatin1String("CASH") : debited == kCashAccount;
        // Example for a form that takes cards: account 40 debited with customer 12 named is a card
        // payment, whatever group 40 is in, unless that is a cash group. Account 12 debited with
        // customer 12 named is credit, unless 12 is in a bank group.
        const bool byCard =
            !cash && card && (type == QLatin1String("BANK") || (customer > 0 && customer != debited));
        return {customer > 0 ? customer : debited, cash, byCard};
    }
    // The customer's own column matters when the cash account was debited on a cash form. Party
    // and Fixed forms show the account debited as it is, even if that is the cash account.
    if ((debited != kCashAccount && !card) || profile.debit == DebitAccount::Party ||
        profile.debit == DebitAccount::Fixed)
        return {debited, false};
    // The table and key are the profile's own constants, never typed text.
    const qint64 customer = db::scalar(cnYear,
                                       QStringLiteral("select CNTId from %1 where %2 = ?")
                                           .arg(profile.store.header, profile.store.headerKey),
                                       {id})
                                .toLongLong();
    if (debited == kCashAccount)
        return {customer > 0 ? customer : debited, true};
    // A card payment debited its bank and named the customer apart, whatever group the bank is of.
    if (customer > 0 && customer != debited)
        return {customer, false, true};
    return {debited, false};
}

// Runs the checks in turn and returns the first refusal, so their order decides which message the
// operator sees. Each refusal is built with the message, its title and the name of the box or grid
// concerned; the line checks add the row and column.
Documents::Refusal check(const Profile& profile, const ProfileDocument& doc, const QString& gridName)
{
    const ProfileMessages& m = profile.messages;
    // A missing party is refused where the party is the account debited, where the profile has a
    // default party, or where it demands one. Other forms may go on without it, and a profile
    // marked noParty is never asked.
    if (doc.partyId <= 0 && !profile.noParty &&
        (profile.debit == DebitAccount::Party || profile.defaults.party > 0 || profile.partyRequired))
        return Documents::Refusal::info(m.noParty, m.title, QStringLiteral("TxtParty"));
    // The payment and account checks are held as closures because the profile decides whether they
    // run before or after the number check, and in which order between themselves.
    const auto payment = [&] {
        if (doc.card && doc.cardBank <= 0)
            return Documents::Refusal::info(m.noCardBank, QStringLiteral("Validation Message"), QString());
        return Documents::Refusal::none();
    };
    const auto account = [&] {
        if (!m.noMainAccount.isEmpty() && !profile.mainAccountTypes.isEmpty() && doc.mainAccountShown &&
            doc.mainAccount <= 0)
            return Documents::Refusal::info(m.noMainAccount, QStringLiteral("Message"),
                                            QStringLiteral("txtActCode"));
        return Documents::Refusal::none();
    };
    if (profile.paymentChecksFirst) {
        // The second check runs only when the first found nothing, and its result takes the place
        // of the first.
        if (Documents::Refusal r = payment(); r || (r = account()))
            return r;
    }
    if (doc.identity.docNo <= 0)
        return Documents::Refusal::info(m.noNumber, m.title, QStringLiteral("txtDocNo"));
    if (!profile.paymentChecksFirst) {
        if (Documents::Refusal r = account(); r || (r = payment()))
            return r;
    }
    // On cash the challan is compared with the cash account, unless the profile wants the named
    // party compared. A challan of party 12 put on a cash document is therefore refused where the
    // profile does not ask for the named party.
    const qint64 challanParty = doc.cash && !profile.challan.namedParty ? kCashAccount : doc.partyId;
    // A challan gone since it was read in has no party to compare: the save refuses it by name
    // inside its transaction.
    if (doc.challanId > 0 && doc.challanParty > 0 && doc.challanParty != challanParty)
        return Documents::Refusal::info(profile.challan.partyMismatch, QStringLiteral("Validation Message"),
                                        QStringLiteral("CmbParty"));
    // The profile's own checks come after those of the header and before any line is looked at, so
    // the hook must be ready for a document without lines.
    if (profile.checkMore) {
        if (const Documents::Refusal r = profile.checkMore(doc))
            return r;
    }
    if (doc.lines.isEmpty())
        return Documents::Refusal::info(m.noLines, m.title, gridName, 0);
    const int total = profile.column(kTotalKey);
    const int qty = profile.column(kQtyKey);
    for (int r = 0; r < doc.lines.size(); ++r) {
        // A line of nothing received may have no amount, as when it is left.
        if (profile.grid.totalCheckWithQuantity && qty >= 0 &&
            NumberText::leadingNumber(doc.lines[r].value(qty)) <= 0)
            continue;
        // A form without a total column skips this test. The first failing line ends the checks,
        // and the refusal carries its row and the total's column.
        if (total >= 0 && NumberText::leadingNumber(doc.lines[r].value(total)) <= 0)
            return Documents::Refusal::info(m.lineZero, m.title, gridName, r, total);
    }
    // An empty message switches this check off, as it does for the due date below; the net is
    // tested on every form. A due date equal to the document's date passes.
    if (!m.grossZero.isEmpty() && doc.footer.gross <= 0)
        return Documents::Refusal::info(m.grossZero, m.title, gridName);
    if (doc.footer.net <= 0)
        return Documents::Refusal::info(m.netZero, m.title, gridName);
    if (!m.dueBeforeDate.isEmpty() && profile.dueDays && doc.identity.dueDate < doc.identity.date)
        return Documents::Refusal::info(m.dueBeforeDate, m.title, QStringLiteral("DTPDueDate"));
    return Documents::Refusal::none();
}

namespace {

// The column of a line's tax value; -1 none.
int variantProfileTaxColumn(const Profile& profile)
{
    // The loop runs to the end, so when several columns hold the tax value the last one is used.
    int tax = -1;
    for (int i = 0; i < profile.columns.size(); ++i) {
        if (profile.columns[i].figure == &Documents::ItemLine::taxVal)
            tax = i;
    }
    return tax;
}

} // namespace

// Adds the lines' tax up by the first character of their kind code, in the order the kinds first
// appear. Lines of kind 1 with 5, kind 2 with 3 and kind 1 with 2.50 give 7.50 for 1 and 3 for 2.
// Lines without tax are left out, and a form lacking either column gives an empty list.
QList<ClassTax> lineTaxByKind(const Profile& profile, const QList<QStringList>& lines)
{
    // The kind's code stands in its own cell.
    const int code = profile.column(kTaxCodeKey);
    const int tax = variantProfileTaxColumn(profile);
    QList<ClassTax> kinds;
    if (code < 0 || tax < 0)
        return kinds;
    for (const QStringList& cells : lines) {
        const double v = NumberText::leadingNumber(cells.value(tax));
        if (v == 0)
            continue;
        const QString kind = cells.value(code).trimmed().left(1);
        auto at =
            std::find_if(kinds.begin(), kinds.end(), [&](const ClassTax& c) { return c.taxKind == kind; });
        if (at == kinds.end())
            kinds.append({kind, v});
        else
            at->amount += v;
    }
    // Rounding waits until each sum is complete, so fractions of single lines are not rounded away
    // one by one.
    for (ClassTax& c : kinds)
        c.amount = variantProfileMoney(c.amount);
    return kinds;
}

// Collects what the header's extra boxes store, as column and value pairs. The values are matched
// to the boxes by position, so boxValues and boxTags must follow the order of the profile's
// headerBoxes.
DocumentWriter::Row headerBoxColumns(const Profile& profile, const ProfileDocument& doc)
{
    DocumentWriter::Row row;
    // With no kind chosen, the first of the list is stored, so the column gets a kind in either
    // case.
    if (!profile.taxKinds.isEmpty())
        row << qMakePair(QStringLiteral("STaxType"),
                         QVariant(doc.taxKind > 0 ? doc.taxKind : profile.taxKinds.first().value));
    if (profile.dueDays)
        row << qMakePair(QStringLiteral("DueDays"), QVariant(qint64(NumberText::leadingNumber(doc.dueDays))));
    for (int i = 0; i < profile.headerBoxes.size(); ++i) {
        const ProfileHeaderBox& b = profile.headerBoxes[i];
        // The first rule that fits decides the stored type: date, number, choice, then plain text.
        // An invalid date is stored as null, while a number box left empty is not null but a
        // figure.
        const QVariant v = doc.boxValues.value(i);
        QVariant stored;
        if (b.date)
            stored = v.toDate().isValid() ? QVariant(v.toDate().toString(Qt::ISODate)) : QVariant();
        else if (b.number)
            stored = NumberText::leadingNumber(v.toString());
        else if (!b.choices.isEmpty())
            stored = v.toInt();
        else
            stored = v.toString();
        row << qMakePair(b.stored, stored);
        // The extra columns get the very value just stored, so they cannot differ from the main
        // one.
        for (const QString& column : b.copies)
            row << qMakePair(column, stored);
        if (!b.tagStored.isEmpty())
            row << qMakePair(b.tagStored, QVariant(doc.boxTags.value(i)));
    }
    return row;
}

// Gathers all that one save needs. The order counts: the lines get their final tax kind before the
// tax is summed by kind, the base copy is taken once the figures are in, and the hooks that may
// change the request come last.
SaveRequest saveRequest(const Profile& profile, const DocumentKind& kind, const Context& ctx,
                        const Connections& cn, const ProfileDocument& doc)
{
    SaveRequest r;
    r.id = doc.id;
    r.loaded = doc.loaded;
    r.identity = doc.identity;
    // The bank is passed on just for a card payment, so one left over from an earlier choice of
    // mode is not debited.
    r.party = debitParty(profile, cn.cnMaster, doc.partyId, doc.cash, doc.card ? doc.cardBank : 0);
    r.partyId = doc.partyId;
    // The profile's default account stands in when none was chosen. With neither, the account and
    // its group are both 0 and no group is looked up.
    const qint64 main = doc.mainAccount > 0 ? doc.mainAccount : profile.defaults.mainAccount;
    r.mainAccount = {main, main > 0 ? accountGroup(cn.cnMaster, main) : 0};
    r.noStockUpdate = profile.stockSwitch == StockSwitch::UnlessTicked && doc.noStockUpdate;
    if (!profile.challan.box.isEmpty())
        r.lineChallans = doc.lineChallans;
    r.accounts = profile.posting.accounts;
    r.charges = charges(profile, doc.footer);
    // A document of one tax kind saves every line under it, whatever kind a line shows, and so
    // posts the lines' whole tax to that kind's account.
    QList<QStringList> lines = doc.lines;
    if (const int code = profile.column(kTaxCodeKey);
        profile.documentTaxKind && code >= 0 && doc.lineTaxKind > 0) {
        const int tax = variantProfileTaxColumn(profile);
        const QString kindText = QString::number(doc.lineTaxKind);
        for (QStringList& cells : lines) {
            if (code >= cells.size())
                continue;
            // A taxed line of another kind is posted under the document's: so it is written.
            if (tax >= 0 && NumberText::leadingNumber(cells.value(tax)) != 0 &&
                cells[code].trimmed() != kindText && !r.readColumns.contains(profile.columns[code].stored))
                r.readColumns << profile.columns[code].stored;
            cells[code] = kindText;
        }
    }
    // This must follow the rewriting of the kinds above. With a document kind of 2, lines entered
    // under 1 and 3 are both 2 by now, and their tax comes out as one sum under 2.
    if (profile.posting.chargesFromLines) {
        r.charges.lineTaxByClass = lineTaxByKind(profile, lines);
        double tax = 0;
        for (const ClassTax& t : std::as_const(r.charges.lineTaxByClass))
            tax += t.amount;
        // With no taxed line, the line tax that charges() worked out from the footer is left as it
        // is.
        if (!r.charges.lineTaxByClass.isEmpty())
            r.charges.lineTax = variantProfileMoney(tax);
    }
    // Text rather than a number, since the profile's default may be empty, meaning that no kind is
    // written to the header.
    r.taxKind = doc.taxKind > 0 ? QString::number(doc.taxKind) : profile.defaults.taxKind;
    r.narration = doc.narration;
    r.lines = lines;
    r.lineKeys = doc.lineKeys;
    r.ownLineKinds = profile.posting.ownLineKinds;
    // A charge's rate is stored beside its value (footerColumns); each is named as the engine's
    // charges are, whichever of them meets the range first.
    for (const QList<double>* figures : {&doc.footer.rates, &doc.footer.values})
        for (double v : *figures)
            r.figures << AmountRange::Figure{QStringLiteral("the footer"), v};
    r.figures << AmountRange::Figure{QStringLiteral("the footer"), doc.footer.net};
    // The header hook works from this copy, which keeps the request from holding itself inside its
    // own closure. Changes made to r from here on do not reach the copy.
    SaveRequest base = r;
    // The hook outlives this call: it keeps its own copy of what it writes.
    const auto p = std::make_shared<const Profile>(profile);
    const ProfileFooter footer = doc.footer;
    const DocumentWriter::Row boxes = headerBoxColumns(profile, doc);
    // Runs during the save and takes the identity handed to it then, not the one in doc. The
    // common header columns come first, followed by the footer, the boxes and the columns that
    // depend on the profile.
    r.headerRow = [p, kind, ctx, base, footer, boxes, doc](const Identity& identity, bool newDocument) {
        DocumentWriter::Row row = headerRow(kind, ctx, base, identity, newDocument);
        row << footerColumns(*p, footer) << boxes;
        // A form with a tax kind list writes the chosen kind with its boxes.
        if (!base.taxKind.isEmpty() && p->taxKinds.isEmpty())
            row << qMakePair(QStringLiteral("STaxType"), QVariant(base.taxKind));
        // On these forms the account debited may be the cash account or a bank, which would lose
        // the customer. The party is therefore kept in CNTId as well, where shownParty finds it
        // again.
        if (p->debit == DebitAccount::Cash || p->debit == DebitAccount::CashOrCredit ||
            p->debit == DebitAccount::CashCardOrCredit)
            row << qMakePair(QStringLiteral("CNTId"), QVariant(base.partyId));
        // A document without a challan writes 0, and a negative id is written as 0 too.
        if (!p->challan.box.isEmpty())
            row << qMakePair(QStringLiteral("DCGRN"), QVariant(qMax<qint64>(0, doc.challanId)));
        if (p->maker)
            row << qMakePair(p->maker->stored, QVariant(doc.makerId));
        if (p->salesmanGroup > 0)
            row << qMakePair(QStringLiteral("SManId"), QVariant(doc.salesmanId));
        // Whether the document moved stock, as the registers read it: "1" moved, "2" not.
        if (p->stockSwitch != StockSwitch::Never)
            row << qMakePair(QStringLiteral("UpStk"),
                             QVariant(base.noStockUpdate ? QStringLiteral("2") : QStringLiteral("1")));
        return row;
    };
    // What the kind removes besides its own rows goes when the document is written again too.
    if (profile.removeInside && doc.id > 0)
        r.afterHeader = [extra = profile.removeInside, cnYear = cn.cnYear, id = doc.id](const Written&) {
            extra(cnYear, id);
        };
    // The party and the products must still be in the masters when the save commits.
    r.references << ReferenceCheck::Reference{QStringLiteral("party"), QString(), QStringLiteral("ActMst"),
                                              QStringLiteral("ActId"), doc.partyId};
    const int product = profile.column(kProductKey);
    // The product column is tested in the loop's condition, so a form without one adds no
    // references. Lines are counted from 1 in the text, as an operator would count them.
    for (int i = 0; product >= 0 && i < doc.lines.size(); ++i)
        r.references << ReferenceCheck::Reference{
            QStringLiteral("product on line %1").arg(i + 1), doc.lines[i].value(profile.column(kNameKey)),
            QStringLiteral("PrdMst"), QStringLiteral("PrdId"),
            qint64(NumberText::leadingNumber(doc.lines[i].value(product)))};
    // The challan is linked before the profile's completeSave hook, so that the hook is given the
    // finished request and has the last word on it.
    linkChallan(profile, kind, cn, doc, r);
    if (profile.completeSave)
        profile.completeSave(doc, ctx, cn, r);
    return r;
}

// 0 stands both for no challan and for one that is no longer there; check() takes 0 as nothing to
// compare and lets the document pass on.
qint64 challanParty(const QSqlDatabase& cnYear, qint64 challanId)
{
    if (challanId <= 0)
        return 0;
    return db::scalar(cnYear, QStringLiteral("select Act1Id from SP where SPId = ?"), {challanId})
        .toLongLong();
}

} // namespace Entry
