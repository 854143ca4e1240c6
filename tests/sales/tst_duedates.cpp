// The credit days and the due date of the document windows that have them, at the window: the days
// typed give the due date, the due date typed gives the days (fewer than none when it lies before
// the document's date), empty days fall due on the document's date, and what the document's date
// moved does (the sales invoice keeps the days; the purchase and the goods received note keep the
// due date). The return window shows the bill's days.
#include "../settings/SettingsFixture.h"
#include "AccountForms.h"
#include "FrmPurNew.h"
#include "FrmSalBilNew.h"
#include "FrmSalRet.h"
#include "MsgRecorder.h"
#include "OrderForms.h"
#include "PurchaseForms.h"
#include "SalesForms.h"
#include "TestMain.h"
#include "VariantWindow.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The return window's bill: dated 10 Apr 2024, 12 credit days.
SalesReturnHold::BillSide dueDatesBill()
{
    SalesReturnHold::BillSide bill;
    bill.date = QDate(2024, 4, 10);
    bill.party = {0, QString(), QString()};
    bill.salesman = {0, QString(), QString()};
    bill.dueDays = QStringLiteral("12");
    return bill;
}

void dueDatesSettle()
{
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
}

// One step of a row, as the operator makes it: "days:N" the days box emptied and N typed, "due:D"
// the due date set to D, "moved:D" the document's date set to D and left, "doc:D" the document's
// date set to D without leaving it (the row's starting point).
void dueDatesStep(QWidget* form, const QString& step)
{
    const QString what = step.section(QLatin1Char(':'), 0, 0);
    const QString value = step.section(QLatin1Char(':'), 1);
    auto* days = form->findChild<QLineEdit*>(QStringLiteral("TxtDueDays"));
    auto* due = form->findChild<QDateEdit*>(QStringLiteral("DTPDueDate"));
    QDateEdit* date = form->findChild<QDateEdit*>(QStringLiteral("dtpDate"));
    if (!date)
        date = form->findChild<QDateEdit*>(QStringLiteral("DTPDate"));
    QVERIFY(days && due && date);
    if (what == QLatin1String("days")) {
        days->selectAll();
        QTest::keyClick(days, Qt::Key_Backspace);
        QTest::keyClicks(days, value);
    } else if (what == QLatin1String("due")) {
        due->setDate(QDate::fromString(value, Qt::ISODate));
    } else if (what == QLatin1String("doc")) {
        date->setDate(QDate::fromString(value, Qt::ISODate));
    } else if (what == QLatin1String("moved")) {
        date->setDate(QDate::fromString(value, Qt::ISODate));
        Q_EMIT date->editingFinished();
    } else {
        QFAIL(qPrintable(step));
    }
    dueDatesSettle();
}

} // namespace

class DueDatesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;
    std::unique_ptr<MsgRecorder> m_answers;

    // A new document of the window named by the row (its menu item, then New), or the return window
    // over its bill (owned by the caller's holder).
    QWidget* open(const QString& window, std::unique_ptr<QWidget>& holder)
    {
        if (window == QLatin1String("return")) {
            holder = std::make_unique<FrmSalRet>(dueDatesBill(), std::nullopt, 0);
            return holder.get();
        }
        if (window == QLatin1String("invoice"))
            return SettingsFixture::newFromMenu<FrmSalBilNew>(*m_window, "mnuSales1");
        if (window == QLatin1String("purchase"))
            return SettingsFixture::newFromMenu<FrmPurNew>(*m_window, "mnuPurch1");
        return SettingsFixture::newFromMenu<Entry::VariantWindow>(*m_window, "mnuMRN1");
    }

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        SalesForms::registerForms();
        PurchaseForms::registerForms();
        OrderForms::registerForms();
        AccountForms::registerForms();
        m_answers = std::make_unique<MsgRecorder>();
        m_window = SettingsFixture::activeMainWindow();
        QVERIFY(m_window);
    }
    void cleanup()
    {
        m_window.reset();
        m_answers.reset();
        SettingsFixture::finish();
    }

    void dueDays_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("days"); // the days box after the steps
        QTest::addColumn<QDate>("due");    // the due date after the steps
        const QStringList windows{QStringLiteral("invoice"), QStringLiteral("return"),
                                  QStringLiteral("purchase"), QStringLiteral("goods received note")};
        auto row = [](const QString& window, const char* name, const QStringList& steps, const char* days,
                      const QDate& due) {
            QTest::newRow(qPrintable(window + QStringLiteral(": ") + QLatin1String(name)))
                << window << steps << QString::fromLatin1(days) << due;
        };
        for (const QString& w : windows) {
            row(w, "days typed", {"doc:2024-06-10", "days:30"}, "30", QDate(2024, 7, 10));
            row(w, "no days", {"doc:2024-06-10", "days:30", "days:"}, "", QDate(2024, 6, 10));
            row(w, "zero days", {"doc:2024-06-10", "days:0"}, "0", QDate(2024, 6, 10));
            row(w, "most days", {"doc:2024-06-10", "days:9999"}, "9999", QDate(2051, 10, 26));
            row(w, "due date typed", {"doc:2024-06-10", "days:30", "due:2024-06-25"}, "15",
                QDate(2024, 6, 25));
            row(w, "due date on the document's", {"doc:2024-06-10", "days:30", "due:2024-06-10"}, "0",
                QDate(2024, 6, 10));
            row(w, "due date before the document's", {"doc:2024-06-10", "days:30", "due:2024-06-05"}, "-5",
                QDate(2024, 6, 5));
            row(w, "days typed after the due date", {"doc:2024-06-10", "due:2024-06-25", "days:40"}, "40",
                QDate(2024, 7, 20));
            row(w, "next year's due date", {"doc:2024-06-10", "due:2025-06-10"}, "365", QDate(2025, 6, 10));
        }
        // The return's date is the bill's, and it opens with the bill's days.
        row(QStringLiteral("return"), "the bill's days", {}, "12", QDate(2024, 4, 22));
        // The invoice counts the days again from the date moved; the others keep the due date.
        row(QStringLiteral("invoice"), "document date moved",
            {"doc:2024-06-10", "days:30", "moved:2024-06-20"}, "30", QDate(2024, 7, 20));
        row(QStringLiteral("invoice"), "document date moved past a due date before it",
            {"doc:2024-06-10", "due:2024-06-05", "moved:2024-06-20"}, "-5", QDate(2024, 6, 15));
        row(QStringLiteral("invoice"), "document date moved with no days",
            {"doc:2024-06-10", "days:30", "days:", "moved:2024-06-20"}, "", QDate(2024, 6, 20));
        for (const QString& w : {QStringLiteral("purchase"), QStringLiteral("goods received note")}) {
            row(w, "document date moved", {"doc:2024-06-10", "days:30", "moved:2024-06-20"}, "30",
                QDate(2024, 7, 10));
            row(w, "document date moved past a due date before it",
                {"doc:2024-06-10", "due:2024-06-05", "moved:2024-06-20"}, "-5", QDate(2024, 6, 5));
            row(w, "document date moved with no days",
                {"doc:2024-06-10", "days:30", "days:", "moved:2024-06-20"}, "", QDate(2024, 6, 10));
        }
    }
    void dueDays()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, days);
        QFETCH(QDate, due);
        std::unique_ptr<QWidget> holder;
        QWidget* form = open(window, holder);
        QVERIFY(form);
        m_answers->clear(); // what opening the window told is another test's
        for (const QString& step : steps) {
            dueDatesStep(form, step);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("TxtDueDays"))->text(), days);
        QCOMPARE(form->findChild<QDateEdit*>(QStringLiteral("DTPDueDate"))->date(), due);
        QCOMPARE(m_answers->count(), 0);
    }
};

ZENTAVO_TEST_MAIN(DueDatesTest)
#include "tst_duedates.moc"
