// Document print options (DocSet), footer captions (CapSet) and default footer values (DFVSet):
// the readers printing and the entry forms call, the saves, and the three windows (two from their
// Utilities menu items, one by its name) edited, saved, closed and opened again.
#include "DefaultFooterValues.h"
#include "DocumentPrintOptions.h"
#include "FooterCaptions.h"
#include "FrmDocCapSet.h"
#include "SettingsFixture.h"
#include "TestMain.h"
#include "db/DbError.h"
#include "frmDFV.h"
#include "frmDocPrntSet.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace SettingsFixture;

namespace {

// The option digit of Set1 stands at index 41, after 41 characters. Appending one digit to this
// constant gives the Set1 of a row saved before its key was known.
const QString kZeros41 = QString(41, u'0');

// Joins the row's columns into one string, so a single comparison checks them together. In SQLite
// a Null operand makes the whole || result Null, so a Null column would turn the result into an
// empty string. The row is found by DocId alone; use it only where one company has a row of that
// kind.
QString docSetRow(int docId)
{
    return db::scalar(
               g().cnSet,
               "SELECT DocSetId || '/' || LocId || '/' || NewId || '/' || MdlId || '/' || ERPDocType || '/' "
               "|| "
               "Set1 || '/' || Set2 || Set3 || Set4 || Set5 || Set6 || Set7 || Set8 || '/' FROM DocSet "
               "WHERE DocId = ?",
               {docId})
        .toString();
}

// The table name goes into the SQL text because an identifier cannot be bound as a parameter; pass
// literals only.
int count(const QString& table)
{
    return db::scalar(g().cnSet, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

// Writes the row directly instead of through DocPrintOptions::save, so a test can store a Set1
// that save would refuse or never build, such as a digit above 3.
void addDocSet(qint64 id, int companyId, int docId, const QString& set1)
{
    db::exec(g().cnSet, "INSERT INTO DocSet (DocSetId, NewId, DocId, Set1) VALUES (?, ?, ?, ?)",
             {id, companyId, docId, set1});
}

// Which option button is checked: "0" to "3", or "-" for none.
QString checkedOption(QWidget* f)
{
    // The order is the meaning: a button's index here is the option number it stands for, so
    // optGrPrnt at index 2 gives "2", as GraphicsPrinter is stored. Keep the order when adding a
    // button.
    const char* names[] = {"optOptions", "optGrPrv", "optGrPrnt", "optTxt"};
    QString result = QStringLiteral("-");
    for (int i = 0; i < 4; ++i) {
        if (f->findChild<QRadioButton*>(names[i])->isChecked())
            result = QString::number(i);
    }
    return result;
}

// Selects an entry as a user's choice would, so the window's handler for a changed index runs.
// Choosing the entry already shown changes no index and so sets off no reload.
void chooseText(QComboBox* c, const QString& text)
{
    const int index = c->findText(text);
    // findText gives -1 for a missing entry, and setCurrentIndex(-1) would quietly clear the box.
    // A failure here returns from this helper only; the calling test runs on with the failure
    // recorded.
    QVERIFY2(index >= 0, qPrintable(text));
    c->setCurrentIndex(index);
}

// Another workstation in the middle of a save on the company's settings file.
class OtherPcHoldsSettings
{
public:
    // Holds the write lock on the settings file from construction to destruction, through a second
    // connection to the same database file. The scope of the object is therefore the time during
    // which saves collide.
    OtherPcHoldsSettings()
    {
        // A connection name of its own keeps this one apart from the program's connection; adding
        // it under a name in use would replace that connection.
        QSqlDatabase cn = QSqlDatabase::addDatabase("QSQLITE", "other-pc");
        cn.setDatabaseName(g().cnSet.databaseName());
        // This connection does not wait for a lock: if the file were already held, BEGIN IMMEDIATE
        // would fail at once.
        cn.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
        QVERIFY(cn.open());
        // IMMEDIATE takes the write lock now. A plain BEGIN is deferred and would hold nothing
        // until its first write, so the saves under test would go through.
        db::exec(cn, "BEGIN IMMEDIATE");
    }
    ~OtherPcHoldsSettings()
    {
        {
            // The inner block destroys this handle before removeDatabase runs; Qt warns and leaves
            // queries unusable if a handle to the connection still exists then. The false means a
            // closed connection is not opened again just to be fetched.
            QSqlDatabase cn = QSqlDatabase::database("other-pc", false);
            db::exec(cn, "ROLLBACK");
            cn.close();
        }
        QSqlDatabase::removeDatabase("other-pc");
    }
};

} // namespace

// Qt Test runs init and cleanup around each test, and around each data row of a test that has a
// _data function. The tests rely on that: expected row ids start at 1 and row counts start at 0.
class TstDocSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { openCompany(); }
    void cleanup() { finish(); }

    void makeSet1_data();
    void makeSet1();
    void printOptionOf_data();
    void printOptionOf();
    void printOptionSaves();
    void captionsReadAndSave();
    void footerValuesReadAndSave();
    void printOptionsWindowRoundTrip();
    void captionsWindowRoundTrip();
    void footerValuesWindowRoundTrip();
    void heldFileSavesNothing();
};

// Set1 is the row key padded with zeros to 41 characters, then the option digit. Key "12" takes 2
// places, 39 zeros fill up to 41, and option 3 lands at index 41. With option -1 the digit is left
// out and the length stays 41.
void TstDocSettings::makeSet1_data()
{
    QTest::addColumn<QString>("rowKey");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("expected");
    QTest::newRow("new row, graphics printer") << QString() << 2 << kZeros41 + "2";
    QTest::newRow("row 1, ask") << "1" << 0 << "1" + QString(40, u'0') + "0";
    QTest::newRow("row 12, text printer") << "12" << 3 << "12" + QString(39, u'0') + "3";
    QTest::newRow("row 12, none chosen: 41 characters") << "12" << -1 << "12" + QString(39, u'0');
}

void TstDocSettings::makeSet1()
{
    QFETCH(QString, rowKey);
    QFETCH(int, option);
    QFETCH(QString, expected);
    QCOMPARE(DocPrintOptions::makeSet1(rowKey, option), expected);
    // Options end at 3, so 4 must be refused whatever the row key is; this is repeated for each
    // data row.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, DocPrintOptions::makeSet1(rowKey, 4));
}

void TstDocSettings::printOptionOf_data()
{
    // The word "none" marks the case without a row, because an empty Set1 is a case of its own: a
    // row that exists but holds no option.
    QTest::addColumn<QString>("set1"); // "none" for no row
    QTest::addColumn<int>("expected");
    QTest::newRow("no row") << "none" << int(DocPrintOptions::Ask);
    QTest::newRow("41 characters") << kZeros41 << int(DocPrintOptions::Ask);
    QTest::newRow("preview") << kZeros41 + "1" << int(DocPrintOptions::GraphicsPreview);
    QTest::newRow("printer") << kZeros41 + "2" << int(DocPrintOptions::GraphicsPrinter);
    // The text after the digit must not matter: the option is read from the one character at index
    // 41, not from the rest of the string.
    QTest::newRow("text") << kZeros41 + "3" + "junk" << int(DocPrintOptions::TextPrinter);
    QTest::newRow("digit above 3") << kZeros41 + "7" << int(DocPrintOptions::Ask);
    QTest::newRow("not a digit") << kZeros41 + "x" << int(DocPrintOptions::Ask);
    QTest::newRow("empty") << "" << int(DocPrintOptions::Ask);
}

void TstDocSettings::printOptionOf()
{
    QFETCH(QString, set1);
    QFETCH(int, expected);
    // The two decoy rows hold options 3 and 2. If the reader ignored the company or the kind, the
    // cases that expect Ask would show it.
    addDocSet(1, 2, 67, kZeros41 + "3"); // another company's row is not ours
    addDocSet(2, 1, 7, kZeros41 + "2");  // nor is another kind's
    if (set1 != "none")
        addDocSet(3, 1, 67, set1);
    QCOMPARE(int(DocPrintOptions::PrintOptionOf(g().cnSet, 1, 67)), expected);
}

void TstDocSettings::printOptionSaves()
{
    // First save adds the row and stores the option at once.
    QCOMPARE(DocPrintOptions::save(g().cnSet, 1, 7, DocPrintOptions::GraphicsPrinter), 1);
    // The seven blanks between the last slashes are Set2 to Set8, one space each. Set1 starts with
    // zeros here because the row had no key yet when its value was built.
    QCOMPARE(docSetRow(7), "1/0/1/55/0/" + kZeros41 + "2/       /");
    QCOMPARE(DocPrintOptions::PrintOptionOf(g().cnSet, 1, 7), DocPrintOptions::GraphicsPrinter);
    // Saving again rewrites the same row, its key now leading Set1.
    QCOMPARE(DocPrintOptions::save(g().cnSet, 1, 7, DocPrintOptions::GraphicsPreview), 1);
    // Key "1" takes the first place and 40 zeros follow, so the new digit 1 is still at index 41.
    // The leading key never shifts the option.
    QCOMPARE(docSetRow(7), "1/0/1/55/0/1" + QString(40, u'0') + "1/       /");
    // Another kind gets its own row; nothing chosen leaves Set1 41 characters, read as Ask.
    QCOMPARE(DocPrintOptions::save(g().cnSet, 1, 67, -1), 2);
    // The result 2 from save is the DocSetId of the row written, as the two saves of kind 7 both
    // gave 1.
    QCOMPARE(docSetRow(67), "2/0/1/55/0/" + kZeros41 + "/       /");
    QCOMPARE(DocPrintOptions::PrintOptionOf(g().cnSet, 1, 67), DocPrintOptions::Ask);
    // An unknown option writes nothing.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, DocPrintOptions::save(g().cnSet, 1, 11, 5));
    // The refusal comes before the insert: kind 11 had no row, so a write would have made the
    // count 3.
    QCOMPARE(count("DocSet"), 2);
    // PrintOptionOf answers Ask both for a missing row and for a row without a digit. stored()
    // keeps them apart: hasRow is true with option -1 here, and hasRow is false for company 2.
    const DocPrintOptions::Stored s = DocPrintOptions::stored(g().cnSet, 1, 67);
    QVERIFY(s.hasRow);
    QCOMPARE(s.option, -1);
    QVERIFY(!DocPrintOptions::stored(g().cnSet, 2, 67).hasRow);
}

void TstDocSettings::captionsReadAndSave()
{
    using FooterCaptions::Captions;
    // Without a row the entry forms keep their own labels.
    QVERIFY(!FooterCaptions::read(g().cnSet, 1, 7));
    // With no row to read, footerLabels falls back to these two fixed labels.
    QCOMPARE(FooterCaptions::footerLabels(g().cnSet, 1, 7).addOther, QStringLiteral("Add Other"));
    QCOMPARE(FooterCaptions::footerLabels(g().cnSet, 1, 7).lessOther, QStringLiteral("Less Other"));

    FooterCaptions::save(g().cnSet, 1, 7, Captions{"Disc", "Packing", "Rebate", "Note"});
    FooterCaptions::save(g().cnSet, 1, 141, Captions{"", "Freight", "Cash Disc", ""});
    QCOMPARE(*FooterCaptions::read(g().cnSet, 1, 7), (Captions{"Disc", "Packing", "Rebate", "Note"}));
    // The second of the four captions, fldCap3, is the one that becomes the addOther label.
    QCOMPARE(FooterCaptions::footerLabels(g().cnSet, 1, 141).addOther, QStringLiteral("Freight"));
    QVERIFY(!FooterCaptions::read(g().cnSet, 2, 7)); // another company has none
    // FldCap1 is not among the four captions, yet it must be stored as empty text: a Null would
    // make the joined value Null, and GROUP_CONCAT would skip that row.
    QCOMPARE(db::scalar(g().cnSet,
                        "SELECT GROUP_CONCAT(CapSetId || ':' || DocId || ':' || FldCap1, ',') FROM CapSet")
                 .toString(),
             QStringLiteral("1:7:,2:141:"));

    // Empty captions are stored, and the entry forms then show empty labels.
    FooterCaptions::save(g().cnSet, 1, 7, Captions{});
    // The fallback labels depend on the row being absent, not on its captions being empty, so
    // clearing the captions does not bring "Add Other" back.
    QCOMPARE(FooterCaptions::footerLabels(g().cnSet, 1, 7).addOther, QString());
    QCOMPARE(FooterCaptions::footerLabels(g().cnSet, 1, 7).lessOther, QString());
    QCOMPARE(count("CapSet"), 2);

    // Too long or with an apostrophe: refused, nothing written.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             FooterCaptions::save(g().cnSet, 1, 8, Captions{"", "Sixteen chars!!!", "", ""}));
    // Kind 141 already has a row, so this refusal is checked by its old caption still being there;
    // kind 8 above had none, so that one is checked by the count.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             FooterCaptions::save(g().cnSet, 1, 141, Captions{"", "Ram's", "", ""}));
    QCOMPARE(count("CapSet"), 2);
    QCOMPARE(FooterCaptions::read(g().cnSet, 1, 141)->fldCap3, QStringLiteral("Freight"));
}

void TstDocSettings::footerValuesReadAndSave()
{
    using DefaultFooterValues::Values;
    QVERIFY(!DefaultFooterValues::read(g().cnSet, 1, 87));
    // The fractions used are exact in binary, so comparing the values read back for equality is
    // reliable.
    Values v{2.5, DefaultFooterValues::Cst, 4, 1.25, 0.5, 3};
    DefaultFooterValues::save(g().cnSet, 1, 87, v);
    QCOMPARE(*DefaultFooterValues::read(g().cnSet, 1, 87), v);
    // No tax kind chosen stores Null; the same row is rewritten.
    v.taxType.reset();
    v.discRate = 0;
    DefaultFooterValues::save(g().cnSet, 1, 87, v);
    QCOMPARE(*DefaultFooterValues::read(g().cnSet, 1, 87), v);
    // Checked in the table itself, since a tax kind stored as 0 would be a different thing from
    // none chosen.
    QVERIFY(db::scalar(g().cnSet, "SELECT TaxType FROM DFVSet WHERE DFVId = 1").isNull());
    // Another company's and another kind's rows stay apart.
    DefaultFooterValues::save(g().cnSet, 2, 87, Values{9, DefaultFooterValues::Vat, 5, 0, 0, 0});
    DefaultFooterValues::save(g().cnSet, 1, 7, Values{1, DefaultFooterValues::Rst, 2, 0, 0, 0});
    QCOMPARE(*DefaultFooterValues::read(g().cnSet, 1, 87), v);
    QCOMPARE(count("DFVSet"), 3);
    // Tax kind 5 is out of range. Company 3 has no row yet, so a write made before the check would
    // show as a fourth row.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             DefaultFooterValues::save(g().cnSet, 3, 87, Values{0, 5, 0, 0, 0, 0}));
    QCOMPARE(count("DFVSet"), 3);
}

void TstDocSettings::printOptionsWindowRoundTrip()
{
    auto w = mainWindow();
    // The recorder must exist before a button is pressed, as it takes the messages the window
    // shows and keeps them for the checks.
    MsgRecorder msgs;
    auto* f = openFromMenu<frmDocPrntSet>(*w, "mnuDocPrnSet1");
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Document print options settings"));
    auto* docs = f->findChild<QComboBox*>("cmbDocs");
    QCOMPARE(docs->currentText(), QStringLiteral("Sales Invoice"));
    QCOMPARE(checkedOption(f), QStringLiteral("-")); // no row yet
    f->findChild<QRadioButton*>("optGrPrnt")->click();
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Setting saved."));
    QCOMPARE(msgs.last().title, QStringLiteral("Information message"));
    QCOMPARE(DocPrintOptions::PrintOptionOf(g().cnSet, 1, 7), DocPrintOptions::GraphicsPrinter);

    // The receipt voucher has no row: choosing it clears the buttons, and saving with none
    // chosen stores 41 characters, read as "ask".
    chooseText(docs, "Receipt voucher");
    QCOMPARE(checkedOption(f), QStringLiteral("-"));
    f->findChild<QPushButton*>("cmdSave")->click();
    // The length is checked in the table because PrintOptionOf would answer Ask for a missing row
    // as well.
    QCOMPARE(db::scalar(g().cnSet, "SELECT LENGTH(Set1) FROM DocSet WHERE DocId = 67").toInt(), 41);
    closeForm(f);

    f = openFromMenu<frmDocPrntSet>(*w, "mnuDocPrnSet1");
    QVERIFY(f);
    // The window loads the option of the document it opens on, so the saved 2 shows without Show
    // being pressed.
    QCOMPARE(checkedOption(f), QStringLiteral("2"));
    docs = f->findChild<QComboBox*>("cmbDocs");
    f->findChild<QRadioButton*>("optTxt")->click();
    chooseText(docs, "Receipt voucher");
    f->findChild<QPushButton*>("cmdShow")->click();
    // A row without an option digit leaves the buttons as they were.
    QCOMPARE(checkedOption(f), QStringLiteral("3"));
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(DocPrintOptions::PrintOptionOf(g().cnSet, 1, 67), DocPrintOptions::TextPrinter);
    // optTxt was clicked while Sales Invoice was shown but not saved there, so that document keeps
    // option 2. Only the document chosen at the time of saving is written.
    QCOMPARE(DocPrintOptions::PrintOptionOf(g().cnSet, 1, 7), DocPrintOptions::GraphicsPrinter);
    // Written by SQL because save refuses an option above 3.
    db::exec(g().cnSet, "UPDATE DocSet SET Set1 = ? WHERE DocId = 67", {QVariant(kZeros41 + "8")});
    chooseText(docs, "Sales Invoice");
    QCOMPARE(checkedOption(f), QStringLiteral("2"));
    chooseText(docs, "Receipt voucher"); // a digit above 3 also leaves them
    QCOMPARE(checkedOption(f), QStringLiteral("2"));
    QCOMPARE(count("DocSet"), 2);
}

void TstDocSettings::captionsWindowRoundTrip()
{
    // Kind 8 is the window's Purchase Voucher. Four different captions let the later check show
    // that each box reads its own column.
    FooterCaptions::save(g().cnSet, 1, 8, FooterCaptions::Captions{"P1", "P2", "P3", "P4"});
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openFromMenu<FrmDocCapSet>(*w, "mnuDocCapSet1");
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Set Caption for Document Footer Part"));
    auto* doc = f->findChild<QComboBox*>("CboDoc");
    QCOMPARE(doc->count(), 6);
    QCOMPARE(doc->currentText(), QStringLiteral("Sales Invoice"));
    auto* fld2 = f->findChild<QLineEdit*>("TxtFld2");
    auto* fld3 = f->findChild<QLineEdit*>("TxtFld3");
    auto* fld4 = f->findChild<QLineEdit*>("TxtFld4");
    auto* fld5 = f->findChild<QLineEdit*>("TxtFld5");
    QCOMPARE(fld3->text(), QString());
    // Typed key by key so the box's own input rules act on each character. Without the apostrophe,
    // "Rams Packing Ch" is 4 + 1 + 7 + 1 + 2 = 15 characters, the longest caption that fits.
    QTest::keyClicks(fld3, "Ram's Packing Charges"); // apostrophe refused, 15 kept
    QCOMPARE(fld3->text(), QStringLiteral("Rams Packing Ch"));
    fld4->setText("Rebate");
    f->findChild<QPushButton*>("CmdOk")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Setting Saved."));

    // The second sales invoice keeps its own captions; choosing a document shows its captions.
    chooseText(doc, "Sales Invoice 141");
    // The box must be emptied for a document without a row; otherwise the first invoice's caption
    // would be saved under this one.
    QCOMPARE(fld3->text(), QString());
    fld3->setText("Hamali");
    f->findChild<QPushButton*>("CmdOk")->click();
    chooseText(doc, "Purchase Voucher");
    QCOMPARE(fld2->text() + fld3->text() + fld4->text() + fld5->text(), QStringLiteral("P1P2P3P4"));
    fld2->clear(); // saved empty, as typed
    f->findChild<QPushButton*>("CmdOk")->click();
    closeForm(f);

    f = openFromMenu<FrmDocCapSet>(*w, "mnuDocCapSet1");
    QVERIFY(f);
    QCOMPARE(f->findChild<QLineEdit*>("TxtFld3")->text(), QStringLiteral("Rams Packing Ch"));
    QCOMPARE(f->findChild<QLineEdit*>("TxtFld4")->text(), QStringLiteral("Rebate"));
    chooseText(f->findChild<QComboBox*>("CboDoc"), "Sales Invoice 141");
    QCOMPARE(f->findChild<QLineEdit*>("TxtFld3")->text(), QStringLiteral("Hamali"));
    QCOMPARE(FooterCaptions::footerLabels(g().cnSet, 1, 7).addOther, QStringLiteral("Rams Packing Ch"));
    // Kind 141 was saved with only one box filled, so its row exists and lessOther is empty rather
    // than "Less Other".
    QCOMPARE(FooterCaptions::footerLabels(g().cnSet, 1, 141).lessOther, QString());
    QCOMPARE(*FooterCaptions::read(g().cnSet, 1, 8), (FooterCaptions::Captions{"", "P2", "P3", "P4"}));
    QCOMPARE(count("CapSet"), 3);
}

void TstDocSettings::footerValuesWindowRoundTrip()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = qobject_cast<frmDFV*>(w->openForm(QStringLiteral("frmDFV")));
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Default footer values"));
    auto* doc = f->findChild<QComboBox*>("cboDoc");
    auto* tax = f->findChild<QComboBox*>("cboTaxType");
    QCOMPARE(doc->currentIndex(), -1);
    // No document is chosen when the window opens, so both buttons must stop at the same message,
    // and the save must write nothing.
    for (const char* button : {"cmdShow", "cmdSave"}) {
        f->findChild<QPushButton*>(button)->click();
        QCOMPARE(msgs.last().text, QStringLiteral("Please select the document"));
        QCOMPARE(msgs.last().title, QStringLiteral("Document not selected"));
    }
    QCOMPARE(count("DFVSet"), 0);
    chooseText(doc, "Sales Invoice - Prd Nos");
    f->findChild<QPushButton*>("cmdShow")->click();
    QCOMPARE(msgs.last().text,
             QStringLiteral("You had not yet defined any default footer values for this document."));
    QCOMPARE(msgs.last().title, QStringLiteral("No defined"));
    // The box drops the percent sign as it is typed, leaving text that reads as a number.
    QTest::keyClicks(f->findChild<QLineEdit*>("txtDiscRate"), "2.5%");
    QCOMPARE(f->findChild<QLineEdit*>("txtDiscRate")->text(), QStringLiteral("2.5"));
    chooseText(tax, "LST");
    f->findChild<QLineEdit*>("txtTaxRate")->setText("12.5");
    f->findChild<QLineEdit*>("txtTrptRate")->setText("1");
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Data saved."));
    QCOMPARE(msgs.last().title, QStringLiteral("Data saved"));
    // The rate boxes left untouched are stored as 0, and the transport rate typed last is the
    // sixth value.
    QCOMPARE(*DefaultFooterValues::read(g().cnSet, 1, 87),
             (DefaultFooterValues::Values{2.5, DefaultFooterValues::Lst, 12.5, 0, 0, 1}));
    closeForm(f);

