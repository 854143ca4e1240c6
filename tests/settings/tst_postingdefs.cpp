// Posting definitions: the reader every document save calls (the definition in force on a
// document's date and its account per amount kind), the editor's save and show, and the card
// bank account by date; then both windows from their menu items, edited, saved and reopened.
#include "AccountDefinitions.h"
#include "AccountStore.h"
#include "PostingDefinitions.h"
#include "SettingsFixture.h"
#include "ShortBusyWait.h"
#include "TestMain.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "frmActDef2.h"
#include "frmActSetPrdNo.h"
#include "frmSrchActSet.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace SettingsFixture;

namespace {

// The document kind used by most tests; the search window lists it as SALE.
constexpr int kSales = 7;
constexpr int kVat = 0; // index of the VAT kind in PostingDefs::amountKinds()
// These are positions in amountKinds(), not the numbers stored in the lines. CST is at index 1 but
// has tax type "2", and discount is at index 4 but has value type 1.
constexpr int kCst = 1;
constexpr int kDisc = 4;

// Builds the list that save takes, one account per amount kind in the order of amountKinds(), with
// 0 for none. {{kVat, VatAct}} gives VatAct followed by twenty zeros, and an empty list gives 21
// zeros. Each index must be below the number of kinds.
PostingDefs::Accounts accounts(std::initializer_list<std::pair<int, qint64>> chosen)
{
    PostingDefs::Accounts a(PostingDefs::amountKinds().size(), 0);
    for (auto [index, act] : chosen)
        a[index] = act;
    return a;
}

// The definition saved as the window's Save saves it, for company 1 and year 1: its header's id.
qint64 saveDefinition(int docId, const QDate& day, const PostingDefs::Accounts& chosen)
{
    return PostingDefs::save(g().cnSet, g().cnMaster, 1, 1, docId, day, chosen).id;
}

// Values for the question marks are bound in order; without them the query runs as it stands.
int count(const QString& sql, const db::Params& params = {})
{
    return db::scalar(g().cnSet, sql, params).toInt();
}

} // namespace

// The first tests work on the functions alone, the later ones drive the windows and read back
// through the same functions. DefinitionInForce finds the header for a date, DefinitionAccount
// reads one line of it, and PostingAccount gives by date what those two give in turn. A slot
// ending in _data supplies the rows for the test of the same name, and init and cleanup run around
// each row.
class TstPostingDefs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { openCompany(); }
    void cleanup() { finish(); }

    void amountKindsInSaveOrder();
    void definitionInForce_data();
    void definitionInForce();
    void accountByTaxKind();
    void saveSameDayUpdatesOneHeader();
    void noneRemovesTheLineOfEveryKind();
    void headerWithoutLinesIsNotFound();
    void saveRefusals();
    void cardBankByDate();
    void postingWindowRoundTrip();
    void showClearsEveryBox();
    void searchPicksDefinition();
    void cardBankWindowRoundTrip();
    void saveMeetsAnotherPc_data();
    void saveMeetsAnotherPc();
};

// The order is a contract. Accounts are passed by index, so a kind moved or inserted in the middle
// would send a chosen account to another kind's line, and the constants above would point at the
// wrong boxes.
void TstPostingDefs::amountKindsInSaveOrder()
{
    const QList<PostingDefs::AmountKind>& k = PostingDefs::amountKinds();
    QCOMPARE(k.size(), 21);
    QCOMPARE(QString::fromLatin1(k.at(kVat).combo), QStringLiteral("cboVAT"));
    // From here on index and tax type have drifted apart: index 12 is stored as tax type 14.
    QCOMPARE(QString::fromLatin1(k.at(12).sTaxType), QStringLiteral("14"));
    // The last kind has value type 15, the one the window test reads back for the cmbAdv box.
    QCOMPARE(k.at(20).valType, 15);
    QCOMPARE(PostingDefs::documentKinds().size(), 16);
    QCOMPARE(PostingDefs::documentKinds().last().docId, 220);
}

