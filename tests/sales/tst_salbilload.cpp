// Saved bills in the sales window as the operator reaches them: a used number typed shows its bill,
// PgUp and PgDn in the prefix box walk the series and stop at its ends, Delete removes the bill
// shown after asking, the drill-down of a bill's posting opens the window on that bill, and Search
// shows the bill picked only while it is still a sales bill of the company and year.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "CompanySettings.h"
#include "Dialogs.h"
#include "DocumentListDialog.h"
#include "FrmBilAdjDoc.h"
#include "FrmMultiDocSrch.h"
#include "FrmSalBilNew.h"
#include "GridRows.h"
#include "LibProc02.h"
#include "LibRG.h"
#include "RecalcRun.h"
#include "RecalcSettings.h"
#include "RptSales.h"
#include "SalesDispatch.h"
#include "SalesDispatchBox.h"
#include "SalesFooterBox.h"
#include "SalesForms.h"
#include "SalesGrid.h"
#include "SalesSaveStore.h"
#include "SalesWindowFixture.h"
#include "TestData.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "db/DbError.h"
#include "frmCopy.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

namespace {

constexpr qint64 kSalBilLoadParty = 130;
constexpr qint64 kSalBilLoadProduct = 1;

TestData::Year salBilLoadYear()
{
    return TestData::Year(g().cnYear, g().intCompId, g().intYearId);
}

// A line of the product in its first unit under the key given.
TestData::Line salBilLoadLine(qint64 key, double qty, double rate = 10)
{
    return TestData::Line(kSalBilLoadProduct, qty).id(key).unit(1).rate(rate);
}

// 10 of the product at the rate given under VAT 4 % (its tax 40.00), as a line of an order or a
// challan saved with the tax on the lines.
TestData::Line salBilLoadTaxedLine(double rate)
{
    return salBilLoadLine(1, 10, rate)
        .set(QStringLiteral("Disc2Rate"), 4)
        .set(QStringLiteral("Disc2Val"), 40)
        .set(QStringLiteral("PrdExt5"), QStringLiteral("01"));
}

// A delivery challan "C" of the party, dated the days given into the year.
TestData::Doc salBilLoadChallan(qint64 key, qint64 number, int days = 0)
{
    return TestData::Doc(10, QStringLiteral("C"), number)
        .id(key)
        .date(g().dtYearFrom.addDays(days).toString(Qt::ISODate))
        .party(kSalBilLoadParty);
}

// A sales order "SO" 9 of the party (key 5) for 3 of the product at 10.00.
TestData::Doc salBilLoadOrder()
{
    return TestData::Doc(2, QStringLiteral("SO"), 9)
        .id(5)
        .date(QStringLiteral("2024-06-01"))
        .party(kSalBilLoadParty)
        .set(QStringLiteral("CNTId"), kSalBilLoadParty)
        .set(QStringLiteral("Grp1Id"), 4)
        .set(QStringLiteral("Act2Id"), 2)
        .line(salBilLoadLine(1, 3));
}

// A bill "A" number of the party: one line of 4 units at 30.00 a dozen (10.00).
qint64 salBilLoadSave(qint64 number, bool withBreakUp = false)
{
    SalesSave::Document doc;
    doc.docId = Sales::kSalesInvoice;
    doc.settings.intTaxPlace = 1;
    doc.header.prefix = QStringLiteral("A");
    doc.header.docNo = number;
    doc.header.date = g().dtYearFrom.addDays(10);
    doc.header.dueDate = doc.header.date;
    doc.header.partyId = kSalBilLoadParty;
    doc.header.salesAccountId = 2;
    QStringList line;
    for (int c = 0; c < SalesGrid::kColumnCount; ++c)
        line << QString();
    line[SalesGrid::kSerial] = QStringLiteral("1");
    line[SalesGrid::kProductId] = QString::number(kSalBilLoadProduct);
    line[SalesGrid::kQty] = QStringLiteral("4.00");
    line[SalesGrid::kRate] = QStringLiteral("30");
    line[SalesGrid::kRateFactor] = QStringLiteral("12");
    line[SalesGrid::kAmount] = QStringLiteral("10.00");
    line[SalesGrid::kTotal] = QStringLiteral("10.00");
    doc.lines << line;
    doc.footer.gross = 10;
    doc.footer.net = 10;
    if (withBreakUp) // the line's 4 as 1 and 3
        doc.breakUps[1] = {SalesSave::BreakUpRow{{1, 3, 0, 0, 0}, kSalBilLoadProduct, 1}};
    SalesSave::Context ctx;
    ctx.companyId = g().intCompId;
    ctx.yearId = g().intYearId;
    ctx.yearFrom = g().dtYearFrom;
    ctx.yearTo = g().dtYearTo;
    ctx.today = doc.header.date;
    const SalesSaveStore::Result r =
        SalesSaveStore::save({g().cnYear, g().cnMaster, g().cnSet}, doc, ctx, [](BillWise::Proposal& p) {
            BillWise::acceptOnAccount(p);
            return BillWise::Outcome::OnAccount;
        });
    return r.spId;
}

// Tax on the lines (discount per cent, tax per row, free quantity given, no exempted rate), the
// company's tax pick-up as given (3: rates include the tax).
void salBilLoadLineTax(int taxPickUp)
{
    SalesWindowFixture::writeSalesFormOptions({{1, u'1'}, {3, u'2'}, {4, u'1'}, {9, u'2'}});
    CompanySettings::Strings company = CompanySettings::current();
    company.put(CompanySettings::TaxPickUp, QString::number(taxPickUp));
    CompanySettings::save(g().cnSys, g().intCompId, company);
}

// The party chosen on the bill being typed and every challan the picker lists for it taken.
void salBilLoadPickAll(FrmSalBilNew* form)
{
    SalesWindowFixture::enterText(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->lineEdit(),
                                  QStringLiteral("Kumar Agencies"));
    SalesWindowFixture::pickAllChallans(form);
}

} // namespace

