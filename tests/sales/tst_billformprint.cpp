// The sales bill forms and the two-in-one forms where the company prints its bills in text mode
// straight to the printer: Save & Print, and Print of a bill shown again, write the bill on its
// kind's text layout (and, on a two-in-one form, then the return saved with it on the return's)
// and send it to the printer setting's file, with no print dialog and no message box. Under any
// other choice the form's dialog opens, as before.
#include "CompanySettings.h"
#include "Dialogs.h"
#include "Dispatch.h"
#include "FooterTyping.h"
#include "FormRegistry.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "GoldenFile.h"
#include "MsgRecorder.h"
#include "OpenYear.h"
#include "PdfText.h"
#include "ReportOutputBox.h"
#include "RptSales.h"
#include "SalesBillProfile.h"
#include "SavedNet.h"
#include "TemplateFiles.h"
#include "TestData.h"
#include "TestDb.h"
#include "TestMain.h"
#include "TestPaths.h"
#include "TextBillPrint.h"
#include "TwoInOneProfiles.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "db/Query.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr qint64 kBillPrintParty = 150;

void billPrintSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

void billPrintType(const QString& keys)
{
    TypedKeys::type(keys, billPrintSettle);
}

// The form opened by its entry-form name, shown and active; null when it did not open.
std::unique_ptr<Entry::VariantWindow> billPrintShown(const QString& formDefName)
{
    const Dispatch::Route* route = Dispatch::routeFor(formDefName);
    if (!route)
        return {};
    std::unique_ptr<Entry::VariantWindow> w(qobject_cast<Entry::VariantWindow*>(
        FormRegistry::create(FormRequest{.formName = QString::fromLatin1(route->opens)})));
    if (!w)
        return w;
    w->resize(1366, 740);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        return {};
    return w;
}

// Quantity and rate typed into a line of a grid whose product code was typed first, then its
// discount rate when one is given.
void billPrintLine(QTableView* grid, const QString& code, const QString& qty, const QString& rate,
                   const QString& discRate = {})
{
    const auto column = [grid](const QString& caption) {
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString().trimmed() == caption &&
                !grid->isColumnHidden(c))
                return c;
        return -1;
    };
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 1));
    billPrintType(code + QStringLiteral("\r"));
    for (const auto& [caption, figure] : {std::pair{QStringLiteral("Qty"), qty},
                                          {QStringLiteral("Rate"), rate},
                                          {QStringLiteral("Disc Rate"), discRate}}) {
        if (figure.isEmpty())
            continue;
        const int c = column(caption);
        QVERIFY2(c >= 0, qPrintable(caption));
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, c));
        billPrintType(figure + QStringLiteral("\r"));
    }
}

// Nets rounded to the rupee, a half going up, until the guard returned goes.
auto billPrintRoundedToTheRupee()
{
    CompanySettings::Strings company = CompanySettings::current();
    company.put(CompanySettings::RoundUnit, QStringLiteral("6"));
    company.put(CompanySettings::RoundStyle, QStringLiteral("2"));
    CompanySettings::save(g().cnSys, g().intCompId, company);
    return qScopeGuard([] {
        CompanySettings::Strings c = CompanySettings::current();
        c.put(CompanySettings::RoundUnit, QStringLiteral(" "));
        c.put(CompanySettings::RoundStyle, QStringLiteral(" "));
        CompanySettings::save(g().cnSys, g().intCompId, c);
    });
}

} // namespace

class TstBillFormPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void savedBillPrintsStraight_data();
    void savedBillPrintsStraight();
    void otherChoicesOpenTheDialog_data();
    void otherChoicesOpenTheDialog();
    void nettedPairPrintsItsReturn_data();
    void nettedPairPrintsItsReturn();
    void nettedPairTemplateShowsItsReturn_data();
    void nettedPairTemplateShowsItsReturn();
    void nettedReturnDiscountOffTheClass_data();
    void nettedReturnDiscountOffTheClass();