void TstPostingDefs::definitionInForce_data()
{
    QTest::addColumn<int>("docId");
    QTest::addColumn<QDate>("docDate");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("expected"); // "first", "second" or "none"
    // The test saves two definitions, for 1 April and 1 October 2024. Each holds from its own day
    // up to the day before the next, so 30 September still gives the first and 1 October already
    // the second.
    QTest::newRow("day before the second") << kSales << QDate(2024, 9, 30) << 1 << "first";
    QTest::newRow("day of the second") << kSales << QDate(2024, 10, 1) << 1 << "second";
    QTest::newRow("late in the year") << kSales << QDate(2025, 3, 31) << 1 << "second";
    QTest::newRow("day of the first") << kSales << QDate(2024, 4, 1) << 1 << "first";
    // One day before the first definition there is none; the earliest is not stretched backwards.
    QTest::newRow("before the earliest") << kSales << QDate(2024, 3, 31) << 1 << "none";
    QTest::newRow("another kind") << 8 << QDate(2024, 10, 1) << 1 << "none";
    // The date would match, but the definitions were saved for year 1, and a year does not borrow
    // from another.
    QTest::newRow("another year") << kSales << QDate(2024, 10, 1) << 2 << "none";
    QTest::newRow("no date") << kSales << QDate() << 1 << "none";
}

void TstPostingDefs::definitionInForce()
{
    QFETCH(int, docId);
    QFETCH(QDate, docDate);
    QFETCH(int, year);
    QFETCH(QString, expected);
    // The same kind gets a different account in each definition, so the account alone tells which
    // of the two was read.
    const qint64 first = saveDefinition(kSales, QDate(2024, 4, 1), accounts({{kVat, VatAct}}));
    const qint64 second = saveDefinition(kSales, QDate(2024, 10, 1), accounts({{kVat, CstAct}}));
    QVERIFY(first != second);
    const qint64 found = PostingDefs::DefinitionInForce(g().cnSet, 1, year, docId, docDate);
    const qint64 want = expected == "first" ? first : expected == "second" ? second : 0;
    QCOMPARE(found, want);
    // Reading by date has to agree with the header found above, and gives 0 where no definition is
    // in force.
    const qint64 vat =
        PostingDefs::PostingAccount(g().cnSet, 1, year, docId, docDate, 2, QStringLiteral("1"));
    QCOMPARE(vat, expected == "first" ? qint64(VatAct) : expected == "second" ? qint64(CstAct) : qint64(0));
}

void TstPostingDefs::accountByTaxKind()
{
    // Three of the four accounts share value type 2 and differ only by tax type; the discount has
    // a value type of its own.
    const qint64 id = saveDefinition(
        kSales, QDate(2024, 4, 1), accounts({{kVat, VatAct}, {kCst, CstAct}, {kDisc, Freight}, {12, Party}}));
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, id, 2, QStringLiteral("1")), qint64(VatAct));
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, id, 2, QStringLiteral("2")), qint64(CstAct));
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, id, 2, QStringLiteral("14")), qint64(Party));
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, id, 2, QStringLiteral("3")), qint64(0)); // no LST line
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, id, 2, QStringLiteral(" 1")),
             qint64(0)); // compared exactly
    // Outside value type 2 the tax type can be left out.
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, id, 1), qint64(Freight));
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, id, 7), qint64(0)); // never written
    // 0 is what DefinitionInForce returns when it finds nothing, so its result can be passed on
    // unchecked and gives account 0.
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, 0, 1), qint64(0));
    // Four kinds chosen, four lines: the 17 kinds left at 0 get no line at all.
    QCOMPARE(count("SELECT COUNT(*) FROM TaxSet2 WHERE TaxSet1Id = ?", {id}), 4);
    // In SQLite a joined text becomes NULL as soon as one part is NULL. The result "/0/" therefore
    // shows that the tax type and the last column hold empty text, not NULL, for a kind that has
    // no tax type.
    QCOMPARE(db::scalar(g().cnSet, "SELECT STaxType || '/' || TaxSet2Ext1 || '/' || TaxSet2Ext2 FROM TaxSet2 "
                                   "WHERE ValType = 1")
                 .toString(),
             QStringLiteral("/0/"));
}

