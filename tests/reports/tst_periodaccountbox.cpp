// The period and account box of the ledger-like windows: the code and the name kept in step, the
// checks when a box is left, the period it opens with, and the plain value it returns.
#include "Globals.h"
#include "MsgRecorder.h"
#include "PeriodAccountBox.h"
#include "TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Two accounts, found by code (exactly) and by name (in any case).
PeriodAccountBox::Lookup periodBoxLookup()
{
    PeriodAccountBox::Lookup l;
    // The order matters: index 0 of the name box is Alpha (11) and index 1 is Beta (12).
    l.entries = [] {
        return QList<QPair<qint64, QString>>{{11, QStringLiteral("Alpha")}, {12, QStringLiteral("Beta")}};
    };
    // An id of 0 means no account. The comparison is exact, so a code with spaces around it is
    // found only if the box trims it before asking.
    l.byCode = [](const QString& code) -> qint64 {
        return code == QStringLiteral("A1") ? 11 : code == QStringLiteral("B2") ? 12 : 0;
    };
    l.byName = [](const QString& name) -> qint64 {
        return name.compare(QStringLiteral("alpha"), Qt::CaseInsensitive) == 0  ? 11
               : name.compare(QStringLiteral("beta"), Qt::CaseInsensitive) == 0 ? 12
                                                                                : 0;
    };
    // Only 11 is told apart; every other id gives B2.
    l.codeOf = [](qint64 id) { return id == 11 ? QStringLiteral("A1") : QStringLiteral("B2"); };
    l.unknownCode = Documents::Refusal{QStringLiteral("No such code"), QStringLiteral("Check"),
                                       Documents::Refusal::Icon::Warning, QStringLiteral("txtActCode")};
    l.unknownName = Documents::Refusal{QStringLiteral("No such name"), QStringLiteral("Check"),
                                       Documents::Refusal::Icon::Warning, QStringLiteral("cmbActName")};
    return l;
}

// Imitates a user who types and leaves the box. setText() does not emit editingFinished, so it is
// emitted by hand. In a shown window, moving the focus can also make the box left behind emit its
// own.
void periodBoxLeave(QLineEdit* box, const QString& text)
{
    box->setFocus();
    box->setText(text);
    Q_EMIT box->editingFinished();
}

} // namespace

class TstPeriodAccountBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void pickedNameShowsItsCode();
    void unknownCodeClearsOnlyAPickedAccount_data();
    void unknownCodeClearsOnlyAPickedAccount();
    void typedNameChoosesTheAccount();
    void unknownOrEmptiedName();
    void codeKeptAsTypedWhenAsked();
    void periodOpensOnTheYear();
};

// Sets the year anew before each test and data row. It must be there before a box is made, since
// the box takes its opening period from it.
void TstPeriodAccountBox::init()
{
    g().dtYearFrom = QDate(2023, 4, 1);
    g().dtYearTo = QDate(2024, 3, 31);
}

void TstPeriodAccountBox::pickedNameShowsItsCode()
{
    PeriodAccountBox box({}, periodBoxLookup(), nullptr);
    box.fill();
    // Filling picks nothing.
    QCOMPARE(box.value().id, 0);
    QVERIFY(box.txtActCode->text().isEmpty());
    // Picking an entry is enough to bring in its code; no box has to be left.
    box.cmbActName->setCurrentIndex(1);
    QCOMPARE(box.txtActCode->text(), QString("B2"));
    QCOMPARE(box.value().id, 12);
    QCOMPARE(box.value().name, QString("Beta"));
    // The other direction: leaving the code box moves the name from Beta to Alpha.
    periodBoxLeave(box.txtActCode, "A1");
    QCOMPARE(box.cmbActName->currentText(), QString("Alpha"));
    QCOMPARE(box.value().id, 11);
}

void TstPeriodAccountBox::unknownCodeClearsOnlyAPickedAccount_data()
{
    QTest::addColumn<bool>("typedName");
    // The id expected once A1 has been accepted and the unknown ZZ entered after it.
    QTest::addColumn<qint64>("after");
    // A name that can only be picked is dropped with the bad code, giving 0; a typed name keeps
    // its account, 11.
    QTest::newRow("picked name") << false << qint64(0);
    QTest::newRow("typed name") << true << qint64(11);
}

void TstPeriodAccountBox::unknownCodeClearsOnlyAPickedAccount()
{
    QFETCH(bool, typedName);
    QFETCH(qint64, after);
    MsgRecorder boxes;
    PeriodAccountBox::Setup setup;
    setup.typedName = typedName;
    PeriodAccountBox box(setup, periodBoxLookup(), nullptr);
    box.fill();
    box.show();
    // Focus is given only in a window on screen, and the focus check below depends on it.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    periodBoxLeave(box.txtActCode, "A1");
    QCOMPARE(box.value().id, qint64(11));
    periodBoxLeave(box.txtActCode, "ZZ");
    QCOMPARE(boxes.last().text, QString("No such code"));
    QCOMPARE(box.value().id, after);
    // The code box has the focus again, its text kept.
    QTRY_COMPARE(QApplication::focusWidget(), box.txtActCode);
    QCOMPARE(box.txtActCode->text(), QString("ZZ"));
}