private:
    // A bill of GUP01 typed on the form (10 Basmati Rice @ 45), with a return of 2 Sona Masuri @ 30
    // on a two-in-one form, saved by Save & Print.
    void saveAndPrint(Entry::VariantWindow& w, bool twoInOne);
    // A pair typed on a two-in-one form: bill NP 1 of GUP01, 3 Basmati Rice @ 110.00, its return of
    // 1 Sona Masuri @ 42.00 less the return's discount rate as given, the bill's discount rate as
    // given and its VAT 4 %, saved by Alt+S. The bill's key; 0 when the save said anything.
    qint64 savePair(Entry::VariantWindow& w, const QString& discount, const QString& returnDiscount = {});
    // The bill of such a pair on the form printed on the text format code: the print, which holds
    // the figures given in order; the test fails when it does not.
    QByteArray printedPair(const QString& form, const QString& code, const QString& discount,
                           const QString& returnDiscount, const QStringList& figures);
    QString printFile(const QString& name) const { return QDir(m_folder.path()).filePath(name); }
    QByteArray printed(const QString& name) const
    {
        QFile f(printFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TestDb m_db;
    QTemporaryDir m_folder;
    int m_dialogs = 0;
};

void TstBillFormPrint::initTestCase()
{
    openYear(m_db);
    Globals& s = g();
    s.cnFrmt = m_db.make(QStringLiteral("F1.sdb"), db::FileKind::Margins);
    // The templates read the open year's and masters' files.
    s.strYearDb = m_db.path(QStringLiteral("T1_2.sdb"));
    s.strMasterDb = m_db.path(QStringLiteral("M1.sdb"));
    TestData::Masters(s.cnMaster)
        .account(kBillPrintParty, "Gupta Stores", 4, {{"ActUsrCode1", "GUP01"}})
        .product(160, "Basmati Rice", {{"PrdCode", "R1"}})
        .product(161, "Sona Masuri", {{"PrdCode", "R2"}});
    // The printer setting names a file in the print folder; the bill prints on the receipt layout,
    // the return on the 5x6 bill, each of its own print file.
    db::exec(s.cnSet, "insert into PrintSet (NewId, PrintName, LocFldr) values (1, ?, ?)",
             {printFile(QStringLiteral("printer.out")), m_folder.path()});
    db::exec(s.cnSet, "insert into PrnFrmt (NewId, OldId, DocId, FrmtName) values (1, 2, 7, '4'), "
                      "(1, 2, 11, '7'), (1, 1, 7, 'RptSalStdVAT.rpt'), (1, 1, 11, 'RptSalStdVAT.rpt')");
    db::exec(s.cnFrmt, "insert into Frmt1 (DocId, FrmtName, TopMargin, BotMargin) values (7, 'Bill', 1, 1), "
                       "(11, 'Return', 1, 1)");
    Sales::registerBillProfiles();
    Sales::registerTwoInOneProfiles();
}

void TstBillFormPrint::init()
{
    for (const char* table : {"SP", "SPDet", "File1", "File2", "MdlsDefM"})
        db::exec(g().cnYear, QStringLiteral("delete from %1").arg(QLatin1String(table)));
    for (const QString& name : QDir(m_folder.path()).entryList(QDir::Files))
        QFile::remove(printFile(name));
    g().varLastDocDate = QDate(2024, 5, 10);
    Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                    [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
    m_dialogs = 0;
    for (const char* name : {"RptSales", "RptSalesSR", "RptSalesSRWm"})
        Dialogs::answer(QLatin1String(name), [this](QDialog& d) {
            ++m_dialogs;
            d.reject();
        });
}

void TstBillFormPrint::cleanup()
{
    CompanySettings::Strings company = CompanySettings::current();
    company.put(CompanySettings::BillPrinting, QStringLiteral("3"));
    CompanySettings::save(g().cnSys, g().intCompId, company);
}

void TstBillFormPrint::saveAndPrint(Entry::VariantWindow& w, bool twoInOne)
{
    MsgRecorder answers; // the new bill's question answered Yes
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billPrintType(QStringLiteral("SB\r\r"));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
    if (auto* credit = w.findChild<QRadioButton*>(QStringLiteral("optCredit")))
        credit->setChecked(true);
    auto* party = w.findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    QVERIFY(party);
    party->setFocus();
    billPrintType(QStringLiteral("GUP01\r"));
    billPrintLine(w.findChild<QTableView*>(QStringLiteral("Fg")), QStringLiteral("R1"), QStringLiteral("10"),
                  QStringLiteral("45"));
    if (twoInOne) {
        w.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        billPrintLine(w.findChild<QTableView*>(QStringLiteral("FgR")), QStringLiteral("R2"),
                      QStringLiteral("2"), QStringLiteral("30"));
        w.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    }
    answers.clear();
    w.findChild<QPushButton*>(QStringLiteral("CmdsavePrint"))->click();
    billPrintSettle();
    QVERIFY2(answers.count() == 0, qPrintable(answers.last().text));
    QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
}

qint64 TstBillFormPrint::savePair(Entry::VariantWindow& w, const QString& discount,
                                  const QString& returnDiscount)
{
    MsgRecorder answers;
    auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billPrintType(QStringLiteral("NP\r\r"));
    w.findChild<QRadioButton*>(QStringLiteral("optCredit"))->setChecked(true);
    auto* party = w.findChild<QLineEdit*>(QStringLiteral("TxtParty"));
    party->setFocus();
    billPrintType(QStringLiteral("GUP01\r"));
    billPrintLine(w.findChild<QTableView*>(QStringLiteral("Fg")), QStringLiteral("R1"), QStringLiteral("3"),
                  QStringLiteral("110"));
    w.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    billPrintLine(w.findChild<QTableView*>(QStringLiteral("FgR")), QStringLiteral("R2"), QStringLiteral("1"),
                  QStringLiteral("42"), returnDiscount);
    w.findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    billPrintSettle();
    FooterTyping::typeStep(&w, QStringLiteral("TxtRate1=") + discount);
    FooterTyping::typeStep(&w, QStringLiteral("TxtRate2=4"));
    answers.clear();
    TypedKeys::press(Qt::Key_S, Qt::AltModifier);
    billPrintSettle();
    if (answers.count() != 0) {
        qWarning("%s", qPrintable(answers.last().text));
        return 0;
    }
    return db::scalar(g().cnYear, "select SPId from SP where DocId = 7 and DocPref = 'NP'", {}).toLongLong();
}

QByteArray TstBillFormPrint::printedPair(const QString& form, const QString& code, const QString& discount,
                                         const QString& returnDiscount, const QStringList& figures)
{
    const auto unrounded = billPrintRoundedToTheRupee();
    std::unique_ptr<Entry::VariantWindow> w = billPrintShown(form);
    if (!w) {
        QTest::qFail("the form did not open", __FILE__, __LINE__);
        return {};
    }
    const qint64 bill = savePair(*w, discount, returnDiscount);
    MsgRecorder answers;
    if (bill <= 0 || TextBill::print(7, bill, code) != TextBill::Outcome::Printed || answers.count() != 0) {
        QTest::qFail("the pair was not saved and printed", __FILE__, __LINE__);
        return {};
    }
    const QByteArray got = printed(QStringLiteral("printer.out"));
    qsizetype at = 0;
    for (const QString& figure : figures) {
        const qsizetype found = got.indexOf(figure.toLatin1(), at);
        if (found < 0) {
            QTest::qFail(qPrintable(figure + QStringLiteral("\n") + QString::fromLatin1(got)), __FILE__,
                         __LINE__);
            return {};
        }
        at = found + figure.size();
    }
    return got;
}

// Each form with setting "0": Save & Print, then Print of the bill shown again, print with no dialog
// and no box; the printer's file holds what was sent last (the return where there is one).
void TstBillFormPrint::savedBillPrintsStraight_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("twoInOne");
    QTest::newRow("classic bill") << "frmSalesBill" << false;
    QTest::newRow("tax on every line") << "frmSalPrdTax" << false;
    QTest::newRow("card bill") << "frmSalesWm01" << false;
    QTest::newRow("two-in-one") << "frmSalNRet" << true;
    QTest::newRow("two-in-one, return netted") << "frmSalNRetNew" << true;
    QTest::newRow("two-in-one, reduced") << "frmSalNRetWm" << true;
}

void TstBillFormPrint::savedBillPrintsStraight()
{
    QFETCH(QString, form);
    QFETCH(bool, twoInOne);
    CompanySettings::Strings company = CompanySettings::current();
    company.put(CompanySettings::BillPrinting, QStringLiteral("0"));
    CompanySettings::save(g().cnSys, g().intCompId, company);
    std::unique_ptr<Entry::VariantWindow> w = billPrintShown(form);
    QVERIFY(w);
    saveAndPrint(*w, twoInOne);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_dialogs, 0);
    QCOMPARE(TestData::rowsText(g().cnYear, "select DocId, DocPref, DocNo from SP order by SPId", {}),
             QString(twoInOne ? "7|SB|1;11||1" : "7|SB|1"));
    const QString bill = QString::fromLatin1(printed(QStringLiteral("SalesBill99.txt")));
    QVERIFY2(bill.contains(QStringLiteral("Basmati Rice")), qPrintable(bill));
    QVERIFY2(!bill.contains(QStringLiteral("Sona Masuri")), qPrintable(bill));
    const QByteArray ret = printed(QStringLiteral("BillNuv.txt"));
    QCOMPARE(!ret.isEmpty(), twoInOne);
    if (twoInOne) {
        QVERIFY2(ret.contains("Sona Masuri"), ret.constData());
        QVERIFY2(!ret.contains("Basmati Rice"), ret.constData());
    }
    QCOMPARE(printed(QStringLiteral("printer.out")), twoInOne ? ret : bill.toLatin1());

    // Print of the bill shown again prints it again, the same way.
    for (const QString& name : QDir(m_folder.path()).entryList(QDir::Files))
        QFile::remove(printFile(name));
    MsgRecorder boxes;
    auto* prefix = w->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
    prefix->setFocus();
    prefix->selectAll();
    billPrintType(QStringLiteral("SB\r1\r"));
    QCOMPARE(int(w->state()), int(Entry::DocumentState::Viewing));
    TypedKeys::press(Qt::Key_P, Qt::AltModifier); // Print
    billPrintSettle();
    QCOMPARE(m_dialogs, 0);
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.last().text));
    QCOMPARE(QString::fromLatin1(printed(QStringLiteral("SalesBill99.txt"))), bill);
    QCOMPARE(printed(QStringLiteral("BillNuv.txt")), ret);
}

