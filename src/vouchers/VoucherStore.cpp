/*
 * Looks up accounts in the master file, reads stored vouchers from the year file and decides
 * whether an entered voucher may be saved. Both account searches build their group condition in
 * one helper and pass the id they find to accountInfo. load gives the window a voucher together
 * with the stale-edit mark that the later save or delete compares. check has to run before save
 * and on the same Voucher, because it settles lines and cheque fields in place as well as
 * refusing. Amounts are compared as whole paise, so binary fractions cannot make equal sums
 * differ.
 */
#include "VoucherStore.h"

#include "DocumentLoad.h"
#include "LibActBal01.h"
#include "LibFun03.h"
#include "Rounding.h"
#include "VoucherDocument.h"
#include "db/Query.h"

#include <QLocale>
#include <cmath>

namespace Vouchers {

namespace {

// " and ActGrpType [not] in (?, ?, ...)" with the filter's types appended to the parameters.
QString voucherGroupCondition(const GroupFilter& filter, db::Params& params)
{
    // No types means no restriction, whatever exclude says; an empty "in ()" is never built.
    if (filter.types.isEmpty())
        return QString();
    // The types are bound as they stand while the column is trimmed and upper-cased, so a filter
    // must hold them trimmed and in upper case to match.
    for (const QString& t : filter.types)
        params << t;
    return QStringLiteral(" and upper(trim(coalesce(ActGrpMst.ActGrpType, ''))) ") +
           (filter.exclude ? QStringLiteral("not in (") : QStringLiteral("in (")) +
           db::marks(filter.types.size(), u",") + QStringLiteral(")");
}

// The checks of a voucher whose header and lines each take a side, after its header account.
Documents::Refusal sidesRefusal(const VoucherKind& kind, const Voucher& v)
{
    using Documents::Refusal;
    // In paise, 250.50 becomes 25050; an amount under half a paisa rounds to 0 and is refused like
    // an empty box.
    const qint64 header = std::llround(Rounding::halfAwayFromZero(v.enteredAmount, 2) * 100.0);
    if (header <= 0)
        return Refusal::with(Refusal::Icon::Information,
                             QStringLiteral("Debit and Credit Amount Should not be Zero"),
                             QStringLiteral("Information"), QStringLiteral("txtCrAmt"));
    if (v.lines.isEmpty())
        return Refusal::with(Refusal::Icon::Warning, kind.noLines, QStringLiteral("validation Message"),
                             QStringLiteral("Fg"));
    // The header opens one side's sum and the lines add to either. A debit header of 100.00 starts
    // debits at 10000; credit lines of 60.00 and 40.00 bring credits to 10000, and the voucher
    // balances.
    qint64 debits = v.effect == QLatin1String("1") ? header : 0;
    qint64 credits = v.effect == QLatin1String("1") ? 0 : header;
    for (int i = 0; i < v.lines.size(); ++i) {
        // Each line is rounded before it is added, so the sums compare what the grid shows to two
        // decimals. The first line at zero or below ends the check, and its index goes into the
        // refusal.
        const qint64 paise = std::llround(Rounding::halfAwayFromZero(v.lines[i].amount, 2) * 100.0);
        if (paise <= 0)
            return Refusal::info(kind.zeroAmount, QStringLiteral("Validation Message"), QStringLiteral("Fg"),
                                 i, kind.at.amount);
        (kind.sideOf(v.lines[i].effect) == QLatin1String("1") ? debits : credits) += paise;
    }
    if (debits != credits)
        return Refusal::with(Refusal::Icon::Warning,
                             QStringLiteral("Debit and Credit Amount should be same."),
                             QStringLiteral("validation Message"), QStringLiteral("Fg"));
    return Refusal::none();
}

} // namespace

// Adds the lines as whole paise, each rounded first: 0.10 and 0.20 give 10 + 20 = 30, returned as
// 0.3, where adding the doubles would leave a stray fraction. No lines give 0. save takes this as
// the header amount for kinds without line sides.
double Voucher::total() const
{
    qint64 paise = 0;
    for (const VoucherLine& l : lines)
        paise += std::llround(Rounding::halfAwayFromZero(l.amount, 2) * 100.0);
    return double(paise) / 100.0;
}

// The left join keeps an account whose group is missing; its group type is then empty. The type
// comes back trimmed and in upper case, which check relies on when it compares it with "BANK". An
// unknown id gives an empty AccountInfo.
AccountInfo accountInfo(const QSqlDatabase& cnMaster, qint64 actId)
{
    AccountInfo a;
    if (actId <= 0)
        return a;
    QSqlQuery q = db::exec(cnMaster,
                           QStringLiteral("select ActMst.ActId, ActMst.ActGrpId, coalesce(ActUsrCode1, ''), "
                                          "coalesce(ActName, ''), upper(trim(coalesce(ActGrpType, ''))) "
                                          "from ActMst left join ActGrpMst on ActGrpMst.ActGrpId = "
                                          "ActMst.ActGrpId where ActMst.ActId = ?"),
                           {actId});
    if (q.next())
        a = {q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toString(),
             q.value(4).toString()};
    return a;
}

// Matches the whole code or the whole name, ignoring case and outer spaces. When several accounts
// match, the lowest ActId wins, so the same text finds the same account each time. The inner join
// leaves out accounts without a group, even with an empty filter.
AccountInfo findAccount(const QSqlDatabase& cnMaster, int companyId, const QString& text, bool byCode,
                        const GroupFilter& filter)
{
    const QString wanted = text.trimmed().toUpper();
    if (wanted.isEmpty())
        return {};
    // Parameters are bound by position: company, then the group types the helper appends, then the
    // text. This order must follow the question marks in the statement.
    db::Params params{companyId};
    const QString groups = voucherGroupCondition(filter, params);
    params << wanted;
    const QVariant id = db::scalar(
        cnMaster,
        QStringLiteral(
            "select ActMst.ActId from ActMst join ActGrpMst on ActMst.ActGrpId = ActGrpMst.ActGrpId "
            "where ActMst.NewId = ?") +
            groups +
            (byCode ? QStringLiteral(" and upper(trim(ActUsrCode1)) = ?")
                    : QStringLiteral(" and upper(trim(ActName)) = ?")) +
            QStringLiteral(" order by ActMst.ActId limit 1"),
        params);
    return id.isValid() ? accountInfo(cnMaster, id.toLongLong()) : AccountInfo{};
}

// Finds the first account by name whose name begins with the typed text: "ca" is compared as "CA"
// with the first two letters of each upper-cased name. Blank text finds nothing rather than the
// first account of the company.
AccountInfo firstAccountStartingWith(const QSqlDatabase& cnMaster, int companyId, const QString& text,
                                     const GroupFilter& filter)
{
    const QString wanted = text.trimmed().toUpper();
    if (wanted.isEmpty())
        return {};
    // The same positional order as in findAccount, with the prefix length bound just before the
    // prefix itself.
    db::Params params{companyId};
    const QString groups = voucherGroupCondition(filter, params);
    // Compared by substr, not like: a typed % or _ is a letter of the name, not a wildcard.
    params << static_cast<int>(wanted.size()) << wanted;
    const QVariant id = db::scalar(
        cnMaster,
        QStringLiteral(
            "select ActMst.ActId from ActMst join ActGrpMst on ActMst.ActGrpId = ActGrpMst.ActGrpId "
            "where ActMst.NewId = ?") +
            groups +
            QStringLiteral(" and substr(upper(ActName), 1, ?) = ? order by ActName, ActMst.ActId limit 1"),
        params);
    return id.isValid() ? accountInfo(cnMaster, id.toLongLong()) : AccountInfo{};
}

QString balanceText(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 actId, const QDate& date)
{
    if (actId <= 0)
        return QString();
    return LibFun03::FormatDrCr(
        LibActBal01::GetAccountBalance(actId, date, QStringLiteral("Cl"), cnYear, companyId, yearId));
}

// Rebuilds a voucher from its header, line and person rows, then adds the link to the document it
// was made from. Returns nothing when the voucher is gone, which remove takes as nothing left to
// delete.
std::optional<Loaded> load(const QSqlDatabase& cnYear, qint64 file1Id)
{
    Loaded out;
    // The mark first: a change in between refuses the save rather than slipping through.
    out.mark = StaleEdit::read(cnYear, voucherStore().staleTables(), file1Id);
    // The engine's load of the voucher's own kind (whichever the key names), its lines in key order.
    const Entry::Stored stored = Entry::readStored(cnYear, voucherStore(), file1Id);
    if (!stored.found)
        return std::nullopt;
    Entry::DocumentKind kind;
    kind.docId = stored.docId;
    kind.store = voucherStore();
    kind.columns = storedLineColumns();
    const Entry::Loaded loaded =
        Entry::load(cnYear, kind, file1Id, {cnYear, {}, stored.identity.date, 0, 0, file1Id});
    if (!loaded.header.found)
        return std::nullopt;
    // What only a voucher's header holds: its cash or bank account, the cheque and the side.
    const QSqlRecord& h = loaded.record;
    Voucher& v = out.voucher;
    v.file1Id = file1Id;
    v.prefix = loaded.header.identity.prefix;
    v.number = loaded.header.identity.docNo;
    v.date = loaded.header.identity.date;
    v.actId = h.value(QStringLiteral("ActId")).toLongLong();
    v.grpId = h.value(QStringLiteral("GrpId")).toLongLong();
    v.narration = loaded.narration;
    v.chqNo = h.value(QStringLiteral("ChqNo")).toString();
    // Only the first ten characters are parsed, so "2024-03-31 00:00:00" still reads as
    // 2024-03-31; blank text gives an invalid date.
    v.chqDate = QDate::fromString(h.value(QStringLiteral("ChqDate")).toString().left(10), Qt::ISODate);
    v.drawnBank = h.value(QStringLiteral("DrawnBank")).toLongLong();
    v.effect = h.value(QStringLiteral("ActEffect")).toString().trimmed();
    v.enteredAmount = h.value(QStringLiteral("DocAmt")).toDouble();
    v.notes = Denominations::stored(cnYear, file1Id);
    // This comes from the header itself and is set even when no link row exists below; a save
    // writes it back as linkId.
    v.link.kind = int(loaded.header.linkId);

    // A line with a person row is a personal line: the person shows, its ledger account under it.
    for (const QStringList& cells : loaded.lines) {
        // For person 12 under ledger account 340 with 500.00, the line gets actId 12, underActId
        // 340 and the person row's amount. VoucherSaveRun::write takes underActId above 0 as the
        // sign to store actId as the person again.
        VoucherLine line;
        const qint64 person = cells[kLinePerson].toLongLong();
        if (person > 0)
            line = VoucherLine{person, cells[kLineAccount].toLongLong(), cells[kLinePersonAmount].toDouble()};
        else
            line = VoucherLine{cells[kLineAccount].toLongLong(), 0, cells[kLineAmount].toDouble()};
        line.effect = cells[kLineEffect].trimmed();
        line.chqNo = cells[kLineChqNo];
        line.chqDate = QDate::fromString(cells[kLineChqDate].left(10), Qt::ISODate);
        line.drawnBank = cells[kLineBank].toLongLong();
        v.lines << line;
    }

    // Only the oldest link row counts. Without one, the link keeps its initial ids and the caption
    // stays as it was.
    QSqlQuery m =
        db::exec(cnYear,
                 QStringLiteral("select MdlDefMId, MdlId, MdlFrTrnId from MdlsDefM where EngnId = 1 "
                                "and EngnFrTrnId = ? order by MdlDefMId limit 1"),
                 {file1Id});
    if (m.next()) {
        VoucherLink& k = v.link;
        k.mdlDefMId = m.value(0).toLongLong();
        k.mdlId = m.value(1).toInt();
        k.documentId = m.value(2).toLongLong();
        // A commission entry is captioned by its date, other documents by prefix and number. A
        // missing entry yields an invalid date and so an empty caption.
        if (k.documentId > 0 && k.mdlId == 17) {
            const QVariant d = db::scalar(
                cnYear, QStringLiteral("select CommDate from CommEnt where CommEntId = ?"), {k.documentId});
            k.caption =
                QDate::fromString(d.toString().left(10), Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy"));
        } else if (k.documentId > 0) {
            QSqlQuery b =
                db::exec(cnYear, QStringLiteral("select coalesce(DocPref, ''), DocNo from SP where SPId = ?"),
                         {k.documentId});
            // A bill with prefix "A" and number 125 gets the caption "A 125" and the bill text
            // "A125".
            if (b.next()) {
                k.caption = b.value(0).toString() + QLatin1Char(' ') + b.value(1).toString();
                k.bill = b.value(0).toString() + b.value(1).toString();
            }
        }
    }
    return out;
}

// Tells whether a stored voucher has a header or line on another side than its kind's fixed one.
// An empty side counts as the kind's own, and a new voucher has nothing stored to differ.
bool postsOtherSides(const VoucherKind& kind, const Voucher& v)
{
    if (v.file1Id <= 0)
        return false;
    if (!v.effect.isEmpty() && v.effect != kind.headerEffect)
        return true;
    for (const VoucherLine& l : v.lines) {
        if (!l.effect.isEmpty() && l.effect != kind.lineEffect)
            return true;
    }
    return false;
}

// Looks for another voucher of the same company, year, kind and bank account with this cheque
// number, and returns the message to show, or an empty string. The voucher's own id is excluded,
// so saving an edited voucher does not find itself.
QString chequeIssued(const QSqlDatabase& cnYear, const QSqlDatabase& cnMaster, const Entry::Context& ctx,
                     const VoucherKind& kind, const Voucher& v)
{
    if (!kind.chequeCheck || v.actId == Entry::kCashAccount || v.chqNo.trimmed().isEmpty())
        return QString();
    QSqlQuery q =
        db::exec(cnYear,
                 QStringLiteral("select coalesce(DocPref, ''), DocNo, DocDate from File1 where NewId = "
                                "? and OldId = ? and DocId = ? and ActId = ? and ChqNo = ? and "
                                "File1Id <> ? order by File1Id limit 1"),
                 {ctx.companyId, ctx.yearId, kind.docId, v.actId, v.chqNo, v.file1Id});
    if (!q.next())
        return QString();
    const QDate date = QDate::fromString(q.value(2).toString().left(10), Qt::ISODate);
    // The C locale keeps the month name English on every PC, as in "05-Apr-2024".
    return QStringLiteral("The cheque number ") + v.chqNo + QStringLiteral(" of bank ") +
           accountInfo(cnMaster, v.actId).name +
           QStringLiteral(" has already been issued in payment voucher ") + q.value(0).toString() +
           q.value(1).toString() + QStringLiteral(" dated ") +
           QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

// Returns the first refusal met, so the order of the steps decides which message the operator
// sees. The voucher may already be altered when a later step refuses.
Documents::Refusal check(const Entry::Connections& cn, const Entry::Context& ctx, const VoucherKind& kind,
                         Voucher& v)
{
    using Documents::Refusal;
    const QString title = QStringLiteral("Validation Message");
    if (const QString issued = chequeIssued(cn.cnYear, cn.cnMaster, ctx, kind, v); !issued.isEmpty())
        return Refusal::with(Refusal::Icon::Warning, issued, QStringLiteral("Cheque already issued"),
                             QStringLiteral("txtChqNo"));
    if (v.actId <= 0)
        return Refusal::with(Refusal::Icon::Warning, QStringLiteral("Enter Account name."), title,
                             QStringLiteral("txtActCode"));
    // These kinds end here: the amount box, denominations, cheque rules and the kind's own check
    // hook below are not reached.
    if (kind.lineSides) {
        // The cheques are the lines'; the header keeps none.
        v.chqNo.clear();
        v.chqDate = ctx.today;
        v.drawnBank = 0;
        return sidesRefusal(kind, v);
    }
    // The single cash line replaces whatever lines there were. It must be built before the total
    // is compared and before the test for no lines, since both read v.lines.
    if (kind.cashLine)
        v.lines = {VoucherLine{Entry::kCashAccount, 0, Rounding::halfAwayFromZero(v.enteredAmount, 2)}};
    if (kind.amountBox) {
        const double entered = Rounding::halfAwayFromZero(v.enteredAmount, 2);
        if (entered <= 0)
            return Refusal::with(Refusal::Icon::Warning, QStringLiteral("Amount can not be zero."), title,
                                 QStringLiteral("txtAmt"));
        // An entered 1250.50 passes with lines of 1000.00 and 250.50, both sides being 125050
        // paise.
        if (std::llround(entered * 100.0) != std::llround(v.total() * 100.0))
            return Refusal::with(Refusal::Icon::Warning, kind.amountMismatch, title,
                                 QStringLiteral("txtAmt"));
    }
    if (kind.denominations) {
        // A count of zero means no notes were entered and is accepted. Once some are, they must
        // make up the amount exactly: 1400.00 in notes against 1500.00 is refused.
        const qint64 counted = Denominations::totalPaise(v.notes);
        if (counted != 0 && counted != std::llround(Rounding::halfAwayFromZero(v.enteredAmount, 2) * 100.0))
            return Refusal::with(Refusal::Icon::Warning, QStringLiteral("Total Amount is not matching."),
                                 title, QStringLiteral("txtAmt"));
    }
    // Kinds with this flag need a cheque number whatever the account's group, and today's date
    // replaces any cheque date.
    if (kind.chequeNumber) {
        if (v.chqNo.trimmed().isEmpty())
            return Refusal::with(Refusal::Icon::Warning, QStringLiteral("Enter Cheque No."), title,
                                 QStringLiteral("txtChqNo"));
        v.chqDate = ctx.today;
        v.drawnBank = 0;
    } else if (kind.cheques && accountInfo(cn.cnMaster, v.actId).groupType == QLatin1String("BANK")) {
        if (v.chqNo.trimmed().isEmpty())
            return Refusal::with(Refusal::Icon::Warning, QStringLiteral("Enter Cheque No."), title,
                                 QStringLiteral("txtChqNo"));
        if (kind.drawnBank && v.drawnBank <= 0)
            return Refusal::with(Refusal::Icon::Warning, QStringLiteral("Enter Bank Name."), title,
                                 QStringLiteral("txtBnkCode"));
    } else {
        // An account outside the bank group keeps no cheque, so details typed before the account
        // was changed are not stored.
        v.chqNo.clear();
        v.chqDate = ctx.today;
        v.drawnBank = 0;
    }
    if (v.lines.isEmpty())
        return Refusal::with(Refusal::Icon::Warning, kind.noLines, QStringLiteral("validation Message"),
                             QStringLiteral("Fg"));
    // Tested after rounding, so 0.004 counts as zero. Kinds that allow zero lines skip the loop
    // altogether.
    for (int i = 0; i < v.lines.size() && !kind.zeroLines; ++i) {
        if (Rounding::halfAwayFromZero(v.lines[i].amount, 2) <= 0)
            return Refusal::info(kind.zeroAmount, title, QStringLiteral("Fg"), i, kind.at.amount);
    }
    // The kind's own check comes last, when the lines and cheque fields have their final values.
    if (kind.hooks.check)
        return kind.hooks.check(cn.cnMaster, v);
    return Refusal::none();
}

} // namespace Vouchers
