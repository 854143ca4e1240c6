// What the journal registers hand to the report layer: the selection, its bound values, the
// template and the title, for each kind and option.
#include "Globals.h"
#include "RegisterSelection.h"
#include "TestMain.h"

#include <QTest>

using RegisterSelectionChoice = RegisterSelection::Choice;
using RegisterSelectionKind = RegisterSelection::Kind;

// Lets a Choice travel inside a QVariant, which addColumn and QFETCH need for the choice columns.
// The alias RegisterSelectionChoice names the same type, so this one declaration serves columns
// written with either name. It has to stay at global scope, ahead of the first use in a column.
Q_DECLARE_METATYPE(RegisterSelection::Choice)

namespace {

// Baseline for the rows: April 2008, company 1, year 1, status "1". Whatever is not set here keeps
// the default Choice gives it, so a row states only what differs from this.
RegisterSelectionChoice registerAprilChoice(RegisterSelectionKind kind)
{
    RegisterSelectionChoice c;
    c.kind = kind;
    c.from = QDate(2008, 4, 1);
    c.to = QDate(2008, 4, 30);
    c.companyId = 1;
    c.yearId = 1;
    c.sttsId = QStringLiteral("1");
    return c;
}

// Date part that opens the expected formulas. It repeats the range of registerAprilChoice as text,
// so the two must change together. The first receipts row spells its formula out in full instead,
// which pins this prefix as well.
const QString kRegisterApril =
    QStringLiteral("{File1.DocDate} >= date(2008,04,01) and {File1.DocDate} <= date(2008,04,30)");

} // namespace

// Qt Test pairs a slot with its data slot by name: formulas runs once for each row that
// formulas_data adds. A rename must therefore touch both names.
class TstRegisterSelection : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so the globals set in
    // requestCarriesFilesAndTitle never reach another test.
    void init() { resetGlobals(); }
    void dateLiterals_data();
    void dateLiterals();
    void formulas_data();
    void formulas();
    void templates_data();
    void templates();
    void titles_data();
    void titles();
    void requestCarriesFilesAndTitle();
};

void TstRegisterSelection::dateLiterals_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("literal");
    // QTest converts a plain string literal to QString when the column is of that type, so the
    // expected texts need no wrapping here or in the later tables.
    QTest::newRow("month and day below 10") << QDate(2008, 4, 1) << "date(2008,04,01)";
    QTest::newRow("two digits as they are") << QDate(2008, 12, 31) << "date(2008,12,31)";
    QTest::newRow("day 10") << QDate(2009, 1, 10) << "date(2009,01,10)";
}

void TstRegisterSelection::dateLiterals()
{
    QFETCH(QDate, date);
    QFETCH(QString, literal);
    QCOMPARE(RegisterSelection::dateLiteral(date), literal);
}