// Any other choice keeps the form's print dialog, and prints nothing by itself.
void TstBillFormPrint::otherChoicesOpenTheDialog_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("twoInOne");
    QTest::addColumn<QString>("choice");
    QTest::newRow("classic bill, ask") << "frmSalesBill" << false << "3";
    QTest::newRow("classic bill, printer") << "frmSalesBill" << false << "1";
    QTest::newRow("two-in-one, screen") << "frmSalNRet" << true << "2";
    QTest::newRow("two-in-one, reduced, ask") << "frmSalNRetWm" << true << "3";
}

void TstBillFormPrint::otherChoicesOpenTheDialog()
{
    QFETCH(QString, form);
    QFETCH(bool, twoInOne);
    QFETCH(QString, choice);
    CompanySettings::Strings company = CompanySettings::current();
    company.put(CompanySettings::BillPrinting, choice);
    CompanySettings::save(g().cnSys, g().intCompId, company);
    std::unique_ptr<Entry::VariantWindow> w = billPrintShown(form);
    QVERIFY(w);
    saveAndPrint(*w, twoInOne);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_dialogs, 1);
    QVERIFY(QDir(m_folder.path()).entryList(QDir::Files).isEmpty());
}

// A two-in-one pair saved on a form (bill 3 Basmati Rice @ 110.00 = 330.00, return 1 Sona Masuri
// @ 42.00, the bill's VAT 4 % and its discount typed in its footer), its bill printed on each text
// layout with a tax line that these forms print: where the return was netted into the bill, its net
// shows on the discount line when the bill has no discount of its own ("Less Return" where the line
// has a caption), else it comes off the Total, so that the printed figures give the net.
void TstBillFormPrint::nettedPairPrintsItsReturn_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("discount");    // the bill's discount rate typed
    QTest::addColumn<QStringList>("figures"); // footer lines the print holds, in order
    QTest::addColumn<QString>("golden");      // the whole print's stored file; "" none
    const QString netted = QStringLiteral("frmSalNRetNew");
    // 330.00 less the return's 42.00 leaves 288.00; VAT 4 % on it 11.52: net 300.00. With 10 %
    // off: discount 28.80, VAT 4 % on 259.20 10.37, net 270.00.
    QTest::newRow("full width") << netted << "1"
                                << "0"
                                << QStringList{"Gross :        330.00", "Less Return              42.00",
                                               "Sales Tax Value          11.52",
                                               "Net Amount              300.00"}
                                << "NettedPairFullWidth.txt";
    QTest::newRow("full width, discount")
        << netted << "1"
        << "10"
        << QStringList{"Gross :        288.00", "Discount Value           28.80",
                       "Sales Tax Value          10.37", "Net Amount              270.00"}
        << "";
    QTest::newRow("8x6 with discounts")
        << netted << "16"
        << "0"
        << QStringList{"Total:    3.00                              288.00", ":        11.52",
                       "Round Off :         0.48", "Net Amount :       300.00"}
        << "";
    QTest::newRow("8x6 with discounts, discount")
        << netted << "16"
        << "10"
        << QStringList{"Total:    3.00                              259.20", ":        10.37",
                       "Round Off :         0.43", "Net Amount :       270.00"}
        << "";
    QTest::newRow("retail memo") << netted << "17"
                                 << "0"
                                 << QStringList{"Three Hundred Only", "330.00",
                                                "Less Return :              42.00",
                                                "STax :              11.52", "300.00"}
                                 << "";
    QTest::newRow("retail memo, discount")
        << netted << "17"
        << "10"
        << QStringList{"Seventy- Only", "288.00", "Disc :              28.80", "STax :              10.37",
                       "270.00"}
        << "";
    QTest::newRow("customer's 8x6, no discount line")
        << netted << "19"
        << "0"
        << QStringList{"Total      :          288.00", "VAT 4 %    :           11.52",
                       "Grand Total:          300.00"}
        << "";
    QTest::newRow("customer's 8x6 tax invoice")
        << netted << "20"
        << "0"
        << QStringList{"Total        :      330.00", "Less Return  :       42.00",
                       "VAT 4 %      :       11.52", "Net Amount   :      300.00"}
        << "NettedPairTaxInvoice.txt";
    QTest::newRow("customer's 8x6 tax invoice, discount")
        << netted << "20"
        << "10"
        << QStringList{"Total        :      288.00", "Discount     :       28.80",
                       "VAT 4 %      :       10.37", "Net Amount   :      270.00"}
        << "";
    QTest::newRow("8x6 bill, no Total")
        << netted << "32"
        << "0" << QStringList{"Less Return: 42.00   Tax : 11.52", "Net Amount:             300.00"} << "";
    QTest::newRow("8x6 bill, no Total, discount")
        << netted << "32"
        << "10" << QStringList{"Disc+Return: 70.80   Tax : 10.37", "Net Amount:             270.00"} << "";
    // These print no discount line: the return comes off the Total.
    QTest::newRow("selectable tax invoice 34")
        << netted << "34"
        << "0" << QStringList{"Total      :     288.00", "VAT 4 %    :      11.52", "Grand Total:     300.00"}
        << "";
    // The layouts with a summary by tax class state each class less the return's lines of that
    // class: the value its tax was worked on, 288.00 beside 11.52.
    const auto summarised = [](const char* code) {
        return QStringLiteral("NettedPairSummary%1.txt").arg(QLatin1String(code));
    };
    QTest::newRow("selectable tax invoice 39")
        << netted << "39"
        << "0"
        << QStringList{"Total      :     288.00", "VAT 4 %    :      11.52", "Rounding   :       0.48",
                       "Grand Total:     300.00"}
        << "";
    for (const char* code : {"37", "41"})
        QTest::newRow(qPrintable(QStringLiteral("selectable tax invoice %1").arg(QLatin1String(code))))
            << netted << code << "0"
            << QStringList{"VAT 4%       288.00      0.00    288.00     11.52", "Total      :     288.00",
                           "VAT 4 %    :      11.52", "Rounding   :       0.48", "Grand Total:     300.00"}
            << summarised(code);
    for (const char* code : {"38", "47", "52"})
        QTest::newRow(
            qPrintable(QStringLiteral("selectable tax invoice %1, blank tax line").arg(QLatin1String(code))))
            << netted << code << "0"
            << QStringList{"VAT 4%       288.00      0.00    288.00     11.52", "Total      :     288.00",
                           "Rounding   :       0.48", "Grand Total:     300.00"}
            << summarised(code);
    QTest::newRow("compact invoice") << netted << "40"
                                     << "0"
                                     << QStringList{"VAT 4%       288.00      0.00    288.00     11.52",
                                                    "42.00         300.00"}
                                     << summarised("40");
    QTest::newRow("compact invoice, discount")
        << netted << "40"
        << "10" << QStringList{"VAT 4%       288.00     28.80    259.20     10.37", "70.80         270.00"}
        << "";
    // The bill's own discount, before its tax, is the class's too: its tax was worked on 259.20.
    for (const char* code : {"37", "38", "41", "47", "52"})
        QTest::newRow(
            qPrintable(QStringLiteral("selectable tax invoice %1, discount").arg(QLatin1String(code))))
            << netted << code << "10"
            << QStringList{"VAT 4%       288.00     28.80    259.20     10.37", "Total      :     288.00",
                           "Rounding   :       0.43", "Grand Total:     270.00"}
            << "";
    // A return beside the bill leaves the bill's own figures whole: 330.00 and VAT 13.20 give 343.00.
    QTest::newRow("return beside the bill")
        << "frmSalNRet"
        << "20"
        << "0"
        << QStringList{"Total        :      330.00", "Discount     :        0.00",
                       "VAT 4 %      :       13.20", "Net Amount   :      343.00"}
        << "";
}