void TstPeriodAccountBox::typedNameChoosesTheAccount()
{
    PeriodAccountBox::Setup setup;
    setup.typedName = true;
    // Has the name box carry the account's id in its "Tag" property.
    setup.tagName = true;
    PeriodAccountBox box(setup, periodBoxLookup(), nullptr);
    box.fill();
    QVERIFY(box.cmbActName->currentText().isEmpty());
    // Connected after fill(), so that signals from the filling are not counted.
    QSignalSpy chosen(&box, &PeriodAccountBox::chosen);
    periodBoxLeave(box.cmbActName->lineEdit(), "beta");
    // The list itself may pick the matching entry too; the account is the same.
    QVERIFY(!chosen.isEmpty());
    QCOMPARE(chosen.last().at(0).toLongLong(), 12);
    // One lower-case "beta" settles everything: the code, the name in the list's own spelling, the
    // tag and the value.
    QCOMPARE(box.txtActCode->text(), QString("B2"));
    QCOMPARE(box.cmbActName->currentText(), QString("Beta"));
    QCOMPARE(box.cmbActName->property("Tag").toLongLong(), 12);
    QCOMPARE(box.value().id, 12);
}

void TstPeriodAccountBox::unknownOrEmptiedName()
{
    MsgRecorder boxes;
    PeriodAccountBox::Setup setup;
    setup.typedName = true;
    setup.tagName = true;
    PeriodAccountBox box(setup, periodBoxLookup(), nullptr);
    box.fill();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    periodBoxLeave(box.txtActCode, "A1");
    QCOMPARE(box.value().id, 11);
    // No account has this name, so byName gives 0 and the refusal is shown.
    periodBoxLeave(box.cmbActName->lineEdit(), "Gamma");
    QCOMPARE(boxes.last().text, QString("No such name"));
    // The account chosen stays until another is.
    QCOMPARE(box.value().id, 11);
    // The line edit of an editable combo box passes its focus to the combo box, so that is the
    // widget to expect. The check retries because focus may return only once events are handled.
    QTRY_COMPARE(QApplication::focusWidget(), box.cmbActName);
    // An emptied name clears the account and its code.
    periodBoxLeave(box.cmbActName->lineEdit(), "");
    QCOMPARE(box.value().id, 0);
    QVERIFY(box.txtActCode->text().isEmpty());
    // The property is gone, not set to 0, so a reader can tell no account from an id.
    QVERIFY(!box.cmbActName->property("Tag").isValid());
}

void TstPeriodAccountBox::codeKeptAsTypedWhenAsked()
{
    PeriodAccountBox::Setup setup;
    setup.typedName = true;
    setup.rewriteCode = false;
    PeriodAccountBox box(setup, periodBoxLookup(), nullptr);
    box.fill();
    QSignalSpy chosen(&box, &PeriodAccountBox::chosen);
    // The spaces are ignored for the search but stay in the box, as rewriteCode is off.
    periodBoxLeave(box.txtActCode, " A1 ");
    QCOMPARE(box.txtActCode->text(), QString(" A1 "));
    QCOMPARE(box.cmbActName->currentText(), QString("Alpha"));
    QCOMPARE(box.value().id, 11);
    // Setting the name to match the code must not count as a second choice.
    QCOMPARE(chosen.count(), 1);
}

void TstPeriodAccountBox::periodOpensOnTheYear()
{
    MsgRecorder boxes;
    PeriodAccountBox plain({}, periodBoxLookup(), nullptr);
    QCOMPARE(plain.value().from, QDate(2023, 4, 1));
    // Today lies after the fixture's year: the period ends on its last day.
    QCOMPARE(plain.value().to, QDate(2024, 3, 31));
    // Ok keeps both dates within the year, and says so for each date moved.
    plain.DTPFrDt->setDate(QDate(2022, 1, 1));
    // One date lies before the year and the other after it, so each end is tested: From moves up
    // to 1 April 2023, To back to 31 March 2024.
    plain.DTPToDt->setDate(QDate(2024, 6, 30));
    // Drops anything recorded so far, so the two messages counted below come from clampToYear()
    // alone.
    boxes.clear();
    plain.clampToYear();
    QCOMPARE(plain.value().from, QDate(2023, 4, 1));
    QCOMPARE(plain.value().to, QDate(2024, 3, 31));
    QCOMPARE(boxes.count(), 2);
}

ZENTAVO_TEST_MAIN(TstPeriodAccountBox)
#include "tst_periodaccountbox.moc"