void TstRegisterSelection::formulas_data()
{
    QTest::addColumn<RegisterSelectionChoice>("choice");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QVariantList>("params");

    // Receipts are document codes 15 and 67, payments 16 and 68. The parentheses hold the OR pair
    // together among the terms joined by and.
    const QString receipts =
        QStringLiteral(" and ({File1.DocId}='15' OR {File1.DocId}='67') and {File1.NewId}=1 "
                       "and {File1.OldId}=1 and {File1.SttsId}='1'");
    const QString payments =
        QStringLiteral(" and ({File1.DocId}='16' OR {File1.DocId}='68') and {File1.NewId}=1 "
                       "and {File1.OldId}=1 and {File1.SttsId}='1'");
    // The rows reuse this one variable. Streaming it copies its current state into the row, so
    // later changes leave earlier rows alone, but settings do pile up until c is assigned afresh.
    RegisterSelectionChoice c = registerAprilChoice(RegisterSelectionKind::Receipt);
    QTest::newRow("receipts, All and All")
        << c
        << "{File1.DocDate} >= date(2008,04,01) and {File1.DocDate} <= date(2008,04,30) and "
           "({File1.DocId}='15' OR "
           "{File1.DocId}='67') and {File1.NewId}=1 and {File1.OldId}=1 and {File1.SttsId}='1'"
        << QVariantList{};
    // With an account selected, its term lands between the dates and the document codes. The id
    // appears as ? in the text and as 1 in the parameters; the name set here shows up in neither.
    c.accountSelected = true;
    c.accountId = 1;
    c.accountName = QStringLiteral("Cash");
    QTest::newRow("receipts into a chosen cash account: its id bound")
        << c << kRegisterApril + " and {File1.ActId} = ?" + receipts << QVariantList{qint64(1)};
    // The cash account chosen for the previous row is still set. Placeholders are matched by
    // position, so the parameters must follow the text: 1 for File1, then 8 for File2.
    c.otherSelected = true;
    c.otherAccountId = 8;
    QTest::newRow("and from a chosen debit account")
        << c << kRegisterApril + " and {File1.ActId} = ?" + receipts + " and {File2.ActId}=?"
        << QVariantList{qint64(1), qint64(8)};
    // Starting afresh drops both accounts. Then otherSelected is set without an id, and the
    // expected result keeps the File2 term and binds 0, rather than dropping the filter and
    // listing everything.
    c = registerAprilChoice(RegisterSelectionKind::Receipt);
    c.otherSelected = true;
    QTest::newRow("a selected debit frame left empty matches no line")
        << c << kRegisterApril + receipts + " and {File2.ActId}=?" << QVariantList{qint64(0)};
    c = registerAprilChoice(RegisterSelectionKind::Receipt);
    // The list number is compared as text with the first character of the trimmed File1Ext, so
    // list 2 gives '2' at the very end of the formula.
    c.list = 2;
    QTest::newRow("cheque deposit list 2")
        << c << kRegisterApril + receipts + " and Left( Trim({File1.File1Ext}),1 ) = '2'" << QVariantList{};
    c = registerAprilChoice(RegisterSelectionKind::Payment);
    QTest::newRow("payments") << c << kRegisterApril + payments << QVariantList{};
    c.otherSelected = true;
    c.otherAccountId = 5;
    QTest::newRow("payments to a chosen credit account")
        << c << kRegisterApril + payments + " and {File2.ActId}=?" << QVariantList{qint64(5)};
    // accountSelected is left alone here, yet the account term is expected: a deposit register is
    // filtered by its bank regardless, while a receipt with the same setting gets no such term.
    c = registerAprilChoice(RegisterSelectionKind::CashDeposit);
    c.accountId = 2;
    QTest::newRow("cash deposits into a bank")
        << c
        << kRegisterApril +
               " and {File1.ActId} = ? and {File1.DocId}='62' and {File1.NewId}=1 and {File1.OldId}=1 "
               "and {File1.SttsId}='1'"
        << QVariantList{qint64(2)};
    // Only the kind changes, so bank 2 stays bound and the document code moves from 62 to 63.
    c.kind = RegisterSelectionKind::CashWithdrawal;
    QTest::newRow("cash withdrawals from a bank")
        << c
        << kRegisterApril +
               " and {File1.ActId} = ? and {File1.DocId}='63' and {File1.NewId}=1 and {File1.OldId}=1 "
               "and {File1.SttsId}='1'"
        << QVariantList{qint64(2)};
    // Expenses are the payments selection narrowed by account group type EXPN; income below is the
    // receipts selection narrowed by INCO.
    c = registerAprilChoice(RegisterSelectionKind::Expense);
    QTest::newRow("expenses") << c << kRegisterApril + payments + " and {ActGrpMst.ActGrpType}='EXPN'"
                              << QVariantList{};
    c = registerAprilChoice(RegisterSelectionKind::Income);
    c.accountSelected = true;
    c.accountId = 2;
    QTest::newRow("income into a chosen bank")
        << c << kRegisterApril + " and {File1.ActId} = ?" + receipts + " and {ActGrpMst.ActGrpType}='INCO'"
        << QVariantList{qint64(2)};
    // Cash control ties File1 to File2 by File1Id and carries neither document codes nor the
    // status, although sttsId is set. Its account term comes last, not straight after the dates.
    c = registerAprilChoice(RegisterSelectionKind::CashControl);
    QTest::newRow("cash control, All: company and year")
        << c
        << kRegisterApril + " and {File1.File1Id} = {File2.File1Id} and {File1.NewId}=1 and {File1.OldId}=1"
        << QVariantList{};
    c.accountSelected = true;
    c.accountId = 1;
    QTest::newRow("cash control, Selected: the chosen cash account as well")
        << c
        << kRegisterApril +
               " and {File1.File1Id} = {File2.File1Id} and {File1.NewId}=1 and {File1.OldId}=1 and "
               "{File1.ActId} = ?"
        << QVariantList{qint64(1)};
    c = registerAprilChoice(RegisterSelectionKind::Payment);
    // The status is written into the formula as quoted text, not bound, so the parameters stay
    // empty. Each of the four quotes in the value is doubled, and the whole remains one literal.
    c.sttsId = QStringLiteral("1' or '1'='1");
    QTest::newRow("a quote in the status stays inside its text")
        << c
        << kRegisterApril +
               " and ({File1.DocId}='16' OR {File1.DocId}='68') and {File1.NewId}=1 and {File1.OldId}=1 and "
               "{File1.SttsId}='1'' or ''1''=''1'"
        << QVariantList{};
}