    f = qobject_cast<frmDFV*>(w->openForm(QStringLiteral("frmDFV")));
    QVERIFY(f);
    chooseText(f->findChild<QComboBox*>("cboDoc"), "Sales Invoice - Prd Nos");
    // The stored values are brought into the boxes by Show, after the document is chosen.
    f->findChild<QPushButton*>("cmdShow")->click();
    QCOMPARE(f->findChild<QLineEdit*>("txtDiscRate")->text(), QStringLiteral("2.5"));
    QCOMPARE(f->findChild<QComboBox*>("cboTaxType")->currentText(), QStringLiteral("LST"));
    QCOMPARE(f->findChild<QLineEdit*>("txtTaxRate")->text(), QStringLiteral("12.5"));
    QCOMPARE(f->findChild<QLineEdit*>("txtAddRate")->text(), QStringLiteral("0"));
    QCOMPARE(f->findChild<QLineEdit*>("txtTrptRate")->text(), QStringLiteral("1"));
    f->findChild<QLineEdit*>("txtAddRate")->setText("3");
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(DefaultFooterValues::read(g().cnSet, 1, 87)->addRate, 3.0);
    // The second save rewrites the row of the same company and kind, so changing one rate adds no
    // row.
    QCOMPARE(count("DFVSet"), 1);
}