void TstPostingDefs::saveSameDayUpdatesOneHeader()
{
    const qint64 a = saveDefinition(kSales, QDate(2024, 4, 1), accounts({{kVat, VatAct}}));
    // Same company, year, kind and day as the first save, so the header is reused and its VAT line
    // is overwritten. A second header would leave two definitions claiming the same day.
    const qint64 b = saveDefinition(kSales, QDate(2024, 4, 1), accounts({{kVat, CstAct}}));
    QCOMPARE(a, b);
    QCOMPARE(count("SELECT COUNT(*) FROM TaxSet1"), 1);
    QCOMPARE(count("SELECT COUNT(*) FROM TaxSet2"), 1);
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, a, 2, QStringLiteral("1")), qint64(CstAct));
    // The date is stored as ISO text, which sorts as text in date order, and the remark is empty
    // text, since a NULL would turn the whole joined value into NULL.
    QCOMPARE(db::scalar(g().cnSet,
                        "SELECT NewId || '/' || OldId || '/' || TaxDt || '/' || DocId || '/' || TaxRmk "
                        "FROM TaxSet1")
                 .toString(),
             QStringLiteral("1/1/2024-04-01/7/"));
}

void TstPostingDefs::noneRemovesTheLineOfEveryKind()
{
    // Every kind gets an account, which gives the largest definition possible: 21 lines.
    PostingDefs::Accounts all(PostingDefs::amountKinds().size(), VatAct);
    const qint64 id = saveDefinition(220, QDate(2024, 4, 1), all);
    QCOMPARE(count("SELECT COUNT(*) FROM TaxSet2 WHERE TaxSet1Id = ?", {id}), 21);
    // CST, discount and the other general kinds lose their line too, not only VAT.
    saveDefinition(220, QDate(2024, 4, 1), accounts({{kVat, VatAct}}));
    // The second save passed twenty zeros, and each one removed its line: 21 lines become 1. The
    // header keeps its id because kind and day are the same.
    QCOMPARE(count("SELECT COUNT(*) FROM TaxSet2 WHERE TaxSet1Id = ?", {id}), 1);
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, id, 2, QStringLiteral("2")), qint64(0));
}

void TstPostingDefs::headerWithoutLinesIsNotFound()
{
    // With no account chosen the save still writes the header, only without lines.
    const qint64 id = saveDefinition(8, QDate(2024, 5, 1), accounts({}));
    QCOMPARE(count("SELECT COUNT(*) FROM TaxSet1"), 1);
    // To a reader such a header counts as no definition, though the row exists.
    QVERIFY(!PostingDefs::findOnDay(g().cnSet, 1, 1, 8, QDate(2024, 5, 1)));
    // Save does find the empty header and fills it, so the day does not end up with two.
    QCOMPARE(saveDefinition(8, QDate(2024, 5, 1), accounts({{kCst, CstAct}})), id);
    const auto d = PostingDefs::findOnDay(g().cnSet, 1, 1, 8, QDate(2024, 5, 1));
    QVERIFY(d);
    QCOMPARE(d->accounts.at(kCst), qint64(CstAct));
    // findOnDay wants the exact day, unlike DefinitionInForce, for which 2 May would still fall
    // under the definition of 1 May.
    QVERIFY(!PostingDefs::findOnDay(g().cnSet, 1, 1, 8, QDate(2024, 5, 2)));
}

void TstPostingDefs::saveRefusals()
{
    const QDate from(2024, 4, 1), to(2025, 3, 31);
    // Kind 0 stands for nothing chosen; 9, tried next, is a number that is not among the document
    // kinds. Both give the same message.
    QCOMPARE(PostingDefs::checkSave(0, QDate(2024, 5, 1), from, to),
             QStringLiteral("Please select any of the document."));
    QCOMPARE(PostingDefs::checkSave(9, QDate(2024, 5, 1), from, to),
             QStringLiteral("Please select any of the document."));
    // The year's limits are inclusive: 1 April 2025 is one day too late, while 31 March 2025
    // passes below. A date that is not valid is refused as well.
    QVERIFY(!PostingDefs::checkSave(kSales, QDate(2025, 4, 1), from, to).isEmpty());
    QVERIFY(!PostingDefs::checkSave(kSales, QDate(), from, to).isEmpty());
    QVERIFY(PostingDefs::checkSave(kSales, QDate(2025, 3, 31), from, to).isEmpty());
    // save refuses a wrong kind by itself, without relying on the window having called checkSave,
    // and it throws before a header is written.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             saveDefinition(0, QDate(2024, 5, 1), accounts({{kVat, VatAct}})));
    QCOMPARE(count("SELECT COUNT(*) FROM TaxSet1"), 0);
}

