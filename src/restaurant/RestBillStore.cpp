/*
 * Reads, checks, totals, saves and deletes the three kinds of restaurant bill, and looks up the
 * products, parties and cards their entry needs. A KOT bill starts in fromTickets(), which merges
 * a table's open tickets into lines; totals() works out the footer and save() runs validate()
 * before handing a request to the shared Entry code. That code calls back into the functions given
 * here for the header row, the item rows and the follow-up work. load() reads a bill back with the
 * edit stamp that save() and remove() pass on, and kind() describes the tables and the number
 * series, so that saving, deleting and numbering agree on them.
 */
#include "RestBillStore.h"

#include "AccountsPosting.h"
#include "DocumentDelete.h"
#include "DocumentNumbers.h"
#include "KotStore.h"
#include "LookupSql.h"
#include "PartyTypes.h"
#include "ReferenceCheck.h"
#include "Rounding.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QDateTime>

#include <algorithm>

namespace RestBillStore {

namespace {

const QString kBillCheckTitle = QStringLiteral("Validation Message");

// Rounds to two decimals with halves going away from zero: 0.125 becomes 0.13 and -0.125 becomes
// -0.13. Amounts, totals and derived rates pass through here, so that sums and comparisons work on
// the figures the bill shows.
double restBillPaisa(double v)
{
    return Rounding::halfAwayFromZero(v, 2);
}

// An invalid date, such as the expiry of a bill paid without a card, becomes a null text; load()
// turns text that is no date back into an invalid date.
QString restBillDate(const QDate& d)
{
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

// The left join keeps an account that has no group row, so that restBillFindParty() still sees it.
// The where text goes into the SQL as it stands and must be fixed text with one placeholder. For
// parcel and party bills the year condition follows it, while the KOT bill takes accounts of any
// year. Of several matches the lowest ActId wins.
QString restBillPartySql(BillType type, const QString& where)
{
    QString sql =
        QStringLiteral("select a.ActId, a.ActUsrCode1, a.ActName, g.ActGrpType from ActMst a left join "
                       "ActGrpMst g on g.ActGrpId = a.ActGrpId where a.NewId = ? and ") +
        where;
    if (type != BillType::Kot)
        sql += QStringLiteral(" and a.OldId = ?");
    return sql + QStringLiteral(" order by a.ActId limit 1");
}

// The values must stand in the order of the placeholders: company, text, then the year when the
// bill type asks for it. The text is trimmed and put in upper case to match the same treatment in
// the SQL. The caller's party is changed on Found and left as it was otherwise.
PartyFound restBillFindParty(const QSqlDatabase& masters, int companyId, int yearId, BillType type,
                             const QString& where, const QString& text, Party& party)
{
    db::Params params{companyId, text.trimmed().toUpper()};
    if (type != BillType::Kot)
        params << yearId;
    QSqlQuery q = db::exec(masters, restBillPartySql(type, where), params);
    if (!q.next() || q.value(0).toLongLong() <= 0)
        return PartyFound::Missing;
    const QString groupType = q.value(3).toString().trimmed().toUpper();
    // The group is checked after the query and not in it, so that the caller can tell an unknown
    // party from an account that exists but may not be billed.
    if (!PartyTypes::contains(PartyTypes::partiesOrCash(), groupType))
        return PartyFound::WrongGroup;
    party = {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
    return PartyFound::Found;
}

std::optional<Product> restBillFindProduct(const QSqlDatabase& masters, int companyId, BillType type,
                                           const QString& column, const QString& text)
{
    // A column name can't be bound as a value, so it is put into the text; pass fixed names only,
    // as productByCode() and productByName() do. The coalesce makes a null field compare as empty
    // text.
    QString sql = QStringLiteral("select PrdId, PrdCode, PrdName from PrdMst where NewId = ? and "
                                 "upper(trim(coalesce(%1, ''))) = ?")
                      .arg(column);
    // Products of type 5 are found for parcel bills alone. products() applies the same condition,
    // so that the list offers what this search can find.
    if (type != BillType::Parcel)
        sql += QStringLiteral(" and coalesce(PrdType, 0) <> 5");
    QSqlQuery q = db::exec(masters, sql + QStringLiteral(" order by PrdId limit 1"),
                           {companyId, text.trimmed().toUpper()});
    if (!q.next() || q.value(0).toLongLong() <= 0)
        return std::nullopt;
    return Product{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
}

// The restaurant wording of another PC's lock: the collision message with its closing blank.
Documents::Refusal restBillRefusal(const Documents::Refusal& r)
{
    // Refusals with other texts, and the empty one that stands for success, pass through
    // unchanged, so callers can wrap each result without testing it first.
    if (r.text.startsWith(QString(db::kCollisionMessage)))
        return Documents::Refusal::info(QString(db::kCollisionMessage) + QLatin1Char(' '),
                                        QString(StaleEdit::kCollisionTitle));
    return r;
}

// Builds the HotBill1 row for a first save or a re-save. Prefix and number come from the identity
// handed in, not from the bill, because the number finally given can differ from the one asked
// for. A column left out of the row is not given a value by a re-save.
DocumentWriter::Row restBillHeader(const Bill& b, const Entry::Context& ctx, const Entry::Identity& identity,
                                   bool newBill)
{
    DocumentWriter::Row row;
    const QString type = QString::number(int(b.type));
    // A KOT bill keeps its number, type and paid mark once saved; the parcel and party bills
    // write their type (and the parcel bill its blank status) at every save.
    if (newBill)
        row << DocumentWriter::Row{{QStringLiteral("BillPrefix"), identity.prefix},
                                   {QStringLiteral("BillNo"), identity.docNo}};
    if (newBill || b.type != BillType::Kot)
        row << qMakePair(QStringLiteral("BillType"), QVariant(type));
    if (newBill && b.type == BillType::Kot)
        row << qMakePair(QStringLiteral("HotBill1Ext1"), QVariant(QStringLiteral("0")));
    else if (b.type == BillType::Parcel)
        row << qMakePair(QStringLiteral("HotBill1Ext1"), QVariant(QStringLiteral(" ")));
    else if (newBill && b.type == BillType::Party)
        row << qMakePair(QStringLiteral("HotBill1Ext1"), QVariant(QString(QLatin1StringView(""))));
    const bool kot = b.type == BillType::Kot;
    // The gross is not among these columns, and load() adds it up again from the lines. The
    // payment is kept as the number of its mode, from which load() takes the text. Parcel and
    // party bills store 0 for the five tables.
    row << DocumentWriter::Row{{QStringLiteral("NewId"), ctx.companyId},
                               {QStringLiteral("OldId"), ctx.yearId},
                               {QStringLiteral("BillDate"), restBillDate(b.date)},
                               {QStringLiteral("BillTime"), b.time},
                               {QStringLiteral("Persons"), b.persons},
                               {QStringLiteral("DiscRate"), b.footer.discRate},
                               {QStringLiteral("DiscVal"), b.footer.discVal},
                               {QStringLiteral("TaxRate"), b.footer.taxRate},
                               {QStringLiteral("TaxVal"), b.footer.taxVal},
                               {QStringLiteral("Other1"), 0},
                               {QStringLiteral("Other2"), 0},
                               {QStringLiteral("TblId1"), kot ? b.tables[0] : 0},
                               {QStringLiteral("TblId2"), kot ? b.tables[1] : 0},
                               {QStringLiteral("TblId3"), kot ? b.tables[2] : 0},
                               {QStringLiteral("TblId4"), kot ? b.tables[3] : 0},
                               {QStringLiteral("TblId5"), kot ? b.tables[4] : 0},
                               {QStringLiteral("NetAmt"), b.footer.net},
                               {QStringLiteral("PartyId"), b.partyId},
                               {QStringLiteral("ActId"), 0},
                               {QStringLiteral("PayMode"), QString::number(int(b.payMode))},
                               {QStringLiteral("CrCrdId"), b.cardId},
                               {QStringLiteral("CrCrdNo"), b.cardNo},
                               {QStringLiteral("crCrdExp"), restBillDate(b.cardExpiry)},
                               {QStringLiteral("PrintId"), 0}};
    return row;
}

// A deleted KOT bill gives its tickets back: each ticket's marks are worked out again from its
// lines, and the main table is engaged again (its own occupation reopened, or a new one with the
// bill's tables that are free), so that the items can be billed again.
void restBillReopenTickets(const QSqlDatabase& year, const QSqlDatabase& masters, const Bill& b,
                           const QDateTime& now)
{
    // A ticket carries two bill marks and this bill may hold either or both, hence the two
    // conditions. The rows are copied into a list first, because the loop below updates the same
    // table.
    QSqlQuery q =
        db::exec(year,
                 QStringLiteral("select Kot1Id, Bill1Id, Bill2Id, CaptainId from KOT1 where Bill1Id = ? "
                                "or Bill2Id = ? order by Kot1Id"),
                 {b.bill1Id, b.bill1Id});
    struct Ticket
    {
        qint64 id, bill1, bill2, captain;
    };
    QList<Ticket> tickets;
    while (q.next())
        tickets.append({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                        q.value(3).toLongLong()});
    if (tickets.isEmpty())
        return;
    // These tell whether, over all the tickets, something waits again under the first or the
    // second mark. They decide below whether the table is engaged and with which marks.
    bool open1 = false, open2 = false;
    for (const Ticket& t : tickets) {
        QList<KotStore::Line> lines;
        QSqlQuery l =
            db::exec(year, QStringLiteral("select PrdId, Qty, Rate from KOT2 where Kot1Id = ?"), {t.id});
        while (l.next())
            lines.append({l.value(0).toLongLong(), l.value(1).toDouble(), l.value(2).toDouble()});
        const KotStore::BillFlags flags = KotStore::billFlags(masters, lines);
        // Just the mark this bill held is worked out anew. If bill 12 is deleted and a ticket has
        // marks 12 and 15, the first takes the value from billFlags() and the second stays 15.
        const qint64 bill1 = t.bill1 == b.bill1Id ? flags.bill1Id : t.bill1;
        const qint64 bill2 = t.bill2 == b.bill1Id ? flags.bill2Id : t.bill2;
        // A mark of 0 means still to be billed, the same test by which fromTickets() finds open
        // tickets.
        open1 = open1 || bill1 == 0;
        open2 = open2 || bill2 == 0;
        db::exec(year, QStringLiteral("update KOT1 set Bill1Id = ?, Bill2Id = ? where Kot1Id = ?"),
                 {bill1, bill2, t.id});
    }
    const qint64 main = b.tables[0];
    // Without a main table, or when no mark came back as 0, there is nothing to wait for and the
    // table is left alone.
    if (main <= 0 || (!open1 && !open2))
        return;
    const std::optional<KotStore::Occupation> current = KotStore::occupationOf(year, main);
    if (current) {
        // The table was engaged again meanwhile: its occupation now waits for these tickets too.
        if (current->tables[0] == main)
            db::exec(
                year,
                QStringLiteral("update TblTrn set Bill1Id = case when ? then 0 else Bill1Id end, Bill2Id = "
                               "case when ? then 0 else Bill2Id end where TblTrnId = ?"),
                {open1, open2, current->tblTrnId});
        // An occupation found for the table ends the work here, also when the table is merely
        // joined to another main table. A second occupation row is not written for it.
        return;
    }
    DocumentWriter::Row row{{QStringLiteral("TblId1"), main}};
    for (int i = 1; i < 5; ++i) {
        // A joined table that is engaged elsewhere by now is left out, so it does not belong to
        // two occupations. For tables 4, 5 and 6 with 6 taken, the new row gets 4, 5 and 0.
        const qint64 joined = b.tables[i];
        row << qMakePair(QStringLiteral("TblId%1").arg(i + 1),
                         QVariant(joined > 0 && !KotStore::occupationOf(year, joined) ? joined : 0));
    }
    // The new occupation starts at the time of the deletion. Persons come from the bill, the
    // captain from the ticket with the lowest Kot1Id, and a mark under which no ticket is open
    // gets -1 instead of 0.
    row << DocumentWriter::Row{{QStringLiteral("tbldate1"), now.date().toString(Qt::ISODate)},
                               {QStringLiteral("TblTime1"), now.time().toString(QStringLiteral("HH:mm"))},
                               {QStringLiteral("Persons"), b.persons},
                               {QStringLiteral("CaptainId"), tickets.first().captain},
                               {QStringLiteral("Bill1Id"), open1 ? 0 : -1},
                               {QStringLiteral("Bill2Id"), open2 ? 0 : -1}};
    DocumentWriter::insertRow(
        year, QStringLiteral("TblTrn"), QStringLiteral("TblTrnId"),
        DocumentWriter::nextId(year, QStringLiteral("TblTrn"), QStringLiteral("TblTrnId")), row);
}

} // namespace

// save(), remove(), load() and nextBillNo() all take their table names and series from here, so a
// change reaches each of them.
Entry::DocumentKind kind(BillType type)
{
    Entry::DocumentKind k;
    k.docId = docId(type);
    k.caption = type == BillType::Kot      ? QStringLiteral("KOT Bill")
                : type == BillType::Parcel ? QStringLiteral("Parcel Bill")
                                           : QStringLiteral("Party Bill");
    k.store.header = QStringLiteral("HotBill1");
    k.store.headerKey = QStringLiteral("Bill1Id");
    k.store.lines = QStringLiteral("HotBill2");
    k.store.lineKey = QStringLiteral("Bill2Id");
    k.store.lineHeaderKey = QStringLiteral("Bill1Id");
    k.store.prefix = QStringLiteral("BillPrefix");
    k.store.number = QStringLiteral("BillNo");
    k.store.kind = QStringLiteral("BillType");
    // BillType is stored as text, which is why findBill() and savedBills() also bind the type as a
    // string.
    k.store.kindIsText = true;
    // The same 4 is passed to findLink() in save() to reach the bill's accounts voucher; change
    // the two together.
    k.store.mdlId = 4;
    // The series counts the bills of the one type: BillType holds 1, 2 or 3, never the posting
    // kind (104 to 106), so the type joins the series as the kind whose numbers it shares.
    k.sharing = {int(type)};
    k.storedKinds = {int(type)};
    // A bill posts to stock and to the accounts on the sale side, without bill-wise entries.
    k.posting.stock = true;
    k.posting.accounts = true;
    k.posting.billWise = false;
    k.posting.side = Entry::Side::Sale;
    return k;
}

// The position in this list is the stored pay mode less one: "Credit Card" at index 2 is mode 3.
// payModeOf() and load() both count on it, so a new order would change what saved bills say.
QStringList payModeTexts()
{
    return {QStringLiteral("Cash"), QStringLiteral("Credit"), QStringLiteral("Credit Card"),
            QStringLiteral("Debit Card")};
}

// Capitals and surrounding blanks don't matter, so " cash" gives mode 1. Text outside the list,
// empty text included, gives NoPayMode.
PayMode payModeOf(const QString& text)
{
    const QStringList modes = payModeTexts();
    for (int i = 0; i < modes.size(); ++i) {
        if (modes.at(i).toUpper() == text.trimmed().toUpper())
            return PayMode(i + 1);
    }
    return NoPayMode;
}

// The text matches CrdType in the card master and is what cardId() and cardNames() expect. Cash,
// credit and no mode share "0".
QString cardTypeOf(PayMode mode)
{
    return mode == CreditCard  ? QStringLiteral("1")
           : mode == DebitCard ? QStringLiteral("2")
                               : QStringLiteral("0");
}

// Works on a copy of the footer and returns it. typed names the box the operator changed last: its
// partner is derived from it and the other pair keeps its figures. Both discount and tax are taken
// on the gross, so 500 with 10% discount and 5% tax gives 50, 25 and a net of 475.
Footer totals(const QList<double>& amounts, Footer f, Typed typed)
{
    f.gross = 0;
    // Rounding after each addition keeps binary fractions from building up over a long bill.
    for (double a : amounts)
        f.gross = restBillPaisa(f.gross + a);
    // With no box typed in, as when the lines change, both values follow from their rates.
    if (typed == Typed::None) {
        f.discVal = restBillPaisa(f.gross * f.discRate / 100);
        f.taxVal = restBillPaisa(f.gross * f.taxRate / 100);
    }
    switch (typed) {
    case Typed::DiscRate:
        f.discVal = restBillPaisa(f.gross * f.discRate / 100);
        break;
    case Typed::DiscVal:
        // The typed value stays and the rate is rounded to fit it: 100 on a gross of 300 gives
        // 33.33, although 33.33% would be 99.99. With a gross of 0 the rate is kept, as there is
        // nothing to divide by.
        if (f.gross > 0)
            f.discRate = restBillPaisa(f.discVal * 100 / f.gross);
        break;
    case Typed::TaxRate:
        f.taxVal = restBillPaisa(f.gross * f.taxRate / 100);
        break;
    case Typed::TaxVal:
        // Works like the discount: a tax of 75 on a gross of 600 gives a rate of 12.5, and a gross
        // of 0 leaves the rate as it is.
        if (f.gross > 0)
            f.taxRate = restBillPaisa(f.taxVal * 100 / f.gross);
        break;
    case Typed::None:
        break;
    }
    f.net = restBillPaisa(f.gross - f.discVal + f.taxVal);
    return f;
}

// Returns the first refusal met, so the order of the checks decides which message the operator
// sees. Refusals carry the name of the control to go to where there is one, and for lines the row
// counted from 0. An empty refusal means the bill passed.
Documents::Refusal validate(const Bill& b)
{
    using Documents::Refusal;
    const bool kot = b.type == BillType::Kot;
    if (b.lines.isEmpty())
        return Refusal::info(QStringLiteral("There should be at least one product!"), kBillCheckTitle,
                             QStringLiteral("Fg"), 0);
    for (int i = 0; i < b.lines.size(); ++i) {
        const Line& l = b.lines.at(i);
        // A KOT bill may hold a line without a product and without an amount, and save() leaves
        // such a line out of the item rows. The amount is rounded first, so 0.004 counts as zero.
        if ((!kot || l.prdId > 0) && restBillPaisa(l.amount) <= 0)
            return Refusal::info(QStringLiteral("Amount should not be zero."), kBillCheckTitle,
                                 QStringLiteral("Fg"), i);
        // A negative quantity times a negative rate makes an amount above zero of a line worth less
        // than nothing.
        if (l.qty < 0 || l.rate < 0)
            return Refusal::info(l.qty < 0 ? QStringLiteral("Quantity can not be negative.")
                                           : QStringLiteral("Rate can not be negative."),
                                 kBillCheckTitle, QStringLiteral("Fg"), i);
    }
    if (b.payText.trimmed().isEmpty())
        return Refusal::info(QStringLiteral("Payment Mode is not acceptable"), kBillCheckTitle,
                             QStringLiteral("cmbPayMode"));
    const Refusal noParty =
        Refusal::info(QStringLiteral("Enter Party Name"), kBillCheckTitle, QStringLiteral("cmbPartyName"));
    // Cash is told by the text shown and not by payMode; every other payment needs a party.
    const bool needsParty = b.partyId <= 0 && b.payText.trimmed().toUpper() != QStringLiteral("CASH");
    // The KOT bill asks for the party before the card details, the other two after them, which
    // matters when both are missing.
    if (kot && needsParty)
        return noParty;
    if (b.payMode == CreditCard || b.payMode == DebitCard) {
        if (b.cardName.trimmed().isEmpty())
            return Refusal::info(QStringLiteral("Enter Card Name"), kBillCheckTitle,
                                 QStringLiteral("cmbCrdName"));
        if (b.cardNo.trimmed().isEmpty())
            return Refusal::info(QStringLiteral("Enter Card No"), kBillCheckTitle,
                                 QStringLiteral("cmbCrdName"));
        // The card is still good on its expiry day, since only a later bill date is refused. An
        // invalid expiry date sorts before every valid one and is therefore refused as expired.
        if (b.date > b.cardExpiry)
            return Refusal::info(kot ? QStringLiteral("Card is expired") : QStringLiteral("Card is expired."),
                                 kBillCheckTitle, QStringLiteral("dtpExpDate"));
    }
    if (!kot && needsParty)
        return noParty;
    // This and the net check name no control, because the figures come from the lines and the
    // footer as a whole.
    if (b.footer.gross <= 0)
        return Refusal::info(QStringLiteral("Gross should be greater than Zero"), kBillCheckTitle);
    // A net of exactly 0 passes, as with a discount of 100%.
    if (b.footer.net < 0)
        return Refusal::info(kot ? QStringLiteral("Net Amount can not less than Zero")
                                 : QStringLiteral("Net Amount can not be less than Zero"),
                             kBillCheckTitle);
    return {};
}

// Checks the bill, gathers everything Entry::save() needs into one request and translates its
// answer. The functions placed in the request hold references to the bill, the context and the
// connections, so the request must not outlive this call.
SaveResult save(const Entry::Connections& cn, const Entry::Context& ctx, const Bill& b)
{
    SaveResult out;
    // The assignment inside the condition is meant: a refusal that holds something counts as true
    // and ends the save. The focus is set here to the name of this window's prefix box.
    if ((out.refusal = Entry::prefixRefusal(b.prefix))) {
        out.refusal.focus = QStringLiteral("txtDoc_0");
        return out;
    }
    if ((out.refusal = validate(b)))
        return out;
    const Entry::DocumentKind k = kind(b.type);
    Entry::SaveRequest r;
    // Every figure the bill stores, the footer's boxes too, within the program's range.
    const Footer& f = b.footer;
    for (const double v : {f.gross, f.discRate, f.discVal, f.taxRate, f.taxVal, f.net})
        r.figures << AmountRange::Figure{QStringLiteral("the footer"), v};
    for (int i = 0; i < b.lines.size(); ++i)
        for (const double v : {b.lines[i].qty, b.lines[i].rate, b.lines[i].amount})
            r.figures << AmountRange::Figure{QStringLiteral("line %1").arg(i + 1), v};
    // The key and the edit stamp from load() travel together, so that a bill changed by another PC
    // in the meantime can be refused; a new bill has neither.
    r.id = b.bill1Id;
    r.loaded = b.loaded;
    r.identity = {b.prefix, b.billNo, b.date, {}};
    // A cash bill is the cash account's whatever party the box shows; the party box's id is
    // still the bill's and the stock journal's party.
    try {
        r.party = b.payText.trimmed().toUpper() == QStringLiteral("CASH")
                      ? Entry::Party{Entry::kCashAccount, Entry::kCashGroup}
                      : Entry::Party{b.partyId, Entry::accountGroup(cn.cnMaster, b.partyId)};
    } catch (const db::DbError& e) {
        // Reading the party's group is a database call before the save proper, so its errors are
        // turned into a refusal here. A collision gets the same wording as one met during the
        // save.
        out.refusal =
            restBillRefusal(db::isCollision(e) ? Entry::collision(b.bill1Id)
                                               : Entry::saveFailure(e.description(), e.number(), e.source()));
        return out;
    }
    r.partyId = b.partyId;
    r.mainAccount = {kSalesAccount, kSalesGroup};
    // The net is the one charge figure handed over; discount and tax stay in the header row and
    // are not passed on separately.
    r.charges.net = b.footer.net;
    r.references << ReferenceCheck::account(QStringLiteral("party"), QString(), b.partyId);
    // Lines are named from 1, as the operator counts them.
    for (int i = 0; i < b.lines.size(); ++i)
        r.references << ReferenceCheck::product(QStringLiteral("product on line %1").arg(i + 1),
                                                b.lines[i].name, b.lines[i].prdId);
    r.headerRow = [&](const Entry::Identity& identity, bool newBill) {
        return restBillHeader(b, ctx, identity, newBill);
    };
    // The item rows can't be built sooner, because they need the key of the header they belong to.
    // Discount and tax are written as 0 on each line, since the bill holds them in its header.
    r.lineRows = [&](qint64 id) {
        QList<DocumentWriter::Row> rows;
        for (const Line& l : b.lines) {
            // Lines without a product, which validate() lets through on a KOT bill, get no row in
            // HotBill2.
            if (l.prdId <= 0)
                continue;
            rows << DocumentWriter::Row{{QStringLiteral("Bill1Id"), id}, {QStringLiteral("PrdId"), l.prdId},
                                        {QStringLiteral("Qty"), l.qty},  {QStringLiteral("Rate"), l.rate},
                                        {QStringLiteral("UnitId"), 1},   {QStringLiteral("DiscRate"), 0},
                                        {QStringLiteral("DiscVal"), 0},  {QStringLiteral("TaxRate"), 0},
                                        {QStringLiteral("TaxVal"), 0},   {QStringLiteral("Other"), 0},
                                        {QStringLiteral("ActId"), 0}};
        }
        return rows;
    };
    r.stockLines = [&] {
        QList<VoucherWriter::StockLine> lines;
        for (int i = 0; i < b.lines.size(); ++i)
            lines << VoucherWriter::StockLine{i + 1, b.lines[i].prdId, b.lines[i].qty, 0, b.lines[i].rate};
        return lines;
    };
    // Only the first save of a KOT bill marks the main table's open tickets and ends its
    // occupation: a re-save must not take tickets ordered since.
    r.afterHeader = [&](const Entry::Written& w) {
        if (b.type == BillType::Kot && w.newDocument && b.tables[0] > 0)
            KotStore::billTable(cn.cnYear, b.tables[0], w.id);
    };
    // The voucher must exist before it can get the bill's time, so this waits for the accounts
    // posting. The link row leads from the bill's key to the voucher in File1.
    r.afterAccounts = [&](const Entry::Written& w) {
        const qint64 link = DocumentWriter::findLink(cn.cnYear, 4, w.id, DocumentWriter::AccountsEngine);
        db::exec(cn.cnYear, QStringLiteral("update File1 set DocTime = ? where File1Id = ?"),
                 {b.time, DocumentWriter::linkedVoucher(cn.cnYear, link)});
    };
    const Entry::SaveResult s = Entry::save(cn, ctx, k, r, {});
    out.saved = s.outcome == Entry::Outcome::Saved;
    out.refusal = restBillRefusal(s.refusal);
    // The number is taken from what was written, since it may differ from the one asked for.
    // Unless the bill was saved, key and number are left unset and the caller has the refusal to
    // go by.
    if (out.saved) {
        out.bill1Id = s.written.id;
        out.billNo = s.written.identity.docNo;
    }
    return out;
}

// Rebuilds a whole bill from its header and item rows, with the names taken from the masters as
// they are today. A key of 0 or less and a key without a header both give nothing.
std::optional<Bill> load(const QSqlDatabase& year, const QSqlDatabase& masters, qint64 bill1Id)
{
    Bill b;
    QSqlQuery h = db::exec(year, QStringLiteral("select * from HotBill1 where Bill1Id = ?"), {bill1Id});
    if (bill1Id <= 0 || !h.next())
        return std::nullopt;
    const int type = h.value(QStringLiteral("BillType")).toString().trimmed().toInt();
    // Any stored type other than 2 or 3 is read as a KOT bill, an empty one included.
    b.type = type == 2 ? BillType::Parcel : type == 3 ? BillType::Party : BillType::Kot;
    // The stamp describes the stored bill at the time of loading. Keep it with the bill, as save()
    // and remove() hand it on for the check against changes made since.
    b.loaded = StaleEdit::read(year, kind(b.type).store.staleTables(), bill1Id);
    b.bill1Id = bill1Id;
    b.prefix = h.value(QStringLiteral("BillPrefix")).toString();
    b.billNo = h.value(QStringLiteral("BillNo")).toLongLong();
    // The first ten characters are the date part, so a time stored behind it does no harm.
    b.date = QDate::fromString(h.value(QStringLiteral("BillDate")).toString().left(10), Qt::ISODate);
    b.time = h.value(QStringLiteral("BillTime")).toString();
    b.persons = h.value(QStringLiteral("Persons")).toInt();
    for (int i = 0; i < 5; ++i)
        b.tables[i] = h.value(QStringLiteral("TblId%1").arg(i + 1)).toLongLong();
    const int mode = h.value(QStringLiteral("PayMode")).toString().trimmed().toInt();
    b.payMode = mode >= 1 && mode <= 4 ? PayMode(mode) : NoPayMode;
    // value() gives an empty text for a position outside the list, so a stored mode of 0 or 5
    // yields no payment text, in line with NoPayMode above.
    b.payText = payModeTexts().value(mode - 1);
    b.cardId = h.value(QStringLiteral("CrCrdId")).toLongLong();
    b.cardName = db::scalar(masters, QStringLiteral("select CrdName from CrdMst where CrdId = ?"), {b.cardId})
                     .toString();
    b.cardNo = h.value(QStringLiteral("CrCrdNo")).toString();
    b.cardExpiry = QDate::fromString(h.value(QStringLiteral("crCrdExp")).toString().left(10), Qt::ISODate);
    b.partyId = h.value(QStringLiteral("PartyId")).toLongLong();
    // Rates, values and net are shown as saved and do not go through totals(), so a typed discount
    // is not changed by rounding when the bill is opened.
    b.footer.discRate = h.value(QStringLiteral("DiscRate")).toDouble();
    b.footer.discVal = h.value(QStringLiteral("DiscVal")).toDouble();
    b.footer.taxRate = h.value(QStringLiteral("TaxRate")).toDouble();
    b.footer.taxVal = h.value(QStringLiteral("TaxVal")).toDouble();
    b.footer.net = h.value(QStringLiteral("NetAmt")).toDouble();
    QSqlQuery l = db::exec(
        year, QStringLiteral("select PrdId, Qty, Rate from HotBill2 where Bill1Id = ? order by Bill2Id"),
        {bill1Id});
    while (l.next()) {
        Line line;
        line.prdId = l.value(0).toLongLong();
        line.qty = l.value(1).toDouble();
        line.rate = l.value(2).toDouble();
        // The amount is not stored with the item, so it is worked out again with the same rounding
        // as in fromTickets().
        line.amount = restBillPaisa(line.qty * line.rate);
        QSqlQuery p = db::exec(masters, QStringLiteral("select PrdCode, PrdName from PrdMst where PrdId = ?"),
                               {line.prdId});
        // If the product is gone from the master, the line stays with empty code and name and
        // still counts in the gross.
        if (p.next()) {
            line.code = p.value(0).toString();
            line.name = p.value(1).toString();
        }
        b.lines << line;
        b.footer.gross = restBillPaisa(b.footer.gross + line.amount);
    }
    return b;
}

// Deletes the bill through the shared Entry code. Pass a bill that came from load(): its stamp
// guards against changes made since, and a KOT bill's tables and persons are needed to engage the
// table again.
Documents::Refusal remove(const Entry::Connections& cn, const Entry::Context& ctx, const Bill& b,
                          const QDateTime& now)
{
    // The tickets are reopened from within the deletion, through the function handed over, and not
    // as a separate step after it. Parcel and party bills have no tickets to give back.
    const Entry::DeleteResult d =
        Entry::remove(cn, ctx, kind(b.type), b.bill1Id, b.loaded, [&](const Entry::Stored&) {
            if (b.type == BillType::Kot)
                restBillReopenTickets(cn.cnYear, cn.cnMaster, b, now);
        });
    return restBillRefusal(d.refusal);
}

// Collects the open tickets of a table, whether it is the main or a joined table on them, into the
// lines of one bill. Nothing is returned when no ticket is open. The tickets themselves are not
// marked here; that happens at the first save of the bill.
std::optional<FromTickets> fromTickets(const QSqlDatabase& year, const QSqlDatabase& masters, qint64 tblId)
{
    QSqlQuery q =
        db::exec(year,
                 QStringLiteral("select Kot1Id, TblId1, TblId2, TblId3, TblId4, TblId5, Persons, CaptainId "
                                "from KOT1 where (Bill1Id = 0 or Bill2Id = 0) and ? in (TblId1, TblId2, "
                                "TblId3, TblId4, TblId5) order by Kot1Id"),
                 {tblId});
    std::optional<FromTickets> out;
    // A table key of 0 or less gives no result, even if unused table columns of a ticket hold 0
    // and so match the query.
    while (tblId > 0 && q.next()) {
        // Tables, persons and captain are those of the oldest ticket by key; later tickets add
        // just their items.
        if (!out) {
            out.emplace();
            for (int i = 0; i < 5; ++i)
                out->tables[i] = q.value(1 + i).toLongLong();
            out->persons = q.value(6).toInt();
            out->captainId = q.value(7).toLongLong();
        }
        QSqlQuery l = db::exec(
            year, QStringLiteral("select PrdId, Qty, Rate from KOT2 where Kot1Id = ? order by Kot2Id"),
            {q.value(0)});
        while (l.next()) {
            const qint64 prdId = l.value(0).toLongLong();
            // Each product gets one line, however many tickets name it. The first rate met is kept
            // for the whole quantity: 2 at 50 and then 1 more make 3 at 50, amount 150.
            auto same = std::find_if(out->lines.begin(), out->lines.end(),
                                     [prdId](const Line& x) { return x.prdId == prdId; });
            if (same != out->lines.end()) {
                same->qty += l.value(1).toDouble();
                same->amount = restBillPaisa(same->rate * same->qty);
                continue;
            }
            // The rate is rounded before the amount is worked out, so that the amount agrees with
            // the rate shown.
            Line line{prdId, {}, {}, l.value(1).toDouble(), restBillPaisa(l.value(2).toDouble()), 0};
            line.amount = restBillPaisa(line.rate * line.qty);
            QSqlQuery p = db::exec(
                masters, QStringLiteral("select PrdCode, PrdName from PrdMst where PrdId = ?"), {prdId});
            if (p.next()) {
                line.code = p.value(0).toString();
                line.name = p.value(1).toString();
            }
            out->lines << line;
        }
    }
    return out;
}

// The series is chosen by kind(), so each bill type counts on its own, within company, year and
// prefix.
qint64 nextBillNo(const QSqlDatabase& year, BillType type, int companyId, int yearId, const QString& prefix)
{
    return Entry::nextNumber(year, kind(type), companyId, yearId, prefix);
}

// Capitals and blanks around the prefix don't matter, and a null prefix equals an empty one. With
// several matches the lowest key comes first. The 0 that stands for no bill is a key for which
// load() returns nothing.
qint64 findBill(const QSqlDatabase& year, BillType type, int companyId, int yearId, const QString& prefix,
                qint64 billNo)
{
    return db::scalar(year,
                      QStringLiteral(
                          "select Bill1Id from HotBill1 where NewId = ? and OldId = ? and BillType = ? and "
                          "upper(trim(coalesce(BillPrefix, ''))) = ? and BillNo = ? order by Bill1Id"),
                      {companyId, yearId, QString::number(int(type)), prefix.trimmed().toUpper(), billNo})
        .toLongLong();
}

// Lists the bills by key, which is not necessarily the order of their numbers, since each prefix
// has its own series.
QList<Listed> savedBills(const QSqlDatabase& year, BillType type, int companyId, int yearId)
{
    QSqlQuery q =
        db::exec(year,
                 QStringLiteral("select BillPrefix, BillNo, Bill1Id from HotBill1 where NewId = ? and "
                                "OldId = ? and BillType = ? order by Bill1Id"),
                 {companyId, yearId, QString::number(int(type))});
    QList<Listed> out;
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong()});
    return out;
}

std::optional<Product> productByCode(const QSqlDatabase& masters, int companyId, BillType type,
                                     const QString& code)
{
    return restBillFindProduct(masters, companyId, type, QStringLiteral("PrdCode"), code);
}

std::optional<Product> productByName(const QSqlDatabase& masters, int companyId, BillType type,
                                     const QString& name)
{
    return restBillFindProduct(masters, companyId, type, QStringLiteral("PrdName"), name);
}

// Uses the same company and type conditions as restBillFindProduct(), here sorted by name for
// choosing. Change both together, or the list and the search will disagree.
QList<Product> products(const QSqlDatabase& masters, int companyId, BillType type)
{
    QString sql = QStringLiteral("select PrdId, PrdCode, PrdName from PrdMst where NewId = ?");
    if (type != BillType::Parcel)
        sql += QStringLiteral(" and coalesce(PrdType, 0) <> 5");
    QSqlQuery q = db::exec(masters, sql + QStringLiteral(" order by PrdName"), {companyId});
    QList<Product> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    return out;
}

// Offers only accounts that restBillFindParty() would answer with Found. Here the group condition
// is part of the query, because a list has no need to tell why an account is left out.
QList<Party> parties(const QSqlDatabase& masters, int companyId, int yearId, BillType type)
{
    db::Params params{companyId};
    QString sql =
        QStringLiteral("select a.ActId, a.ActUsrCode1, a.ActName from ActMst a join ActGrpMst g on "
                       "g.ActGrpId = a.ActGrpId where a.NewId = ? and upper(trim(g.ActGrpType)) in ") +
        LookupSql::inList(PartyTypes::partiesOrCash(), params);
    // The year's placeholder stands behind the list of group types, so its value must be added
    // after inList() has added theirs.
    if (type != BillType::Kot) {
        sql += QStringLiteral(" and a.OldId = ?");
        params << yearId;
    }
    QSqlQuery q = db::exec(masters, sql + QStringLiteral(" order by a.ActName"), params);
    QList<Party> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()});
    return out;
}

