// The sales window's dispatch and delivery fields as the operator types them: they are stored with
// the bill and come back exactly when the bill is shown again; "Don't Update Stock" writes no stock
// journal and shows ticked again; a reset empties them; the address chosen is the company address
// the bill prints. Also the mapping between the fields and the stored columns, without a window.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "Dialogs.h"
#include "FrmBilAdjDoc.h"
#include "FrmSalBilNew.h"
#include "GridRows.h"
#include "SalesBillPrint.h"
#include "SalesDispatch.h"
#include "SalesDispatchBox.h"
#include "SalesForms.h"
#include "SalesGrid.h"
#include "SalesWindowFixture.h"
#include "TestMain.h"
#include "TestSeams.h"
#include "WindowHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

namespace {

constexpr qint64 kHeaderFieldsParty = 131;
constexpr qint64 kHeaderFieldsProduct = 1;

// Every field with a value of its own, as an operator would type them.
SalesDispatch::Fields headerFieldsTyped(int docId)
{
    SalesDispatch::Fields f;
    f.dcDate = QDate::currentDate().addDays(-3);
    f.orderDate = QDate::currentDate().addDays(-2);
    f.dispatchDate = QDate::currentDate().addDays(-1);
    f.dispatchThrough = QStringLiteral("Road Carriers");
    f.dispatchDocNo = QStringLiteral("RR-4471");
    f.destination = QStringLiteral("Nashik");
    f.vehicleNo = QStringLiteral("MH 15 AB 1234");
    if (docId == Sales::kLorryReceipt) {
        f.termsDelivery = QStringLiteral("Pune");
        f.transporter = QStringLiteral("Naka 7");
        f.driverName = QStringLiteral("Ramesh");
    }
    f.issueDate = QDate::currentDate().addDays(-4);
    f.issueTime = QStringLiteral("10:30");
    f.removalDate = QDate::currentDate().addDays(-5);
    f.removalTime = QStringLiteral("16:45");
    f.addressId = QStringLiteral("2");
    f.noStockUpdate = true;
    f.narration = QStringLiteral("Deliver before Friday");
    return f;
}

} // namespace

using HeaderFields = SalesDispatch::Fields;

