/*
 * Serves the steps around a ledger build: checks the user's options, turns a typed code or name
 * into an account id, stores rows with their texts, and works out interest and totals. Refusals
 * are returned as values for the window to show. A row holds ids of texts, not the texts, so it
 * can be read only with the Rows it belongs to.
 */
#include "LedgerBuild.h"

#include "db/Query.h"

#include <QString>
#include <charconv>

namespace LedgerBuild {

namespace {

// The inner join means that an account whose group is missing from ActGrpMst is not found. No
// match gives 0.
qint64 ledgerAccountWhere(const QSqlDatabase& masters, int companyId, const QString& column,
                          const QString& text)
{
    // The column comes from the code; the typed text is bound.
    return db::scalar(
               masters,
               QStringLiteral("SELECT ActMst.ActId FROM ActMst JOIN ActGrpMst ON ActMst.ActGrpId = "
                              "ActGrpMst.ActGrpId WHERE ActMst.NewId = ? AND upper(trim(ActMst.%1)) = ?")
                   .arg(column),
               {companyId, text.trimmed().toUpper()})
        .toLongLong();
}

} // namespace

Documents::Refusal checkOptions(const Options& o)
{
    if (o.from > o.to)
        return Documents::Refusal::info(QStringLiteral("ToDate Should be Greater than From Date"), QString(),
                                        QStringLiteral("DTPToDt"));
    if (o.interestOn && o.rate <= 0)
        return Documents::Refusal::info(QStringLiteral("Please enter rate of interest."),
                                        QStringLiteral("Help message"), QStringLiteral("txtIntRate"));
    if (o.filterOn && o.filterActId <= 0)
        return Documents::Refusal{
            QStringLiteral("You had selected account filter. Please select account to filter."),
            QStringLiteral("Validation message"), Documents::Refusal::Icon::Warning,
            QStringLiteral("cmbActFilt")};
    return Documents::Refusal::none();
}

qint64 accountByCode(const QSqlDatabase& masters, int companyId, const QString& code)
{
    return ledgerAccountWhere(masters, companyId, QStringLiteral("ActUsrCode1"), code);
}

qint64 accountByName(const QSqlDatabase& masters, int companyId, const QString& name)
{
    return ledgerAccountWhere(masters, companyId, QStringLiteral("ActName"), name);
}

Documents::Refusal unknownCode()
{
    return Documents::Refusal{QStringLiteral("There is no Account with this code!"),
                              QStringLiteral("Validation message"), Documents::Refusal::Icon::Warning,
                              QStringLiteral("txtActCode")};
}

Documents::Refusal unknownName()
{
    return Documents::Refusal{QStringLiteral("There is no Account with this name!"),
                              QStringLiteral("Validation message"), Documents::Refusal::Icon::Warning,
                              QStringLiteral("cmbActName")};
}

Rows::Rows() = default;

QString Rows::docNo(const Row& r) const
{
    const QString& prefix = text(r.docNo);
    if (!r.numbered)
        return prefix;
    // 24 characters hold any qint64 with its sign, so to_chars cannot run out of room.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, r.docNumber).ptr;
    QString no;
    no.reserve(prefix.size() + (end - digits));
    no.append(prefix);
    no.append(QLatin1StringView(digits, end - digits));
    // The cut falls on the right: an 18-character prefix with number 1234 keeps just the digits
    // 12.
    if (no.size() > 20)
        no.truncate(20);
    return no;
}

Row& Rows::appendRow()
{
    // True on an empty run and when the last block is full: row 4096 opens block 1, where
    // operator[] looks for it. Reserving the whole block keeps its earlier rows in place as it
    // fills.
    if (m_size % kBlockRows == 0) {
        m_blocks.emplaceBack();
        m_blocks.last().reserve(kBlockRows);
    }
    ++m_size;
    return m_blocks.last().emplaceBack();
}

Row& Rows::append(const Row& row, const Texts& texts)
{
    Row& r = appendRow();
    r = row;
    // The text given is the whole voucher number already; left set, the flag would make docNo()
    // add docNumber to it.
    r.numbered = false;
    r.docNo = m_texts.addOrNull(texts.docNo);
    r.docType = m_texts.addOrNull(texts.docType);
    r.docInd = m_texts.addOrNull(texts.docInd);
    r.particulars = m_texts.addOrNull(texts.particulars);
    r.narration = m_texts.addOrNull(texts.narration);
    r.chNo = m_texts.addOrNull(texts.chNo);
    r.chBank = m_texts.addOrNull(texts.chBank);
    r.opening = texts.docInd.trimmed() == QLatin1String("0");
    return r;
}

// A debit of 10000 at 12 percent, 73 days before the To date, earns 10000 × 12 ÷ 100 ÷ 365 × 73 =
// 240. A credit gives a negative figure, a row on the To date 0. The year counts 365 days in leap
// years too.
double interest(double signedAmount, double rate, const QDate& rowDate, const QDate& to)
{
    return signedAmount * rate / 100 / 365 * double(rowDate.daysTo(to));
}

Totals totals(const Rows& rows)
{
    Totals t;
    for (const Row& r : rows) {
        t.grandDr += r.drAmt;
        t.grandCr += r.crAmt;
        if (!r.isOpening()) {
            t.periodDr += r.drAmt;
            t.periodCr += r.crAmt;
        }
        // Not tested for hasInterest, so a row without interest must hold 0 here, its default.
        t.interest += r.interest;
    }
    return t;
}

} // namespace LedgerBuild