class TstSalBilLoad : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        db::exec(g().cnMaster,
                 QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1) "
                                "VALUES (?, 'Kumar Agencies', 4, 1, 1, 'KUM')"),
                 {kSalBilLoadParty});
        db::exec(g().cnMaster, "INSERT INTO PrdMst (PrdId, NewId) VALUES (?, 1)", {kSalBilLoadProduct});
        m_window = SalesWindowFixture::shownMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        TestSeams::reset();
        SettingsFixture::finish();
    }

    void typedNumberSeriesAndDelete()
    {
        MsgRecorder msgs;
        for (qint64 n : {3, 5, 9})
            QVERIFY(salBilLoadSave(n) > 0);
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        auto* prefix = form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        SalesWindowFixture::enterText(prefix, QStringLiteral("A"));
        SalesWindowFixture::enterText(number, QStringLiteral("5"));
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(),
                 QStringLiteral("Kumar Agencies"));
        QCOMPARE(form->rows()->lineCount(), 1);
        QCOMPARE(form->rows()->text(0, SalesGrid::kRate), QStringLiteral("30"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kRateFactor), QStringLiteral("12"));
        QVERIFY(form->findChild<QPushButton*>(QStringLiteral("CmdEdit"))->isEnabled());
        QVERIFY(form->findChild<QPushButton*>(QStringLiteral("CmdDelete"))->isEnabled());

        prefix->setFocus();
        QTest::keyClick(prefix, Qt::Key_PageUp);
        QCOMPARE(number->text(), QStringLiteral("9"));
        QTest::keyClick(prefix, Qt::Key_PageUp);
        QCOMPARE(msgs.last().text, QStringLiteral("Last Bill of the series"));
        QCOMPARE(number->text(), QStringLiteral("9"));
        QTest::keyClick(prefix, Qt::Key_PageDown);
        QCOMPARE(number->text(), QStringLiteral("5"));

        // The edit/delete password is asked first: a closed prompt deletes nothing.
        g().intNoEditPass = 0;
        Dialogs::answer(QStringLiteral("frmEdtDelPass"), [](QDialog& d) { d.reject(); });
        form->findChild<QPushButton*>(QStringLiteral("CmdDelete"))->click();
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP").toInt(), 3);
        g().intNoEditPass = 1;
        msgs.queueAnswer(Msg::Answer::Yes);
        form->findChild<QPushButton*>(QStringLiteral("CmdDelete"))->click();
        QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to delete the bill?"));
        QCOMPARE(
            db::scalar(g().cnYear, "select group_concat(DocNo) from (select DocNo from SP order by SPId)")
                .toString(),
            QStringLiteral("3,9"));
        // Back to the opened state: nothing on screen to edit or delete.
        QCOMPARE(form->lngTrnId, qint64(0));
        QVERIFY(!form->findChild<QPushButton*>(QStringLiteral("CmdDelete"))->isEnabled());
        QCOMPARE(form->rows()->lineCount(), 0);
    }

    // A saved bill shown puts its quantity break-up into the work file for the window; closing the
    // window takes those rows away again.
    void closedWindowLeavesNoBreakUpRows()
    {
        MsgRecorder msgs;
        QVERIFY(salBilLoadSave(5, true) > 0);
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix")),
                                      QStringLiteral("A"));
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("5"));
        QVERIFY(form->lngTrnId > 0);
        QCOMPARE(db::scalar(g().cnWork, "select count(*) from SPDetQty").toInt(), 1);
        SettingsFixture::closeForm(form);
        QCOMPARE(db::scalar(g().cnWork, "select count(*) from SPDetQty").toInt(), 0);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SPDetQty").toInt(), 1);
    }

    // A bill on screen prints as saved (through the print dialog when the company asks for it) and
    // takes no typing in its grid until Edit.
    void shownBillPrintsAndStaysAsSaved()
    {
        MsgRecorder msgs;
        const qint64 spId = salBilLoadSave(5);
        QVERIFY(spId > 0);
        CompanySettings::Strings company = CompanySettings::current();
        company.put(CompanySettings::BillPrinting, QStringLiteral("3"));
        CompanySettings::save(g().cnSys, g().intCompId, company);
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix")),
                                      QStringLiteral("A"));
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("5"));
        QCOMPARE(form->lngTrnId, spId);

        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(0, SalesGrid::kQty));
        QTest::keyClicks(grid, QStringLiteral("7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form->rows()->text(0, SalesGrid::kQty), QStringLiteral("4.00"));

        SalesBillPrint::Document printed;
        Dialogs::answer(QStringLiteral("RptSales"), [&printed](QDialog& d) {
            printed = static_cast<RptSales&>(d).document();
            d.reject();
        });
        auto* print = form->findChild<QPushButton*>(QStringLiteral("CmdPrint"));
        QVERIFY(print->isEnabled());
        print->click();
        QCOMPARE(printed.spId, spId);
        QCOMPARE(printed.billAmt, 10.0);
        QCOMPARE(printed.amountInWords, QStringLiteral("Rupees Ten"));
    }

    // PgUp and PgDn from the prefix box walk the window's series: the invoices of the prefix (the
    // orders in order mode), stopping at either end with its message, going round to the first
    // when the first press is made on the last; a prefix without documents says so and starts
    // afresh. Each press: the number shown, then the message with its title when one came.
    void seriesWalk_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("prefix"); // typed before the walk ("-": the window's own)
        QTest::addColumn<QString>("number"); // typed before the walk ("": none)
        QTest::addColumn<QString>("keys");   // U PgUp, D PgDn
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("invoices to both ends")
            << "mnuSales1"
            << "A"
            << "5"
            << "UUDDDU"
            << QStringList{"9", "9 Last Bill of the series/", "5", "3", "3 First Bill of the series/", "5"};
        QTest::newRow("invoices, the first press on the last goes round") << "mnuSales1"
                                                                          << "A"
                                                                          << "9"
                                                                          << "UU" << QStringList{"3", "5"};
        QTest::newRow("invoices, the first press back on the first goes round") << "mnuSales1"
                                                                                << "A"
                                                                                << "3"
                                                                                << "D" << QStringList{"3"};
        QTest::newRow("invoices, nothing shown opens at the first")
            << "mnuSales1"
            << "-"
            << ""
            << "DD" << QStringList{"3", "3 First Bill of the series/"};
        QTest::newRow("invoices of a prefix without any") << "mnuSales1"
                                                          << "Z"
                                                          << ""
                                                          << "U" << QStringList{" No records/Search Bill"};
        QTest::newRow("orders to both ends")
            << "mnuSO1"
            << "-"
            << ""
            << "UUUDD"
            << QStringList{"6", "8", "8 Last Bill of the series/", "6", "6 First Bill of the series/"};
    }
    void seriesWalk()
    {
        QFETCH(QString, menu);
        QFETCH(QString, prefix);
        QFETCH(QString, number);
        QFETCH(QString, keys);
        QFETCH(QStringList, shown);
        MsgRecorder msgs;
        for (qint64 n : {3, 5, 9})
            QVERIFY(salBilLoadSave(n) > 0);
        for (qint64 n : {6, 8})
            salBilLoadYear().order(TestData::Doc(2, QStringLiteral(""), n).id(n));
        auto* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, menu.toLatin1().constData());
        QVERIFY(form);
        auto* prefixBox = form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        auto* numberBox = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        if (prefix != QLatin1String("-"))
            SalesWindowFixture::enterText(prefixBox, prefix);
        if (!number.isEmpty())
            SalesWindowFixture::enterText(numberBox, number);
        msgs.clear();
        QStringList walked;
        for (QChar key : keys) {
            prefixBox->setFocus();
            const int before = msgs.count();
            QTest::keyClick(prefixBox, key == u'U' ? Qt::Key_PageUp : Qt::Key_PageDown);
            QCoreApplication::processEvents();
            QString step = numberBox->text();
            if (msgs.count() > before)
                step += u' ' + msgs.last().text + u'/' + msgs.last().title;
            walked << step;
        }
        QCOMPARE(walked, shown);
        QCOMPARE(msgs.count(), int(std::count_if(shown.cbegin(), shown.cend(),
                                                 [](const QString& s) { return s.contains(u'/'); })));
    }

    // The order window saves into the order tables, a taken number moving on, and shows a saved
    // order by its number.
    void orderSavedAndShown()
    {
        MsgRecorder msgs;
        salBilLoadYear().order(TestData::Doc(2, QStringLiteral(""), 6).id(1));
        auto* order = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSO1");
        QVERIFY(order);
        auto* number = order->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        SalesWindowFixture::enterText(number, QStringLiteral("7"));
        SalesWindowFixture::enterText(order->findChild<QComboBox*>(QStringLiteral("CmbParty"))->lineEdit(),
                                      QStringLiteral("Kumar Agencies"));
        order->rows()->setText(0, SalesGrid::kProductId, QString::number(kSalBilLoadProduct));
        order->rows()->setText(0, SalesGrid::kQty, QStringLiteral("3.00"));
        order->rows()->setText(0, SalesGrid::kRate, QStringLiteral("120"));
        order->rows()->setText(0, SalesGrid::kRateFactor, QStringLiteral("12"));
        order->rows()->setText(0, SalesGrid::kAmount, QStringLiteral("30.00"));
        // Another PC takes number 7 meanwhile: the order is saved as 8.
        salBilLoadYear().order(TestData::Doc(2, QStringLiteral(""), 7).id(2));
        order->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        QCoreApplication::processEvents();
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(
            db::scalar(g().cnYear, "select DocNo || '|' || Act1Id from SPOrd where SPOrdId = 3").toString(),
            QStringLiteral("8|130"));
        QCOMPARE(db::scalar(g().cnYear, "select Rate from SPOrdDet where SpOrdId = 3").toDouble(), 10.0);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP").toInt(), 0);
        SalesWindowFixture::enterText(number, QStringLiteral("8"));
        QCOMPARE(order->lngTrnId, qint64(3));
        QCOMPARE(order->rows()->lineCount(), 1);
    }

    // The order window starts with the prefix of its latest-dated order (not another kind's), the
    // prefix gives its next number, and a re-save keeps the order that took the order's lines.
    void orderSeriesAndLinkKept()
    {
        MsgRecorder msgs;
        const auto partyOrder = [](qint64 key, int docId, const QString& prefix, qint64 number,
                                   const char* date, qint64 link) {
            return TestData::Doc(docId, prefix, number)
                .id(key)
                .date(QLatin1String(date))
                .party(kSalBilLoadParty)
                .set(QStringLiteral("CNTId"), kSalBilLoadParty)
                .set(QStringLiteral("Grp1Id"), 4)
                .set(QStringLiteral("Act2Id"), 2)
                .set(QStringLiteral("LinkId"), link);
        };
        salBilLoadYear()
            .order(partyOrder(1, 2, QStringLiteral("OLD"), 4, "2024-05-01", 0))
            .order(partyOrder(2, 2, QStringLiteral("SO"), 9, "2024-06-01", 77).line(salBilLoadLine(1, 3)))
            .order(partyOrder(3, 3, QStringLiteral("PO"), 50, "2024-07-01", 0));
        auto* order = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSO1");
        QVERIFY(order);
        auto* prefix = order->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        auto* number = order->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        QCOMPARE(prefix->text(), QStringLiteral("SO"));
        SalesWindowFixture::enterText(prefix, QStringLiteral("so"));
        QCOMPARE(number->text(), QStringLiteral("10"));

        SalesWindowFixture::enterText(number, QStringLiteral("9"));
        QCOMPARE(order->lngTrnId, qint64(2));
        g().intNoEditPass = 1;
        order->findChild<QPushButton*>(QStringLiteral("CmdEdit"))->click();
        order->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        QCoreApplication::processEvents();
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(db::scalar(g().cnYear, "select LinkId from SPOrd where SPOrdId = 2").toLongLong(),
                 qint64(77));
        QCOMPARE(prefix->text(), QStringLiteral("SO"));
    }

    // An order a bill was made from stays as it is in the order window: Edit and Delete, by their
    // keys, are refused with the order forms' words before any password, and Enter on the real
    // message box leaves the order there; an Edit begun before the bill was made (another PC's) is
    // refused by the save, under its lock.
    void takenOrderLocked()
    {
        salBilLoadYear()
            .order(salBilLoadOrder())
            .document(TestData::Doc(7, QStringLiteral("A"), 12)
                          .id(40)
                          .date(QStringLiteral("2024-06-05"))
                          .set(QStringLiteral("OrdLinkId"), 5));
        g().intNoEditPass = 1;
        MsgRecorder msgs;
        auto* order = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSO1");
        QVERIFY(order);
        SalesWindowFixture::enterText(order->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix")),
                                      QStringLiteral("SO"));
        SalesWindowFixture::enterText(order->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("9"));
        QCOMPARE(order->lngTrnId, qint64(5));
        msgs.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QCoreApplication::processEvents();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QCoreApplication::processEvents();
        QStringList shown;
        for (const Msg::Shown& m : msgs.shown())
            shown << m.text;
        QCOMPARE(shown,
                 QStringList({QStringLiteral("Can't Edit/Update. Sales Invoice 'A12 Dated 05-06-2024' is "
                                             "prepared using this SO."),
                              QStringLiteral("Can't Delete. Sales Invoice 'A12 Dated 05-06-2024' is "
                                             "prepared using this SO.")}));
        QVERIFY(!order->findChild<QPushButton*>(QStringLiteral("CmdSave"))->isEnabled()); // still shown
        Msg::setHandler({}); // the real message box, for the keys to answer
        TypedKeys::typeThroughQuestions(QStringLiteral("{Alt+D}\r"));
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SPOrd where SPOrdId = 5").toInt(), 1);

        MsgRecorder saving;
        db::exec(g().cnYear, "update SP set OrdLinkId = 0 where SPId = 40");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QCoreApplication::processEvents();
        QVERIFY(order->findChild<QPushButton*>(QStringLiteral("CmdSave"))->isEnabled()); // editing
        db::exec(g().cnYear, "update SP set OrdLinkId = 5 where SPId = 40");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QCoreApplication::processEvents();
        QCOMPARE(saving.last().text,
                 QStringLiteral("Can't Edit/Update. Sales Invoice 'A12 Dated 05-06-2024' is "
                                "prepared using this SO."));
        QVERIFY(order->findChild<QPushButton*>(QStringLiteral("CmdSave"))->isEnabled()); // editing
        QCOMPARE(db::scalar(g().cnYear, "select DocDate from SPOrd where SPOrdId = 5").toString().left(10),
                 QStringLiteral("2024-06-01"));
    }

    // An order open for Edit in the order window while another PC, on its own connection, saves
    // it or deletes it: this window's save is refused as a bill's stale save is (the collision
    // message; the deleted record's words), keeps what it shows for another try, and leaves the
    // other PC's work as it is.
    void orderChangedOnAnotherPcRefusesTheEdit_data()
    {
        QTest::addColumn<QStringList>("other");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("left"); // the order's note afterwards; "-" gone
        QTest::newRow("saved on another PC")
            << QStringList{"update SPOrd set DocRmk = 'by phone' where SPOrdId = 5"}
            << QString(db::kCollisionMessage) << "by phone";
        QTest::newRow("deleted on another PC")
            << QStringList{"delete from SPOrdDet where SpOrdId = 5", "delete from SPOrd where SPOrdId = 5"}
            << "Can't save. Somebody else has deleted this record."
            << "-";
    }
    void orderChangedOnAnotherPcRefusesTheEdit()
    {
        QFETCH(QStringList, other);
        QFETCH(QString, shown);
        QFETCH(QString, left);
        salBilLoadYear().order(salBilLoadOrder());
        g().intNoEditPass = 1;
        MsgRecorder msgs;
        auto* order = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSO1");
        QVERIFY(order);
        SalesWindowFixture::enterText(order->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix")),
                                      QStringLiteral("SO"));
        SalesWindowFixture::enterText(order->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("9"));
        QCOMPARE(order->lngTrnId, qint64(5));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        QCoreApplication::processEvents();
        auto* save = order->findChild<QPushButton*>(QStringLiteral("CmdSave"));
        QVERIFY(save->isEnabled()); // editing
        {
            QSqlDatabase otherPc =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("order-pc"));
            otherPc.setDatabaseName(g().cnYear.databaseName());
            QVERIFY(otherPc.open());
            for (const QString& sql : other)
                QVERIFY(QSqlQuery(otherPc).exec(sql));
            otherPc.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("order-pc"));
        msgs.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QCoreApplication::processEvents();
        QCOMPARE(msgs.last().text, shown);
        QVERIFY(save->isEnabled()); // still editing, the order as shown
        QCOMPARE(order->rows()->lineCount(), 1);
        QCOMPARE(order->rows()->text(0, SalesGrid::kQty), QStringLiteral("3.00"));
        const QVariant note =
            db::scalar(g().cnYear, "select coalesce(DocRmk, '') from SPOrd where SPOrdId = 5");
        QCOMPARE(note.isValid() ? note.toString() : QStringLiteral("-"), left);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SPOrd").toInt(), left == u"-" ? 0 : 1);
    }

    // An order on screen prints: Print is offered and hands the print dialog the order's key under
    // the order's kind with the net shown; Save & Print of a new order shows the dialog for the
    // order just saved.
    void orderPrints()
    {
        MsgRecorder msgs;
        CompanySettings::Strings company = CompanySettings::current();
        company.put(CompanySettings::BillPrinting, QStringLiteral("3"));
        CompanySettings::save(g().cnSys, g().intCompId, company);
        salBilLoadYear().order(salBilLoadOrder());
        auto* order = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSO1");
        QVERIFY(order);
        auto* number = order->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        SalesWindowFixture::enterText(order->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix")),
                                      QStringLiteral("SO"));
        SalesWindowFixture::enterText(number, QStringLiteral("9"));
        QCOMPARE(order->lngTrnId, qint64(5));

        QList<SalesBillPrint::Document> printed;
        const auto record = [&printed](QDialog& d) {
            printed << static_cast<RptSales&>(d).document();
            d.reject();
        };
        Dialogs::answer(QStringLiteral("RptSales"), record);
        auto* print = order->findChild<QPushButton*>(QStringLiteral("CmdPrint"));
        QVERIFY(print->isEnabled());
        print->click();
        QCoreApplication::processEvents();
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed.first().docKind, 2);
        QCOMPARE(printed.first().spId, qint64(5));
        QCOMPARE(printed.first().billAmt, 30.0);

        // A new order saved with Save & Print.
        printed.clear();
        Dialogs::answer(QStringLiteral("RptSales"), record);
        order->findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        SalesWindowFixture::enterText(number, QStringLiteral("10"));
        SalesWindowFixture::enterText(order->findChild<QComboBox*>(QStringLiteral("CmbParty"))->lineEdit(),
                                      QStringLiteral("Kumar Agencies"));
        order->rows()->setText(0, SalesGrid::kProductId, QString::number(kSalBilLoadProduct));
        order->rows()->setText(0, SalesGrid::kQty, QStringLiteral("2.00"));
        order->rows()->setText(0, SalesGrid::kRate, QStringLiteral("10"));
        order->rows()->setText(0, SalesGrid::kAmount, QStringLiteral("20.00"));
        order->findChild<QPushButton*>(QStringLiteral("CmdsavePrint"))->click();
        QCoreApplication::processEvents();
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        const qint64 saved =
            db::scalar(g().cnYear, "select SPOrdId from SPOrd where DocNo = 10").toLongLong();
        QVERIFY(saved > 5);
        QCOMPARE(printed.size(), 1);
        QCOMPARE(printed.first().docKind, 2);
        QCOMPARE(printed.first().spId, saved);
    }

    // A bill from two picked challans: their lines numbered on, the bill saved without moving the
    // stock again, both challans taken; typing one of them on the next bill is refused.
    void billFromPickedChallans()
    {
        MsgRecorder msgs;
        salBilLoadYear()
            .document(salBilLoadChallan(50, 1).line(salBilLoadLine(1, 2)).line(salBilLoadLine(2, 3)))
            .document(salBilLoadChallan(51, 2).line(salBilLoadLine(3, 4)));
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        auto* pick = form->findChild<QPushButton*>(QStringLiteral("CmdDC"));
        pick->click();
        QCOMPARE(msgs.last().text, QStringLiteral("Please select party."));
        SalesWindowFixture::enterText(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->lineEdit(),
                                      QStringLiteral("Kumar Agencies"));
        Dialogs::answer(QStringLiteral("FrmMultiDocSrch"), [](QDialog& d) {
            auto& p = static_cast<FrmMultiDocSrch&>(d);
            for (int i = 0; i < p.lvwDoc->topLevelItemCount(); ++i)
                p.lvwDoc->topLevelItem(i)->setCheckState(0, Qt::Checked);
            p.cmdDoc0->click();
        });
        pick->click();
        QCOMPARE(form->rows()->lineCount(), 3);
        QStringList got;
        for (int r = 0; r < 3; ++r)
            got << form->rows()->text(r, SalesGrid::kSerial) + QLatin1Char('|') +
                       form->rows()->text(r, SalesGrid::kChallanNo) + QLatin1Char('|') +
                       form->rows()->text(r, SalesGrid::kChallanId);
        QCOMPARE(got, (QStringList{"1|C1|50", "2|C1|50", "3|C2|51"}));
        TestData::Masters(g().cnMaster, g().intCompId).creditLimit(kSalBilLoadParty, 10000);
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        msgs.clear();
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        QCoreApplication::processEvents();
        const qint64 bill = db::scalar(g().cnYear, "select SPId from SP where DocId = 7").toLongLong();
        QVERIFY2(bill > 0, qPrintable(msgs.last().text));
        QCOMPARE(db::scalar(g().cnYear, "select group_concat(LinkId) from SP where DocId = 10").toString(),
                 QString::number(bill) + QLatin1Char(',') + QString::number(bill));
        QCOMPARE(db::scalar(g().cnYear, "select UpStk from SP where SPId = ?", {bill}).toString(),
                 QStringLiteral("2"));
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SF1").toInt(), 0);

        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("32"));
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("TxtDcNo")),
                                      QStringLiteral("c2"));
        QCOMPARE(msgs.last().text, QStringLiteral("Invoice is already prepared from this DC."));
        QCOMPARE(form->rows()->lineCount(), 0);
    }

    // With the tax on the lines, a challan picked or typed gives the bill its reading, as an order
    // does: its lines as it charged them, the bill worked out and saved by the challan's record of
    // whether its rates hold the tax, whatever the setting is now. 10 at 100.00 with VAT 4 % added,
    // or 10 at 104.00 with the 4 % inside, comes to 1,040.00 and the party is debited that.
    void challanGivesTheBillItsReading_data()
    {
        QTest::addColumn<bool>("picked"); // through the picker, else typed into the challan box
        QTest::addColumn<double>("rate");
        QTest::addColumn<int>("record"); // the challan's TaxIncl
        QTest::addColumn<int>("today");  // the company's tax pick-up now
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("shownAt"); // the tax pick-up the bill is worked out by
        for (const bool picked : {true, false}) {
            const char* path = picked ? "picked" : "typed";
            QTest::addRow("%s, tax added, rates from the master", path)
                << picked << 100.0 << 0 << 1 << "1|4.00|40.00|1040.00" << 1;
            QTest::addRow("%s, tax added, rates with tax now", path)
                << picked << 100.0 << 0 << 3 << "1|4.00|40.00|1040.00" << 1;
            QTest::addRow("%s, tax inside, rates from the master now", path)
                << picked << 104.0 << 1 << 1 << "1|4.00|40.00|1040.00" << 3;
            QTest::addRow("%s, tax inside, rates with tax", path)
                << picked << 104.0 << 1 << 3 << "1|4.00|40.00|1040.00" << 3;
        }
    }
    void challanGivesTheBillItsReading()
    {
        QFETCH(bool, picked);
        QFETCH(double, rate);
        QFETCH(int, record);
        QFETCH(int, today);
        QFETCH(QString, line);
        QFETCH(int, shownAt);
        MsgRecorder msgs;
        salBilLoadLineTax(today);
        salBilLoadYear().document(
            salBilLoadChallan(50, 1).set(QStringLiteral("TaxIncl"), record).line(salBilLoadTaxedLine(rate)));
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        QCOMPARE(form->settings().intTaxPlace, 2);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        if (picked)
            salBilLoadPickAll(form);
        else
            SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("TxtDcNo")),
                                          QStringLiteral("c1"));
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(form->rows()->lineCount(), 1);
        QStringList cells;
        for (int c : {SalesGrid::kTaxTypeId, SalesGrid::kTaxRate, SalesGrid::kTaxValue, SalesGrid::kTotal})
            cells << form->rows()->text(0, c);
        QCOMPARE(cells.join(u'|'), line);
        QCOMPARE(form->settings().intTaxPickMode, shownAt);
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("1040.00"));
        TestData::Masters(g().cnMaster, g().intCompId).creditLimit(kSalBilLoadParty, 10000);
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        SalesWindowFixture::press(form, "CmdSave");
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(TestData::rowsText(g().cnYear, "select TaxIncl, printf('%.2f', Disc2Val) from SP join SPDet "
                                                "using (SPId) where DocId = 7"),
                 QString::number(record) + QStringLiteral("|40.00"));
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select ActEffect, printf('%.2f', DocAmt) from File1 where ActId = ?",
                                    {kSalBilLoadParty}),
                 QStringLiteral("1|1040.00"));
    }

    // Challans of two readings picked together (C1 and C3 of one, C2 and C4 of the other, listed
    // in that order): the first sets the bill's reading, those of the other are refused by their
    // numbers and the rest taken; the bill is saved by the reading it took, naming only those.
    void pickedChallansOfTwoReadings_data()
    {
        QTest::addColumn<bool>("firstHoldsTax");
        QTest::addColumn<QString>("message");
        QTest::newRow("the first adds the tax") << false
                                                << "DC nos. C2, C4 are not taken: their rates are inclusive "
                                                   "of tax and this bill's are exclusive.";
        QTest::newRow("the first holds the tax") << true
                                                 << "DC nos. C2, C4 are not taken: their rates are exclusive "
                                                    "of tax and this bill's are inclusive.";
    }
    void pickedChallansOfTwoReadings()
    {
        QFETCH(bool, firstHoldsTax);
        QFETCH(QString, message);
        MsgRecorder msgs;
        salBilLoadLineTax(1);
        // The picker lists the challans by key.
        for (int i = 0; i < 4; ++i) {
            const bool holds = (i % 2 == 1) != firstHoldsTax;
            const qint64 key = 50 + i;
            salBilLoadYear().document(salBilLoadChallan(key, i + 1)
                                          .set(QStringLiteral("TaxIncl"), holds ? 1 : 0)
                                          .line(salBilLoadLine(key, 1, holds ? 104 : 100)
                                                    .set(QStringLiteral("Disc2Rate"), 4)
                                                    .set(QStringLiteral("PrdExt5"), QStringLiteral("01"))));
        }
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        salBilLoadPickAll(form);
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, message);
        QCOMPARE(msgs.last().title, QStringLiteral("Validation Message"));
        QStringList got;
        for (int r = 0; r < form->rows()->lineCount(); ++r)
            got << form->rows()->text(r, SalesGrid::kSerial) + QLatin1Char('|') +
                       form->rows()->text(r, SalesGrid::kChallanNo) + QLatin1Char('|') +
                       form->rows()->text(r, SalesGrid::kChallanId);
        QCOMPARE(got.join(u';'), QStringLiteral("1|C1|50;2|C3|52"));
        QCOMPARE(SalesWindowFixture::shownText(form, "LblNet"), QStringLiteral("208.00"));
        QCOMPARE(form->settings().intTaxPickMode, firstHoldsTax ? 3 : 1);
        TestData::Masters(g().cnMaster, g().intCompId).creditLimit(kSalBilLoadParty, 10000);
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        msgs.clear();
        SalesWindowFixture::press(form, "CmdSave");
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        const qint64 bill = db::scalar(g().cnYear, "select SPId from SP where DocId = 7").toLongLong();
        QCOMPARE(db::scalar(g().cnYear, "select TaxIncl from SP where SPId = ?", {bill}).toInt(),
                 firstHoldsTax ? 1 : 0);
        // Only the challans taken are the bill's; the others wait for a bill of their reading.
        QCOMPARE(TestData::rowsText(
                     g().cnYear, "select DocNo, LinkId = ? from SP where DocId = 10 order by DocNo", {bill}),
                 QStringLiteral("1|1;2|0;3|1;4|0"));
    }

    // The excise manufacturing invoice adds its tax whatever the setting: a challan saved with the
    // tax inside its rates, picked or typed, is refused by its number and the invoice keeps its
    // reading; its lines are not taken.
    void exciseInvoiceRefusesAChallanHoldingItsTax_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::newRow("picked") << true;
        QTest::newRow("typed") << false;
    }
    void exciseInvoiceRefusesAChallanHoldingItsTax()
    {
        QFETCH(bool, picked);
        MsgRecorder msgs;
        salBilLoadLineTax(3);
        salBilLoadYear().document(
            salBilLoadChallan(50, 1).set(QStringLiteral("TaxIncl"), 1).line(salBilLoadTaxedLine(104)));
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSalEXMf1");
        QVERIFY(form);
        QCOMPARE(form->lngDocId, Sales::kExciseInvoice);
        msgs.clear();
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        if (picked)
            salBilLoadPickAll(form);
        else
            SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("TxtDcNo")),
                                          QStringLiteral("c1"));
        QCOMPARE(msgs.count() > 0 ? msgs.last().text : QString(),
                 QStringLiteral("DC no. C1 is not taken: its rates are inclusive of tax and this bill's are "
                                "exclusive."));
        QCOMPARE(form->rows()->lineCount(), 0);
        QCOMPARE(form->settings().intTaxPickMode, 1);
    }

    // So is a sales window's order saved with the tax inside its rates: the invoice, which adds its
    // tax, names the order and the window that takes it, takes none of its lines and keeps its
    // reading; an order that added its tax is taken, 10 at 100.00 with VAT 4 % to 1,040.00.
    void exciseInvoiceRefusesAnOrderHoldingItsTax_data()
    {
        QTest::addColumn<int>("record"); // the order's TaxIncl
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("lines"); // each line's total, then the order box's key
        QTest::newRow("tax inside") << 1 << 104.0
                                    << "Order no. SO9 was saved with rates inclusive of tax, and this bill "
                                       "adds the tax to its rates. Make its bill in the Sales Invoice window."
                                    << "|0";
        QTest::newRow("tax added") << 0 << 100.0 << ""
                                   << "1040.00|5";
    }
    void exciseInvoiceRefusesAnOrderHoldingItsTax()
    {
        QFETCH(int, record);
        QFETCH(double, rate);
        QFETCH(QString, message);
        QFETCH(QString, lines);
        MsgRecorder msgs;
        salBilLoadLineTax(3);
        salBilLoadYear().order(TestData::Doc(2, QStringLiteral("SO"), 9)
                                   .id(5)
                                   .date(QStringLiteral("2024-06-01"))
                                   .party(kSalBilLoadParty)
                                   .set(QStringLiteral("TaxIncl"), record)
                                   .line(salBilLoadTaxedLine(rate)));
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSalEXMf1");
        QVERIFY(form);
        QCOMPARE(form->lngDocId, Sales::kExciseInvoice);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        msgs.clear();
        auto* box = form->findChild<QLineEdit*>(QStringLiteral("TxtOrderNo"));
        SalesWindowFixture::enterText(box, QStringLiteral("so9"));
        QCOMPARE(msgs.count() > 0 ? msgs.last().text + u'|' + msgs.last().title : QString(),
                 message.isEmpty() ? message : message + QStringLiteral("|Validation Message"));
        QStringList got;
        for (int r = 0; r < form->rows()->lineCount(); ++r)
            got << form->rows()->text(r, SalesGrid::kTotal);
        QCOMPARE(got.join(u';') + u'|' + QString::number(box->property("Tag").toLongLong()), lines);
        QCOMPARE(form->settings().intTaxPickMode, 1);
    }

    // A challan typed by its number gives the bill its party (a cash party makes it a cash sale),
    // dispatch fields, order number and date, narration, freight terms and discount rate; its
    // lines then keep their products and quantities.
    void typedChallanCopiesItsHeader_data()
    {
        QTest::addColumn<qint64>("party");
        QTest::addColumn<bool>("cash");
        QTest::newRow("credit party") << kSalBilLoadParty << false;
        QTest::newRow("cash account") << qint64(1) << true;
    }
    void typedChallanCopiesItsHeader()
    {
        QFETCH(qint64, party);
        QFETCH(bool, cash);
        MsgRecorder msgs;
        const QDate from = g().dtYearFrom;
        salBilLoadYear().document(
            salBilLoadChallan(60, 5, 3)
                .party(party)
                .set(QStringLiteral("Destination"), QStringLiteral("Pune"))
                .set(QStringLiteral("DispThrough"), QStringLiteral("VRL Logistics"))
                .set(QStringLiteral("DispDocNo"), QStringLiteral("LR77"))
                .set(QStringLiteral("DispDocDate"), from.addDays(4).toString(Qt::ISODate))
                .set(QStringLiteral("PONo"), QStringLiteral("PO-9"))
                .set(QStringLiteral("PODate"), from.addDays(1).toString(Qt::ISODate))
                .set(QStringLiteral("TermsDelevary"), QStringLiteral("Ex works"))
                .set(QStringLiteral("FreightType"), QStringLiteral("1"))
                .set(QStringLiteral("FreightVal"), 50)
                .set(QStringLiteral("DocRmk"), QStringLiteral("Handle with care"))
                .set(QStringLiteral("DiscRate"), 5)
                .line(salBilLoadLine(1, 2)));
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("33"));
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("TxtDcNo")),
                                      QStringLiteral("c5"));
        QCOMPARE(msgs.count(), 0);

        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtParty"))->property("Tag").toLongLong(),
                 party);
        QCOMPARE(form->findChild<QRadioButton*>(QStringLiteral("optCash"))->isChecked(), cash);
        QCOMPARE(form->findChild<QRadioButton*>(QStringLiteral("optCredit"))->isChecked(), !cash);
        const SalesDispatch::Fields f = form->dispatchBox()->fields();
        QCOMPARE(f.destination, QStringLiteral("Pune"));
        QCOMPARE(f.dispatchThrough, QStringLiteral("VRL Logistics"));
        QCOMPARE(f.dispatchDocNo, QStringLiteral("LR77"));
        QCOMPARE(f.dispatchDate, from.addDays(4));
        QCOMPARE(f.orderDate, from.addDays(1));
        QCOMPARE(f.dcDate, from.addDays(3));
        QCOMPARE(f.termsDelivery, QStringLiteral("Ex works"));
        QCOMPARE(f.narration, QStringLiteral("Handle with care"));
        QVERIFY(f.noStockUpdate);
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtOrderNo"))->text(), QStringLiteral("PO-9"));
        const Documents::ItemFooter footer = form->footerBox()->footer();
        QCOMPARE(footer.discRate, 5.0);
        QCOMPARE(footer.freightType, 1);
        QCOMPARE(footer.freightValue, 50.0);
        QCOMPARE(form->rows()->lineCount(), 1);
        QCOMPARE(form->rows()->text(0, SalesGrid::kQty), QStringLiteral("2.00"));

        // The line is the challan's, named by the challan's own number: its quantity takes no typing.
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(0, SalesGrid::kQty));
        QTest::keyClicks(grid, QStringLiteral("3"));
        QCoreApplication::processEvents();
        QCOMPARE(msgs.last().text,
                 QStringLiteral("Can't Edit or Delete product.\nThis product is imported from DC: 'C5'"));
        QCOMPARE(form->rows()->text(0, SalesGrid::kQty), QStringLiteral("2.00"));
    }

    // What leaving the challan box does with the number typed: an unknown number stays as the
    // bill's plain reference (key 0); a challan without lines is not taken; one of another party
    // than the bill's asks first, No taking nothing and Yes the challan with its party and lines;
    // an emptied box forgets the challan.
    void typedChallanOutcomes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("otherParty");
        QTest::addColumn<int>("answer"); // -1 no question expected
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("lines");
        QTest::addColumn<qint64>("party");
        QTest::addColumn<bool>("locked"); // the stock switch ticked and locked
        QTest::newRow("unknown number") << "zz9" << false << -1 << "0" << 0 << qint64(0) << false;
        QTest::newRow("no lines") << "c6" << false << -1 << "" << 0 << qint64(0) << false;
        QTest::newRow("same party") << "c5" << false << -1 << "60" << 1 << kSalBilLoadParty << true;
        QTest::newRow("other party, No")
            << "c5" << true << int(Msg::Answer::No) << "" << 0 << qint64(131) << false;
        QTest::newRow("other party, Yes")
            << "c5" << true << int(Msg::Answer::Yes) << "60" << 1 << kSalBilLoadParty << true;
        QTest::newRow("emptied") << "" << false << -1 << "" << 0 << qint64(0) << false;
    }
    void typedChallanOutcomes()
    {
        QFETCH(QString, typed);
        QFETCH(bool, otherParty);
        QFETCH(int, answer);
        QFETCH(QString, key);
        QFETCH(int, lines);
        QFETCH(qint64, party);
        QFETCH(bool, locked);
        MsgRecorder msgs;
        salBilLoadYear()
            .document(salBilLoadChallan(60, 5, 3).line(salBilLoadLine(1, 2)))
            .document(salBilLoadChallan(61, 6, 3));
        db::exec(g().cnMaster,
                 QStringLiteral("INSERT INTO ActMst (ActId, ActName, ActGrpId, NewId, OldId, ActUsrCode1) "
                                "VALUES (131, 'Ravi Traders', 4, 1, 1, 'RAV')"));
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("33"));
        auto* partyBox = form->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        if (otherParty)
            SalesWindowFixture::enterText(partyBox, QStringLiteral("RAV"));
        if (answer >= 0)
            msgs.queueAnswer(Msg::Answer(answer));
        auto* box = form->findChild<QLineEdit*>(QStringLiteral("TxtDcNo"));
        if (typed.isEmpty())
            box->setProperty("Tag", 60); // a challan taken before the box was emptied
        SalesWindowFixture::enterText(box, typed);
        if (answer >= 0) {
            QCOMPARE(msgs.count(), 1);
            QCOMPARE(msgs.last().text, QStringLiteral("This DC no. is not of selected party. Do you want to "
                                                      "copy and change the party name."));
            QCOMPARE(msgs.last().title, form->windowTitle());
        } else {
            QCOMPARE(msgs.count(), 0);
        }
        QCOMPARE(box->property("Tag").toString(), key);
        QCOMPARE(box->text(), typed);
        QCOMPARE(form->rows()->lineCount(), lines);
        QCOMPARE(partyBox->property("Tag").toLongLong(), party);
        auto* noStock = form->findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
        QCOMPARE(QString("%1 %2").arg(noStock->isChecked()).arg(noStock->isEnabled()),
                 QString(locked ? "1 0" : "0 1"));
    }

    // A challan typed into the challan box (2 of product 1) and a line typed beside its line (5 of
    // product 2), saved: the challan's line names the challan and moves nothing (the challan moved
    // it), the typed line leaves stock; the recalculation of the sales writes the same.
    void typedChallanBesideATypedLine()
    {
        MsgRecorder msgs;
        db::exec(g().cnMaster, "INSERT INTO PrdMst (PrdId, NewId) VALUES (2, 1)");
        TestData::Masters(g().cnMaster, g().intCompId).creditLimit(kSalBilLoadParty, 10000);
        salBilLoadYear().document(salBilLoadChallan(60, 5, 3).line(salBilLoadLine(1, 2)));
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("34"));
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("TxtDcNo")),
                                      QStringLiteral("c5"));
        QCOMPARE(form->rows()->lineCount(), 1);
        form->rows()->setText(1, SalesGrid::kProductId, QStringLiteral("2"));
        form->rows()->setText(1, SalesGrid::kRate, QStringLiteral("100.00"));
        auto* grid = form->findChild<QTableView*>(QStringLiteral("Fg"));
        grid->setFocus();
        grid->setCurrentIndex(form->rows()->index(1, SalesGrid::kQty));
        QTest::keyClicks(grid, QStringLiteral("5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(form->rows()->lineCount(), 2);
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        QCoreApplication::processEvents();
        const qint64 bill =
            db::scalar(g().cnYear, "select SPId from SP where DocId = 7 and DocNo = 34").toLongLong();
        QVERIFY2(bill > 0, qPrintable(msgs.count() > 0 ? msgs.last().text : QString()));
        QCOMPARE(
            TestData::rowsText(g().cnYear,
                               "select SP.DCGRN, SP.UpStk, SPDet.PrdId, SPDet.LnkTrnId from SPDet join SP on "
                               "SP.SPId = SPDet.SpId where SP.SPId = ? order by SPDet.SrNo",
                               {bill}),
            QString("60|2|1|60;60|2|2|0"));
        const auto stock = []() -> QString {
            const auto closing = [](qint64 product) {
                return QString::number(LibRG::GetProductStock(g().dtYearFrom, g().dtYearTo, product,
                                                              g().cnYear, QStringLiteral("CL"), g().intCompId,
                                                              g().intYearId));
            };
            return closing(kSalBilLoadProduct) + '|' + closing(2);
        };
        QCOMPARE(stock(), QString("0|-5"));
        const Recalc::PassResult r = Recalc::recalcDocuments(
            Recalc::Place::current(), Recalc::kindsOf(Recalc::Box::Sales), Recalc::Pass::Sales,
            Recalc::readSettings(g().cnSet, g().cnSys, g().intCompId, g().intYearId));
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(stock(), QString("0|-5"));
    }

    // A copied invoice is a new document: its save leaves the source as it was; a bill being
    // edited offers no copy.
    void copyIsANewDocument()
    {
        MsgRecorder msgs;
        const qint64 source = salBilLoadSave(3);
        db::exec(g().cnYear, "update SP set DiscRate = 10 where SPId = ?", {source});
        TestData::Masters(g().cnMaster, g().intCompId).creditLimit(kSalBilLoadParty, 10000);
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix")),
                                      QStringLiteral("A"));
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("4"));
        Dialogs::answer(QStringLiteral("frmCopy"), [](QDialog& d) {
            auto& c = static_cast<frmCopy&>(d);
            c.cmbVchr->setCurrentIndex(c.cmbVchr->findData(7));
            c.txtDocNo->setText(QStringLiteral("a3"));
            c.cmdCopy->click();
        });
        form->findChild<QPushButton*>(QStringLiteral("cmdCopyVchr"))->click();
        QCOMPARE(form->lngTrnId, qint64(0));
        QCOMPARE(form->rows()->lineCount(), 1);
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(),
                 QStringLiteral("Kumar Agencies"));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtDiscVal"))->text(), QStringLiteral("1.00"));
        const QString before =
            db::scalar(g().cnYear, "select DocNo || '|' || DiscVal from SP where SPId = ?", {source})
                .toString();
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        form->findChild<QPushButton*>(QStringLiteral("CmdSave"))->click();
        QCoreApplication::processEvents();
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SP where DocId = 7").toInt(), 2);
        QCOMPARE(db::scalar(g().cnYear, "select DocNo || '|' || DiscVal from SP where SPId = ?", {source})
                     .toString(),
                 before);
        QCOMPARE(db::scalar(g().cnYear, "select printf('%.2f', DiscVal) from SP where DocNo = 4").toString(),
                 QStringLiteral("1.00"));

        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("4"));
        g().intNoEditPass = 1;
        form->findChild<QPushButton*>(QStringLiteral("CmdEdit"))->click();
        QVERIFY(!form->findChild<QPushButton*>(QStringLiteral("cmdCopyVchr"))->isEnabled());
    }

    // A purchase voucher copied into a new bill brings its footer as the voucher worked it out:
    // each charge on what the ones before it leave, the net rounded up to the rupee; and its
    // narration.
    void copiedPurchaseVoucherKeepsItsFooter()
    {
        MsgRecorder msgs;
        salBilLoadYear().document(TestData::Doc(8, QStringLiteral("P"), 1)
                                      .id(70)
                                      .date(g().dtYearFrom.toString(Qt::ISODate))
                                      .party(kSalBilLoadParty)
                                      .set(QStringLiteral("DiscRate"), 10)
                                      .set(QStringLiteral("STaxRate"), 4)
                                      .set(QStringLiteral("AddOthRate"), 1)
                                      .set(QStringLiteral("TOTRate"), 2)
                                      .set(QStringLiteral("LessOthRate"), 0.5)
                                      .set(QStringLiteral("FreightType"), QStringLiteral("1"))
                                      .set(QStringLiteral("FreightVal"), 25)
                                      .set(QStringLiteral("DocRmk"), QStringLiteral("Bought at Pune"))
                                      .line(salBilLoadLine(70, 1, 1000.40)));
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("4"));
        Dialogs::answer(QStringLiteral("frmCopy"), [](QDialog& d) {
            auto& c = static_cast<frmCopy&>(d);
            c.cmbVchr->setCurrentIndex(c.cmbVchr->findData(8));
            c.txtDocNo->setText(QStringLiteral("p1"));
            c.cmdCopy->click();
        });
        form->findChild<QPushButton*>(QStringLiteral("cmdCopyVchr"))->click();
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(form->rows()->lineCount(), 1);
        const bool footerTax = form->settings().intTaxPlace == 1;
        auto text = [form](const char* name) {
            return form->findChild<QLineEdit*>(QLatin1String(name))->text();
        };
        QCOMPARE(text("TxtDiscVal"), QStringLiteral("100.04"));
        QCOMPARE(text("TxtAOVal"), footerTax ? QStringLiteral("9.36") : QStringLiteral("9.00"));
        QCOMPARE(text("TxtLOVal"), footerTax ? QStringLiteral("4.82") : QStringLiteral("4.64"));
        QCOMPARE(text("TxtRound"), footerTax ? QStringLiteral("0.18") : QStringLiteral("0.09"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(),
                 footerTax ? QStringLiteral("960.00") : QStringLiteral("923.00"));
        QCOMPARE(form->footerBox()->footer().freightType, 1);
        QCOMPARE(form->dispatchBox()->fields().narration, QStringLiteral("Bought at Pune"));
    }

    // A sales order's number typed into a new bill brings its party, lines and footer rates, and
    // the bill names the order it is made from.
    void billFromOrderNumber()
    {
        MsgRecorder msgs;
        salBilLoadYear().order(TestData::Doc(3, QStringLiteral("S"), 4)
                                   .id(1)
                                   .set(QStringLiteral("ActId"), kSalBilLoadParty)
                                   .set(QStringLiteral("DiscRate"), 10)
                                   .line(salBilLoadLine(1, 5, 20)));
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("TxtOrderNo")),
                                      QStringLiteral("s4"));
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->currentText(),
                 QStringLiteral("Kumar Agencies"));
        QCOMPARE(form->rows()->lineCount(), 1);
        QCOMPARE(form->rows()->text(0, SalesGrid::kTotal), QStringLiteral("100.00"));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtDiscVal"))->text(), QStringLiteral("10.00"));
        // The order box keeps the order's key, which the bill's save stores as its order.
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtOrderNo"))->property("Tag").toLongLong(),
                 qint64(1));
    }

    // With the tax on the lines, a sales order of 10 at 100.00 under VAT 4 % (1,040.00) typed into a
    // new bill brings each line's tax rate and kind: the bill is saved at 1,040.00 and the party
    // debited that.
    void billFromOrderCarriesItsLineTax()
    {
        MsgRecorder msgs;
        QString ext1 =
            db::scalar(g().cnSet, "SELECT Ext1 FROM FormDef WHERE FormName = 'frmSalBilNew'").toString();
        ext1[3] = QLatin1Char('2');
        db::exec(g().cnSet, "UPDATE FormDef SET Ext1 = ? WHERE FormName = 'frmSalBilNew'", {ext1});
        salBilLoadYear().order(TestData::Doc(3, QStringLiteral("S"), 4)
                                   .id(1)
                                   .set(QStringLiteral("ActId"), kSalBilLoadParty)
                                   .line(salBilLoadTaxedLine(100)));
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        QCOMPARE(form->settings().intTaxPlace, 2);
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("TxtOrderNo")),
                                      QStringLiteral("S4"));
        QCOMPARE(form->rows()->lineCount(), 1);
        QStringList cells;
        for (int c : {SalesGrid::kTaxTypeId, SalesGrid::kTaxRate, SalesGrid::kTaxValue, SalesGrid::kTotal})
            cells << form->rows()->text(0, c);
        QCOMPARE(cells.join(u'|'), QStringLiteral("1|4.00|40.00|1040.00"));
        QCOMPARE(form->findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("1040.00"));
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        // The party has no credit limit: the bill is made.
        msgs.queueAnswer(Msg::Answer::Yes);
        SalesWindowFixture::press(form, "CmdSave");
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(TestData::rowsText(g().cnYear, "select OrdLinkId, printf('%.2f', Disc2Rate), "
                                                "printf('%.2f', Disc2Val), PrdExt5 from SP join SPDet "
                                                "using (SPId) where DocId = 7"),
                 QStringLiteral("1|4.00|40.00|1"));
        QCOMPARE(TestData::rowsText(g().cnYear,
                                    "select ActEffect, printf('%.2f', DocAmt) from File1 where "
                                    "ActId = ?",
                                    {kSalBilLoadParty}),
                 QStringLiteral("1|1040.00"));
    }

    void drillDownOpensTheBill()
    {
        MsgRecorder msgs;
        salBilLoadSave(3);
        const qint64 id = salBilLoadSave(4);
        const qint64 file1Id =
            db::scalar(
                g().cnYear,
                "select EngnFrTrnId from MdlsDefM where EngnId = 1 and MdlFrTrnId = ? order by MdlDefMId",
                {id})
                .toLongLong();
        QVERIFY(file1Id > 0);
        QVERIFY(LibProc02::GetModuleTrnFromAccounts(file1Id, Sales::kSalesInvoice, g().cnYear, g().cnMaster));
        QMdiSubWindow* sub = m_window->mdiArea()->activeSubWindow();
        QVERIFY(sub);
        auto* form = qobject_cast<FrmSalBilNew*>(sub->widget());
        QVERIFY(form);
        QCOMPARE(form->lngTrnId, id);
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), QStringLiteral("4"));
        QCOMPARE(form->rows()->lineCount(), 1);
    }

    // With the sales menu routed to the classic sales bill form or a two-in-one form, a drill-down
    // on a sales bill opens that form on the bill, on view.
    void drillDownOpensTheMenusForm_data()
    {
        QTest::addColumn<QString>("formDef");
        QTest::addColumn<QString>("window");
        QTest::newRow("classic") << "frmSalesBill"
                                 << "FrmSalesBill";
        QTest::newRow("two in one") << "frmSalNRet"
                                    << "FrmSalNRet";
        QTest::newRow("two in one, netted") << "frmSalNRetNew"
                                            << "FrmSalNRetNew";
    }

    void drillDownOpensTheMenusForm()
    {
        QFETCH(QString, formDef);
        QFETCH(QString, window);
        MsgRecorder msgs;
        const qint64 id = salBilLoadSave(4);
        const qint64 file1Id =
            db::scalar(
                g().cnYear,
                "select EngnFrTrnId from MdlsDefM where EngnId = 1 and MdlFrTrnId = ? order by MdlDefMId",
                {id})
                .toLongLong();
        db::exec(g().cnSet, "update FormDef set FormName = ? where MenuName = 'mnuSales1'", {formDef});
        QVERIFY(LibProc02::GetModuleTrnFromAccounts(file1Id, Sales::kSalesInvoice, g().cnYear, g().cnMaster));
        QMdiSubWindow* sub = m_window->mdiArea()->activeSubWindow();
        QVERIFY(sub);
        auto* form = qobject_cast<Entry::VariantWindow*>(sub->widget());
        QVERIFY(form);
        QCOMPARE(form->objectName(), window);
        QCOMPARE(form->shownId(), id);
        QCOMPARE(int(form->state()), int(Entry::DocumentState::Viewing));
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), QStringLiteral("4"));
    }

    // Search shows the bill picked in the list; a bill that another PC moved to another kind or
    // company, or deleted, while the list was open is not shown, and the bill that was on the
    // screen is shown again, as after Cancel.
    void searchShowsThePickedBillWhileStillOurs_data()
    {
        QTest::addColumn<QString>("meanwhile"); // done to bill A5 (A3 on "shown") before Ok; "" nothing
        QTest::addColumn<bool>("onScreen");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<QString>("shown"); // the number on the screen after the search
        QTest::newRow("picked") << "" << false << false << "5";
        QTest::newRow("cancelled") << "" << false << true << "3";
        QTest::newRow("now a purchase") << "update SP set DocId = 8 where SPId = ?" << false << false << "3";
        QTest::newRow("now another company")
            << "update SP set NewId = 9 where SPId = ?" << false << false << "3";
        QTest::newRow("deleted") << "delete from SP where SPId = ?" << false << false << "3";
        // The bill on the screen deleted meanwhile: the window starts afresh.
        QTest::newRow("shown deleted, cancelled") << "delete from SP where SPId = ?" << true << true << "";
    }

    void searchShowsThePickedBillWhileStillOurs()
    {
        QFETCH(QString, meanwhile);
        QFETCH(bool, onScreen);
        QFETCH(bool, cancel);
        QFETCH(QString, shown);
        MsgRecorder msgs;
        const qint64 three = salBilLoadSave(3);
        const qint64 five = salBilLoadSave(5);
        FrmSalBilNew* form = SettingsFixture::openFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        QVERIFY(form);
        auto* number = form->findChild<QLineEdit*>(QStringLiteral("txtDocNo"));
        auto* search = form->findChild<QPushButton*>(QStringLiteral("CmdSearch"));
        // Bill A3 on the screen: the first row, Ok at once.
        Dialogs::answer(QStringLiteral("frmSearchDoc"),
                        [](QDialog& d) { static_cast<DocumentListDialog&>(d).cmdDoc0->click(); });
        search->click();
        QCOMPARE(number->text(), QStringLiteral("3"));
        QCOMPARE(form->lngTrnId, three);

        QString listed;
        Dialogs::answer(QStringLiteral("frmSearchDoc"), [&](QDialog& d) {
            auto& list = static_cast<DocumentListDialog&>(d);
            QTreeWidgetItem* second = list.lvwDoc->topLevelItem(1);
            listed = list.lvwDoc->topLevelItem(0)->text(DocumentListDialog::DocNoCol) + QLatin1Char(',') +
                     second->text(DocumentListDialog::DocNoCol);
            list.lvwDoc->setCurrentItem(second);
            if (!meanwhile.isEmpty())
                db::exec(g().cnYear, meanwhile, {onScreen ? three : five});
            (cancel ? list.cmdDoc1 : list.cmdDoc0)->click();
        });
        search->click();
        QCOMPARE(listed, QStringLiteral("A3,A5"));
        QCOMPARE(number->text(), shown);
        QCOMPARE(form->lngTrnId, shown.isEmpty() ? 0 : shown == QLatin1String("5") ? five : three);
        QCOMPARE(form->rows()->lineCount(), shown.isEmpty() ? 0 : 1);
        QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("CmdEdit"))->isEnabled(), !shown.isEmpty());
    }
};

ZENTAVO_TEST_MAIN(TstSalBilLoad)
#include "tst_salbilload.moc"
