/*
 * Walks through the accounts of a group, builds a ledger for those that have entries and passes it
 * to a callback before the next one is built. The accounts share one session, so its page number
 * and line count are copied into the ledger straight after the build. The look-ups and margin
 * checks return plain values or a Refusal and show nothing themselves.
 */
#include "MultiLedger.h"

#include "LibFun01/LibFun01Format.h"
#include "LibRG.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace MultiLedger {

namespace {

// A column name cannot be a bound parameter, so it is put into the SQL text; the two callers pass
// fixed literals. Text and column are both trimmed and put in upper case, so " abc " finds "ABC".
qint64 multiLedgerGroupWhere(const QSqlDatabase& masters, const QString& column, const QString& text)
{
    // The column comes from the code; the typed text is bound.
    return db::scalar(masters,
                      QStringLiteral("SELECT ActGrpId FROM ActGrpMst WHERE upper(trim(%1)) = ?").arg(column),
                      {text.trimmed().toUpper()})
        .toLongLong();
}

bool multiLedgerIsNumber(const QString& text, double* value)
{
    bool ok = false;
    *value = text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

qint64 groupByCode(const QSqlDatabase& masters, const QString& code)
{
    return multiLedgerGroupWhere(masters, QStringLiteral("ActGrpCode"), code);
}

qint64 groupByName(const QSqlDatabase& masters, const QString& name)
{
    return multiLedgerGroupWhere(masters, QStringLiteral("ActGrpName"), name);
}

Documents::Refusal unknownGroupCode()
{
    return Documents::Refusal{QStringLiteral("There is no Group Account with this code!"),
                              QStringLiteral("Validation message"), Documents::Refusal::Icon::Warning,
                              QStringLiteral("txtActCode")};
}

Documents::Refusal unknownGroupName()
{
    return Documents::Refusal{QStringLiteral("There is no Group Account with this name!"),
                              QStringLiteral("Validation message"), Documents::Refusal::Icon::Warning,
                              QStringLiteral("cmbActName")};
}

QList<QPair<qint64, QString>> groupAccounts(const QSqlDatabase& masters, qint64 groupId)
{
    QSqlQuery q = db::exec(
        masters, QStringLiteral("SELECT ActId, ActName FROM ActMst WHERE ActGrpId = ? ORDER BY ActName"),
        {groupId});
    QList<QPair<qint64, QString>> out;
    while (q.next())
        out.append({q.value(0).toLongLong(), q.value(1).toString()});
    return out;
}

Documents::Refusal checkMargin(const QString& text, const QString& box)
{
    double value = 0;
    if (!text.trimmed().isEmpty() && !multiLedgerIsNumber(text, &value))
        return Documents::Refusal::info(QStringLiteral("Please Enter Proper Value"),
                                        QStringLiteral("Information Message"), box);
    return Documents::Refusal::none();
}

// qRound takes halves up here: a width of 8.27 shows as 8, one of 8.5 as 9.
QString pageSizeText(double widthInch, double heightInch)
{
    return QStringLiteral("Page Size - %1 X %2 Inch")
        .arg(qRound(widthInch))
        .arg(LibFun01::FormatNumber(heightInch, 2));
}

QString printerText(const QString& printerName)
{
    return QStringLiteral("Printer - ") + printerName;
}

// The bottom box's own text is tested first, so its refusal comes before the one about the sum.
Documents::Refusal checkMargins(const QString& top, const QString& bottom, bool windowMode)
{
    if (const Documents::Refusal r = checkMargin(bottom, QStringLiteral("txtbottom")))
        return r;
    double t = 0, b = 0;
    // The sum is tested only when both texts are numbers; an empty box ends the chain and passes.
    // 1.25 and 1.25 make 2.5 and pass, 1.5 and 1.25 make 2.75 and are refused.
    if (windowMode && multiLedgerIsNumber(top, &t) && multiLedgerIsNumber(bottom, &b) &&
        t + b > kMaxWindowMargins)
        return Documents::Refusal::info(
            QStringLiteral("Please Enter Proper Margin Values. Values Entered are beyond Page Size."),
            QStringLiteral("Information Message"), QStringLiteral("txtbottom"));
    return Documents::Refusal::none();
}

void run(LedgerBuild::Session& session, qint64 groupId, const Options& o, const LedgerBuild::Files& files,
         const std::function<void(const Ledger&)>& each)
{
    QList<QPair<qint64, QString>> accounts = groupAccounts(files.masters, groupId);
    // Drops the accounts before the restart account and keeps that one. When it is not found, the
    // index ends at the list's size and mid() leaves an empty list.
    if (o.firstActId != 0) {
        qsizetype at = 0;
        while (at < accounts.size() && accounts[at].first != o.firstActId)
            ++at;
        accounts = accounts.mid(at);
    }
    for (const auto& [actId, name] : accounts) {
        if (!LibRG::AccountHasEntries(actId, o.build.companyId, o.build.yearId, files.year))
            continue;
        // A fresh copy for each account, so the caller's options stay unchanged; the three
        // switches below are off whatever the caller set.
        LedgerBuild::Options b = o.build;
        b.actId = actId;
        b.linesPerPage = o.linesPerPage;
        b.topMargin = o.topLines;
        b.bottomMargin = o.bottomLines;
        b.filterOn = false;
        b.noDetails = false;
        b.openingInterest = false;
        Ledger l;
        l.actId = actId;
        l.name = name;
        l.rows = LedgerBuild::rows(session, b, files);
        l.lastPage = session.pageNo;
        l.pageLines = session.pageLines;
        // The last matching row wins. An opening credit of 200 gives -200; a later dated row
        // replaces that with its running balance, and a row that is neither opening nor dated
        // changes nothing.
        for (const LedgerBuild::Row& r : l.rows) {
            if (r.isOpening())
                l.closing = r.drAmt - r.crAmt;
            else if (r.docDate.isValid())
                l.closing = r.balAmt;
        }
        // The ledger lives only for this pass, so the callback must copy what it wants to keep
        // beyond the call.
        each(l);
    }
}

} // namespace MultiLedger