void TstRegisterSelection::formulas()
{
    QFETCH(RegisterSelectionChoice, choice);
    QFETCH(QString, formula);
    QFETCH(QVariantList, params);
    const RegisterSelection::Selection s = RegisterSelection::selection(choice);
    // A failed QCOMPARE leaves the function, so the parameters are compared only once the formula
    // matches.
    QCOMPARE(s.formula, formula);
    QCOMPARE(s.params, params);
}

void TstRegisterSelection::templates_data()
{
    QTest::addColumn<RegisterSelectionChoice>("choice");
    QTest::addColumn<QString>("name");
    // The settings accumulate on purpose down to the list row, and that shows the precedence:
    // number sorting wins over drawnOn, and a list wins over both.
    RegisterSelectionChoice c = registerAprilChoice(RegisterSelectionKind::Receipt);
    QTest::newRow("by date") << c << "RptRcptReg.rpt";
    c.drawnOn = true;
    QTest::newRow("by date with the drawn-on bank") << c << "RptRcptReg1.rpt";
    c.sortByNumber = true;
    QTest::newRow("by number, drawn-on ticked or not") << c << "RptRcptRegNo.rpt";
    c.list = 2;
    QTest::newRow("a list overrides sort and drawn-on") << c << "RptChqDep1.rpt";
    QTest::newRow("payments") << registerAprilChoice(RegisterSelectionKind::Payment) << "RptPayReg.rpt";
    QTest::newRow("deposits") << registerAprilChoice(RegisterSelectionKind::CashDeposit)
                              << "RptCshDepReg.rpt";
    QTest::newRow("withdrawals") << registerAprilChoice(RegisterSelectionKind::CashWithdrawal)
                                 << "RptWithdrawalReg.rpt";
    QTest::newRow("expenses") << registerAprilChoice(RegisterSelectionKind::Expense) << "RptExpe.rpt";
    QTest::newRow("income") << registerAprilChoice(RegisterSelectionKind::Income) << "RptInco.rpt";
    QTest::newRow("cash control") << registerAprilChoice(RegisterSelectionKind::CashControl)
                                  << "RptCashCtrl.rpt";
}

void TstRegisterSelection::templates()
{
    QFETCH(RegisterSelectionChoice, choice);
    QFETCH(QString, name);
    QCOMPARE(RegisterSelection::templateName(choice), name);
}