void TstPostingDefs::cardBankByDate()
{
    // With no rows at all the answer is 0, not an error.
    QCOMPARE(CardBank::BankAccountOn(g().cnMaster, QDate(2024, 9, 30)), qint64(0));
    CardBank::save(g().cnMaster, 1, QDate(2024, 4, 1), BankA);
    // A row holds from its day until the next row's day: 30 September still gives the first bank,
    // 1 October the second, and a day before the first row gives none.
    CardBank::save(g().cnMaster, 1, QDate(2024, 10, 1), BankB);
    QCOMPARE(CardBank::BankAccountOn(g().cnMaster, QDate(2024, 9, 30)), qint64(BankA));
    QCOMPARE(CardBank::BankAccountOn(g().cnMaster, QDate(2024, 10, 1)), qint64(BankB));
    QCOMPARE(CardBank::BankAccountOn(g().cnMaster, QDate(2024, 3, 31)), qint64(0));
    // Saving a day that has a row replaces its account; no second row for the day.
    CardBank::save(g().cnMaster, 1, QDate(2024, 10, 1), BankA);
    // Three saves on two different days leave two rows.
    QCOMPARE(db::scalar(g().cnMaster, "SELECT COUNT(*) FROM ActDef2").toInt(), 2);
    QCOMPARE(CardBank::BankAccountOn(g().cnMaster, QDate(2024, 12, 1)), qint64(BankA));
    QCOMPARE(CardBank::latest(g().cnMaster, 1)->date, QDate(2024, 10, 1));
    QCOMPARE(db::scalar(g().cnMaster, "SELECT CrdActId2 FROM ActDef2 WHERE ActDef2Id = 2").toInt(), 0);
}

void TstPostingDefs::postingWindowRoundTrip()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openFromMenu<frmActSetPrdNo>(*w, "mnuActPostSet1");
    QVERIFY(f);
    auto* doc = f->findChild<QComboBox*>("cboDocId");
    // One entry for each of the 16 document kinds.
    QCOMPARE(doc->count(), 16);
    doc->setCurrentIndex(doc->findData(kSales));
    f->findChild<QDateEdit*>("DTPDate")->setDate(QDate(2024, 6, 1));
    auto* vat = f->findChild<QComboBox*>("cboVAT");
    // The first entry lets a user take an account away again; choosing it is how a line gets
    // removed by the window.
    QCOMPARE(vat->itemText(0), QStringLiteral("None"));
    vat->setCurrentIndex(vat->findText("VAT Payable"));
    auto* adv = f->findChild<QComboBox*>("cmbAdv");
    adv->setCurrentIndex(adv->findText("Mehta Stores"));
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Definition saved."));
    closeForm(f);

    f = openFromMenu<frmActSetPrdNo>(*w, "mnuActPostSet1");
    // The reopened window has to read the definition back, so kind and date are set again before
    // Show is pressed.
    QVERIFY(f);
    doc = f->findChild<QComboBox*>("cboDocId");
    doc->setCurrentIndex(doc->findData(kSales));
    f->findChild<QDateEdit*>("DTPDate")->setDate(QDate(2024, 6, 1));
    f->findChild<QPushButton*>("cmdShow")->click();
    QCOMPARE(f->findChild<QComboBox*>("cboVAT")->currentText(), QStringLiteral("VAT Payable"));
    QCOMPARE(f->findChild<QComboBox*>("cmbAdv")->currentText(), QStringLiteral("Mehta Stores"));
    // A kind without a line shows no selection at all (-1), which is not the "None" entry at index
    // 0.
    QCOMPARE(f->findChild<QComboBox*>("cboCST")->currentIndex(), -1);
    // 1 July has no definition of its own and falls under the one saved for 1 June.
    QCOMPARE(PostingDefs::PostingAccount(g().cnSet, 1, 1, kSales, QDate(2024, 7, 1), 15), qint64(Party));

    // Without a document kind neither Show nor Save does anything but say so.
    doc->setCurrentIndex(-1);
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Please select any of the document."));
    f->findChild<QPushButton*>("cmdShow")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Please select any of the document."));
    // Still the one header from the first save: the refused Save wrote none.
    QCOMPARE(count("SELECT COUNT(*) FROM TaxSet1"), 1);
}

