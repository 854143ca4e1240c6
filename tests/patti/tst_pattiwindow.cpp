// The patti window in the real main window: opened from its menu item by a user who holds its
// right and refused to one who does not, however he asks for it; a patti typed at the grid and
// the deduction boxes with its figures following, saved with its voucher, shown again from the
// series keys (with the first patti's message, and Alt+D its Delete's alone), edited so that a
// deduction line goes and another comes, and deleted.
#include "../settings/SettingsFixture.h"
#include "AreaMnemonics.h"
#include "Dialogs.h"
#include "DocumentListDialog.h"
#include "GridRows.h"
#include "PattiForms.h"
#include "SessionContext.h"
#include "TestData.h"
#include "TestMain.h"
#include "TypedKeys.h"
#include "UserStore.h"
#include "WindowHost.h"
#include "frmPatti.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTreeWidget>

namespace {

constexpr qint64 kPattiWinVendor = 41;

void pattiWindowBox(QWidget* form, const char* name, const QString& text)
{
    auto* box = form->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY(box);
    box->setFocus();
    box->setText(text);
    Q_EMIT box->editingFinished();
    TypedKeys::settle();
}

QString pattiWindowFigures(QWidget* form)
{
    QStringList out;
    for (const char* name : {"LblTot", "lblExp", "lblNet", "lblTotExp"})
        out << form->findChild<QLabel*>(QLatin1String(name))->text();
    out << form->findChild<QLineEdit*>(QStringLiteral("txtComPer"))->text()
        << form->findChild<QLineEdit*>(QStringLiteral("txtComAmt"))->text();
    return out.join(u'|');
}

} // namespace

class TstPattiWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<MDIZntCor1> m_window;
    std::unique_ptr<MsgRecorder> m_answers;

private Q_SLOTS:
    void init()
    {
        SettingsFixture::openCompany();
        TestData::Masters(g().cnMaster)
            .account(kPattiWinVendor, "Shyam Onion Co", 5, {{"ActUsrCode1", "SHY"}})
            .account(201, "Commission Received", 12)
            .account(202, "Hamali Payable", 15)
            .account(203, "Kiraya Payable", 15)
            .row("UnitMst", "UnitId", 901, {{"UnitSName", "Kgs"}})
            .product(10, "Onion", {{"PrdCode", "ON"}, {"PrdUnit1Id", 901}})
            .product(11, "Potato", {{"PrdCode", "PO"}, {"PrdUnit1Id", 901}})
            .row("PrdDetFld", "PrdDetFldId", 1, {{"PrdId", 10}, {"PrdFldId", 9}, {"PrdFldVal", "100"}});
        db::exec(g().cnSet,
                 "insert into TaxSet1 (TaxSet1Id, NewId, OldId, TaxDt, DocId) values (1, 1, 1, ?, 220)",
                 {"2024-04-01"});
        db::execBatch(g().cnSet, "insert into TaxSet2 (TaxSet1Id, ValType, ValActId) values (1, ?, ?)",
                      {{8, 201}, {9, 202}, {10, 203}});
        PattiForms::registerForms();
        m_answers = std::make_unique<MsgRecorder>();
        m_window = SettingsFixture::activeMainWindow();
    }
    void cleanup()
    {
        m_window.reset();
        m_answers.reset();
        SettingsFixture::finish();
    }

    void opensOnlyWithItsRight_data();
    void opensOnlyWithItsRight();
    void typedSavedShownEditedDeleted();
    void linesThenDeductionsByReturn();
    void searchSortsByDate();
    void typedNumberShowsOrAsks();
};

void TstPattiWindow::opensOnlyWithItsRight_data()
{
    QTest::addColumn<FormRequest>("request");
    QTest::newRow("its menu") << FormRequest{.formName = "frmPatti", .menuName = "mnuPatti1"};
    QTest::newRow("its form by name") << FormRequest{.formName = "frmPatti"};
    QTest::newRow("a patti shown by key") << FormRequest{.formName = "frmPatti", .showId = 1};
}

void TstPattiWindow::opensOnlyWithItsRight()
{
    QFETCH(FormRequest, request);
    QVERIFY(SettingsFixture::openFromMenu<frmPatti>(*m_window, "mnuPatti1"));
    // A user who holds the ledger's right only.
    UserStore::OpenSecurity();
    const int id = db::scalar(g().cnSec, "select coalesce(max(UserRightsId), 0) + 1 from UserRights").toInt();
    db::exec(g().cnSec,
             "insert into UserRights (UserRightsId, NewId, UserId, SecCd, MdlName, MenuName, Rights) "
             "values (?, 1, 7, 'Zentavo Core 1.2', 'Zentavo Core 1.2', 'mnuActLeg1', '1')",
             {id});
    g().intUserId = 7;
    g().intLoggedIn = -1;
    m_answers->clear();
    QCOMPARE(WindowHost::openForm(request), nullptr);
    QVERIFY2(m_answers->last().text.startsWith("You do not have the right to open "),
             qPrintable(m_answers->last().text));
    g().intUserId = -1;
}