void TstDocSettings::heldFileSavesNothing()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* prn = openFromMenu<frmDocPrntSet>(*w, "mnuDocPrnSet1");
    auto* cap = openFromMenu<FrmDocCapSet>(*w, "mnuDocCapSet1");
    auto* dfv = qobject_cast<frmDFV*>(w->openForm(QStringLiteral("frmDFV")));
    QVERIFY(prn && cap && dfv);
    db::exec(g().cnSet, "PRAGMA busy_timeout = 100"); // fail fast; the file is closed at cleanup
    // Each window gets something it can save, so no refusal such as "Please select the document"
    // comes before the write that must collide.
    prn->findChild<QRadioButton*>("optGrPrv")->click();
    cap->findChild<QLineEdit*>("TxtFld3")->setText("Packing");
    dfv->findChild<QComboBox*>("cboDoc")->setCurrentIndex(0);
    {
        // The block sets how long the file is held: the lock goes at its closing brace, before the
        // tables are counted and the save is tried again.
        OtherPcHoldsSettings other;
        const QList<QPushButton*> saves{prn->findChild<QPushButton*>("cmdSave"),
                                        cap->findChild<QPushButton*>("CmdOk"),
                                        dfv->findChild<QPushButton*>("cmdSave")};
        for (QPushButton* save : saves) {
            // Cleared for each window, so the count of 1 belongs to this save alone and a "saved"
            // message after the collision would make it 2.
            msgs.clear();
            save->click();
            QCOMPARE(msgs.count(), 1); // the collision message, and no "saved"
            QCOMPARE(msgs.last().text, db::kCollisionMessage);
        }
    }
    QCOMPARE(count("DocSet") + count("CapSet") + count("DFVSet"), 0);
    // Once the other PC is done, the same save goes through.
    cap->findChild<QPushButton*>("CmdOk")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Setting Saved."));
    // The caption typed before the collision is still in its box, so pressing the button again is
    // enough to store it.
    QCOMPARE(FooterCaptions::read(g().cnSet, 1, 7)->fldCap3, QStringLiteral("Packing"));
}

ZENTAVO_TEST_MAIN(TstDocSettings)
#include "tst_docsettings.moc"