void TstRegisterSelection::titles_data()
{
    QTest::addColumn<RegisterSelectionChoice>("choice");
    QTest::addColumn<QString>("title");
    // With no account name the title says All. The doubled spaces are part of the expected text.
    RegisterSelectionChoice c = registerAprilChoice(RegisterSelectionKind::Receipt);
    QTest::newRow("receipts, All") << c << "Receipt Register for  All  From  01/04/2008 to 30/04/2008";
    // A list changes both the wording and the date style: 01/04/2008 becomes 01-Apr-2008. The
    // account name replaces All even though accountSelected is not set.
    c.list = 2;
    c.accountName = QStringLiteral("State Bank");
    QTest::newRow("cheque deposit list")
        << c << "Cheque deposit list - 2  State Bank  From  01-Apr-2008 to 30-Apr-2008";
    c = registerAprilChoice(RegisterSelectionKind::Payment);
    QTest::newRow("payments") << c << "Payment Register for  All  From  01/04/2008 to 30/04/2008";
    c = registerAprilChoice(RegisterSelectionKind::CashDeposit);
    c.accountName = QStringLiteral("State Bank");
    QTest::newRow("deposits") << c << "Cash Deposit Register for  State Bank  From  01/04/2008 to 30/04/2008";
    c.kind = RegisterSelectionKind::CashWithdrawal;
    QTest::newRow("withdrawals")
        << c << "Cash Withdrawal Register for  State Bank  From  01/04/2008 to 30/04/2008";
    QTest::newRow("expenses") << registerAprilChoice(RegisterSelectionKind::Expense)
                              << "Expences Report for  All  From  01/04/2008 to 30/04/2008";
    QTest::newRow("income") << registerAprilChoice(RegisterSelectionKind::Income)
                            << "Income Report for  All  From  01/04/2008 to 30/04/2008";
}

void TstRegisterSelection::titles()
{
    QFETCH(RegisterSelectionChoice, choice);
    QFETCH(QString, title);
    QCOMPARE(RegisterSelection::title(choice), title);
}

void TstRegisterSelection::requestCarriesFilesAndTitle()
{
    // These must be set before the request is built: the two paths come back in dataFiles and the
    // company name in the CompName formula.
    g().strYearDb = QStringLiteral("/data/T1_1.sdb");
    g().strMasterDb = QStringLiteral("/data/M1.sdb");
    g().strCompName = QStringLiteral("Velmora Traders");
    RegisterSelectionChoice c = registerAprilChoice(RegisterSelectionKind::Receipt);
    // List 1 leads to the same template that list 2 gives in templates_data; the number shows in
    // the title instead.
    c.list = 1;
    const Printing::ReportRequest rq = RegisterSelection::request(c, 2, QStringLiteral("/tmp/list.pdf"));
    QCOMPARE(rq.reportFileName(), QString("RptChqDep1.rpt"));
    QCOMPARE(rq.formula("CompName").toString(), QString("Velmora Traders"));
    QCOMPARE(rq.formula("RptTitle").toString(),
             QString("Cheque deposit list - 1  All  From  01-Apr-2008 to 30-Apr-2008"));
    // Vouchers and lines from the year file; the lines' accounts, the voucher's and the drawn-on bank
    // from the masters file.
    QCOMPARE(rq.dataFiles(), (QMap<int, QString>{{0, "/data/T1_1.sdb"},
                                                 {1, "/data/T1_1.sdb"},
                                                 {2, "/data/M1.sdb"},
                                                 {3, "/data/M1.sdb"},
                                                 {4, "/data/M1.sdb"}}));
    // The path given as the last argument comes back as the print file name, with File as the
    // destination.
    QCOMPARE(rq.destination(), Printing::Destination::File);
    QCOMPARE(rq.printFileName(), QString("/tmp/list.pdf"));
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp and not in a
// header.
ZENTAVO_TEST_MAIN(TstRegisterSelection)
#include "tst_registerselection.moc"