// Found, Missing and WrongGroup are kept apart so that the window can give a fitting message.
// partyByCode() works the same way on the account's code.
PartyFound partyByName(const QSqlDatabase& masters, int companyId, int yearId, BillType type,
                       const QString& name, Party& party)
{
    return restBillFindParty(masters, companyId, yearId, type,
                             QStringLiteral("upper(trim(coalesce(a.ActName, ''))) = ?"), name, party);
}

PartyFound partyByCode(const QSqlDatabase& masters, int companyId, int yearId, BillType type,
                       const QString& code, Party& party)
{
    return restBillFindParty(masters, companyId, yearId, type,
                             QStringLiteral("upper(trim(coalesce(a.ActUsrCode1, ''))) = ?"), code, party);
}

// Checks neither company, year nor group, so the party of a saved bill can be named even where the
// searches above would not offer it. A key of 0 or less, as on a cash bill without a party, gives
// nothing.
std::optional<Party> partyById(const QSqlDatabase& masters, qint64 actId)
{
    QSqlQuery q = db::exec(
        masters, QStringLiteral("select ActId, ActUsrCode1, ActName from ActMst where ActId = ?"), {actId});
    if (actId <= 0 || !q.next())
        return std::nullopt;
    return Party{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString()};
}

// The same card name may exist as credit and as debit card, so the type from cardTypeOf() is part
// of the search. Among equal names the lowest key comes first.
qint64 cardId(const QSqlDatabase& masters, const QString& name, const QString& cardType)
{
    return db::scalar(
               masters,
               QStringLiteral("select CrdId from CrdMst where upper(trim(coalesce(CrdName, ''))) = ? and "
                              "CrdType = ? order by CrdId"),
               {name.trimmed().toUpper(), cardType})
        .toLongLong();
}

// The type is the one cardTypeOf() gives for the pay mode. A name chosen from this list leads back
// to its key through cardId() with the same type.
QStringList cardNames(const QSqlDatabase& masters, const QString& cardType)
{
    QSqlQuery q = db::exec(
        masters, QStringLiteral("select CrdName from CrdMst where CrdType = ? order by CrdId"), {cardType});
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}

} // namespace RestBillStore
