// The item grid and footer of the purchase forms on the entry window, typed at the keyboard: a
// product chosen starts its line (balance stock, quantity, the purchase rate picked up, figures)
// and the cursor waits where the form sends it; the line figures after an entry, the keys a line
// refuses, the check of a line left, a name of no product, the unit typed, the footer's charges
// typed as rates or values on every form, and a voucher saved with its posting and shown again;
// a voucher made from a goods received note, saved again with its lines moved in place, its
// number taken meanwhile, its stock switch, and the saves refused; the return's freight, the
// edit/delete password and the quit question of each form, the party's bill-wise item on a save
// and a delete, and the purchase account of a saved voucher changed.
#include "../settings/SettingsFixture.h"
#include "BillWise.h"
#include "BillWiseReport.h"
#include "CompanyFiles.h"
#include "Dialogs.h"
#include "FrmBilAdjDoc.h"
#include "GridRows.h"
#include "MsgRecorder.h"
#include "PurchaseVariants.h"
#include "TestData.h"
#include "TestMain.h"
#include "TypedKeys.h"
#include "VariantWindow.h"
#include "WindowHost.h"
#include "db/Query.h"
#include "frmJZSelPrdGrp.h"
#include "frmSrchPur150.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace {

constexpr qint64 kGridSupplier = 130;
constexpr qint64 kGridRice = 140;
constexpr qint64 kGridDal = 141;
constexpr qint64 kGridMoong = 142;
constexpr qint64 kGridDiscountAccount = 300;
constexpr qint64 kGridTaxAccount = 301;
constexpr qint64 kGridOtherSupplier = 133;

void purchaseGridSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

void purchaseGridType(const QString& keys)
{
    TypedKeys::type(keys, purchaseGridSettle);
}

Entry::Profile purchaseGridProfile(const QString& form)
{
    if (form == QLatin1String("FrmPurWJ"))
        return Purchase::receivedProfile();
    if (form == QLatin1String("FrmPurRet"))
        return Purchase::returnProfile();
    if (form == QLatin1String("FrmPur150"))
        return Purchase::billProfile();
    return Purchase::purchaseProfile();
}

// The line's cells from the serial to the total, joined.
QString purchaseGridLine(const Entry::VariantWindow& w, int row)
{
    const Entry::Profile& p = w.profile();
    QStringList cells;
    for (int c = 0; c <= p.column(Entry::kTotalKey); ++c)
        cells << w.rows()->text(row, c);
    return cells.join(u'|');
}

QString purchaseGridRows(const char* sql)
{
    return TestData::rowsText(g().cnYear, sql, {});
}

// The party's pending bills as the outstanding report lists them on 30 June: bill, date, amount and
// what is still open, one line each.
QString purchaseGridPending(qint64 party)
{
    const CompanyFiles files = CompanyFiles::current();
    ReportRuns::Run run({BillWiseReport::kTable});
    BillWiseReport::PendingOptions o;
    o.scope = {.companyId = g().intCompId, .yearId = g().intYearId, .locId = 1, .asOn = QDate(2024, 6, 30)};
    o.actId = party;
    BillWiseReport::buildPending(run, o, files);
    QStringList got;
    for (const BillWiseReport::Row& r : BillWiseReport::readRows(files.work, run.id(files.work)))
        got << QStringLiteral("%1%2|%3|%4|%5")
                   .arg(r.docPref)
                   .arg(r.docNo)
                   .arg(r.docDate.toString(Qt::ISODate))
                   .arg(r.docAmt, 0, 'f', 2)
                   .arg(r.balAmt, 0, 'f', 2);
    return got.join(u';');
}

QString purchaseGridComboItems(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items.join(u',');
}

QString purchaseGridFooter(const QWidget& w)
{
    QStringList texts;
    for (const char* name : {"LblGross", "TxtRate1", "TxtVal1", "TxtRate2", "TxtVal2", "TxtRate3", "TxtVal3",
                             "TxtRate4", "TxtVal4", "LblNet"}) {
        if (auto* l = w.findChild<QLabel*>(QLatin1String(name)))
            texts << l->text();
        else
            texts << w.findChild<QLineEdit*>(QLatin1String(name))->text();
    }
    return texts.join(u' ');
}

} // namespace

class TstPurchaseVariantGrid : public QObject
{
    Q_OBJECT

    std::unique_ptr<Entry::VariantWindow> m_window;

    // The form opened, shown and active, on no voucher.
    Entry::VariantWindow& openForm(const QString& form)
    {
        m_window = std::make_unique<Entry::VariantWindow>(purchaseGridProfile(form));
        Entry::VariantWindow& w = *m_window;
        w.show();
        w.activateWindow();
        [&w] { QVERIFY(QTest::qWaitForWindowActive(&w)); }();
        return w;
    }

    // The form opened and a new voucher started under prefix A, the supplier chosen; the cursor on
    // the first line's product name.
    // The question before a new voucher is answered by msgs, which is then cleared.
    // The form known by the supplier's bill starts with New (Alt+N) under bill number B1.
    Entry::VariantWindow& newVoucher(const QString& form, MsgRecorder& msgs,
                                     const QString& partyCode = QStringLiteral("SHA01"))
    {
        Entry::VariantWindow& w = openForm(form);
        if (form == QLatin1String("FrmPur150")) {
            TypedKeys::press(Qt::Key_N, Qt::AltModifier);
            purchaseGridSettle();
            purchaseGridType(QStringLiteral("B1\r"));
        } else {
            w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
            purchaseGridType(QStringLiteral("A\r\r"));
        }
        auto* party = w.findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        party->setFocus();
        purchaseGridType(partyCode + u'\r');
        toCell(0, Entry::kNameKey);
        msgs.clear();
        return w;
    }

    QTableView* grid() const { return m_window->findChild<QTableView*>(QStringLiteral("Fg")); }

    void toCell(int row, QLatin1StringView key)
    {
        grid()->setFocus();
        grid()->setCurrentIndex(grid()->model()->index(row, m_window->profile().column(key)));
    }