void TstPattiWindow::typedSavedShownEditedDeleted()
{
    frmPatti* form = SettingsFixture::newFromMenu<frmPatti>(*m_window, "mnuPatti1");
    QVERIFY(form);
    QCOMPARE(form->state(), Entry::DocumentState::Entering);
    form->DTPDate->setDate(QDate(2024, 5, 10));
    pattiWindowBox(form, "TxtParty", "shy");
    QCOMPARE(form->CmbParty->currentText(), "Shyam Onion Co");
    auto* grid = form->Fg;
    TypedKeys::cell(grid, 0, 1, "ON");
    QCOMPARE(form->rows()->text(0, 4), "1.00");
    TypedKeys::cell(grid, 0, 4, "250");
    TypedKeys::cell(grid, 0, 6, "1200");
    QCOMPARE(form->rows()->text(0, 7), "3000.00");
    TypedKeys::cell(grid, 0, 7, "2500");
    QCOMPARE(form->rows()->text(0, 6), "1000.00");
    TypedKeys::cell(grid, 0, 6, "1200");
    TypedKeys::cell(grid, 1, 1, "PO");
    TypedKeys::cell(grid, 1, 4, "100");
    TypedKeys::cell(grid, 1, 6, "10");
    pattiWindowBox(form, "txtComPer", "2.5");
    pattiWindowBox(form, "txtHamaiAmt", "40");
    pattiWindowBox(form, "TxtAdv", "500");
    QCOMPARE(pattiWindowFigures(form), "4000.00|640.00|3360.00|640.00|2.5|100.00");
    QVERIFY(form->save());
    QCOMPARE(m_answers->last().text, "Patti is Saved");
    QCOMPARE(TestData::rowsText(g().cnYear, "select ChqNo, ActId, Amt from File2 order by File2Id"),
             "|30|3500;25|201|100;26|202|40");

    // Shown again by the series key; a second press on the first patti says so.
    m_answers->clear();
    form->TxtDocPrefix->setFocus();
    QTest::keyClick(form->TxtDocPrefix, Qt::Key_PageDown);
    QCOMPARE(form->state(), Entry::DocumentState::Viewing);
    QCOMPARE(pattiWindowFigures(form), "4000.00|640.00|3360.00|640.00|2.5|100.00");
    QCOMPARE(form->rows()->text(0, 6), "1200.00");
    QTest::keyClick(form->TxtDocPrefix, Qt::Key_PageDown);
    QCOMPARE(m_answers->last().text, "First Patti of the series");
    // Alt+D is Delete's alone: the prefix box's label marks no letter.
    QCOMPARE(AreaMnemonics::controlsFor(form, Qt::Key_D),
             QList<QWidget*>{form->findChild<QWidget*>(QStringLiteral("CmdDelete"))});

    g().intNoEditPass = 1; // the company asks no edit password
    // Edited: hamali to 0 and kiraya 50 keep the voucher and change its lines by kind.
    form->edit();
    QCOMPARE(form->state(), Entry::DocumentState::Editing);
    pattiWindowBox(form, "txtHamaiAmt", "0");
    pattiWindowBox(form, "txtKirayaAmt", "50");
    QVERIFY(form->save());
    QCOMPARE(TestData::rowsText(g().cnYear, "select File1Id, ChqNo, ActId, Amt from File2 order by File2Id"),
             "1||30|3500;1|25|201|100;1|27|203|50");

    QVERIFY(form->showPatti(1));
    form->remove();
    QCOMPARE(TestData::rowsText(g().cnYear,
                                "select (select count(*) from Patti1) || (select count(*) from Patti2) "
                                "|| (select count(*) from File1) || (select count(*) from File2) || "
                                "(select count(*) from MdlsDefM)"),
             "00000");
}

// A patti typed at the keyboard alone, the keys back to back: the lines, Return on the empty line's
// name leaves the grid for the narration, and Returns walk on to the commission and the hamali.
void TstPattiWindow::linesThenDeductionsByReturn()
{
    frmPatti* form = SettingsFixture::newFromMenu<frmPatti>(*m_window, "mnuPatti1");
    QVERIFY(form);
    form->DTPDate->setDate(QDate(2024, 5, 10));
    pattiWindowBox(form, "TxtParty", "shy");
    form->Fg->setFocus();
    form->Fg->setCurrentIndex(form->Fg->model()->index(0, 1));
    TypedKeys::typeThroughQuestions(QStringLiteral("ON\r\r\r250\r\r1200\r\r" // 250 at 1200 a 100
                                                   "PO\r\r\r100\r\r10\r\r"   // 100 at 10
                                                   "\r\r"));                 // the empty line's name
    TypedKeys::settle();
    QCOMPARE(form->rows()->lineCount(), 2);
    QCOMPARE(QApplication::focusWidget(), form->txtRmk);
    TypedKeys::typeThroughQuestions(QStringLiteral("\r\r\r2.5\r\r40\r"));
    TypedKeys::settle();
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtKirayaAmt"));
    QCOMPARE(pattiWindowFigures(form), "4000.00|140.00|3860.00|140.00|2.5|100.00");
    TypedKeys::typeThroughQuestions(QStringLiteral("{Alt+S}"));
    TypedKeys::settle();
    QCOMPARE(m_answers->last().text, "Patti is Saved");
    QCOMPARE(
        TestData::rowsText(g().cnYear, "select TotAmt, ComPer, ComAmt, HamAmt, TotExp, NetAmt from Patti1"),
        "4000|2.5|100|40|140|3860");
}

