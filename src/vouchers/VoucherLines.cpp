/*
 * Keeps the account, amount and cheque rules of a voucher's line grid, finding cells through the
 * column numbers in kind.at so that one set of functions serves grids of different layouts.
 * accountRefusal is a check of its own that setAccount does not repeat, so it has to come before
 * the write; rowRefusal then judges what a row holds. read turns the rows into voucher lines, and
 * fill does the reverse through setAccount and setUnderAccount. No state is kept here: the rows
 * passed in hold it all.
 */
#include "VoucherLines.h"

#include "Rounding.h"

#include <cmath>

namespace Vouchers::Lines {

namespace {

qint64 lineAccount(const Documents::GridRows& rows, const VoucherKind& kind, int row)
{
    return qint64(rows.number(row, kind.at.actId));
}

// A column of -1 is one the form lacks, and the write is then dropped, so callers can write
// under-account cells without asking which layout they have.
void setCell(Documents::GridRows& rows, int row, int col, const QString& text)
{
    if (col >= 0)
        rows.setText(row, col, text);
}

} // namespace

bool holdsAccount(const Documents::GridRows& rows, const VoucherKind& kind, qint64 actId)
{
    for (int r = 0; r < rows.lineCount(); ++r) {
        // An id of 0 matches nothing; without this test it would match a line that has no account
        // yet.
        if (actId > 0 && lineAccount(rows, kind, r) == actId)
            return true;
    }
    return false;
}

Documents::Refusal unknownAccount(bool byCode)
{
    return Documents::Refusal::with(Documents::Refusal::Icon::Warning,
                                    byCode ? QStringLiteral("There is no Account with this code!")
                                           : QStringLiteral("There is no Account with this name!"),
                                    QStringLiteral("Validation message"));
}

// The header's account is compared before the lines, so its message wins when both clash. An actId
// of 0 or less passes.
Documents::Refusal accountRefusal(const Documents::GridRows& rows, const VoucherKind& kind, int row,
                                  qint64 actId, qint64 headerActId)
{
    using Documents::Refusal;
    if (actId > 0 && actId == headerActId)
        return Refusal::with(Refusal::Icon::Warning, QStringLiteral("Account Name already selected."),
                             QStringLiteral("Validation Message"));
    for (int r = 0; r < rows.lineCount(); ++r) {
        // The row being edited is skipped, so choosing again the account it already holds is no
        // duplicate.
        if (r != row && actId > 0 && lineAccount(rows, kind, r) == actId)
            return Refusal::with(Refusal::Icon::Warning, QStringLiteral("This account is already selected."),
                                 QStringLiteral("validation Message"));
    }
    return Refusal::none();
}

void setAccount(Documents::GridRows& rows, const VoucherKind& kind, int row, const AccountInfo& a,
                const QString& balance)
{
    const LineColumns& c = kind.at;
    // The id first: writing into the blank row makes it a line.
    rows.setText(row, c.actId, QString::number(a.actId));
    rows.setText(row, c.code, a.code);
    rows.setText(row, c.name, a.name);
    rows.setText(row, c.balance, balance);
    rows.setText(row, c.groupType, a.groupType);
    // read takes the under id from the row whatever the group type, so one left over from a former
    // personal account would go into the voucher line.
    if (a.groupType != kPersonal) {
        setCell(rows, row, c.underId, QString());
        setCell(rows, row, c.underCode, QString());
        setCell(rows, row, c.underName, QString());
        setCell(rows, row, c.underBalance, QString());
    }
}

void setUnderAccount(Documents::GridRows& rows, const VoucherKind& kind, int row, const AccountInfo& a,
                     const QString& balance)
{
    const LineColumns& c = kind.at;
    // An account that was not found leaves the id empty, which rowRefusal then reports on a
    // personal line.
    setCell(rows, row, c.underId, a.found() ? QString::number(a.actId) : QString());
    setCell(rows, row, c.underCode, a.code);
    setCell(rows, row, c.underName, a.name);
    setCell(rows, row, c.underBalance, a.found() ? balance : QString());
}

void clearAccount(Documents::GridRows& rows, const VoucherKind& kind, int row)
{
    if (row < rows.lineCount()) {
        // The row number now means the line that moved up, so writing on to it would wipe a
        // different line.
        rows.removeLine(row);
        return;
    }
    // Clearing starts at column 1; column 0 is left as it stands.
    for (int col = 1; col < kind.columns.size(); ++col)
        rows.setText(row, col, QString());
}

double total(const Documents::GridRows& rows, const VoucherKind& kind)
{
    qint64 paise = 0;
    // Each amount is rounded to the paisa by itself and added as an integer, so binary fractions
    // cannot build up: 0.10 and 0.20 add as 10 + 20 = 30 and give 0.30.
    for (int r = 0; r < rows.lineCount(); ++r)
        paise += std::llround(Rounding::halfAwayFromZero(rows.number(r, kind.at.amount), 2) * 100.0);
    return double(paise) / 100.0;
}

QString totalText(const Documents::GridRows& rows, const VoucherKind& kind)
{
    return QString::number(total(rows, kind), 'f', 2);
}

// The first failing test decides the refusal, which carries the row and column it is about.
// Amounts are judged before cheque details or the under account.
Documents::Refusal rowRefusal(const Documents::GridRows& rows, const VoucherKind& kind, int row,
                              bool chequesAsked)
{
    using Documents::Refusal;
    // The blank row lies at lineCount(), so it passes here along with rows out of range and lines
    // without an account.
    if (row < 0 || row >= rows.lineCount() || lineAccount(rows, kind, row) <= 0)
        return Refusal::none();
    if (kind.lineSides) {
        if (rows.number(row, kind.at.amount) <= 0 && rows.number(row, kind.at.credit) <= 0)
            return Refusal::info(kind.zeroAmount, QStringLiteral("Validation message"), QStringLiteral("Fg"),
                                 row, kind.at.amount);
        if (chequesAsked && (rows.text(row, kind.at.chqNo).trimmed().isEmpty() ||
                             rows.text(row, kind.at.chqDate).trimmed().isEmpty()))
            return Refusal::info(QStringLiteral("Cheque No and Cheque Date should not be blank"),
                                 QStringLiteral("Validation message"), QStringLiteral("Fg"), row,
                                 kind.at.chqNo);
        return Refusal::none();
    }
    // Rounding comes first, so the test sees the figure the total counts: 0.004 becomes 0.00 and
    // is refused, 0.006 becomes 0.01 and passes. Kinds with zeroLines skip it, since their fixed
    // lines may stay empty.
    if (!kind.zeroLines && Rounding::halfAwayFromZero(rows.number(row, kind.at.amount), 2) <= 0)
        return Refusal::info(kind.zeroAmount, QStringLiteral("Validation message"), QStringLiteral("Fg"), row,
                             kind.at.amount);
    // Only a grid that shows the under columns can demand an under account; elsewhere the user
    // would have no cell to enter it in.
    if (kind.hasUnderColumns() && rows.text(row, kind.at.groupType).trimmed().toUpper() == kPersonal &&
        rows.number(row, kind.at.underId) <= 0) {
        Refusal r = Refusal::with(Refusal::Icon::Warning, QStringLiteral("Enter Under Account name."),
                                  QStringLiteral("Validation Message"), QStringLiteral("Fg"));
        // This refusal is built without a position, so the row and column are set by hand.
        r.row = row;
        r.column = kind.at.underName;
        return r;
    }
    return Refusal::none();
}

QList<VoucherLine> read(const Documents::GridRows& rows, const VoucherKind& kind)
{
    QList<VoucherLine> out;
    for (int r = 0; r < rows.lineCount(); ++r) {
        const qint64 actId = lineAccount(rows, kind, r);
        if (actId <= 0)
            continue;
        VoucherLine line{actId, qint64(rows.number(r, kind.at.underId)), rows.number(r, kind.at.amount)};
        // On other kinds the effect is not set here, and VoucherKind::sideOf answers with the
        // kind's lineEffect.
        if (kind.lineSides) {
            // A debit above 0 makes a debit line, else the credit is the line's.
            line.effect = line.amount > 0 ? QStringLiteral("1") : QStringLiteral("2");
            // A row with debit 0 and credit 250 becomes amount 250 with effect "2": the amount
            // carries no sign, the effect alone tells the side.
            if (line.amount <= 0)
                line.amount = rows.number(r, kind.at.credit);
            line.chqNo = rows.text(r, kind.at.chqNo).trimmed();
            line.chqDate = chequeDate(rows.text(r, kind.at.chqDate));
            line.drawnBank = qint64(rows.number(r, kind.at.bankId));
        }
        out << line;
    }
    return out;
}

void fill(Documents::GridRows& rows, const VoucherKind& kind, const QList<VoucherLine>& lines,
          const AccountSource& account, const BalanceSource& balance)
{
    rows.clearLines();
    for (const VoucherLine& l : lines) {
        const int row = rows.appendLine();
        AccountInfo a = account(l.actId);
        // The id comes from the saved line and not from the look-up, so the row keeps its account
        // even when the look-up returns no id.
        a.actId = l.actId;
        // A saved under account is what marks a line as personal here; the group type the look-up
        // gave is overwritten. setAccount copies this value into the row.
        a.groupType = l.underActId > 0 ? QString(kPersonal) : QString();
        setAccount(rows, kind, row, a, balance(l.actId));
        if (l.underActId > 0) {
            // Written even when the grid shows no under columns, so that read hands the same under
            // account back on the next save.
            setCell(rows, row, kind.at.underId, QString::number(l.underActId));
            if (kind.hasUnderColumns()) {
                AccountInfo under = account(l.underActId);
                under.actId = l.underActId;
                setUnderAccount(rows, kind, row, under, balance(l.underActId));
            }
        }
        const QString amount = QString::number(Rounding::halfAwayFromZero(l.amount, 2), 'f', 2);
        if (!kind.lineSides) {
            rows.setText(row, kind.at.amount, amount);
            continue;
        }
        const bool debit = l.effect == QLatin1String("1");
        // The unused side is set to 0.00 because read takes any debit above 0 as the line's side.
        rows.setText(row, kind.at.amount, debit ? amount : QStringLiteral("0.00"));
        rows.setText(row, kind.at.credit, debit ? QStringLiteral("0.00") : amount);
        rows.setText(row, kind.at.chqNo, l.chqNo);
        rows.setText(row, kind.at.chqDate, chequeDateText(l.chqDate));
        if (l.drawnBank > 0) {
            rows.setText(row, kind.at.bank, account(l.drawnBank).name);
            rows.setText(row, kind.at.bankId, QString::number(l.drawnBank));
        }
    }
}

SidePaise sideTotals(const Documents::GridRows& rows, const VoucherKind& kind)
{
    SidePaise s;
    // Summed in paise like total, so the two sides can be compared exactly as integers.
    for (int r = 0; r < rows.lineCount(); ++r) {
        s.debit += std::llround(Rounding::halfAwayFromZero(rows.number(r, kind.at.amount), 2) * 100.0);
        s.credit += std::llround(Rounding::halfAwayFromZero(rows.number(r, kind.at.credit), 2) * 100.0);
    }
    return s;
}

double balancingAmount(double header, const QList<double>& held)
{
    // Whole rupees, halves to the even rupee, after each addition.
    double sum = 0;
    // Rounding at each step can differ from rounding once: 50.50 and 50.50 give 50, then 100.50
    // and so 100, not 101. A header of 250 then proposes 150.
    for (const double amount : held)
        sum = std::nearbyint(sum + amount);
    const double balance = std::nearbyint(header - sum);
    // Lines that already reach or exceed the header give 0, never a negative proposal.
    return balance < 1 ? 0.0 : balance;
}

QDate chequeDate(const QString& typed)
{
    const QString t = typed.trimmed();
    // A dash is looked for before a dot, and text with neither, such as "1/4/2005", is no date.
    const QChar mark = t.contains(u'-') ? u'-' : (t.contains(u'.') ? u'.' : QChar());
    if (mark.isNull())
        return {};
    const QStringList parts = t.split(mark);
    if (parts.size() != 3)
        return {};
    bool dayOk = false, monthOk = false, yearOk = false;
    const int day = parts[0].trimmed().toInt(&dayOk);
    const int month = parts[1].trimmed().toInt(&monthOk);
    int year = parts[2].trimmed().toInt(&yearOk);
    if (!dayOk || !monthOk || !yearOk)
        return {};
    // "1-4-29" is read as 2029 and "1-4-30" as 1930; a year of three or more characters is taken
    // as typed.
    if (parts[2].trimmed().size() <= 2)
        year += year < 30 ? 2000 : 1900; // a two-digit year, as dates were typed
    // An impossible day such as 31-2-2005 gives an invalid QDate, which chequeDateText shows as
    // empty text.
    return QDate(year, month, day);
}

bool hasPersonalLine(const Documents::GridRows& rows, const VoucherKind& kind)
{
    for (int r = 0; r < rows.lineCount(); ++r) {
        if (rows.text(r, kind.at.groupType) == kPersonal)
            return true;
    }
    return false;
}

} // namespace Vouchers::Lines