void TstBillFormPrint::nettedPairPrintsItsReturn()
{
    QFETCH(QString, form);
    QFETCH(QString, code);
    QFETCH(QString, discount);
    QFETCH(QStringList, figures);
    QFETCH(QString, golden);
    const QByteArray got = printedPair(form, code, discount, {}, figures);
    if (QTest::currentTestFailed())
        return;
    if (!golden.isEmpty())
        ZENTAVO_COMPARE_GOLDEN(got, QStringLiteral("tests/sales/fixtures/") + golden);
}

// A pair whose return's line has 10 % off typed on the return grid: the return takes 37.80 off
// the bill's gross, VAT 4 % is worked on 292.20 (11.69), and each layout with a summary by tax
// class states 292.20 beside it, with no discount less than nothing.
void TstBillFormPrint::nettedReturnDiscountOffTheClass_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("figures");
    const QString vat4 = QStringLiteral("VAT 4%       292.20      0.00    292.20     11.69");
    for (const char* code : {"37", "38", "41", "47", "52"})
        QTest::newRow(code) << code
                            << QStringList{vat4, "Total      :     292.20", "Grand Total:     304.00"};
    QTest::newRow("40") << "40" << QStringList{vat4, "37.80         304.00"};
}

void TstBillFormPrint::nettedReturnDiscountOffTheClass()
{
    QFETCH(QString, code);
    QFETCH(QStringList, figures);
    printedPair(QStringLiteral("frmSalNRetNew"), code, QStringLiteral("0"), QStringLiteral("10"), figures);
}

