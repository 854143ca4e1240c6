/*
 * Turns the choices of a register window into a print request that reads the year's vouchers
 * directly, with no work table between. request() asks selection() for the record filter,
 * templateName() for the layout and title() for the heading, then points the template's tables at
 * the year and masters files. The functions share the Choice and must agree on it: the list number
 * of a receipt register, for one, decides filter, template, heading and table count together.
 */
#include "RegisterSelection.h"

#include "CompanyFormulas.h"
#include "Globals.h"
#include "LibFun01Report.h"

namespace RegisterSelection {

namespace {

// The two kinds of voucher each register reads, in the selection's own words.
QString registerKinds(Kind kind)
{
    // DocId is compared as text, hence the quotes. The cash control list takes no kind filter, and
    // selection() returns before asking for one.
    switch (kind) {
    case Kind::Receipt:
    case Kind::Income:
        return QStringLiteral(" and ({File1.DocId}='15' OR {File1.DocId}='67')");
    case Kind::Payment:
    case Kind::Expense:
        return QStringLiteral(" and ({File1.DocId}='16' OR {File1.DocId}='68')");
    case Kind::CashDeposit:
        return QStringLiteral(" and {File1.DocId}='62'");
    case Kind::CashWithdrawal:
        return QStringLiteral(" and {File1.DocId}='63'");
    case Kind::CashControl:
        return {};
    }
    return {};
}

// A text of the program's own written as a quoted text of the selection (quotes doubled).
QString registerQuoted(const QString& text)
{
    // A status of a'b is written as 'a''b', so a quote inside does not end the text early.
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString registerPeriod(const Choice& c, const QString& format)
{
    return QStringLiteral("  From  ") + c.from.toString(format) + QStringLiteral(" to ") +
           c.to.toString(format);
}

} // namespace

QString dateLiteral(const QDate& date)
{
    return QStringLiteral("date(%1,%2,%3)")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

// The order of params must follow the order of the ? marks. With account 12 and other account 40
// chosen in the receipt register the list is {12, 40}, since the File1 test is written before the
// File2 test.
Selection selection(const Choice& c)
{
    Selection s;
    s.formula = QStringLiteral("{File1.DocDate} >= ") + dateLiteral(c.from) +
                QStringLiteral(" and {File1.DocDate} <= ") + dateLiteral(c.to);
    const QString company =
        QStringLiteral(" and {File1.NewId}=%1 and {File1.OldId}=%2").arg(c.companyId).arg(c.yearId);
    // The deposit registers always name their bank account; the others only when one is chosen.
    const bool ownAccount =
        c.accountSelected || c.kind == Kind::CashDeposit || c.kind == Kind::CashWithdrawal;
    // The cash control list leaves here with the period, the join of vouchers to lines, the
    // company, the year and perhaps an account; status and kind are not tested.
    if (c.kind == Kind::CashControl) {
        s.formula += QStringLiteral(" and {File1.File1Id} = {File2.File1Id}") + company;
        if (ownAccount) {
            s.formula += QStringLiteral(" and {File1.ActId} = ?");
            s.params << c.accountId;
        }
        return s;
    }
    if (ownAccount) {
        s.formula += QStringLiteral(" and {File1.ActId} = ?");
        s.params << c.accountId;
    }
    s.formula +=
        registerKinds(c.kind) + company + QStringLiteral(" and {File1.SttsId}=") + registerQuoted(c.sttsId);
    if ((c.kind == Kind::Receipt || c.kind == Kind::Payment) && c.otherSelected) {
        s.formula += QStringLiteral(" and {File2.ActId}=?");
        s.params << c.otherAccountId;
    }
    if (c.kind == Kind::Expense)
        s.formula += QStringLiteral(" and {ActGrpMst.ActGrpType}='EXPN'");
    if (c.kind == Kind::Income)
        s.formula += QStringLiteral(" and {ActGrpMst.ActGrpType}='INCO'");
    // The first character of File1Ext after trimming decides, so a value beginning with 2 belongs
    // to list 2. Numbers outside 1 to 3 add no test.
    if (c.kind == Kind::Receipt && c.list >= 1 && c.list <= 3)
        s.formula += QStringLiteral(" and Left( Trim({File1.File1Ext}),1 ) = '%1'").arg(c.list);
    return s;
}

QString templateName(const Choice& c)
{
    switch (c.kind) {
    case Kind::Receipt:
        // The order of these tests sets the priority: a deposit list wins over the sort by number,
        // and that wins over the drawn-on layout. List 2 with sortByNumber set still gives
        // RptChqDep1.rpt.
        if (c.list >= 1 && c.list <= 3)
            return QStringLiteral("RptChqDep1.rpt");
        if (c.sortByNumber)
            return QStringLiteral("RptRcptRegNo.rpt");
        return c.drawnOn ? QStringLiteral("RptRcptReg1.rpt") : QStringLiteral("RptRcptReg.rpt");
    case Kind::Payment:
        return QStringLiteral("RptPayReg.rpt");
    case Kind::CashDeposit:
        return QStringLiteral("RptCshDepReg.rpt");
    case Kind::CashWithdrawal:
        return QStringLiteral("RptWithdrawalReg.rpt");
    case Kind::Expense:
        return QStringLiteral("RptExpe.rpt");
    case Kind::Income:
        return QStringLiteral("RptInco.rpt");
    case Kind::CashControl:
        return QStringLiteral("RptCashCtrl.rpt");
    }
    return {};
}

QString title(const Choice& c)
{
    const QString dmy = QStringLiteral("dd/MM/yyyy");
    switch (c.kind) {
    case Kind::Receipt:
        // List 2 for all accounts in April 2008 reads: Cheque deposit list - 2  All  From
        // 01-Apr-2008 to 30-Apr-2008.
        if (c.list >= 1 && c.list <= 3)
            return QStringLiteral("Cheque deposit list - %1  ").arg(c.list) + c.accountName +
                   registerPeriod(c, QStringLiteral("dd-MMM-yyyy"));
        return QStringLiteral("Receipt Register for  ") + c.accountName + registerPeriod(c, dmy);
    case Kind::Payment:
        return QStringLiteral("Payment Register for  ") + c.accountName + registerPeriod(c, dmy);
    case Kind::CashDeposit:
        return QStringLiteral("Cash Deposit Register for  ") + c.accountName + registerPeriod(c, dmy);
    case Kind::CashWithdrawal:
        return QStringLiteral("Cash Withdrawal Register for  ") + c.accountName + registerPeriod(c, dmy);
    case Kind::Expense:
        return QStringLiteral("Expences Report for  ") + c.accountName + registerPeriod(c, dmy);
    case Kind::Income:
        return QStringLiteral("Income Report for  ") + c.accountName + registerPeriod(c, dmy);
    case Kind::CashControl:
        return QStringLiteral("Cash Control Report for  ") + c.accountName + registerPeriod(c, dmy);
    }
    return {};
}

Printing::ReportRequest request(const Choice& c, int destination, const QString& fileName)
{
    Printing::ReportRequest rq;
    rq.reset();
    LibFun01::ShowReportWindowButtons(rq);
    rq.setReportFileName(templateName(c));
    rq.setWindowState(2);
    const Selection s = selection(c);
    rq.setSelectionFormula(s.formula, s.params);
    Printing::setCompanyFormulas(rq);
    rq.setFormula(6, QStringLiteral("RptTitle"), title(c));
    rq.setFormula(7, QStringLiteral("CompPhone"), g().strCompPhone);
    // Every template reads the vouchers and their lines from the year file (tables 0 and 1) and
    // account names (the lines' and the voucher's own) from the masters file after them; the
    // expense and income lists add the account groups, the drawn-on layouts the cheque's bank.
    rq.setDataFile(0, g().strYearDb);
    rq.setDataFile(1, g().strYearDb);
    const QString name = templateName(c);
    // Judged by the template, not by drawnOn, because the sort by number can override that choice.
    const bool drawnBank =
        name == QLatin1String("RptRcptReg1.rpt") || name == QLatin1String("RptChqDep1.rpt");
    const int mastersTables = (c.kind == Kind::Expense || c.kind == Kind::Income || drawnBank) ? 3 : 2;
    // Masters tables start at 2, behind the two year tables: a payment register fills 2 and 3, an
    // expense list 2 to 4.
    for (int i = 0; i < mastersTables; ++i)
        rq.setDataFile(2 + i, g().strMasterDb);
    rq.setDestination(destination);
    if (destination == 2)
        rq.setPrintFileName(fileName);
    return rq;
}

} // namespace RegisterSelection