void TstPostingDefs::showClearsEveryBox()
{
    // Three kinds are filled so that, after the date changes, a box left uncleared would be
    // noticed, whether VAT, CST or index 13.
    saveDefinition(kSales, QDate(2024, 4, 1), accounts({{kVat, VatAct}, {kCst, CstAct}, {13, Party}}));
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openFromMenu<frmActSetPrdNo>(*w, "mnuActPostSet1");
    QVERIFY(f);
    auto* doc = f->findChild<QComboBox*>("cboDocId");
    doc->setCurrentIndex(doc->findData(kSales));
    auto* date = f->findChild<QDateEdit*>("DTPDate");
    date->setDate(QDate(2024, 4, 1));
    // Show loads the definition of exactly the chosen day into the boxes.
    f->findChild<QPushButton*>("cmdShow")->click();
    QCOMPARE(f->accountsShown().at(13), qint64(Party));

    // A day without a definition of its own: said so, and nothing of the earlier one stays.
    date->setDate(QDate(2024, 10, 1));
    f->findChild<QPushButton*>("cmdShow")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Definition Not found for this date."));
    QCOMPARE(msgs.last().title, QStringLiteral("Informative message"));
    // All 21 boxes must be back at 0, compared as a whole list and not just the three that had
    // been filled.
    QCOMPARE(f->accountsShown(), accounts({}));
    // Only VAT is chosen for the new day. Had Show left CST or index 13 in their boxes, this Save
    // would have copied them into the October definition, which is what the zero checks below look
    // for.
    auto* vat = f->findChild<QComboBox*>("cboVAT");
    vat->setCurrentIndex(vat->findText("State Bank"));
    f->findChild<QPushButton*>("cmdSave")->click();
    const qint64 second = PostingDefs::DefinitionInForce(g().cnSet, 1, 1, kSales, QDate(2024, 10, 1));
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, second, 2, QStringLiteral("2")), qint64(0));
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, second, 8), qint64(0));
    QCOMPARE(PostingDefs::DefinitionAccount(g().cnSet, second, 2, QStringLiteral("1")), qint64(BankA));
}

void TstPostingDefs::searchPicksDefinition()
{
    // The later date is saved first, so finding May above August shows that the list is sorted and
    // does not follow the order of saving.
    saveDefinition(8, QDate(2024, 8, 1), accounts({{kCst, CstAct}}));
    saveDefinition(kSales, QDate(2024, 5, 1), accounts({{kVat, VatAct}}));
    frmSrchActSet search;
    auto* lv = search.findChild<QTreeWidget*>("lvS");
    QCOMPARE(lv->topLevelItemCount(), 2);
    QCOMPARE(lv->topLevelItem(0)->text(0), QStringLiteral("01-May-2024"));
    QCOMPARE(lv->topLevelItem(0)->text(1), QStringLiteral("SALE"));
    QCOMPARE(lv->topLevelItem(1)->text(1), QStringLiteral("PURC"));
    lv->setCurrentItem(lv->topLevelItem(1));
    // Select only remembers the id of the marked row; the caller takes it from pickedId and hands
    // it to showPicked.
    search.findChild<QPushButton*>("cmdSelect")->click();
    const qint64 picked = search.pickedId();
    QVERIFY(picked > 0);

    MsgRecorder msgs;
    frmActSetPrdNo f; // today lies after the open year: the date is brought into it, with a word
    QCOMPARE(f.findChild<QDateEdit*>("DTPDate")->date(), QDate(2025, 3, 31));
    // The message about the date is dropped here, so the count of 0 below speaks for showPicked
    // alone.
    msgs.clear();
    // Sets kind, date and boxes from the header's id in one go, without the user pressing Show and
    // without a message.
    f.showPicked(picked);
    QCOMPARE(f.findChild<QComboBox*>("cboDocId")->currentData().toInt(), 8);
    QCOMPARE(f.findChild<QDateEdit*>("DTPDate")->date(), QDate(2024, 8, 1));
    QCOMPARE(f.findChild<QComboBox*>("cboCST")->currentText(), QStringLiteral("CST Payable"));
    QCOMPARE(msgs.count(), 0);

    // With no definition the list and Select are disabled.
    db::exec(g().cnSet, "DELETE FROM TaxSet1");
    frmSrchActSet empty;
    QVERIFY(!empty.findChild<QPushButton*>("cmdSelect")->isEnabled());
}