    int cursorColumn() const { return grid()->currentIndex().column(); }

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        TestData::Masters(g().cnMaster)
            .account(kGridSupplier, "Sharma Suppliers", 5, {{"ActUsrCode1", "SHA01"}})
            .account(kGridOtherSupplier, "Gupta Traders", 5, {{"ActUsrCode1", "GUP"}})
            .row("UnitMst", "UnitId", 901, {{"UnitName", "Kilograms"}, {"UnitSName", "Kg"}})
            .row("UnitMst", "UnitId", 902, {{"UnitName", "Numbers"}, {"UnitSName", "Nos"}})
            .product(kGridRice, "Basmati Rice", {{"PrdCode", "R1"}, {"PrdUnit1Id", 901}})
            .product(kGridDal, "Toor Dal", {{"PrdCode", "D1"}, {"PrdUnit1Id", 902}})
            .product(kGridMoong, "Moong Dal", {{"PrdCode", "M1"}})
            .saleRate(kGridRice, "2024-04-01", 0, 0, {{"PurRate", 12.5}})
            .saleRate(kGridDal, "2024-04-01", 0, 0, {{"PurRate", 20}});
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .stockVoucher(1, 1, "P", 1, "2024-05-02", kGridSupplier, {TestData::Line(kGridRice, 7)});
        TestData::Masters(g().cnMaster)
            .account(kGridDiscountAccount, "Discount Received", 11)
            .account(kGridTaxAccount, "VAT Input", 12);
        for (int kind : {8, 12}) {
            db::exec(g().cnSet,
                     "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (?, ?, ?, "
                     "'2024-04-01', ?)",
                     {kind, g().intCompId, g().intYearId, kind});
            db::exec(
                g().cnSet,
                "insert into TaxSet2 (TaxSet1Id, ValType, STaxType, ValActId) values (?, 1, '', ?), (?, 2, "
                "'1', ?)",
                {kind, kGridDiscountAccount, kind, kGridTaxAccount});
        }
        g().varLastDocDate = QDate(2024, 6, 12);
        g().intNoEditPass = 1;
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        // The company keeps no edit/delete password: the box asked is answered as it stands.
        Dialogs::answer(QStringLiteral("frmEdtDelPass"), [](QDialog& d) { d.accept(); });
    }
    void cleanup()
    {
        m_window.reset();
        SettingsFixture::finish();
    }

    // A product chosen by name or code on the entry row: balance stock, the starting quantity, the
    // purchase rate as of the voucher's date (plain by code on the purchase and received forms, with
    // two decimals by name), the figures, a new entry row numbered one higher, the cursor where the
    // form sends it.
    void productStartsItsLine_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("cursorKey");
        QTest::newRow("by name") << "FrmPur"
                                 << "basmati rice\r"
                                 << "1|R1|Basmati Rice|7.00|1.00|Kg|12.50|12.50||0.00|12.50"
                                 << "balStk";
        QTest::newRow("by code") << "FrmPur"
                                 << "r1\r"
                                 << "1|R1|Basmati Rice|7.00|1.00|Kg|12.5|12.50||0.00|12.50"
                                 << "name";
        QTest::newRow("received, by name") << "FrmPurWJ"
                                           << "Basmati Rice\r"
                                           << "1|R1|Basmati Rice|7.00||1.00|-1.00|Kg|12.50|12.50||0.00|12.50"
                                           << "docQty";
        QTest::newRow("received, by code") << "FrmPurWJ"
                                           << "r1\r"
                                           << "1|R1|Basmati Rice|7.00||1.00|-1.00|Kg|12.5|12.50||0.00|12.50"
                                           << "name";
        QTest::newRow("return, by name") << "FrmPurRet"
                                         << "Basmati Rice\r"
                                         << "1|R1|Basmati Rice|7.00|1.00|12.50|12.50||0.00|12.50"
                                         << "balStk";
        QTest::newRow("bill, by name") << "FrmPur150"
                                       << "Basmati Rice\r"
                                       << "1|R1|Basmati Rice|1|12.50|12.50||0.00|12.50"
                                       << "qty";
    }
    void productStartsItsLine()
    {
        QFETCH(QString, form);
        QFETCH(QString, keys);
        QFETCH(QString, line);
        QFETCH(QString, cursorKey);
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(form, msgs);
        if (keys.startsWith(u'r'))
            toCell(0, Entry::kCodeKey);
        purchaseGridType(keys);
        QCOMPARE(msgs.count() ? msgs.last().text : QString(), QString());
        QCOMPARE(purchaseGridLine(w, 0), line);
        QCOMPARE(w.rows()->text(0, w.profile().column(Entry::kProductKey)), QStringLiteral("140"));
        QCOMPARE(w.rows()->rowCount(), 2);
        QCOMPARE(w.rows()->text(1, 0), QStringLiteral("2"));
        QCOMPARE(cursorColumn(), w.profile().column(QLatin1StringView(cursorKey.toLatin1())));
        QCOMPARE(w.footer().net, 12.5);
    }

    // Figures typed into a line: the line's amount, discount and total follow; a quantity shows as
    // typed; an amount gives the rate; a discount value gives its rate; the shortage follows the
    // document's and the received quantity, and the document's alone leaves the net.
    void lineFigures_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("net");
        QTest::newRow("quantity, rate, discount rate")
            << "FrmPur"
            << "\r5\r\r10\r\r10\r"
            << "1|D1|Toor Dal|0.00|5|Nos|10.00|50.00|10.00|5.00|45.00"
            << "45.00";
        QTest::newRow("amount gives the rate") << "FrmPur"
                                               << "\r3\r\r5\r100\r"
                                               << "1|D1|Toor Dal|0.00|3|Nos|33.33|100.00||0.00|100.00"
                                               << "100.00";
        QTest::newRow("discount value gives its rate")
            << "FrmPurRet"
            << "\r4\r50\r\r\r10\r"
            << "1|D1|Toor Dal|0.00|4|50.00|200.00|5.00|10.00|190.00"
            << "190.00";
        QTest::newRow("bill, discount value gives its rate")
            << "FrmPur150"
            << "4\r50\r\r\r10\r"
            << "1|D1|Toor Dal|4|50.00|200.00|5.00|10.00|190.00"
            << "190.00";
        QTest::newRow("received short") << "FrmPurWJ"
                                        << "10\r8\r\r5\r"
                                        << "1|D1|Toor Dal|0.00|10.00|8|2.00|Nos|5.00|40.00||0.00|40.00"
                                        << "40.00";
        QTest::newRow("nothing received, amount typed")
            << "FrmPurWJ"
            << "10\r0\r\r5\r50\r"
            << "1|D1|Toor Dal|0.00|10.00|0|10.00|Nos|5.00|0.00||0.00|0.00"
            << "0.00";
        QTest::newRow("document quantity alone")
            << "FrmPurWJ"
            << "10\r8\r\r5\r\x1b"
            << "1|D1|Toor Dal|0.00|10.00|8|2.00|Nos|5.00|40.00||0.00|40.00"
            << "40.00";
    }
    void lineFigures()
    {
        QFETCH(QString, form);
        QFETCH(QString, keys);
        QFETCH(QString, line);
        QFETCH(QString, net);
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(form, msgs);
        purchaseGridType(QStringLiteral("Toor Dal\r"));
        purchaseGridType(keys.section(u'\x1b', 0, 0));
        if (keys.contains(u'\x1b')) {
            // The document's quantity typed again: the shortage moves, the net stays.
            toCell(0, Entry::kDocQtyKey);
            purchaseGridType(QStringLiteral("12\r"));
            line.replace(QStringLiteral("|10.00|8|2.00|"), QStringLiteral("|12.00|8|4.00|"));
        }
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(purchaseGridLine(w, 0), line);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblNet"))->text(), net);
    }

    // Keys a line refuses before an editor opens, and what an entry refuses: a figure before the
    // product, a column past the quantity without one, a quantity of 0 or below; the received
    // form takes a received quantity of 0 but no negative one.
    void refusedKeys_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("setQty");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("qty");
        QTest::newRow("no product") << "FrmPur"
                                    << "-"
                                    << "qty"
                                    << "5"
                                    << "Please select the product first."
                                    << "";
        QTest::newRow("rate without quantity") << "FrmPur"
                                               << ""
                                               << "rate"
                                               << "5"
                                               << "Quantity can not be zero."
                                               << "";
        QTest::newRow("unit without quantity") << "FrmPur"
                                               << ""
                                               << "unit"
                                               << "k"
                                               << "Quantity can not be zero."
                                               << "";
        QTest::newRow("quantity 0") << "FrmPur"
                                    << "1.00"
                                    << "qty"
                                    << "0\r"
                                    << ""
                                    << "1.00";
        QTest::newRow("return quantity below 0") << "FrmPurRet"
                                                 << "1.00"
                                                 << "qty"
                                                 << "-2\r"
                                                 << ""
                                                 << "1.00";
        QTest::newRow("received 0") << "FrmPurWJ"
                                    << "1.00"
                                    << "qty"
                                    << "0\r"
                                    << ""
                                    << "0";
        QTest::newRow("received below 0") << "FrmPurWJ"
                                          << "1.00"
                                          << "qty"
                                          << "-1\r"
                                          << ""
                                          << "1.00";
    }
    void refusedKeys()
    {
        QFETCH(QString, form);
        QFETCH(QString, setQty);
        QFETCH(QString, key);
        QFETCH(QString, keys);
        QFETCH(QString, message);
        QFETCH(QString, qty);
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(form, msgs);
        if (setQty != QLatin1String("-")) {
            purchaseGridType(QStringLiteral("Toor Dal\r"));
            w.rows()->setText(0, w.profile().column(Entry::kQtyKey), setQty);
        }
        toCell(0, QLatin1StringView(key.toLatin1()));
        purchaseGridType(keys);
        QCOMPARE(msgs.count(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(msgs.last().text, message);
        QCOMPARE(w.rows()->text(0, w.profile().column(Entry::kQtyKey)), qty);
    }

    // Leaving a line whose total is not above 0 is refused and the cursor goes back; on the received
    // form only while something was received.
    void lineLeftWithoutAmount_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("received");
        QTest::addColumn<bool>("refused");
        QTest::newRow("purchase") << "FrmPur"
                                  << "" << true;
        QTest::newRow("return") << "FrmPurRet"
                                << "" << true;
        QTest::newRow("received") << "FrmPurWJ"
                                  << "" << true;
        QTest::newRow("nothing received") << "FrmPurWJ"
                                          << "0" << false;
        QTest::newRow("bill") << "FrmPur150"
                              << "" << true;
    }
    void lineLeftWithoutAmount()
    {
        QFETCH(QString, form);
        QFETCH(QString, received);
        QFETCH(bool, refused);
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(form, msgs);
        purchaseGridType(QStringLiteral("Moong Dal\r"));
        if (!received.isEmpty())
            w.rows()->setText(0, w.profile().column(Entry::kQtyKey), received);
        toCell(0, Entry::kTotalKey);
        purchaseGridType(QStringLiteral("\r"));
        QCOMPARE(msgs.count(), refused ? 1 : 0);
        if (refused) {
            QCOMPARE(msgs.last().text, form == QLatin1String("FrmPur150")
                                           ? QStringLiteral("Amount should not be zero or less than zero.")
                                           : QStringLiteral("Amount should not be less than or zero."));
            QCOMPARE(grid()->currentIndex().row(), 0);
        } else {
            QCOMPARE(grid()->currentIndex().row(), 1);
        }
    }

    // Enter on the empty product name of the entry row leaves the grid on the purchase and the
    // return; the received form only walks on.
    void enterOnTheEntryRow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("purchase") << "FrmPur" << true;
        QTest::newRow("return") << "FrmPurRet" << true;
        QTest::newRow("received") << "FrmPurWJ" << false;
        QTest::newRow("bill") << "FrmPur150" << false;
    }
    void enterOnTheEntryRow()
    {
        QFETCH(QString, form);
        QFETCH(bool, leaves);
        MsgRecorder msgs;
        newVoucher(form, msgs);
        purchaseGridType(QStringLiteral("\r"));
        QCOMPARE(grid()->hasFocus(), !leaves);
        // Where Enter stays in the grid, Tab leaves it for the narration and the footer.
        if (!leaves) {
            TypedKeys::press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtRmk"));
        }
    }

    // Emptying the product of a line above the entry row takes the line away; the serials stay
    // 1..n and the footer follows.
    void emptiedLineGoes()
    {
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(QStringLiteral("FrmPur"), msgs);
        purchaseGridType(QStringLiteral("Basmati Rice\r"));
        toCell(1, Entry::kNameKey);
        purchaseGridType(QStringLiteral("Toor Dal\r"));
        toCell(2, Entry::kNameKey);
        purchaseGridType(QStringLiteral("Basmati Rice\r"));
        QCOMPARE(w.rows()->lineCount(), 3);
        toCell(1, Entry::kNameKey);
        QTest::keyClick(grid(), Qt::Key_Space);
        purchaseGridSettle();
        // The name opens selected, its list dropped down: a Backspace takes it all.
        QComboBox* name = nullptr;
        for (auto* c : grid()->findChildren<QComboBox*>())
            name = c->isVisible() ? c : name;
        QVERIFY(name);
        QCOMPARE(name->lineEdit()->selectedText(), QStringLiteral("Toor Dal"));
        QTest::keyClick(name->lineEdit(), Qt::Key_Backspace);
        purchaseGridSettle();
        QCOMPARE(name->currentText(), QString());
        QTest::keyClick(name->lineEdit(), Qt::Key_Return);
        purchaseGridSettle();
        QCOMPARE(w.rows()->lineCount(), 2);
        QCOMPARE(purchaseGridLine(w, 1),
                 QStringLiteral("2|R1|Basmati Rice|7.00|1.00|Kg|12.50|12.50||0.00|12.50"));
        QCOMPARE(w.rows()->text(2, 0), QStringLiteral("3"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("25.00"));
    }

    // A name of no product: the purchase forms say so and keep the list open; the return asks to
    // add it, but only a user who may open the product master; Yes adds it with an empty code.
    void unknownProduct_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<qint64>("user");
        QTest::addColumn<QString>("message");
        const QString missing = QStringLiteral("The following product not found in master.\nJeera");
        QTest::newRow("purchase") << "FrmPur" << qint64(0) << missing;
        QTest::newRow("received") << "FrmPurWJ" << qint64(0) << missing;
        QTest::newRow("return, no right") << "FrmPurRet" << qint64(7) << missing;
        QTest::newRow("return") << "FrmPurRet" << qint64(0)
                                << missing + QStringLiteral("\n\nDo you want to add in master?");
    }
    void unknownProduct()
    {
        QFETCH(QString, form);
        QFETCH(qint64, user);
        QFETCH(QString, message);
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(form, msgs);
        // The main window decides what the user may open.
        auto mainWindow = SettingsFixture::mainWindow();
        g().intUserId = int(user);
        msgs.queueAnswer(Msg::Answer::No);
        purchaseGridType(QStringLiteral("Jeera\r"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, message);
        QCOMPARE(w.rows()->lineCount(), 0);
        QCOMPARE(db::scalar(g().cnMaster, "select count(*) from PrdMst where PrdName = 'Jeera'").toInt(), 0);
        if (message.endsWith(u'?')) {
            QCOMPARE(msgs.last().title, QStringLiteral("Confirmation question"));
            Dialogs::answer("frmJZSelPrdGrp", [](QDialog& d) {
                auto& picker = static_cast<frmJZSelPrdGrp&>(d);
                picker.CboGroup->setCurrentIndex(0);
                picker.accept();
            });
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            purchaseGridSettle();
            QCOMPARE(purchaseGridLine(w, 0).section(u'|', 0, 4), QStringLiteral("1||Jeera|0.00|1.00"));
        }
        g().intUserId = 0;
    }

    // A unit typed into the unit cell is found by its short name in any case, shown as typed, its
    // key kept, the figures unchanged; a unit of no name is refused naming it.
    void unitTyped()
    {
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(QStringLiteral("FrmPur"), msgs);
        purchaseGridType(QStringLiteral("Basmati Rice\r"));
        toCell(0, Entry::kUnitNameKey);
        purchaseGridType(QStringLiteral("bag\r"));
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, QStringLiteral("The following Unit not found in master.\r\nbag"));
        QApplication::focusWidget()->clearFocus();
        toCell(0, Entry::kUnitNameKey);
        purchaseGridType(QStringLiteral("nos\r"));
        QCOMPARE(w.rows()->text(0, w.profile().column(Entry::kUnitNameKey)), QStringLiteral("nos"));
        QCOMPARE(w.rows()->text(0, w.profile().column(Entry::kUnitKey)), QStringLiteral("902"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("12.50"));
    }

    // The footer on a gross of 1000.00: a discount of 10 % on the gross, then tax 4 %, add-other
    // 1 % and less-other 2 % on what the discount leaves; the same on every form.
    void footerRates_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("keys");
        QTest::newRow("purchase") << "FrmPur"
                                  << "\r10\r\r100\r";
        QTest::newRow("received") << "FrmPurWJ"
                                  << "10\r10\r\r100\r";
        QTest::newRow("return") << "FrmPurRet"
                                << "\r10\r100\r";
        QTest::newRow("bill") << "FrmPur150"
                              << "10\r100\r";
    }
    void footerRates()
    {
        QFETCH(QString, form);
        QFETCH(QString, keys);
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(form, msgs);
        purchaseGridType(QStringLiteral("Toor Dal\r") + keys);
        w.findChild<QLineEdit*>(QStringLiteral("TxtRate1"))->setFocus();
        purchaseGridType(QStringLiteral("10\r\r4\r\r1\r\r2\r"));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(purchaseGridFooter(w),
                 QStringLiteral("1000.00 10.00 100.00 4.00 36.00 1.00 9.00 2.00 18.00 927.00"));
    }

    // A value typed gives its rate over its base; a grid edit then renews the value from the rate
    // as shown; a value of three places is used as typed, at two once left; on an empty grid a value typed
    // keeps the rate.
    void footerValues()
    {
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(QStringLiteral("FrmPur"), msgs);
        purchaseGridType(QStringLiteral("Toor Dal\r\r30\r\r100\r"));
        w.findChild<QLineEdit*>(QStringLiteral("TxtVal1"))->setFocus();
        purchaseGridType(QStringLiteral("100\r"));
        QCOMPARE(purchaseGridFooter(w),
                 QStringLiteral("3000.00 3.33 100.00 0.00 0.00 0.00 0.00 0.00 0.00 2900.00"));
        toCell(0, Entry::kRateKey);
        purchaseGridType(QStringLiteral("100\r"));
        QCOMPARE(purchaseGridFooter(w),
                 QStringLiteral("3000.00 3.33 99.90 0.00 0.00 0.00 0.00 0.00 0.00 2900.10"));
        w.findChild<QLineEdit*>(QStringLiteral("TxtVal3"))->setFocus();
        purchaseGridType(QStringLiteral("12.346"));
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TxtVal3"))->text(), QStringLiteral("12.346"));
        QCOMPARE(purchaseGridFooter(w),
                 QStringLiteral("3000.00 3.33 99.90 0.00 0.00 0.43 12.346 0.00 0.00 2912.45"));
        purchaseGridType(QStringLiteral("\r"));
        QCOMPARE(purchaseGridFooter(w),
                 QStringLiteral("3000.00 3.33 99.90 0.00 0.00 0.43 12.35 0.00 0.00 2912.45"));

        toCell(0, Entry::kQtyKey);
        purchaseGridType(QStringLiteral("10\r"));
        w.findChild<QLineEdit*>(QStringLiteral("TxtRate1"))->setFocus();
        purchaseGridType(QStringLiteral("10\r\r"));
        w.findChild<QLineEdit*>(QStringLiteral("TxtVal2"))->setFocus();
        purchaseGridType(QStringLiteral("45\r"));
        QCOMPARE(purchaseGridFooter(w).section(u' ', 0, 4),
                 QStringLiteral("1000.00 10.00 100.00 5.00 45.00"));

        // No lines: the value typed stands, its rate as it was.
        Entry::VariantWindow& empty = newVoucher(QStringLiteral("FrmPur"), msgs);
        empty.findChild<QLineEdit*>(QStringLiteral("TxtRate2"))->setFocus();
        purchaseGridType(QStringLiteral("4\r50\r"));
        QCOMPARE(purchaseGridFooter(empty).section(u' ', 3, 4), QStringLiteral("4.00 50.00"));
    }

    // A voucher typed, saved with its posting on the form's side and its bill-wise item, then
    // shown again by its number: the lines with the balance stock after it, the shortage of the
    // received form, the footer as stored; then deleted with all it wrote.
    void savedAndShownAgain_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<QString>("posting");
        QTest::addColumn<QString>("shown");
        QTest::newRow("purchase") << "FrmPur"
                                  << "\r10\r\r100\r"
                                  << "A|1|8|130|3|10|100|1|4|36|1"
                                  << "1|141|10|0|902|100|0"
                                  << "130|2|936;|3|1|1000;6|300|2|100;7|301|1|36"
                                  << "1|D1|Toor Dal|10.00|10|Nos|100.00|1000.00|0.00|0.00|1000.00";
        QTest::newRow("received") << "FrmPurWJ"
                                  << "12\r10\r\r100\r"
                                  << "A|1|8|130|3|10|100|1|4|36|1"
                                  << "1|141|10|12|902|100|0"
                                  << "130|2|936;|3|1|1000;6|300|2|100;7|301|1|36"
                                  << "1|D1|Toor Dal|10.00|12.00|10|2.00|Nos|100.00|1000.00|0.00|0.00|1000.00";
        QTest::newRow("return") << "FrmPurRet"
                                << "\r10\r100\r"
                                << "A|1|12|130|3|10|100|1|4|36|1"
                                << "1|141|10|0|0|100|0"
                                << "130|1|936;|3|2|1000;6|300|1|100;7|301|2|36"
                                << "1|D1|Toor Dal|-10.00|10|100.00|1000.00|0.00|0.00|1000.00";
    }
    void savedAndShownAgain()
    {
        QFETCH(QString, form);
        QFETCH(QString, keys);
        QFETCH(QString, header);
        QFETCH(QString, lines);
        QFETCH(QString, posting);
        QFETCH(QString, shown);
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(form, msgs);
        purchaseGridType(QStringLiteral("Toor Dal\r") + keys);
        w.findChild<QLineEdit*>(QStringLiteral("TxtRate1"))->setFocus();
        purchaseGridType(QStringLiteral("10\r\r4\r"));
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Opened));
        const auto rows = [](const QSqlDatabase& cn, const char* sql) {
            return TestData::rowsText(cn, sql, {});
        };
        QCOMPARE(rows(g().cnYear,
                      "select DocPref, DocNo, DocId, Act1Id, Act2Id, DiscRate, DiscVal, STaxType, "
                      "STaxRate, STaxVal, UpStk from SP"),
                 header);
        QCOMPARE(
            rows(g().cnYear, "select SrNo, PrdId, Qty, coalesce(Qty1, 0), UnitId, Rate, Disc1Val from SPDet"),
            lines);
        QCOMPARE(rows(g().cnYear, "select ActId, ActEffect, DocAmt from File1") + u';' +
                     rows(g().cnYear,
                          "select coalesce(ChqNo, ''), ActId, ActEffect, Amt from File2 order by ChqNo"),
                 posting);
        QCOMPARE(rows(g().cnYear, "select count(*) from AgA1"), QStringLiteral("1"));

        w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
        purchaseGridType(QStringLiteral("\r1\r"));
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
        QCOMPARE(purchaseGridLine(w, 0), shown);
        QCOMPARE(purchaseGridFooter(w),
                 QStringLiteral("1000.00 10.00 100.00 4.00 36.00 0.00 0.00 0.00 0.00 936.00"));

        // Deleted after its question: the voucher, what it posted and its bill-wise item go.
        TypedKeys::press(Qt::Key_D, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to delete the bill?"));
        QCOMPARE(rows(g().cnYear,
                      "select (select count(*) from SP) || (select count(*) from SPDet) || (select "
                      "count(*) from SF2 where PrdId = 141) || (select count(*) from File1) || (select "
                      "count(*) from "
                      "File2) || (select count(*) from AgA1) || (select count(*) from MdlsDefM)"),
                 QStringLiteral("0000000"));
    }

    // The return's bill-wise step takes the reversed sides: the return is the party's debit and
    // settles the party's open purchase bills (credits), the oldest first; a purchase settles none
    // of them.
    void returnSettlesPurchaseBills_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("settled");
        QTest::newRow("return") << "FrmPurRet"
                                << "\r10\r100\r"
                                << "1|2:P4:500.00:500.00|1";
        QTest::newRow("purchase") << "FrmPur"
                                  << "\r10\r\r100\r"
                                  << "2||2";
    }
    void returnSettlesPurchaseBills()
    {
        QFETCH(QString, form);
        QFETCH(QString, keys);
        QFETCH(QString, settled);
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .row("AgA1", "AgA1Id", 900,
                 {{"NewId", g().intCompId},
                  {"OldId", g().intYearId},
                  {"LocId", 1},
                  {"DocId", 8},
                  {"DocPref", "P"},
                  {"DocNo", 4},
                  {"DocDate", "2024-05-01"},
                  {"DueDate", "2024-05-01"},
                  {"ActId", kGridSupplier},
                  {"ActEffect", "2"},
                  {"DocAmt", 500}});
        QString seen;
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"), [&seen](QDialog& d) {
            auto& dialog = static_cast<FrmBilAdjDoc&>(d);
            const BillWise::Proposal& p = dialog.proposal();
            QStringList lines;
            for (const BillWise::Line& l : p.lines)
                lines << QStringLiteral("%1:%2:%3:%4")
                             .arg(l.effect, l.docText(), QString::number(l.openAmt, 'f', 2),
                                  QString::number(l.adjusted, 'f', 2));
            seen = p.doc.ownEffect + u'|' + lines.join(u',');
            QVERIFY(dialog.CmdSaveClose_Click());
        });
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(form, msgs);
        saveTyped(w, QStringLiteral("Toor Dal\r") + keys);
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(seen + u'|' + purchaseGridRows("select ActEffect from AgA1 where AgA1Id <> 900"), settled);
    }

    // The header's rules: leaving the prefix proposes the next number of the prefix in any case and
    // blanks, of the form's own kind; the due date follows the credit days and the days the due date
    // picked; a date before the year is brought to its start with the library's message. A voucher
    // on view takes no typing; Edit asks the edit/delete password even where the company waives it,
    // and a refused password changes nothing. The supplier's bill form offers no new party.
    void headerRules()
    {
        using TestData::Doc;
        using TestData::Line;
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(Doc(8, "AB", 9)
                          .id(50)
                          .date("2024-06-01")
                          .party(kGridSupplier)
                          .line(Line(kGridDal, 1).rate(10)))
            .document(Doc(12, "AB", 5).id(51).date("2024-06-01").party(kGridSupplier));
        MsgRecorder msgs;
        for (const char* form : {"FrmPur", "FrmPurRet"}) {
            Entry::VariantWindow& w = openForm(QLatin1String(form));
            auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
            prefix->setFocus();
            prefix->selectAll();
            purchaseGridType(QStringLiteral("ab \r"));
            QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(),
                     QLatin1String(form) == QLatin1String("FrmPur") ? QStringLiteral("10")
                                                                    : QStringLiteral("6"));
        }

        Entry::VariantWindow& w = newVoucher(QStringLiteral("FrmPur"), msgs);
        auto* date = w.findChild<QDateEdit*>(QStringLiteral("dtpDate"));
        auto* days = w.findChild<QLineEdit*>(QStringLiteral("TxtDueDays"));
        auto* due = w.findChild<QDateEdit*>(QStringLiteral("DTPDueDate"));
        date->setDate(QDate(2024, 4, 1));
        days->setFocus();
        purchaseGridType(QStringLiteral("15"));
        QCOMPARE(due->date(), QDate(2024, 4, 16));
        due->setFocus();
        due->setDate(QDate(2024, 4, 30));
        QCOMPARE(days->text(), QStringLiteral("29"));
        date->setFocus();
        date->setDate(QDate(2024, 3, 20));
        Q_EMIT date->editingFinished();
        purchaseGridSettle();
        QCOMPARE(date->date(), QDate(2024, 4, 1));
        QVERIFY(
            msgs.last().text.startsWith(QStringLiteral("Date is ealier than the selected financial year.")));

        // On view: no typing; Edit behind the password.
        QVERIFY(w.showDocument(50));
        toCell(0, Entry::kQtyKey);
        purchaseGridType(QStringLiteral("7\r"));
        QCOMPARE(w.rows()->text(0, w.profile().column(Entry::kQtyKey)), QStringLiteral("1"));
        QVERIFY(!w.findChild<QLineEdit*>(QStringLiteral("TxtParty"))->isEnabled());
        g().intNoEditPass = 0;
        int asked = 0;
        Dialogs::answer(QStringLiteral("frmEdtDelPass"), [&asked](QDialog& d) {
            ++asked;
            d.reject();
        });
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(asked, 1);
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
        // Waived by the company, it is asked still on the purchase.
        g().intNoEditPass = 1;
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(asked, 2);
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
        Dialogs::answer(QStringLiteral("frmEdtDelPass"), [&asked](QDialog& d) {
            ++asked;
            d.accept();
        });
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(asked, 3);
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));

        Entry::VariantWindow& bill = newVoucher(QStringLiteral("FrmPur150"), msgs);
        auto* name = bill.findChild<QComboBox*>(QStringLiteral("CmbParty"));
        name->setFocus();
        name->setEditText(QStringLiteral("Nobody Traders"));
        Q_EMIT name->lineEdit()->editingFinished();
        purchaseGridSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("There is no account with this name!"));
        QCOMPARE(msgs.last().title, QStringLiteral("Search message"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(name));
    }

    // The voucher on screen saved with Alt+S, the keys of the line typed first.
    void saveTyped(Entry::VariantWindow& w, const QString& line, const QString& footer = {})
    {
        purchaseGridType(line);
        if (!footer.isEmpty()) {
            w.findChild<QLineEdit*>(QStringLiteral("TxtRate1"))->setFocus();
            purchaseGridType(footer);
        }
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
    }

    // The saved voucher of prefix A and number 1 shown and opened for editing.
    void editFirst(Entry::VariantWindow& w)
    {
        w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"))->setFocus();
        purchaseGridType(QStringLiteral("A\r1\r"));
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
    }

    // A goods received note typed into its box ("g12 " finds G12) brings its party, date, order
    // reference and lines with their balance stock (a rate of 0 takes the party's purchase rate, else 1; the
    // received form takes the note's quantity as received against a document quantity of nothing) and ticks
    // and locks "Don't Update Stock". Saved, the note names the voucher and no stock moves; another voucher
    // is refused the note; the voucher deleted, the note is free again.
    void fromANote_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("purchase") << "FrmPur"
                                  << "1|R1|Basmati Rice|7.00|4.00|Kg|12.50|50.00|||50.00"
                                  << "3|M1|Moong Dal|0.00|2.00||1.00|2.00|||2.00";
        QTest::newRow("received") << "FrmPurWJ"
                                  << "1|R1|Basmati Rice|7.00|0.00|4.00|-4.00|Kg|12.50|50.00|||50.00"
                                  << "3|M1|Moong Dal|0.00|0.00|2.00|-2.00||1.00|2.00|||2.00";
    }
    void fromANote()
    {
        QFETCH(QString, form);
        QFETCH(QString, first);
        QFETCH(QString, last);
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(9, "G", 12)
                          .id(70)
                          .date("2024-06-01")
                          .party(kGridSupplier)
                          .set("PONo", "PO-7")
                          .set("PODate", "2024-05-30")
                          .line(TestData::Line(kGridRice, 4).unit(901))
                          .line(TestData::Line(kGridDal, 5).unit(902).rate(30))
                          .line(TestData::Line(kGridMoong, 2)));
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(form, msgs);
        auto* note = w.findChild<QLineEdit*>(QStringLiteral("txtGRNNo"));
        note->setFocus();
        purchaseGridType(QStringLiteral("g12 \r"));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(w.rows()->lineCount(), 3);
        QCOMPARE(purchaseGridLine(w, 0), first);
        QCOMPARE(purchaseGridLine(w, 2), last);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblGross"))->text(), QStringLiteral("202.00"));
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TxtOrderNo"))->text(), QStringLiteral("PO-7"));
        QCOMPARE(w.findChild<QDateEdit*>(QStringLiteral("DTPGRNDate"))->date(), QDate(2024, 6, 1));
        auto* noStock = w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
        QVERIFY(noStock->isChecked());
        QVERIFY(!noStock->isEnabled());

        // Another party named on the voucher: refused before anything is written.
        auto* party = w.findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        party->setFocus();
        purchaseGridType(QStringLiteral("GUP\r"));
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("Party Name of GRN and Purchase Voucher is not matching."));
        QCOMPARE(purchaseGridRows("select count(*) from SP where DocId = 8"), QStringLiteral("0"));
        party->setFocus();
        purchaseGridType(QStringLiteral("SHA01\r"));
        msgs.clear();
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(purchaseGridRows("select SPId, DCGRN, UpStk, PONo from SP where DocId = 8") + u';' +
                     purchaseGridRows("select LinkId from SP where SPId = 70") + u';' +
                     purchaseGridRows("select count(*) from SF1 where DocId = 8") +
                     purchaseGridRows("select count(*) from SPDet where SpId <> 70"),
                 QStringLiteral("71|70|2|PO-7;71;03"));

        // The note is used: a second voucher is refused it and the focus stays.
        newVoucher(form, msgs);
        note = m_window->findChild<QLineEdit*>(QStringLiteral("txtGRNNo"));
        note->setFocus();
        purchaseGridType(QStringLiteral("G12\r"));
        QCOMPARE(msgs.last().text, QStringLiteral("Purchase is already prepared from this GRN."));
        QCOMPARE(QApplication::focusWidget(), note);
        QCOMPARE(m_window->rows()->lineCount(), 0);

        // A number of no note says so and keeps the focus; an empty box frees the switch.
        msgs.clear();
        note->selectAll();
        purchaseGridType(QStringLiteral("G99\r"));
        QCOMPARE(msgs.last().text, QStringLiteral("There is no GRN with this number."));
        QCOMPARE(QApplication::focusWidget(), note);

        // The voucher deleted: the note is free again and a new voucher takes it.
        m_window->findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        purchaseGridSettle();
        QVERIFY(m_window->showDocument(71));
        TypedKeys::press(Qt::Key_D, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(purchaseGridRows("select count(*) from SP where DocId = 8") + u';' +
                     purchaseGridRows("select LinkId from SP where SPId = 70"),
                 QStringLiteral("0;0"));
        newVoucher(form, msgs);
        m_window->findChild<QLineEdit*>(QStringLiteral("txtGRNNo"))->setFocus();
        purchaseGridType(QStringLiteral("g12\r"));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(m_window->rows()->lineCount(), 3);
    }

    // A voucher the purchase window made from a picked note names the note on its line alone
    // (LnkTrnId; DCGRN 0) and the note names the voucher. Shown on the purchase form, edited and
    // saved with nothing changed, it keeps the note: the switch ticked and locked, the line still
    // linked, the note still taken.
    void windowVoucherKeepsItsNote()
    {
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(9, "G", 14)
                          .id(80)
                          .date("2024-06-01")
                          .party(kGridSupplier)
                          .set("LinkId", 81)
                          .line(TestData::Line(kGridRice, 4).unit(901).rate(12.5)))
            .document(TestData::Doc(8, "A", 1)
                          .id(81)
                          .date("2024-06-02")
                          .party(kGridSupplier)
                          .set("Act2Id", 3)
                          .set("UpStk", "2")
                          .line(TestData::Line(kGridRice, 4).unit(901).rate(12.5).set("LnkTrnId", 80)));
        MsgRecorder msgs;
        Entry::VariantWindow& w = openForm(QStringLiteral("FrmPur"));
        QVERIFY(w.showDocument(81));
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
        auto* noStock = w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
        QCOMPARE(QString("%1 %2").arg(int(noStock->isChecked())).arg(int(noStock->isEnabled())),
                 QString("1 0"));
        msgs.clear();
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.count() > 0 ? msgs.last().text : QString(), QString());
        QCOMPARE(
            purchaseGridRows("select SP.DCGRN, SP.UpStk, SPDet.LnkTrnId from SP join SPDet on SPDet.SpId = "
                             "SP.SPId where SP.SPId = 81") +
                u';' + purchaseGridRows("select LinkId from SP where SPId = 80"),
            QStringLiteral("0|2|80;81"));
    }

    // A goods received note another PC deleted after the voucher read it in: the save is refused
    // naming the note, nothing is written and what was typed stays.
    void noteDeletedMeanwhile_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("purchase") << "FrmPur";
        QTest::newRow("received") << "FrmPurWJ";
    }
    void noteDeletedMeanwhile()
    {
        QFETCH(QString, form);
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(9, "G", 13)
                          .id(75)
                          .date("2024-06-01")
                          .party(kGridSupplier)
                          .line(TestData::Line(kGridDal, 5).unit(902).rate(30)));
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(form, msgs);
        auto* note = w.findChild<QLineEdit*>(QStringLiteral("txtGRNNo"));
        note->setFocus();
        purchaseGridType(QStringLiteral("g13\r"));
        QCOMPARE(w.rows()->lineCount(), 1);
        db::exec(g().cnYear, "delete from SPDet where SpId = 75");
        db::exec(g().cnYear, "delete from SP where SPId = 75");
        msgs.clear();
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.count() ? msgs.last().text : QString(),
                 QStringLiteral("Can't save. Somebody else has deleted the goods received note 'G13'. Please "
                                "choose another and save again."));
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
        QCOMPARE(purchaseGridRows("select count(*) from SP where DocId = 8") + u';' +
                     purchaseGridRows("select count(*) from SPDet"),
                 QStringLiteral("0;0"));
        QCOMPARE(note->text() + u'|' + w.rows()->text(0, w.profile().column(Entry::kCodeKey)),
                 QStringLiteral("g13|D1"));
    }

    // Saved again with the discount rate 0: the discount line goes, the purchase line keeps its
    // key, the tax follows its new base, and a line of another kind stays as it was.
    void savedAgainMovesTheLines()
    {
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(QStringLiteral("FrmPur"), msgs);
        saveTyped(w, QStringLiteral("Toor Dal\r\r10\r\r100\r"), QStringLiteral("10\r\r4\r"));
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(purchaseGridRows("select count(*) from SP") +
                     purchaseGridRows("select count(*) from SPDet") +
                     purchaseGridRows("select count(*) from SF1 where DocId = 8") +
                     purchaseGridRows(
                         "select count(*) from SF2 where SF1Id in (select SF1Id from SF1 where DocId = 8)") +
                     purchaseGridRows("select count(*) from MdlsDefM"),
                 QStringLiteral("11112"));
        db::exec(g().cnYear, "insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt, ChqNo) "
                             "select 90, File1Id, 7, 3, '1', 0.5, '17' from File1");
        const QString before =
            purchaseGridRows("select File2Id, coalesce(ChqNo, '') from File2 order by File2Id");
        editFirst(w);
        w.findChild<QLineEdit*>(QStringLiteral("TxtRate1"))->setFocus();
        purchaseGridType(QStringLiteral("0\r"));
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(before, QStringLiteral("1|;2|6;3|7;90|17"));
        QCOMPARE(purchaseGridRows("select ActId, ActEffect, DocAmt from File1") + u';' +
                     purchaseGridRows("select File2Id, coalesce(ChqNo, ''), ActId, ActEffect, Amt from File2 "
                                      "order by File2Id"),
                 QStringLiteral("130|2|1040;1||3|1|1000;3|7|301|1|40;90|17|3|1|0.5"));
    }

    // A typed number another voucher took meanwhile moves on to the largest of its prefix + 1 (the
    // prefix typed in lower case with a blank), shown after the save; a free number stays, however
    // far above; a return's number under the same prefix does not count.
    void takenNumberMovesOn_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("takenMeanwhile");
        QTest::addColumn<QString>("saved");
        QTest::newRow("taken meanwhile") << "6" << true << "ab |10";
        QTest::newRow("free far above") << "500" << false << "ab |500";
        QTest::newRow("a return's number") << "5" << false << "ab |5";
    }
    void takenNumberMovesOn()
    {
        QFETCH(QString, number);
        QFETCH(bool, takenMeanwhile);
        QFETCH(QString, saved);
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(8, "AB", 9).id(50).date("2024-06-01").party(kGridSupplier))
            .document(TestData::Doc(12, "AB", 5).id(51).date("2024-06-01").party(kGridSupplier));
        MsgRecorder msgs;
        Entry::VariantWindow& w = openForm(QStringLiteral("FrmPur"));
        auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        prefix->setFocus();
        prefix->selectAll();
        purchaseGridType(QStringLiteral("ab \r") + number + u'\r');
        QCOMPARE(msgs.last().text, QStringLiteral("Do you want to add new purchase voucher?"));
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
        w.findChild<QLineEdit*>(QStringLiteral("TxtParty"))->setFocus();
        purchaseGridType(QStringLiteral("SHA01\r"));
        toCell(0, Entry::kNameKey);
        if (takenMeanwhile)
            TestData::Year(g().cnYear, g().intCompId, g().intYearId)
                .document(TestData::Doc(8, "AB", number.toLongLong()).id(52).date("2024-06-01").party(130));
        msgs.clear();
        saveTyped(w, QStringLiteral("Toor Dal\r\r10\r\r100\r"));
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(purchaseGridRows("select DocPref, DocNo from SP where SPId > 51 order by SPId desc limit 1"),
                 saved);
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(), saved.section(u'|', 1));
    }

    // "Don't Update Stock" ticked on an edit: the stock journal goes and the stock link is 0; the
    // received form with nothing received writes its lines and no stock journal.
    void stockSwitch()
    {
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(QStringLiteral("FrmPur"), msgs);
        saveTyped(w, QStringLiteral("Toor Dal\r\r10\r\r100\r"));
        const char* stockRows =
            "select (select count(*) from SF1 where DocId = 8) || (select count(*) from SF2 "
            "where SF1Id not in (select SF1Id from SF1 where DocId <> 8))";
        QCOMPARE(purchaseGridRows(stockRows), QStringLiteral("11"));
        editFirst(w);
        auto* noStock = w.findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
        QVERIFY(noStock->isEnabled());
        noStock->setFocus();
        QTest::keyClick(noStock, Qt::Key_Space);
        QVERIFY(noStock->isChecked());
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(purchaseGridRows("select UpStk from SP") + u';' + purchaseGridRows(stockRows) + u';' +
                     purchaseGridRows("select EngnFrTrnId from MdlsDefM where EngnId = 2"),
                 QStringLiteral("2;00;0"));
        QVERIFY(w.showDocument(1));
        QVERIFY(noStock->isChecked());

        Entry::VariantWindow& received = newVoucher(QStringLiteral("FrmPurWJ"), msgs);
        purchaseGridType(QStringLiteral("Toor Dal\r12\r0\r"));
        received.findChild<QLineEdit*>(QStringLiteral("TxtVal3"))->setFocus();
        purchaseGridType(QStringLiteral("50\r"));
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(purchaseGridRows("select Qty1, Qty from SPDet where SpId = 2") + u';' +
                     purchaseGridRows("select UpStk from SP where SPId = 2") + u';' +
                     purchaseGridRows(stockRows),
                 QStringLiteral("12|0;1;00"));
    }

    // The checks before a save: no line; a voucher another PC deleted meanwhile is refused, nothing
    // written, and stays on screen to be saved elsewhere.
    void refusedSaves()
    {
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(QStringLiteral("FrmPur"), msgs);
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("Please select at least one product."));
        msgs.clear();
        toCell(0, Entry::kNameKey);
        saveTyped(w, QStringLiteral("Toor Dal\r\r10\r\r100\r"));
        QCOMPARE(msgs.count(), 0);
        editFirst(w);
        for (const char* table : {"SPDet", "SP"})
            db::exec(g().cnYear, QStringLiteral("delete from %1").arg(QLatin1String(table)));
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("Can't save. Somebody else has deleted this record."));
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Editing));
        QCOMPARE(w.rows()->lineCount(), 1);
        QCOMPARE(purchaseGridRows("select count(*) from SP"), QStringLiteral("0"));
    }

    // A saved voucher shown by its number (the prefix in lower case with a blank, the number with
    // leading zeros): its lines with the next serial on the entry row and the footer as stored.
    // The series stepped with PgUp and PgDn in the prefix box: the first step beyond an end stays
    // on the voucher without a word, the next says so; an empty prefix walks every prefix; a
    // prefix without vouchers says so and clears the form. A number of none asks before a new one.
    void shownAndStepped()
    {
        using TestData::Doc;
        using TestData::Line;
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(Doc(8, "A", 1)
                          .id(60)
                          .date("2024-06-02")
                          .party(kGridSupplier)
                          .set("DiscRate", 10)
                          .set("DiscVal", 3)
                          .line(Line(kGridRice, 1).rate(10))
                          .line(Line(kGridDal, 1).rate(10))
                          .line(Line(kGridMoong, 1).rate(10)))
            .document(
                Doc(8, "A", 2).id(61).date("2024-06-03").party(kGridSupplier).line(Line(kGridDal, 2).rate(5)))
            .document(Doc(8, "B", 7)
                          .id(62)
                          .date("2024-06-04")
                          .party(kGridSupplier)
                          .line(Line(kGridDal, 1).rate(9)));
        MsgRecorder msgs;
        Entry::VariantWindow& w = openForm(QStringLiteral("FrmPur"));
        auto* prefix = w.findChild<QLineEdit*>(QStringLiteral("TxtDocPrefix"));
        const auto typeIn = [&](const QString& keys) {
            w.findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
            prefix->setFocus();
            prefix->selectAll();
            purchaseGridType(keys);
        };
        typeIn(QStringLiteral("b \r007\r"));
        QCOMPARE(w.shownId(), qint64(62));
        typeIn(QStringLiteral("a \r1\r"));
        QCOMPARE(w.shownId(), qint64(60));
        QCOMPARE(w.rows()->lineCount(), 3);
        QCOMPARE(grid()->model()->index(3, 0).data().toString(), QStringLiteral("4"));
        QCOMPARE(purchaseGridFooter(w),
                 QStringLiteral("30.00 10.00 3.00 0.00 0.00 0.00 0.00 0.00 0.00 27.00"));
        QCOMPARE(msgs.count(), 0);

        QList<qint64> walked;
        QStringList said;
        const auto press = [&](Qt::Key key) {
            msgs.clear();
            prefix->setFocus();
            TypedKeys::press(key);
            purchaseGridSettle();
            walked << w.shownId();
            said << msgs.last().text;
        };
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp})
            press(key);
        typeIn(QStringLiteral("A\r2\r"));
        for (int i = 0; i < 2; ++i)
            press(Qt::Key_PageUp);
        QCOMPARE(walked, (QList<qint64>{60, 60, 61, 61, 61, 61}));
        QCOMPARE(
            said.join(u'|'),
            QStringLiteral("|First Bill of the series||Last Bill of the series||Last Bill of the series"));

        // Every prefix, by number within the prefix.
        w.findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        prefix->clear();
        walked.clear();
        said.clear();
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_PageUp);
        QCOMPARE(walked, (QList<qint64>{60, 61, 62}));

        w.findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        prefix->setText(QStringLiteral("Z"));
        press(Qt::Key_PageUp);
        QCOMPARE(msgs.last().text, QStringLiteral("No records"));
        QCOMPARE(msgs.last().title, QStringLiteral("Search Bill"));
        QCOMPARE(w.shownId(), qint64(0));
        QCOMPARE(w.rows()->lineCount(), 0);

        msgs.clear();
        typeIn(QStringLiteral("A\r12\r"));
        QCOMPARE(msgs.last().text, QStringLiteral("Do you want to add new purchase voucher?"));
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
        QCOMPARE(prefix->text() + u'/' + w.findChild<QLineEdit*>(QStringLiteral("txtDocNo"))->text(),
                 QStringLiteral("A/12"));
    }

    // The purchase known by the supplier's bill: New puts the keyboard in the bill number; saved, it
    // is numbered over every prefix of its kind (after another's 4) under the bill followed by "-",
    // dated by the bill, its net posted whole to the purchase account, settled in the bill-wise
    // dialog and left open in the supplier's outstanding bills. A bill the party has is refused, an
    // empty one too; another party's bill passes. Shown again with its quantity as stored, edited
    // under another bill (its prefix follows in the journal, the voucher and the open item, its
    // number stays), then deleted with all it wrote, its open item too.
    void billPurchaseSaved()
    {
        using TestData::Doc;
        using TestData::Line;
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(Doc(150, "X1-", 4)
                          .id(80)
                          .date("2024-05-01")
                          .party(kGridOtherSupplier)
                          .set("BillNo", "X1")
                          .line(Line(kGridDal, 2.5).rate(4)));
        int settled = 0;
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"), [&settled](QDialog& d) {
            ++settled;
            QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click());
        });
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(QStringLiteral("FrmPur150"), msgs);
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TxtBillNo"))->text(), QStringLiteral("B1"));
        saveTyped(w, QStringLiteral("Toor Dal\r10\r100\r"), QStringLiteral("10\r\r4\r"));
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("CmdNew"));
        QCOMPARE(purchaseGridRows("select DocPref, DocNo, DocId, Act1Id, Act2Id, BillNo, BillDate = DocDate, "
                                  "DiscVal, STaxVal, coalesce(STaxType, ''), UpStk from SP where SPId = 81"),
                 QStringLiteral("B1-|5|150|130|3|B1|1|100|36||1"));
        QCOMPARE(purchaseGridRows("select ActId, ActEffect, DocAmt, DocPref from File1") + u';' +
                     purchaseGridRows("select coalesce(ChqNo, ''), ActId, ActEffect, Amt from File2") + u';' +
                     purchaseGridRows("select DocPrefix, DocNo, DocId from SF1 where SF1Id in (select "
                                      "EngnFrTrnId from MdlsDefM where EngnId = 2)") +
                     u';' +
                     purchaseGridRows("select DocId, DocPref, DocNo, ActId, ActEffect, DocAmt from AgA1"),
                 QStringLiteral("130|2|936|B1-;|3|1|936;B1-|5|150;150|B1-|5|130|2|936"));
        QCOMPARE(settled, 1);
        QCOMPARE(purchaseGridPending(kGridSupplier), QStringLiteral("B1-5|2024-06-12|-936.00|-936.00"));

        const auto save = [&](const QString& bill) {
            auto* box = m_window->findChild<QLineEdit*>(QStringLiteral("TxtBillNo"));
            box->setFocus();
            box->selectAll();
            if (bill.isEmpty())
                QTest::keyClick(box, Qt::Key_Delete);
            purchaseGridType(bill);
            msgs.clear();
            TypedKeys::press(Qt::Key_S, Qt::AltModifier);
            purchaseGridSettle();
            return msgs.count() ? msgs.last().text : QString();
        };
        Entry::VariantWindow& second = newVoucher(QStringLiteral("FrmPur150"), msgs);
        purchaseGridType(QStringLiteral("Toor Dal\r1\r100\r"));
        QCOMPARE(save(QStringLiteral("B1")), QStringLiteral("Bill No for selected party already exist."));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TxtBillNo"));
        QCOMPARE(save(QString()), QStringLiteral("Please enter the Party Bill number."));
        QCOMPARE(save(QStringLiteral("X1")), QString());
        QCOMPARE(purchaseGridRows("select DocPref, DocNo from SP where SPId = 82"), QStringLiteral("X1-|6"));

        // Shown again: the quantities as stored, without decimals they do not have.
        QVERIFY(second.showDocument(80));
        QCOMPARE(purchaseGridLine(second, 0), QStringLiteral("1|D1|Toor Dal|2.5|4.00|10.00|0.00|0.00|10.00"));
        QVERIFY(second.showDocument(81));
        QCOMPARE(purchaseGridLine(second, 0),
                 QStringLiteral("1|D1|Toor Dal|10|100.00|1000.00|0.00|0.00|1000.00"));
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TxtBillNo"));
        QCOMPARE(save(QStringLiteral("B9")), QString());
        QCOMPARE(purchaseGridRows("select DocPref, DocNo, BillNo from SP where SPId = 81") + u';' +
                     purchaseGridRows("select DocPref from File1 where DocNo = 5") + u';' +
                     purchaseGridRows("select DocPrefix from SF1 where DocNo = 5") + u';' +
                     purchaseGridRows("select DocPref from AgA1 where DocNo = 5"),
                 QStringLiteral("B9-|5|B9;B9-;B9-;B9-"));
        QCOMPARE(purchaseGridPending(kGridSupplier),
                 QStringLiteral("B9-5|2024-06-12|-936.00|-936.00;X1-6|2024-06-12|-100.00|-100.00"));

        QVERIFY(second.showDocument(81));
        TypedKeys::press(Qt::Key_D, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to delete the bill?"));
        QCOMPARE(purchaseGridRows(
                     "select (select count(*) from SP where SPId = 81) || (select count(*) from "
                     "SPDet where SpId = 81) || (select count(*) from File1 where DocNo = 5) || "
                     "(select count(*) from SF1 where DocNo = 5) || (select count(*) from "
                     "MdlsDefM where MdlFrTrnId = 81) || (select count(*) from AgA1 where DocNo = 5)"),
                 QStringLiteral("000000"));
        QCOMPARE(purchaseGridPending(kGridSupplier), QStringLiteral("X1-6|2024-06-12|-100.00|-100.00"));
    }

    // The bill search lists the bills as text ("10" before "9"), two parties' same bill both; a
    // click on "Bill Date" sorts by the date; Ok at once takes the first bill; Cancel keeps the
    // bill shown. PgUp walks every bill from the one shown; none says so.
    void billSearchAndSeries()
    {
        using TestData::Doc;
        const auto bill = [](qint64 id, const char* billNo, const char* date, qint64 party) {
            const QString no = QString::fromLatin1(billNo);
            return Doc(150, no + u'-', id)
                .id(id)
                .date(QString::fromLatin1(date))
                .party(party)
                .set(QStringLiteral("BillNo"), no)
                .set(QStringLiteral("BillDate"), QString::fromLatin1(date));
        };
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(bill(90, "9", "2024-06-05", kGridSupplier))
            .document(bill(91, "10", "2024-06-20", kGridSupplier))
            .document(bill(92, "A1", "2024-05-02", kGridOtherSupplier))
            .document(bill(93, "10", "2024-06-01", kGridOtherSupplier));
        MsgRecorder msgs;
        Entry::VariantWindow& w = openForm(QStringLiteral("FrmPur150"));
        QStringList listed;
        Dialogs::answer(QStringLiteral("frmSrchPur150"), [&listed](QDialog& d) {
            QTreeWidget* list = static_cast<frmSrchPur150&>(d).lvwDoc;
            const auto texts = [list] {
                QStringList t;
                for (int i = 0; i < list->topLevelItemCount(); ++i)
                    t << list->topLevelItem(i)->text(0) + u'/' + list->topLevelItem(i)->text(3);
                return t.join(u',');
            };
            listed << texts();
            Q_EMIT list->header()->sectionClicked(1);
            listed << texts();
            d.accept();
        });
        TypedKeys::press(Qt::Key_R, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(listed.join(u';'), QStringLiteral("10/Sharma Suppliers,10/Gupta Traders,9/Sharma Suppliers,"
                                                   "A1/Gupta Traders;A1/Gupta Traders,10/Gupta Traders,"
                                                   "9/Sharma Suppliers,10/Sharma Suppliers"));
        QCOMPARE(w.shownId(), qint64(91));
        Dialogs::answer(QStringLiteral("frmSrchPur150"), [](QDialog& d) { d.reject(); });
        TypedKeys::press(Qt::Key_R, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(w.shownId(), qint64(91));
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));

        // Next from the bill shown, then from none.
        QList<qint64> walked;
        TypedKeys::press(Qt::Key_PageUp);
        purchaseGridSettle();
        walked << w.shownId();
        w.findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        for (int i = 0; i < 2; ++i) {
            TypedKeys::press(Qt::Key_PageUp);
            purchaseGridSettle();
            walked << w.shownId();
        }
        QCOMPARE(walked, (QList<qint64>{92, 90, 91}));
        QCOMPARE(msgs.count(), 0);

        db::exec(g().cnYear, "delete from SP");
        w.findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        TypedKeys::press(Qt::Key_PageUp);
        purchaseGridSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("No records"));
        Dialogs::answer(QStringLiteral("frmSrchPur150"), [](QDialog& d) { d.reject(); });
        TypedKeys::press(Qt::Key_R, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("There is no Voucher."));
        QCOMPARE(msgs.last().title, QStringLiteral("Search for Voucher"));
    }

    // The return notes who pays the freight and how much, and the carrier as the transporter too:
    // a list of "To Pay" (as a new return starts) and "Paid", a value box that takes a figure only;
    // neither is part of the footer or the net. Saved, then shown again as stored.
    void returnFreight_data()
    {
        QTest::addColumn<bool>("paid");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("untouched") << false << ""
                                   << "1|0|Road Lines|Road Lines|1000"
                                   << "To Pay|0.00";
        QTest::newRow("paid, letters refused") << true << "1x5d0.00"
                                               << "2|150|Road Lines|Road Lines|1000"
                                               << "Paid|150.00";
    }
    void returnFreight()
    {
        QFETCH(bool, paid);
        QFETCH(QString, value);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(QStringLiteral("FrmPurRet"), msgs);
        purchaseGridType(QStringLiteral("Toor Dal\r\r10\r100\r"));
        auto* type = w.findChild<QComboBox*>(QStringLiteral("CmbFrieghtType"));
        auto* freight = w.findChild<QLineEdit*>(QStringLiteral("TxtFrieghtValue"));
        QVERIFY(type && freight);
        QCOMPARE(type->currentText(), QStringLiteral("To Pay"));
        QCOMPARE(purchaseGridComboItems(*type), QStringLiteral("To Pay,Paid"));
        w.findChild<QLineEdit*>(QStringLiteral("TxtDispTrue"))->setFocus();
        purchaseGridType(QStringLiteral("Road Lines"));
        if (paid) {
            // The list drops down as it takes the focus: Down and Enter take "Paid".
            type->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(type->view()->isVisible());
            QTest::keyClick(type->view(), Qt::Key_Down);
            QTest::keyClick(type->view(), Qt::Key_Return);
            QTRY_VERIFY(!type->view()->isVisible());
            QCOMPARE(type->currentText(), QStringLiteral("Paid"));
        }
        freight->setFocus();
        purchaseGridType(value);
        QCOMPARE(freight->text(), value.remove(u'x').remove(u'd'));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("LblNet"))->text(), QStringLiteral("1000.00"));
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(purchaseGridRows("select FreightType, FreightVal, TPTName, DispThrough, (select DocAmt from "
                                  "File1) from SP"),
                 stored);
        QVERIFY(w.showDocument(db::scalar(g().cnYear, "select SPId from SP").toLongLong()));
        QCOMPARE(type->currentText() + u'|' + freight->text(), shown);
        // A new return starts on "To Pay" again.
        w.findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        QCOMPARE(type->currentText() + u'|' + freight->text(), QStringLiteral("To Pay|"));
    }

    // With the company's edit/delete password waived, Edit and Delete ask it still on the purchase
    // forms, but not on the return; a refused password changes nothing.
    void passwordWaived_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("docId");
        QTest::addColumn<bool>("asks");
        QTest::newRow("purchase") << "FrmPur" << 8 << true;
        QTest::newRow("received") << "FrmPurWJ" << 8 << true;
        QTest::newRow("bill") << "FrmPur150" << 150 << true;
        QTest::newRow("return") << "FrmPurRet" << 12 << false;
    }
    void passwordWaived()
    {
        QFETCH(QString, form);
        QFETCH(int, docId);
        QFETCH(bool, asks);
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .document(TestData::Doc(docId, "AB-", 9)
                          .id(50)
                          .date("2024-06-01")
                          .party(kGridSupplier)
                          .set("BillNo", "AB")
                          .line(TestData::Line(kGridDal, 1).rate(10)));
        g().intNoEditPass = 1;
        int asked = 0;
        Dialogs::answer(QStringLiteral("frmEdtDelPass"), [&asked](QDialog& d) {
            ++asked;
            d.reject();
        });
        MsgRecorder msgs;
        Entry::VariantWindow& w = openForm(form);
        QVERIFY(w.showDocument(50));
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(asked, asks ? 1 : 0);
        QCOMPARE(int(w.state()), int(asks ? Entry::DocumentState::Viewing : Entry::DocumentState::Editing));
        w.findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
        QVERIFY(w.showDocument(50));
        TypedKeys::press(Qt::Key_D, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(asked, asks ? 2 : 0);
        QCOMPARE(purchaseGridRows("select count(*) from SP"), QString::number(asks ? 1 : 0));
    }

    // Enter on "Are you sure to Quit?" answers No on the purchase forms, Yes on the return; a No
    // keeps the window with what is typed in it.
    void quitQuestion_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("buttons");
        QTest::newRow("purchase") << "FrmPur" << int(Msg::Buttons::YesNoDefaultNo);
        QTest::newRow("received") << "FrmPurWJ" << int(Msg::Buttons::YesNoDefaultNo);
        QTest::newRow("return") << "FrmPurRet" << int(Msg::Buttons::YesNo);
    }
    void quitQuestion()
    {
        QFETCH(QString, form);
        QFETCH(int, buttons);
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(form, msgs);
        purchaseGridType(QStringLiteral("Toor Dal\r"));
        msgs.queueAnswer(Msg::Answer::No);
        w.findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
        purchaseGridSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to Quit?"));
        QCOMPARE(int(msgs.last().buttons), buttons);
        QVERIFY(w.isVisible());
        QCOMPARE(w.rows()->lineCount(), 1);
        w.findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
        purchaseGridSettle();
        QVERIFY(!w.isVisible());
    }

    // The party's bill-wise books on a save and a delete: a purchase on credit is the supplier's
    // open item, settling the advance paid to him in the bill-wise dialog; its delete removes the
    // item and the adjustment, and the advance is open in full again. A purchase from the cash
    // account writes no item and neither its save nor its delete has a bill-wise step.
    void deleteAndTheBillWiseBooks_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("credit purchase") << "FrmPur"
                                         << "SHA01"
                                         << "\r10\r\r100\r"
                                         << "900|68|1|500;901|8|2|500;1"
                                         << "A1|2024-06-12|-1000.00|-500.00" << 1;
        QTest::newRow("credit, supplier's bill") << "FrmPur150"
                                                 << "SHA01"
                                                 << "10\r100\r"
                                                 << "900|68|1|500;901|150|2|500;1"
                                                 << "B1-1|2024-06-12|-1000.00|-500.00" << 1;
        QTest::newRow("cash purchase") << "FrmPur"
                                       << "CSH"
                                       << "\r10\r\r100\r"
                                       << "900|68|1|500;0"
                                       << "PV1|2024-05-01|500.00|500.00" << 0;
        QTest::newRow("cash, supplier's bill") << "FrmPur150"
                                               << "CSH"
                                               << "10\r100\r"
                                               << "900|68|1|500;0"
                                               << "PV1|2024-05-01|500.00|500.00" << 0;
    }
    void deleteAndTheBillWiseBooks()
    {
        QFETCH(QString, form);
        QFETCH(QString, party);
        QFETCH(QString, keys);
        QFETCH(QString, saved);
        QFETCH(QString, pending);
        QFETCH(int, dialogs);
        db::exec(g().cnMaster, "update ActMst set ActUsrCode1 = 'CSH' where ActId = 1");
        // An advance of 500.00 paid to the supplier, open.
        TestData::Year(g().cnYear, g().intCompId, g().intYearId)
            .row("AgA1", "AgA1Id", 900,
                 {{"NewId", g().intCompId},
                  {"OldId", g().intYearId},
                  {"LocId", 1},
                  {"DocId", 68},
                  {"DocPref", "PV"},
                  {"DocNo", 1},
                  {"DocDate", "2024-05-01"},
                  {"DueDate", "2024-05-01"},
                  {"ActId", kGridSupplier},
                  {"ActEffect", "1"},
                  {"DocAmt", 500}});
        int shown = 0;
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"), [&shown](QDialog& d) {
            ++shown;
            QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click());
        });
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(form, msgs, party);
        saveTyped(w, QStringLiteral("Toor Dal\r") + keys);
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        const char* books = "select AgA1Id, DocId, ActEffect, DocAmt from AgA1 order by AgA1Id";
        QCOMPARE(purchaseGridRows(books) + u';' + purchaseGridRows("select count(*) from AgA2"), saved);
        QCOMPARE(purchaseGridPending(kGridSupplier), pending);
        QCOMPARE(shown, dialogs);

        QVERIFY(w.showDocument(db::scalar(g().cnYear, "select SPId from SP").toLongLong()));
        TypedKeys::press(Qt::Key_D, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.last().text, QStringLiteral("Are you sure to delete the bill?"));
        QCOMPARE(purchaseGridRows("select count(*) from SP"), QStringLiteral("0"));
        QCOMPARE(purchaseGridRows(books) + u';' + purchaseGridRows("select count(*) from AgA2"),
                 QStringLiteral("900|68|1|500;0"));
        QCOMPARE(purchaseGridPending(kGridSupplier), QStringLiteral("PV1|2024-05-01|500.00|500.00"));
        QCOMPARE(shown, dialogs);
    }

    // The purchase account of a saved voucher changed: saved again, its account line moves to the
    // new account and keeps its key; the charges' lines stay as they were.
    void purchaseAccountMoved()
    {
        TestData::Masters(g().cnMaster).account(302, "Purchase Grain", 7, {{"ActUsrCode1", "PGR"}});
        // The company's field settings show the purchase account box.
        db::exec(g().cnSet, "delete from EntFrmDef where NewId = ? and DocId = 8", {g().intCompId});
        db::exec(g().cnSet,
                 "insert into EntFrmDef (NewId, DocId, DueDate, DocAct, GRNNo, PONo) values (?, 8, '1', '1', "
                 "'1', '1')",
                 {g().intCompId});
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(QStringLiteral("FrmPur"), msgs);
        saveTyped(w, QStringLiteral("Toor Dal\r\r10\r\r100\r"), QStringLiteral("10\r\r4\r"));
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        const char* lines =
            "select File2Id, coalesce(ChqNo, ''), GrpId, ActId, ActEffect, Amt from File2 order by File2Id";
        const QString before = purchaseGridRows(lines);
        QCOMPARE(before, QStringLiteral("1||7|3|1|1000;2|6|11|300|2|100;3|7|12|301|1|36"));

        QVERIFY(w.showDocument(db::scalar(g().cnYear, "select SPId from SP").toLongLong()));
        TypedKeys::press(Qt::Key_E, Qt::AltModifier);
        purchaseGridSettle();
        auto* code = w.findChild<QLineEdit*>(QStringLiteral("txtActCode"));
        code->setFocus();
        code->selectAll();
        purchaseGridType(QStringLiteral("PGR\r"));
        QCOMPARE(w.findChild<QComboBox*>(QStringLiteral("cmbActName"))->currentText(),
                 QStringLiteral("Purchase Grain"));
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(purchaseGridRows(lines),
                 QString(before).replace(QStringLiteral("1||7|3|"), QStringLiteral("1||7|302|")));
        QCOMPARE(purchaseGridRows("select Act2Id from SP"), QStringLiteral("302"));
    }

    // A failure inside a save or a delete (forced by the file) rolls everything back, says so and
    // keeps what is on screen: a new voucher leaves no row; a delete leaves the voucher whole,
    // with its bill-wise item, still shown.
    void failuresRollBack()
    {
        MsgRecorder msgs;
        Entry::VariantWindow& w = newVoucher(QStringLiteral("FrmPur"), msgs);
        db::exec(g().cnYear, "create trigger ForcedFailure before insert on File2 begin select raise(abort, "
                             "'forced failure'); end");
        saveTyped(w, QStringLiteral("Toor Dal\r\r10\r\r100\r"));
        QVERIFY(msgs.last().text.contains(QStringLiteral("forced failure")));
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Entering));
        QCOMPARE(w.rows()->lineCount(), 1);
        const char* written = "select (select count(*) from SP) || (select count(*) from SPDet) || (select "
                              "count(*) from File1) || (select count(*) from File2) || (select count(*) from "
                              "AgA1) || (select count(*) from MdlsDefM) || (select count(*) from SF1)";
        QCOMPARE(purchaseGridRows(written), QStringLiteral("0000001"));

        db::exec(g().cnYear, "drop trigger ForcedFailure");
        msgs.clear();
        TypedKeys::press(Qt::Key_S, Qt::AltModifier);
        purchaseGridSettle();
        QCOMPARE(msgs.count(), 0);
        QCOMPARE(purchaseGridRows(written), QStringLiteral("1111122"));
        db::exec(g().cnYear, "create trigger ForcedFailure before delete on File2 begin select raise(abort, "
                             "'forced failure'); end");
        QVERIFY(w.showDocument(1));
        TypedKeys::press(Qt::Key_D, Qt::AltModifier);
        purchaseGridSettle();
        QVERIFY(msgs.last().text.contains(QStringLiteral("forced failure")));
        QCOMPARE(int(w.state()), int(Entry::DocumentState::Viewing));
        QCOMPARE(w.shownId(), qint64(1));
        QCOMPARE(purchaseGridRows(written), QStringLiteral("1111122"));
    }
};

ZENTAVO_TEST_MAIN(TstPurchaseVariantGrid)
#include "tst_purchasevariantgrid.moc"