// The same pairs' bill printed from the sales print dialog on the company's template: the return
// netted into the bill shows on its discount line when the bill has no discount of its own, else
// it comes off the Total, so that the printed rows give the net; a return beside the bill leaves
// the bill's figures whole.
void TstBillFormPrint::nettedPairTemplateShowsItsReturn_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QStringList>("wanted"); // patterns the printed page holds
    QTest::addColumn<QString>("absent");
    QTest::newRow("netted") << "frmSalNRetNew"
                            << "0"
                            << QStringList{R"(Total\s+330\.00)", R"(Less Return\s+42\.00)",
                                           R"(Net Amount\s+300\.00)"}
                            << "Less Discount";
    QTest::newRow("netted, discount")
        << "frmSalNRetNew"
        << "10" << QStringList{R"(Total\s+288\.00)", R"(Less Discount\s+28\.80)", R"(Net Amount\s+270\.00)"}
        << "Less Return";
    QTest::newRow("return beside the bill")
        << "frmSalNRet"
        << "0" << QStringList{R"(Total\s+330\.00)", R"(Net Amount\s+343\.00)"} << "Less Return";
}

void TstBillFormPrint::nettedPairTemplateShowsItsReturn()
{
    QFETCH(QString, form);
    QFETCH(QString, discount);
    QFETCH(QStringList, wanted);
    QFETCH(QString, absent);
    const auto unrounded = billPrintRoundedToTheRupee();
    std::unique_ptr<Entry::VariantWindow> w = billPrintShown(form);
    QVERIFY(w);
    const qint64 bill = savePair(*w, discount);
    QVERIFY(bill > 0);
    Printing::setTemplateFolders({TestPaths::source(QStringLiteral("templates"))});
    const auto shipped = qScopeGuard([] { Printing::setTemplateFolders({}); });
    SalesBillPrint::Document doc;
    doc.spId = bill;
    doc.billAmt = Printing::SavedNet(bill, g().cnYear);
    RptSales dialog(doc);
    dialog.frDest->optFile->setChecked(true);
    const QString pdf = printFile(QStringLiteral("bill.pdf"));
    dialog.frDest->txtFileName->setText(pdf);
    dialog.optWinMode->setChecked(true);
    MsgRecorder boxes;
    const SalesBillPrint::Result printed = dialog.cmdOk_Click().result;
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.last().text));
    QCOMPARE(printed, SalesBillPrint::Result::Printed);
    const QString page = pdfPages(pdf).join(u'\n');
    for (const QString& pattern : wanted)
        QVERIFY2(QRegularExpression(pattern).match(page).hasMatch(),
                 qPrintable(pattern + QStringLiteral("\n---\n") + page));
    QVERIFY2(!page.contains(absent), qPrintable(page));
}

ZENTAVO_TEST_MAIN(TstBillFormPrint)
#include "tst_billformprint.moc"