void TstPostingDefs::cardBankWindowRoundTrip()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openFromMenu<frmActDef2>(*w, "mnuCrdBnkSet1");
    QVERIFY(f);
    // With no row saved yet the window starts on today; once there is one it opens on the latest
    // row's date, as the end of the test shows.
    QCOMPARE(f->findChild<QDateEdit*>("DTPDate")->date(), QDate::currentDate());
    auto* code = f->findChild<QLineEdit*>("txtBnkCode");
    auto* name = f->findChild<QComboBox*>("cmbBnkName");
    QCOMPARE(code->text(), QString());
    QCOMPARE(name->count(), 2); // the bank accounts only

    // A code of an account that is no bank is refused.
    code->setText("frt");
    QVERIFY(!f->codeLeft());
    QCOMPARE(msgs.last().text, QStringLiteral("There is no party with this code."));
    // Codes match without regard to case, and an accepted code fills in the bank's name.
    code->setText("ubi");
    QVERIFY(f->codeLeft());
    QCOMPARE(name->currentText(), QStringLiteral("Union Bank"));
    QCOMPARE(f->chosenAccount(), qint64(BankB));
    // The two refusals differ: this account exists but is no bank, while "Nobody" is no account at
    // all.
    name->setEditText("Mehta Stores");
    QVERIFY(!f->nameLeft());
    QCOMPARE(msgs.last().text, QStringLiteral("There is no party with this name."));
    name->setEditText("Nobody");
    QVERIFY(!f->nameLeft());
    QCOMPARE(msgs.last().text, QStringLiteral("There is no account with this name!"));
    // A name, too, matches in any case, and it fills in the code.
    name->setEditText("state bank");
    QVERIFY(f->nameLeft());
    QCOMPARE(code->text(), QStringLiteral("SBI"));
    // A change of date loads that day's row and so empties what was typed. The date therefore has
    // to be set before the code, not after it.
    f->findChild<QDateEdit*>("DTPDate")->setDate(QDate(2024, 4, 1));
    QCOMPARE(code->text(), QString()); // no row for that day
    code->setText("SBI");
    QVERIFY(f->codeLeft());
    // A QPointer turns null when its object is deleted. deleteLater acts only once the event loop
    // delivers the deferred delete, so the test sends that event by hand before looking.
    QPointer<frmActDef2> guard(f);
    f->findChild<QPushButton*>("cmdOk")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull()); // Ok saves and closes
    // 2 April has no row and takes the one of 1 April.
    QCOMPARE(CardBank::BankAccountOn(g().cnMaster, QDate(2024, 4, 2)), qint64(BankA));

    f = openFromMenu<frmActDef2>(*w, "mnuCrdBnkSet1");
    QVERIFY(f);
    // The saved row is now the latest, so the window opens on its date and no longer on today.
    QCOMPARE(f->findChild<QDateEdit*>("DTPDate")->date(), QDate(2024, 4, 1));
    QCOMPARE(f->findChild<QLineEdit*>("txtBnkCode")->text(), QStringLiteral("SBI"));
    QCOMPARE(f->findChild<QComboBox*>("cmbBnkName")->currentText(), QStringLiteral("State Bank"));
}

// Another PC deletes the account chosen for VAT while the window is open, or holds the masters
// file when Save is pressed: the save is refused, nothing is written, and the window keeps what was
// chosen; then Save goes through, with another account in the deleted one's place.
void TstPostingDefs::saveMeetsAnotherPc_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("said");
    QTest::addColumn<qint64>("vat"); // the VAT account chosen for the second Save
    QTest::newRow("the account deleted")
        << "deleted"
        << "Can't save. Somebody else has deleted the account 'VAT Payable'. Please choose another and save "
           "again."
        << qint64(CstAct);
    QTest::newRow("the masters file held") << "held" << QString(db::kCollisionMessage) << qint64(VatAct);
}