void TstPattiWindow::searchSortsByDate()
{
    frmPatti* form = SettingsFixture::openFromMenu<frmPatti>(*m_window, "mnuPatti1");
    QVERIFY(form);
    // A year without pattis says so and picks nothing.
    Dialogs::answer("frmSearchDoc", [](QDialog& d) { d.reject(); });
    form->search();
    QCOMPARE(m_answers->last().text, "There is no Patti");
    QCOMPARE(form->state(), Entry::DocumentState::Opened);

    for (const auto& [number, date] : {std::pair{25, QDate(2025, 1, 5)}, std::pair{3, QDate(2024, 12, 28)}}) {
        PattiStore::Patti p;
        p.prefix = "P";
        p.docNo = number;
        p.date = date;
        p.dueDate = date;
        p.partyId = kPattiWinVendor;
        p.lines << QStringList{"", "PO", "Potato", "", "10.00", "Kgs", "10.00", "100.00", "11", "901", "0"};
        QVERIFY(PattiStore::save({g().cnYear, g().cnMaster, g().cnSet}, Entry::sessionContext(), p).saved);
    }
    QString firstAfterSort;
    Dialogs::answer("frmSearchDoc", [&](QDialog& d) {
        auto* list = d.findChild<QTreeWidget*>(QStringLiteral("lvwDoc"));
        Q_EMIT list->header()->sectionClicked(DocumentListDialog::DocDateCol);
        firstAfterSort = list->topLevelItem(0)->text(DocumentListDialog::DocDateCol);
        list->setCurrentItem(list->topLevelItem(0));
        d.accept();
    });
    form->search();
    QCOMPARE(firstAfterSort, "28-Dec-2024");
    QCOMPARE(form->state(), Entry::DocumentState::Viewing);
    QCOMPARE(form->TxtDocNo->text(), "3");
}

// The number box: a number no patti has asks; No empties the boxes and keeps the window as it was,
// Yes starts the patti under the number typed; a number a patti has shows it without a question.
void TstPattiWindow::typedNumberShowsOrAsks()
{
    PattiStore::Patti p;
    p.prefix = "P";
    p.docNo = 3;
    p.date = p.dueDate = QDate(2024, 5, 10);
    p.partyId = kPattiWinVendor;
    p.lines << QStringList{"", "PO", "Potato", "", "10.00", "Kgs", "10.00", "100.00", "11", "901", "0"};
    QVERIFY(PattiStore::save({g().cnYear, g().cnMaster, g().cnSet}, Entry::sessionContext(), p).saved);
    frmPatti* form = SettingsFixture::openFromMenu<frmPatti>(*m_window, "mnuPatti1");
    QVERIFY(form);
    pattiWindowBox(form, "TxtDocPrefix", "P");
    m_answers->clear();
    m_answers->queueAnswer(Msg::Answer::No);
    pattiWindowBox(form, "TxtDocNo", "8");
    QCOMPARE(m_answers->count(), 1);
    QCOMPARE(m_answers->last().text, "Do you want to add new Patti?");
    QCOMPARE(form->state(), Entry::DocumentState::Opened);
    QCOMPARE(form->TxtDocPrefix->text() + '|' + form->TxtDocNo->text(), "|");

    m_answers->clear();
    pattiWindowBox(form, "TxtDocPrefix", "P");
    pattiWindowBox(form, "TxtDocNo", "3");
    QCOMPARE(m_answers->count(), 0);
    QCOMPARE(form->state(), Entry::DocumentState::Viewing);
    QCOMPARE(form->rows()->text(0, 2), "Potato");

    form->findChild<QPushButton*>(QStringLiteral("CmdCancel"))->click();
    QCOMPARE(form->state(), Entry::DocumentState::Opened);
    pattiWindowBox(form, "TxtDocPrefix", "P");
    pattiWindowBox(form, "TxtDocNo", "8"); // Yes
    QCOMPARE(m_answers->last().text, "Do you want to add new Patti?");
    QCOMPARE(form->state(), Entry::DocumentState::Entering);
    QCOMPARE(form->TxtDocPrefix->text() + '|' + form->TxtDocNo->text(), "P|8");
}

ZENTAVO_TEST_MAIN(TstPattiWindow)
#include "tst_pattiwindow.moc"
