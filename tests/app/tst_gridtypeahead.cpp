// Keys typed ahead of every item grid of the program: each window opened from its menu item in the
// real main window, a new document, and a line typed with no event handled between the keys (the
// code, Enter, the quantity, Enter, the rate, Enter, ...). The cells end as the same keys typed one
// at a time leave them, with the figures exactly as typed; no key is still held. A minus typed as
// the first key of a figure opens the editor with it, and the column refuses the negative.
#include "../settings/SettingsFixture.h"
#include "Globals.h"
#include "GridRows.h"
#include "MsgRecorder.h"
#include "NewDocument.h"
#include "TestData.h"
#include "TestMain.h"
#include "TypeAhead.h"
#include "TypedKeys.h"
#include "db/Query.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

// The first two lines' cells, each as "row.column=text".
QString gridTypeAheadCells(const QAbstractItemModel* model)
{
    QStringList cells;
    for (int r = 0; r < qMin(2, model->rowCount()); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            cells << QStringLiteral("%1.%2=%3").arg(r).arg(c).arg(model->index(r, c).data().toString());
    return cells.join(u'|');
}

} // namespace

class TstGridTypeAhead : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;

private Q_SLOTS:
    void init()
    {
        m_window = NewDocument::start();
        QVERIFY(m_window);
    }
    void cleanup() { NewDocument::finish(m_window); }

    // The window's grid with the cursor on (0, col), the grid focused, what opening queued done.
    QTableView* gridAt(QWidget* form, int col)
    {
        auto* view = form->findChild<QTableView*>(QStringLiteral("Fg"));
        if (!view)
            return nullptr;
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, col));
        NewDocument::settle();
        return QApplication::focusWidget() == view ? view : nullptr;
    }

    // A new document of the window with a line typed from the column, each key handled before the
    // next; its grid (nullptr when it does not open).
    QTableView* lineTyped(const QString& menu, int col, const QString& line)
    {
        QWidget* form = NewDocument::open(*m_window, menu);
        QTableView* view = form ? gridAt(form, col) : nullptr;
        if (view)
            TypedKeys::type(line, NewDocument::settle);
        return view;
    }

    // The first line's cell in `col` erased and Enter pressed, back to back: what the cell holds.
    QString erasedWithEnter(QTableView* view, int col)
    {
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, col));
        TypedKeys::type(QStringLiteral("\b\b\b\b\b\b\b\b\b\b\r"));
        NewDocument::settle();
        return view->model()->index(0, col).data().toString();
    }

    // The keys typed into a new document of the window, back to back or one at a time: the first
    // line's cells, where the cursor ends, the messages shown and the keys still held.
    QString typedLine(const QString& menu, int col, const QString& keys, bool slow)
    {
        MsgRecorder msgs; // every question answered Yes
        QWidget* form = NewDocument::open(*m_window, menu);
        QTableView* view = form ? gridAt(form, col) : nullptr;
        if (!view)
            return QStringLiteral("no grid");
        for (const QChar c : keys) {
            // Enter with the product list open is the list's, as the window system gives it; the
            // window under it has the keyboard back at once.
            QWidget* list = QApplication::activePopupWidget();
            if (c == u'\r' && list) {
                QTest::keyClick(list, Qt::Key_Return);
            } else {
                TypedKeys::type(QString(c));
            }
            if (slow)
                NewDocument::settle();
        }
        NewDocument::settle();
        // The window system gives the window the keyboard back from a list that has closed.
        QApplication::setActiveWindow(m_window.get());
        NewDocument::settle();
        QStringList state{gridTypeAheadCells(view->model())};
        state << QStringLiteral("cursor %1,%2")
                     .arg(view->currentIndex().row())
                     .arg(view->currentIndex().column());
        for (const Msg::Shown& shown : msgs.shown())
            state << shown.text;
        state << QStringLiteral("held %1").arg(TypeAhead::heldKeys(form));
        SettingsFixture::closeForm(m_window->mdiArea()->activeSubWindow());
        return state.join(u'\n');
    }

    // Every item grid: a line typed from its product on, with no event handled between the keys,
    // ends as the keys typed one by one leave it, with the figures as typed.
    void keysLandInTheirCells_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("figures");
        const QString sales = QStringLiteral("Soap Bar\r5\r\r20\r1\r");
        // Quantity 6, rate 10, amount 14, discount 15, net 20.
        QTest::newRow("sales invoice")
            << "mnuSales1" << 2 << sales << "0.6=5|0.10=20.00|0.14=100.00|0.15=1.00|0.20=99.00";
        QTest::newRow("sales return")
            << "mnuSalRet1" << 2 << sales << "0.6=5|0.10=20.00|0.14=100.00|0.15=1.00|0.20=99.00";
        // The challan and the order walk from the unit to the rate, then the amount.
        QTest::newRow("delivery challan") << "mnuDC1" << 2 << QStringLiteral("Soap Bar\r5\r\r20\r")
                                          << "0.6=5|0.10=20.00|0.14=100.00|0.20=100.00";
        QTest::newRow("sales order") << "mnuSO1" << 2 << QStringLiteral("Soap Bar\r5\r\r20\r")
                                     << "0.6=5|0.10=20.00|0.14=100.00|0.20=100.00";
        // By code: quantity 6, rate 10, amount 11, discount rate 12 and value 13, total 31.
        const QString purchase = QStringLiteral("SB1\r50\r20\r\r10\r");
        QTest::newRow("purchase")
            << "mnuPurch1" << 1 << purchase
            << "0.2=Soap Bar|0.6=50|0.10=20.00|0.11=1000.00|0.12=10.0000|0.13=100.00|0.31=900.00";
        QTest::newRow("purchase, the name from its list")
            << "mnuPurch1" << 2 << QStringLiteral("Soap Bar\r50\r20\r\r10\r")
            << "0.2=Soap Bar|0.6=50|0.10=20.00|0.11=1000.00|0.12=10.0000|0.13=100.00|0.31=900.00";
        QTest::newRow("purchase return")
            << "mnuPurRet1" << 1 << purchase
            << "0.2=Soap Bar|0.6=50|0.10=20.00|0.11=1000.00|0.12=10.0000|0.13=100.00|0.31=900.00";
        QTest::newRow("purchase order")
            << "mnuPO1" << 1 << purchase
            << "0.2=Soap Bar|0.6=50|0.10=20.00|0.11=1000.00|0.12=10.0000|0.13=100.00|0.31=900.00";
        // Quantity 4, unit 5, rate 6, amount 7.
        QTest::newRow("goods received note")
            << "mnuMRN1" << 2 << QStringLiteral("Soap Bar\r7\r\r3\r") << "0.4=7|0.6=3.00|0.7=21.00";
        // Quantity 3, unit 4, rate 5, amount 6.
        QTest::newRow("quotation") << "mnuQtn1" << 2 << QStringLiteral("Tea Pack\r7\r\r3\r")
                                   << "0.2=Tea Pack|0.3=7|0.5=3.00|0.6=21.00";
        QTest::newRow("excess of stock") << "mnuIncStk1" << 2 << QStringLiteral("Tea Pack\r7\r\r3\r")
                                         << "0.2=Tea Pack|0.3=7|0.5=3.00|0.6=21.00";
        QTest::newRow("shortage of stock") << "mnuDecStk1" << 2 << QStringLiteral("Tea Pack\r7\r\r3\r")
                                           << "0.2=Tea Pack|0.3=7|0.5=3.00|0.6=21.00";
        // The code, Enter past the name, quantity 3, unit 4, rate 5, amount 11; the next line's code
        // typed right after the last Enter arrives whole.
        QTest::newRow("opening stock")
            << "mnuOpStk1" << 1 << QStringLiteral("TP2\r\r7\r\r3\r\r\r\r\r\r\rSB1\r\r2\r")
            << "0.2=Tea Pack|0.3=7|0.5=3.00|0.11=21.00|1.1=SB1|1.2=Soap Bar|1.3=2";
        // Vouchers: code, Enter past the name to the amount (column 4); the receipt goes on to the
        // next line's code, the payment and the journal back to the line's code.
        QTest::newRow("receipt voucher")
            << "mnuRctVoc1" << 1 << QStringLiteral("RT\r\r650\rIR\r\r49.5\r")
            << "0.1=RT|0.2=Ravi Traders|0.4=650.00|1.1=IR|1.2=Interest Received|1.4=49.50";
        QTest::newRow("receipt voucher, the name typed")
            << "mnuRctVoc1" << 2 << QStringLiteral("Ravi\r650\r\rInterest R\r49.5\r")
            << "0.1=RT|0.2=Ravi Traders|0.4=650.00|1.1=IR|1.2=Interest Received|1.4=49.50";
        QTest::newRow("payment voucher") << "mnuPayVoc1" << 1 << QStringLiteral("IR\r\r49.5\r")
                                         << "0.1=IR|0.2=Interest Received|0.4=49.50";
        QTest::newRow("journal voucher")
            << "mnuJV1" << 1 << QStringLiteral("IR\r\r49.5\r") << "0.1=IR|0.2=Interest Received|0.4=49.50";
        // The parcel bill: code, quantity 3, rate 20, amount 60, the next line's code.
        QTest::newRow("restaurant parcel bill")
            << "mnuParcBill1" << 1 << QStringLiteral("SB1\r3\r20\r\rTP2\r2\r")
            << "0.1=SB1|0.2=Soap Bar|0.3=3|0.4=20.00|0.5=60.00|1.1=TP2|1.2=Tea Pack|1.3=2";
    }
    void keysLandInTheirCells()
    {
        QFETCH(QString, menu);
        QFETCH(int, col);
        QFETCH(QString, keys);
        QFETCH(QString, figures);
        const QString fast = typedLine(menu, col, keys, false);
        const QString slow = typedLine(menu, col, keys, true);
        QCOMPARE(fast, slow);
        QVERIFY2(fast.endsWith(QLatin1String("held 0")), qPrintable(fast));
        const QString cells = u'|' + fast.section(u'\n', 0, 0) + u'|';
        for (const QString& figure : figures.split(u'|'))
            QVERIFY2(cells.contains(u'|' + figure + u'|'),
                     qPrintable(figure + QStringLiteral(" in ") + fast));
    }

    // New by its letter, Enter on the date and the party's code typed right behind, with no event
    // handled between the keys: the code arrives whole and is looked up by its Enter. Each window
    // asks first whether to add a new document: answered by the recorder, or by Enter typed into
    // the question itself as the operator answers it (Alt+N, Enter, Enter, the code, Enter).
    // Every entry window with New and a party, keys back to back with the real message boxes: New,
    // a day typed into the date, the Enters from the date to the party's code, the code, Enter.
    // New asks nothing (the day lands in the date), and the walk reaches the party past the stock
    // switch (the code lands in the party box and finds the party).
    void partyCodeRightAfterNew_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("form");    // the entry screen the company chose for the menu item
        QTest::addColumn<QString>("before");  // the keys before New, from the prefix box
        QTest::addColumn<QString>("between"); // the Enters from the date to the party's code
        const struct
        {
            const char* tag;
            const char* menu;
            const char* form;
            const char* before;
            const char* between;
        } rows[] = {
            // The bill forms: the date, then the cash/credit choice, then the party.
            {"classic sales bill", "mnuSales1", "frmSalesBill", "", "\r\r"},
            // New pressed from the number box holding a number typed: it still asks nothing.
            {"classic sales bill, a number typed first", "mnuSales1", "frmSalesBill", "{Tab}7", "\r\r"},
            {"sales bill with tax on each line", "mnuSales1", "frmSalPrdTax", "", "\r\r"},
            {"two-in-one bill", "mnuSales1", "frmSalNRet", "", "\r\r"},
            {"purchase, the older form", "mnuPurch1", "frmPur", "", "\r"},
            {"goods received note", "mnuMRN1", "", "", "\r"},
            {"excise purchase voucher", "mnuPurEx1", "", "", "\r"},
            {"excise trading sales invoice", "mnuSalEx1", "", "", "\r"},
            {"delivery challan, through its due days and due date", "mnuDC1", "frmDC", "", "\r\r\r"},
            {"quotation", "mnuQtn1", "", "", "\r"},
            {"patti", "mnuPatti1", "", "", "\r"},
            {"patti, a number typed first", "mnuPatti1", "", "{Tab}7", "\r"},
        };
        for (const auto& r : rows)
            QTest::newRow(r.tag) << QString::fromLatin1(r.menu) << QString::fromLatin1(r.form)
                                 << QString::fromLatin1(r.before) << QString::fromLatin1(r.between);
    }
    void partyCodeRightAfterNew()
    {
        QFETCH(QString, menu);
        QFETCH(QString, form);
        QFETCH(QString, before);
        QFETCH(QString, between);
        TestData::Masters(g().cnMaster)
            .account(130, QStringLiteral("Delhi Wholesale Stores"), 5,
                     {{"ActUsrCode1", "DWS"}, {"OldId", 1}});
        if (!form.isEmpty())
            db::exec(g().cnSet, "UPDATE FormDef SET FormName = ? WHERE MenuName = ?", {form, menu});
        g().varLastDocDate = QDate(2024, 6, 10);
        MsgRecorder msgs;
        Msg::setHandler({}); // a question shows, for the keys to reach it
        m_window->action(menu)->trigger();
        NewDocument::settle();
        QMdiSubWindow* sub = m_window->mdiArea()->activeSubWindow();
        QVERIFY(sub && sub->widget());
        auto* code = sub->widget()->findChild<QLineEdit*>(QStringLiteral("TxtParty"));
        QVERIFY(code);
        QDateEdit* date = nullptr;
        for (QDateEdit* d : sub->widget()->findChildren<QDateEdit*>()) {
            if (d->objectName().compare(QLatin1String("dtpDate"), Qt::CaseInsensitive) == 0)
                date = d;
        }
        QVERIFY(date);
        TypedKeys::typeThroughQuestions(before + QStringLiteral("{Alt+N}16") + between +
                                        QStringLiteral("DWS\r"));
        QVERIFY(!QApplication::activeModalWidget());
        NewDocument::settle();
        QCOMPARE(date->date(), QDate(2024, 6, 16));
        QCOMPARE(code->text(), QStringLiteral("DWS"));
        QVERIFY(QApplication::focusWidget() != code);
        bool named = false;
        for (const QComboBox* box : sub->widget()->findChildren<QComboBox*>())
            named = named || box->currentText() == QLatin1String("Delhi Wholesale Stores");
        QVERIFY2(named, qPrintable(msgs.last().text));
        SettingsFixture::closeForm(sub);
    }

    // The entry windows without a party, keys back to back with the real message boxes: New and a
    // day typed straight after it land in the date, no question between.
    void dateRightAfterNew_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("dateBox");
        QTest::addColumn<QString>("before"); // the keys before New, from the prefix box
        QTest::newRow("excess of stock") << "mnuIncStk1"
                                         << "DTPDate"
                                         << "";
        QTest::newRow("excess of stock, a number typed first") << "mnuIncStk1"
                                                               << "DTPDate"
                                                               << "{Tab}7";
        QTest::newRow("shortage of stock") << "mnuDecStk1"
                                           << "DTPDate"
                                           << "";
        QTest::newRow("parcel bill") << "mnuParcBill1"
                                     << "dtpBillDate"
                                     << "";
        QTest::newRow("parcel bill, a number typed first") << "mnuParcBill1"
                                                           << "dtpBillDate"
                                                           << "{Tab}7";
        QTest::newRow("party bill") << "mnuPartyBill1"
                                    << "dtpBillDate"
                                    << "";
        QTest::newRow("payment voucher, a number typed first") << "mnuPayVoc1"
                                                               << "dtpDate"
                                                               << "{Tab}7";
    }
    void dateRightAfterNew()
    {
        QFETCH(QString, menu);
        QFETCH(QString, dateBox);
        QFETCH(QString, before);
        g().varLastDocDate = QDate(2024, 6, 10);
        MsgRecorder msgs;
        Msg::setHandler({}); // a question shows, for the keys to reach it
        QAction* item = m_window->action(menu);
        QVERIFY(item && item->isEnabled());
        item->trigger();
        NewDocument::settle();
        QMdiSubWindow* sub = m_window->mdiArea()->activeSubWindow();
        QVERIFY(sub && sub->widget());
        auto* date = sub->widget()->findChild<QDateEdit*>(dateBox);
        QVERIFY(date);
        TypedKeys::typeThroughQuestions(before + QStringLiteral("{Alt+N}16"));
        NewDocument::settle();
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(QApplication::focusWidget(), date);
        // The day typed (the restaurant's bills start on their own day, not the last document's).
        QCOMPARE(date->date().day(), 16);
        SettingsFixture::closeForm(sub);
    }

    // New clicked with the mouse while the number box holds a number typed: the click takes the
    // focus from the box, and the box's check asks nothing (New starts the document itself).
    void newClickedFromTheNumberBox_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("form");
        QTest::newRow("classic sales bill") << "mnuSales1"
                                            << "frmSalesBill";
        QTest::newRow("patti") << "mnuPatti1"
                               << "";
        QTest::newRow("excess of stock") << "mnuIncStk1"
                                         << "";
        QTest::newRow("parcel bill") << "mnuParcBill1"
                                     << "";
        QTest::newRow("payment voucher") << "mnuPayVoc1"
                                         << "";
    }
    void newClickedFromTheNumberBox()
    {
        QFETCH(QString, menu);
        QFETCH(QString, form);
        if (!form.isEmpty())
            db::exec(g().cnSet, "UPDATE FormDef SET FormName = ? WHERE MenuName = ?", {form, menu});
        MsgRecorder msgs;
        m_window->action(menu)->trigger();
        NewDocument::settle();
        QMdiSubWindow* sub = m_window->mdiArea()->activeSubWindow();
        QVERIFY(sub && sub->widget());
        QPushButton* neu = nullptr;
        for (QPushButton* b : sub->widget()->findChildren<QPushButton*>())
            neu = b->text() == QLatin1String("&New") ? b : neu;
        QVERIFY(neu);
        TypedKeys::typeThroughQuestions(QStringLiteral("{Tab}7"));
        auto* number = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(number);
        QCOMPARE(number->text(), QStringLiteral("7"));
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QTest::mouseClick(neu, Qt::LeftButton);
        NewDocument::settle();
        QVERIFY2(msgs.count() == 0, qPrintable(msgs.last().text));
        QVERIFY(!neu->isEnabled()); // the document begun
        SettingsFixture::closeForm(sub);
    }

    // Every grid with a unit list: the unit of a line erased and Enter, back to back, empties the
    // cell and leaves the cursor on it for the unit typed again.
    void emptiedUnitKeepsTheCursor_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("line");
        QTest::newRow("sales invoice") << "mnuSales1" << 2 << "Soap Bar\r5\r";
        QTest::newRow("sales return") << "mnuSalRet1" << 2 << "Soap Bar\r5\r";
        QTest::newRow("delivery challan") << "mnuDC1" << 2 << "Soap Bar\r5\r";
        QTest::newRow("purchase") << "mnuPurch1" << 1 << "SB1\r5\r";
        QTest::newRow("goods received note") << "mnuMRN1" << 2 << "Soap Bar\r7\r";
        QTest::newRow("excess of stock") << "mnuIncStk1" << 2 << "Tea Pack\r7\r";
        QTest::newRow("opening stock") << "mnuOpStk1" << 1 << "TP2\r\r7\r";
    }
    void emptiedUnitKeepsTheCursor()
    {
        QFETCH(QString, menu);
        QFETCH(int, col);
        QFETCH(QString, line);
        MsgRecorder msgs; // every question answered Yes
        QTableView* view = lineTyped(menu, col, line);
        QVERIFY(view);
        msgs.clear();
        int unit = -1;
        for (int c = 0; c < view->model()->columnCount() && unit < 0; ++c)
            if (view->model()->headerData(c, Qt::Horizontal).toString().trimmed() == QLatin1String("Unit"))
                unit = c;
        QVERIFY(unit > 0);
        QVERIFY(!view->model()->index(0, unit).data().toString().isEmpty());
        QCOMPARE(erasedWithEnter(view, unit), QString());
        QCOMPARE(view->currentIndex().row(), 0);
        QCOMPARE(view->currentIndex().column(), unit);
        QVERIFY(msgs.shown().isEmpty());
        SettingsFixture::closeForm(m_window->mdiArea()->activeSubWindow());
    }

    // Only a column marked for it keeps the cursor on an emptied cell: a figure erased and Enter,
    // back to back, leaves its cell empty and the cursor goes on as from any figure, while the
    // unit erased in the same line is picked again where it stands.
    void onlyMarkedColumnsKeepTheCursor_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("emptied");      // the column erased
        QTest::addColumn<QString>("cursorTo"); // "row,column" after the Enter
        const QString stock = QStringLiteral("Tea Pack\r7\r\r3\r");
        // Quantity 3, unit 4, rate 5, amount 6; the amount ends the line.
        QTest::newRow("excess of stock, rate") << "mnuIncStk1" << 2 << stock << 5 << "0,6";
        QTest::newRow("excess of stock, amount") << "mnuIncStk1" << 2 << stock << 6 << "1,1";
        QTest::newRow("excess of stock, unit") << "mnuIncStk1" << 2 << stock << 4 << "0,4";
        QTest::newRow("shortage of stock, rate") << "mnuDecStk1" << 2 << stock << 5 << "0,6";
        QTest::newRow("shortage of stock, amount") << "mnuDecStk1" << 2 << stock << 6 << "1,1";
        QTest::newRow("shortage of stock, unit") << "mnuDecStk1" << 2 << stock << 4 << "0,4";
        // By code: quantity 6, unit 9, discount rate 12 and value 13.
        const QString purchase = QStringLiteral("SB1\r50\r20\r\r10\r");
        QTest::newRow("purchase, quantity") << "mnuPurch1" << 1 << purchase << 6 << "0,10";
        QTest::newRow("purchase, discount rate") << "mnuPurch1" << 1 << purchase << 12 << "0,13";
        QTest::newRow("purchase, discount value") << "mnuPurch1" << 1 << purchase << 13 << "0,16";
        QTest::newRow("purchase, unit") << "mnuPurch1" << 1 << purchase << 9 << "0,9";
    }
    void onlyMarkedColumnsKeepTheCursor()
    {
        QFETCH(QString, menu);
        QFETCH(int, col);
        QFETCH(QString, line);
        QFETCH(int, emptied);
        QFETCH(QString, cursorTo);
        MsgRecorder msgs;
        QTableView* view = lineTyped(menu, col, line);
        QVERIFY(view);
        msgs.clear();
        QVERIFY(!view->model()->index(0, emptied).data().toString().isEmpty());
        QCOMPARE(erasedWithEnter(view, emptied), QString());
        QCOMPARE(QStringLiteral("%1,%2").arg(view->currentIndex().row()).arg(view->currentIndex().column()),
                 cursorTo);
        QVERIFY(msgs.shown().isEmpty());
        SettingsFixture::closeForm(m_window->mdiArea()->activeSubWindow());
    }

    // A line typed to its end, the cursor on the next line's code: the grid, scrolled on to the
    // line's last columns, shows its first columns again (the serial was hidden).
    void nextLineShowsTheFirstColumns()
    {
        MsgRecorder msgs;
        QWidget* form = NewDocument::open(*m_window, QStringLiteral("mnuPurch1"));
        QTableView* view = form ? gridAt(form, 1) : nullptr;
        QVERIFY(view);
        TypedKeys::type(QStringLiteral("SB1\r50\r20\r\r10\r\r\r\r\r\r\r\r\r\r\r"));
        NewDocument::settle();
        QCOMPARE(view->currentIndex().row(), 1);
        QCOMPARE(view->currentIndex().column(), 1);
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);
        QCOMPARE(view->horizontalScrollBar()->value(), 0);
        SettingsFixture::closeForm(m_window->mdiArea()->activeSubWindow());
    }

    // A minus typed as a figure's first key opens the editor with it; Enter then meets the
    // column's rule, which refuses the negative (in its own words, or silently where the column
    // says nothing) and keeps the editor; Escape leaves the cell as it was.
    void minusMeetsTheColumnRule_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("figureCol");
        QTest::addColumn<QString>("typed");
        // The editor's text after Enter, the messages, the cell before and after.
        QTest::addColumn<QString>("seen");
        const QString sales = QStringLiteral("Soap Bar\r5\r");
        QTest::newRow("sales quantity") << "mnuSales1" << 2 << sales << 6 << "-3"
                                        << "-3#5#5";
        QTest::newRow("sales MRP") << "mnuSales1" << 2 << sales << 12 << "-5"
                                   << "-5#Control message|MRP should not be negative.#0.00#0.00";
        QTest::newRow("return quantity") << "mnuSalRet1" << 2 << sales << 6 << "-3"
                                         << "-3#5#5";
        QTest::newRow("return MRP") << "mnuSalRet1" << 2 << sales << 12 << "-5"
                                    << "-5#Control message|MRP should not be negative.#0.00#0.00";
        QTest::newRow("challan quantity") << "mnuDC1" << 2 << sales << 6 << "-3"
                                          << "-3#5#5";
        QTest::newRow("challan MRP") << "mnuDC1" << 2 << sales << 12 << "-5"
                                     << "-5#Control message|MRP should not be negative.#0.00#0.00";
        const QString purchase = QStringLiteral("SB1\r5\r20\r");
        QTest::newRow("purchase quantity")
            << "mnuPurch1" << 1 << purchase << 6 << "-3"
            << "-3#Validation Message|The value must lie between 0 and 999999999999.#5#5";
        QTest::newRow("purchase MRP")
            << "mnuPurch1" << 1 << purchase << 34 << "-5"
            << "-5#Validation Message|The value must lie between 0 and 999999999999.##";
    }
    void minusMeetsTheColumnRule()
    {
        QFETCH(QString, menu);
        QFETCH(int, col);
        QFETCH(QString, line);
        QFETCH(int, figureCol);
        QFETCH(QString, typed);
        QFETCH(QString, seen);
        MsgRecorder msgs; // every question answered Yes
        QTableView* view = lineTyped(menu, col, line);
        QVERIFY(view);
        const QString before = view->model()->index(0, figureCol).data().toString();
        msgs.clear();
        view->setFocus();
        view->setCurrentIndex(view->model()->index(0, figureCol));
        TypedKeys::type(typed + u'\r');
        NewDocument::settle();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QStringList got{editor ? editor->text() : QStringLiteral("no editor")};
        for (const Msg::Shown& shown : msgs.shown())
            got << shown.title + u'|' + shown.text;
        if (editor)
            QTest::keyClick(editor, Qt::Key_Escape);
        NewDocument::settle();
        got << before << view->model()->index(0, figureCol).data().toString();
        QCOMPARE(got.join(u'#'), seen);
    }
};

ZENTAVO_TEST_MAIN(TstGridTypeAhead)
#include "tst_gridtypeahead.moc"