void TstPostingDefs::saveMeetsAnotherPc()
{
    QFETCH(QString, other);
    QFETCH(QString, said);
    QFETCH(qint64, vat);
    // Keys are sent to whichever widget has the focus, so this test needs a main window that is
    // really active.
    auto w = activeMainWindow();
    QVERIFY(w);
    MsgRecorder msgs;
    auto* f = openFromMenu<frmActSetPrdNo>(*w, "mnuActPostSet1");
    QVERIFY(f);
    auto* doc = f->findChild<QComboBox*>("cboDocId");
    doc->setCurrentIndex(doc->findData(kSales));
    f->findChild<QDateEdit*>("DTPDate")->setDate(QDate(2024, 6, 1));
    auto* vatBox = f->findChild<QComboBox*>("cboVAT");
    vatBox->setCurrentIndex(vatBox->findText("VAT Payable"));
    auto* discBox = f->findChild<QComboBox*>("cboDisc");
    discBox->setCurrentIndex(discBox->findText("Freight Inward"));
    const QString otherName = QStringLiteral("postingdefs-other-masters");
    {
        // A second named connection to the same masters file plays the other PC. It lives in its
        // own block because a connection may only be removed once no QSqlDatabase object refers to
        // it any more.
        QSqlDatabase otherMasters = QSqlDatabase::addDatabase("QSQLITE", otherName);
        otherMasters.setDatabaseName(db::filePath(g().cnMaster));
        QVERIFY(otherMasters.open());
        // Made only when the file is held, and gone at the end of the block, before the second
        // Save.
        std::unique_ptr<ShortBusyWait> shortWait;
        if (other == u"deleted") {
            QVERIFY(AccountStore::remove(otherMasters, VatAct, {}).removed);
        } else {
            shortWait = std::make_unique<ShortBusyWait>(); // the other save outlasts this one
            // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first
            // change, so another connection cannot write to the masters file until the ROLLBACK.
            QSqlQuery(otherMasters).exec("BEGIN IMMEDIATE");
        }
        // Only the message of this Save may count.
        msgs.clear();
        // Alt+S goes to the focused widget, as from a keyboard. A click on the button would move
        // the focus by a different path, and the place of the cursor is checked below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(msgs.count(), 1);
        QCOMPARE(msgs.last().text, said);
        // A deleted account's box has the cursor, for another to be chosen.
        if (other == u"deleted")
            QCOMPARE(QApplication::focusWidget(), vatBox);
        // Neither the header nor a line may be left behind; a header alone would already be a
        // half-written save.
        QCOMPARE(count("SELECT COUNT(*) FROM TaxSet1"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM TaxSet2"), 0);
        // Both connections must be out of their transactions, otherwise the second Save would
        // start inside an unfinished one.
        QCOMPARE(db::Transaction::depth(g().cnMaster), 0);
        QCOMPARE(db::Transaction::depth(g().cnSet), 0);
        QCOMPARE(doc->currentData().toInt(), kSales);
        QCOMPARE(vatBox->currentText(), QStringLiteral("VAT Payable"));
        QCOMPARE(discBox->currentText(), QStringLiteral("Freight Inward"));
        // Releases the lock in the held case. In the other case no transaction is open and the
        // statement merely fails without effect.
        QSqlQuery(otherMasters).exec("ROLLBACK");
        otherMasters.close();
    }
    QSqlDatabase::removeDatabase(otherName);
    // Chosen by account id: CstAct where VAT was deleted, the same VatAct where the file was only
    // held.
    vatBox->setCurrentIndex(vatBox->findData(vat));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(msgs.last().text, QStringLiteral("Definition saved."));
    QCOMPARE(PostingDefs::PostingAccount(g().cnSet, 1, 1, kSales, QDate(2024, 6, 1), 2, QStringLiteral("1")),
             vat);
    // The discount account was chosen before the refusal and never again, so finding it here shows
    // that the window kept it.
    QCOMPARE(PostingDefs::PostingAccount(g().cnSet, 1, 1, kSales, QDate(2024, 6, 1), 1), qint64(Freight));
}

ZENTAVO_TEST_MAIN(TstPostingDefs)
#include "tst_postingdefs.moc"