class TstSalesHeaderFields : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

    // A new document of the kind numbered 31 for the party with one line of 5 at 100.00.
    FrmSalBilNew* typedDocument(int docId = Sales::kSalesInvoice)
    {
        // The window's kind number of each document kind.
        static const QHash<int, int> variants{{Sales::kSalesInvoice, 1},    {Sales::kSalesOrder, 2},
                                              {Sales::kDeliveryChallan, 3}, {Sales::kSalesReturn, 4},
                                              {Sales::kProforma, 5},        {Sales::kExciseInvoice, 6},
                                              {Sales::kLabourInvoice, 7},   {Sales::kLorryReceipt, 8}};
        const bool lorry = docId == Sales::kLorryReceipt;
        auto* form = qobject_cast<FrmSalBilNew*>(WindowHost::openForm(FormRequest{
            .formName = QStringLiteral("FrmSalBilNew"),
            .docId = docId,
            .caption = lorry ? QStringLiteral("Lorry Receipt(LR)") : QStringLiteral("Sales Invoice"),
            .variant = variants.value(docId),
            .orderMode = docId == Sales::kSalesOrder}));
        if (!form)
            return nullptr;
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
        SalesWindowFixture::enterText(form->findChild<QComboBox*>(QStringLiteral("CmbParty"))->lineEdit(),
                                      QStringLiteral("Joshi Traders"));
        SalesWindowFixture::typeLine(form, kHeaderFieldsProduct);
        return form;
    }

    // Types the fields into the window's boxes, each by its name.
    static void typeFields(FrmSalBilNew* form, const HeaderFields& f)
    {
        auto text = [form](const char* name, const QString& value) {
            auto* box = form->findChild<QLineEdit*>(QString::fromLatin1(name));
            QVERIFY(box);
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, value);
        };
        auto date = [form](const char* name, const QDate& value) {
            auto* box = form->findChild<QDateEdit*>(QString::fromLatin1(name));
            QVERIFY(box);
            box->setDate(value);
        };
        date("DTPDCDate", f.dcDate);
        date("DTPOrderDate", f.orderDate);
        date("DTPDispDocDate", f.dispatchDate);
        text("TxtDispTrue", f.dispatchThrough);
        text("TxtDispDocNo", f.dispatchDocNo);
        text("TxtDestination", f.destination);
        text("txtVeh", f.vehicleNo);
        text("TxtTermDelevary", f.termsDelivery);
        text("txtTPT", f.transporter);
        text("txtDrvName", f.driverName);
        date("dtpInv", f.issueDate);
        text("txtTimeInv", f.issueTime);
        date("dtpRem", f.removalDate);
        text("txtTimeRem", f.removalTime);
        auto* address = form->findChild<QComboBox*>(QStringLiteral("cboAddress"));
        address->setCurrentIndex(address->findData(f.addressId.toInt()));
        form->findChild<QCheckBox*>(QStringLiteral("ChkUpStk"))->setChecked(f.noStockUpdate);
        text("txtRmk", f.narration);
    }

    void saveWithSettlement(FrmSalBilNew* form)
    {
        Dialogs::answer(QStringLiteral("FrmBilAdjDoc"),
                        [](QDialog& d) { QVERIFY(static_cast<FrmBilAdjDoc&>(d).CmdSaveClose_Click()); });
        SalesWindowFixture::press(form, "CmdSave");
    }

    // The saved document of the kind numbered 31 shown again by typing its number.
    static void showAgain(FrmSalBilNew* form)
    {
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("31"));
    }

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        SalesWindowFixture::addPartyAndStock(kHeaderFieldsParty, QStringLiteral("Joshi Traders"),
                                             QStringLiteral("JOS"), kHeaderFieldsProduct);
        m_window = SalesWindowFixture::shownMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        TestSeams::reset();
        SettingsFixture::finish();
    }

    void fieldsSurviveSaveAndShow_data()
    {
        QTest::addColumn<int>("docId");
        QTest::newRow("sales invoice") << int(Sales::kSalesInvoice);
        QTest::newRow("lorry receipt") << int(Sales::kLorryReceipt);
    }
    void fieldsSurviveSaveAndShow()
    {
        QFETCH(int, docId);
        MsgRecorder msgs;
        FrmSalBilNew* form = typedDocument(docId);
        QVERIFY(form);
        QCOMPARE(form->lngDocId, docId);
        const HeaderFields typed = headerFieldsTyped(docId);
        typeFields(form, typed);
        QCOMPARE(form->dispatchBox()->fields(), typed);
        saveWithSettlement(form);
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));

        QSqlQuery sp =
            db::exec(g().cnYear,
                     "select DcDate, PODate, DispDocDate, DispThrough, DispDocNo, Destination, VehNo, "
                     "TermsDelevary, TPTName, BillNo, SttsId, UpStk, IssDate, IssTime, RemvDate, RemvTime, "
                     "DocRmk from SP where DocId = ? and DocNo = 31",
                     {docId});
        QVERIFY(sp.next());
        const QStringList stored{typed.dcDate.toString(Qt::ISODate),
                                 typed.orderDate.toString(Qt::ISODate),
                                 typed.dispatchDate.toString(Qt::ISODate),
                                 typed.dispatchThrough,
                                 typed.dispatchDocNo,
                                 typed.destination,
                                 typed.vehicleNo,
                                 typed.termsDelivery,
                                 typed.transporter,
                                 typed.driverName,
                                 QStringLiteral("2"),
                                 QStringLiteral("2"),
                                 typed.issueDate.toString(Qt::ISODate),
                                 typed.issueTime,
                                 typed.removalDate.toString(Qt::ISODate),
                                 typed.removalTime,
                                 typed.narration};
        for (int i = 0; i < stored.size(); ++i)
            QCOMPARE(sp.value(i).toString(), stored[i]);

        // The window was reset; the bill shown again by its number shows every field as typed.
        QCOMPARE(form->dispatchBox()->fields().destination, QString());
        showAgain(form);
        QCOMPARE(form->lngTrnId > 0, true);
        QCOMPARE(form->dispatchBox()->fields(), typed);
        QVERIFY(form->findChild<QCheckBox*>(QStringLiteral("ChkUpStk"))->isChecked());
    }

    // A document of every kind typed with its charges, freight terms and fields, shown again,
    // edited with nothing typed and saved again stores every column of its header and lines as
    // before: the lorry receipt's consignment charges and service tax, the bill's charges, freight
    // and narration among them. The order keeps its own tables.
    void reSavedUnchangedKeepsEveryColumn_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<QStringList>("charges"); // box name, then the figure typed
        QTest::addColumn<int>("freightType");     // the freight list's entry chosen
        const QStringList billCharges{"TxtAORate", "2", "txtAdvance", "15", "txtMandiTax", "4"};
        QTest::newRow("sales invoice") << int(Sales::kSalesInvoice) << billCharges << 1;
        QTest::newRow("delivery challan") << int(Sales::kDeliveryChallan) << billCharges << 1;
        QTest::newRow("sales return") << int(Sales::kSalesReturn) << billCharges << 2;
        QTest::newRow("proforma") << int(Sales::kProforma) << billCharges << 1;
        QTest::newRow("excise invoice") << int(Sales::kExciseInvoice) << billCharges << 1;
        QTest::newRow("labour invoice") << int(Sales::kLabourInvoice) << billCharges << 1;
        QTest::newRow("sales order") << int(Sales::kSalesOrder) << QStringList{"TxtAORate", "2"} << 1;
        QTest::newRow("lorry receipt")
            << int(Sales::kLorryReceipt)
            << QStringList{"txtHamaliLR", "25", "txtDoorLR",   "30", "txtValSurLR", "12",
                           "txtSTChrLR",  "8",  "txtAddOthLR", "5",  "txtSTRateLR", "12.36"}
            << 3;
    }
    void reSavedUnchangedKeepsEveryColumn()
    {
        QFETCH(int, docId);
        QFETCH(QStringList, charges);
        QFETCH(int, freightType);
        MsgRecorder msgs;
        FrmSalBilNew* form = typedDocument(docId);
        QVERIFY(form);
        HeaderFields typed = headerFieldsTyped(docId);
        typed.noStockUpdate = false;
        typeFields(form, typed);
        for (int i = 0; i + 1 < charges.size(); i += 2) {
            auto* box = form->findChild<QLineEdit*>(charges[i]);
            QVERIFY2(box && box->isVisibleTo(form), qPrintable(charges[i]));
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, charges[i + 1]);
            QTest::keyClick(box, Qt::Key_Tab);
        }
        auto* freight = form->findChild<QComboBox*>(QStringLiteral("CmbFrieghtType"));
        freight->setCurrentIndex(freight->findData(freightType));
        auto* freightValue = form->findChild<QLineEdit*>(QStringLiteral("TxtFrieghtValue"));
        freightValue->setFocus();
        freightValue->selectAll();
        QTest::keyClicks(freightValue, QStringLiteral("50"));
        QTest::keyClick(freightValue, Qt::Key_Tab);
        saveWithSettlement(form);
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        // Every stored column of the rows as "column=value" (null apart from ""), row after row.
        auto rows = [docId](const QString& sql) {
            QStringList out;
            QSqlQuery q = db::exec(g().cnYear, sql, {docId});
            while (q.next()) {
                for (int i = 0; i < q.record().count(); ++i)
                    out << q.record().fieldName(i) + u'=' +
                               (q.value(i).isNull() ? QStringLiteral("(null)") : q.value(i).toString());
            }
            return out;
        };
        const bool order = docId == Sales::kSalesOrder;
        const QString header = order ? QStringLiteral("select * from SPOrd where DocId = ? and DocNo = 31")
                                     : QStringLiteral("select * from SP where DocId = ? and DocNo = 31");
        const QString lines =
            order
                ? QStringLiteral("select D.* from SPOrdDet D join SPOrd H on H.SPOrdId = D.SPOrdId where "
                                 "H.DocId = ? and H.DocNo = 31 order by D.SrNo")
                : QStringLiteral("select D.* from SPDet D join SP on SP.SPId = D.SpId where SP.DocId = ? and "
                                 "SP.DocNo = 31 order by D.SrNo");
        const QStringList savedHeader = rows(header);
        const QStringList savedLines = rows(lines);
        QVERIFY(!savedHeader.isEmpty());
        QVERIFY(!savedLines.isEmpty());
        QVERIFY2(savedHeader.contains(QStringLiteral("FreightType=%1").arg(freightType)),
                 qPrintable(savedHeader.join(u' ')));
        QVERIFY(savedHeader.contains(QStringLiteral("FreightVal=50")));
        if (docId == Sales::kLorryReceipt) {
            for (const char* stored :
                 {"Add1Val=25", "Add2Val=30", "TOTVal=12", "SurVal=8", "AddOthVal=5", "STaxRate=12.36"})
                QVERIFY2(savedHeader.contains(QLatin1String(stored)), stored);
        }

        showAgain(form);
        QVERIFY(form->lngTrnId > 0);
        g().intNoEditPass = 1;
        SalesWindowFixture::press(form, "CmdEdit");
        saveWithSettlement(form);
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(rows(header), savedHeader);
        QCOMPARE(rows(lines), savedLines);
    }

    // Ticked, the bill writes no stock journal (nor a stock line) and keeps "2"; unticked, it moves
    // the stock.
    void dontUpdateStockWritesNoStockRows_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("stockLines");
        QTest::addColumn<QString>("upStk");
        QTest::newRow("ticked") << true << 0 << "2";
        QTest::newRow("unticked") << false << 1 << "1";
    }
    void dontUpdateStockWritesNoStockRows()
    {
        QFETCH(bool, ticked);
        QFETCH(int, stockLines);
        QFETCH(QString, upStk);
        MsgRecorder msgs;
        FrmSalBilNew* form = typedDocument();
        QVERIFY(form);
        auto* box = form->findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
        QVERIFY(box->isVisible() && box->isEnabled());
        QCOMPARE(box->text(), QStringLiteral("Don't &Update Stock"));
        box->setChecked(ticked);
        saveWithSettlement(form);
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(db::scalar(g().cnYear, "select UpStk from SP where DocId = 7 and DocNo = 31").toString(),
                 upStk);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SF2").toInt(), stockLines);
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SF1").toInt(), stockLines);
        showAgain(form);
        QCOMPARE(box->isChecked(), ticked);

        // Edited and saved again with the box changed, the stock follows the box.
        g().intNoEditPass = 1;
        SalesWindowFixture::press(form, "CmdEdit");
        QVERIFY(box->isEnabled());
        box->setChecked(!ticked);
        saveWithSettlement(form);
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QCOMPARE(db::scalar(g().cnYear, "select count(*) from SF2").toInt(), 1 - stockLines);
    }

    // Cancel (a reset) empties every field, puts the dates on the work date, the first address and
    // the stock box unticked.
    void resetClearsTheFields()
    {
        FrmSalBilNew* form = typedDocument();
        QVERIFY(form);
        typeFields(form, headerFieldsTyped(Sales::kSalesInvoice));
        form->findChild<QCheckBox*>(QStringLiteral("ChkUpStk"))->setEnabled(false);
        SalesWindowFixture::press(form, "CmdCancel");
        const QDate work = form->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->date();
        HeaderFields empty;
        empty.dcDate = empty.orderDate = empty.dispatchDate = empty.issueDate = empty.removalDate = work;
        QCOMPARE(form->dispatchBox()->fields(), empty);
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("cboAddress"))->currentText(),
                 QStringLiteral("First Address"));
        // The opened window takes no typing in the header until a number is given.
        for (const char* name : {"TxtDcNo", "TxtOrderNo", "TxtDispTrue", "txtVeh"})
            QVERIFY2(!form->findChild<QLineEdit*>(QString::fromLatin1(name))->isEnabled(), name);
        // A new document after the reset may tick the box again.
        SalesWindowFixture::enterText(form->findChild<QLineEdit*>(QStringLiteral("txtDocNo")),
                                      QStringLiteral("32"));
        QVERIFY(form->findChild<QCheckBox*>(QStringLiteral("ChkUpStk"))->isEnabled());
    }

    // The address list holds the company's two addresses; the one chosen is the one the bill's
    // template prints.
    void addressChosenIsTheOnePrinted_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("printedAddress");
        QTest::newRow("first address") << 0 << "Plot 4, MIDC";
        QTest::newRow("registered address") << 1 << "22 Tilak Road";
    }
    void addressChosenIsTheOnePrinted()
    {
        QFETCH(int, entry);
        QFETCH(QString, printedAddress);
        g().strCompAdd1 = QStringLiteral("Plot 4, MIDC");
        g().strCompAdd1R = QStringLiteral("22 Tilak Road");
        MsgRecorder msgs;
        FrmSalBilNew* form = typedDocument();
        QVERIFY(form);
        auto* address = form->findChild<QComboBox*>(QStringLiteral("cboAddress"));
        QCOMPARE(address->count(), 2);
        QCOMPARE(address->itemText(0), QStringLiteral("First Address"));
        QCOMPARE(address->itemData(0).toInt(), SalesDispatch::kFirstAddress);
        QCOMPARE(address->itemText(1), QStringLiteral("Registered Address"));
        QCOMPARE(address->itemData(1).toInt(), SalesDispatch::kRegisteredAddress);
        QCOMPARE(address->currentIndex(), 0);
        address->setCurrentIndex(entry);
        saveWithSettlement(form);
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        const qint64 spId =
            db::scalar(g().cnYear, "select SPId from SP where DocId = 7 and DocNo = 31").toLongLong();
        Printing::ReportRequest rq;
        SalesBillPrint::Document doc;
        doc.spId = spId;
        SalesBillPrint::setTemplateSettings(rq, doc, SalesBillPrint::PartyFigures{}, SalesBillPrint::Choice{},
                                            QStringLiteral("RPTSALBIL125.RPT"), 0);
        QCOMPARE(rq.formulas().value(2).value.toString(), printedAddress);
    }

    // Challan lines moved the stock already: the box is ticked and locked while they are the bill's.
    void challanLinesLockTheStockBox()
    {
        FrmSalBilNew* form = typedDocument();
        QVERIFY(form);
        SalesDispatchBox* box = form->dispatchBox();
        auto* check = form->findChild<QCheckBox*>(QStringLiteral("ChkUpStk"));
        box->takeChallanLines();
        QVERIFY(check->isChecked());
        QVERIFY(!check->isEnabled());
        box->releaseChallanLines();
        QVERIFY(!check->isChecked());
        QVERIFY(check->isEnabled());
    }

    // Enter walks the header into the dispatch fields past the challan picker's button, which it
    // never presses (Space or a click opens the picker).
    void enterPassesTheChallanPicker()
    {
        // The company shows every optional header field of the invoice.
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlType <> 'FG'"));
        MsgRecorder msgs;
        FrmSalBilNew* form = typedDocument();
        QVERIFY(form);
        int shown = 0;
        Dialogs::answer(QStringLiteral("FrmMultiDocSrch"), [&shown](QDialog& d) {
            ++shown;
            d.reject();
        });
        auto* challan = form->findChild<QLineEdit*>(QStringLiteral("TxtDcNo"));
        challan->setFocus();
        QTest::keyClick(challan, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("TxtOrderNo"));
        QCOMPARE(shown, 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->findChild<QDateEdit*>(QStringLiteral("DTPDCDate")));
        // On through the dispatch fields to the grid, each reached in turn; the stock switch is
        // Tab's and its own key's, not a stop of the Enter walk.
        QStringList reached;
        for (int i = 0;
             i < 20 && QApplication::focusWidget() != form->findChild<QTableView*>(QStringLiteral("Fg"));
             ++i) {
            QWidget* control = QApplication::focusWidget();
            while (control->parentWidget() && control->parentWidget()->objectName().isEmpty())
                control = control->parentWidget();
            reached << control->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget()))
                list->hidePopup();
        }
        QCOMPARE(reached, QStringList({"DTPDCDate", "DTPOrderDate", "TxtDispTrue", "TxtDispDocNo",
                                       "DTPDispDocDate", "TxtDestination", "txtVeh", "cboAddress", "dtpInv",
                                       "txtTimeInv", "dtpRem", "txtTimeRem", "txtRmk"}));
    }

    // Which dispatch fields each kind shows (the company showing every optional field): the lorry
    // receipt has no challan, order or dispatch date but its driver and check post; the challan
    // has no challan date and no stock box; the sales order keeps no dispatch, vehicle or stock. The
    // invoice shows its excise dates because the company's definitions show them.
    void fieldsEachKindShows_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("orderMode");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("sales invoice")
            << int(Sales::kSalesInvoice) << 1 << false
            << QStringList{"DTPDCDate",      "DTPOrderDate", "TxtDispTrue", "TxtDispDocNo", "DTPDispDocDate",
                           "TxtDestination", "txtVeh",       "cboAddress",  "ChkUpStk",     "dtpInv",
                           "txtTimeInv",     "dtpRem",       "txtTimeRem",  "txtRmk"};
        QTest::newRow("delivery challan")
            << int(Sales::kDeliveryChallan) << 3 << false
            << QStringList{"DTPOrderDate",   "TxtDispTrue", "TxtDispDocNo", "DTPDispDocDate",
                           "TxtDestination", "txtVeh",      "cboAddress",   "txtRmk"};
        QTest::newRow("lorry receipt")
            << int(Sales::kLorryReceipt) << 8 << false
            << QStringList{"TxtDispTrue", "TxtDispDocNo", "TxtDestination", "TxtTermDelevary", "txtVeh",
                           "txtTPT",      "txtDrvName",   "cboAddress",     "ChkUpStk",        "txtRmk"};
        QTest::newRow("sales order") << int(Sales::kSalesOrder) << 0 << true
                                     << QStringList{"TxtDispDocNo", "cboAddress", "txtRmk"};
    }
    void fieldsEachKindShows()
    {
        QFETCH(int, docId);
        QFETCH(int, variant);
        QFETCH(bool, orderMode);
        QFETCH(QStringList, shown);
        db::exec(g().cnSet, QStringLiteral("UPDATE FormDef2 SET Required = 1 WHERE CtrlType <> 'FG'"));
        auto* form = qobject_cast<FrmSalBilNew*>(
            WindowHost::openForm(FormRequest{.formName = QStringLiteral("FrmSalBilNew"),
                                             .docId = docId,
                                             .variant = variant,
                                             .orderMode = orderMode}));
        QVERIFY(form);
        QStringList visible;
        for (QWidget* w : form->dispatchBox()->tabChain())
            if (!w->isHidden())
                visible << w->objectName();
        visible.sort();
        shown.sort();
        QCOMPARE(visible, shown);
    }

    // The stored columns and the fields, both ways, for the settings that move a column.
    void storedColumns_data()
    {
        QTest::addColumn<int>("docId");
        QTest::addColumn<int>("transporterRule");
        QTest::addColumn<QString>("dcNo");
        QTest::addColumn<QString>("tptName");
        QTest::addColumn<QString>("billNo");
        QTest::newRow("invoice, challan box") << int(Sales::kSalesInvoice) << 0 << "DC-9"
                                              << "Sai Roadways"
                                              << "";
        QTest::newRow("invoice, transporter box") << int(Sales::kSalesInvoice) << 1 << "Sai Roadways"
                                                  << "Sai Roadways"
                                                  << "";
        QTest::newRow("lorry receipt") << int(Sales::kLorryReceipt) << 0 << "DC-9"
                                       << "Sai Roadways"
                                       << "Ramesh";
    }
    void storedColumns()
    {
        QFETCH(int, docId);
        QFETCH(int, transporterRule);
        QFETCH(QString, dcNo);
        QFETCH(QString, tptName);
        QFETCH(QString, billNo);
        Sales::InvoiceSettings settings;
        settings.intShowTransporter = transporterRule;
        HeaderFields f = headerFieldsTyped(docId);
        f.transporter = QStringLiteral("Sai Roadways");
        f.driverName = QStringLiteral("Ramesh");
        SalesSave::Header h;
        h.dcNo = QStringLiteral("DC-9");
        SalesDispatch::intoHeader(f, docId, settings, h);
        QCOMPARE(h.dcNo, dcNo);
        QCOMPARE(h.tptName, tptName);
        QCOMPARE(h.billNo, billNo);
        QCOMPARE(h.addressId, QStringLiteral("2"));
        QVERIFY(h.noStockUpdate);

        // Read back as the loader hands the stored header over; the transporter is the window's only
        // where its box shows, the driver only on the lorry receipt.
        const QVariantMap stored{{QStringLiteral("DcDate"), f.dcDate.toString(Qt::ISODate)},
                                 {QStringLiteral("PODate"), f.orderDate.toString(Qt::ISODate)},
                                 {QStringLiteral("DispDocDate"), f.dispatchDate.toString(Qt::ISODate)},
                                 {QStringLiteral("DispThrough"), h.dispThrough},
                                 {QStringLiteral("DispDocNo"), h.dispDocNo},
                                 {QStringLiteral("Destination"), h.destination},
                                 {QStringLiteral("TermsDelevary"), h.termsDelivery},
                                 {QStringLiteral("VehNo"), h.vehNo},
                                 {QStringLiteral("TPTName"), h.tptName},
                                 {QStringLiteral("BillNo"), h.billNo},
                                 {QStringLiteral("IssDate"), f.issueDate.toString(Qt::ISODate)},
                                 {QStringLiteral("IssTime"), h.issTime},
                                 {QStringLiteral("RemvDate"), f.removalDate.toString(Qt::ISODate)},
                                 {QStringLiteral("RemvTime"), h.remvTime},
                                 {QStringLiteral("SttsId"), h.addressId},
                                 {QStringLiteral("UpStk"), QStringLiteral("2")},
                                 {QStringLiteral("DocRmk"), h.narration}};
        HeaderFields expected = f;
        if (docId != Sales::kLorryReceipt) {
            expected.driverName.clear();
            if (transporterRule != 1)
                expected.transporter.clear();
        }
        QCOMPARE(SalesDispatch::fromStored(stored, docId, settings), expected);
    }

    // The narration box shows the narration alone: with the quantity in the narration the stored
    // note is left out (the save writes it again); without, the stored text is the narration.
    void narrationApartFromQuantityNote_data()
    {
        QTest::addColumn<int>("qtyInNarration");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("note left out") << 1 << "Qty:  12 Deliver before Friday"
                                       << "Deliver before Friday";
        QTest::newRow("older edit's note left out") << 1 << "(Qty: 12)    Deliver before Friday"
                                                    << "Deliver before Friday";
        QTest::newRow("setting off: stored text kept") << 0 << "Qty:  12 Deliver before Friday"
                                                       << "Qty:  12 Deliver before Friday";
    }
    void narrationApartFromQuantityNote()
    {
        QFETCH(int, qtyInNarration);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        Sales::InvoiceSettings settings;
        settings.intQtyInNarr = qtyInNarration;
        const HeaderFields f =
            SalesDispatch::fromStored({{QStringLiteral("DocRmk"), stored}}, Sales::kSalesInvoice, settings);
        QCOMPARE(f.narration, shown);
        SalesSave::Header h;
        SalesDispatch::intoHeader(f, Sales::kSalesInvoice, settings, h);
        SalesSave::Footer footer;
        footer.totalQty = 12;
        QCOMPARE(SalesSave::storedNarration(settings, footer, h),
                 qtyInNarration == 1 ? QStringLiteral("Qty:  12 Deliver before Friday") : stored);
    }

    // A copied document gives its dispatch, destination, terms and address; the new document keeps
    // its own challan, order, vehicle and transporter, and moves the stock.
    void copyTakesTheDispatchFields()
    {
        const HeaderFields source = headerFieldsTyped(Sales::kLorryReceipt);
        HeaderFields current;
        current.dcDate = current.orderDate = current.dispatchDate = QDate(2024, 5, 10);
        current.vehicleNo = QStringLiteral("GJ 01 X 1");
        current.transporter = QStringLiteral("Own");
        HeaderFields expected = current;
        expected.dispatchThrough = source.dispatchThrough;
        expected.dispatchDocNo = source.dispatchDocNo;
        expected.dispatchDate = source.dispatchDate;
        expected.destination = source.destination;
        expected.termsDelivery = source.termsDelivery;
        expected.addressId = source.addressId;
        expected.noStockUpdate = false;
        QCOMPARE(SalesDispatch::copied(source, current), expected);
    }
};

ZENTAVO_TEST_MAIN(TstSalesHeaderFields)
#include "tst_salesheaderfields.moc"
