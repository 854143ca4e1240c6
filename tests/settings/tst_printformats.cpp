// Print formats per document (PrnFrmt) and text-print margins (Frmt1), through their windows
// opened from the Utilities menu: edit, save, close, open again.
#include "PrintFormats.h"
#include "SettingsFixture.h"
#include "TestMain.h"
#include "frmPrnFrmt.h"
#include "frmPrntFrmt.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace SettingsFixture;

namespace {

// Returns FrmtName/FrmtListId/FormListId/RptHdng of one row as a single string, so one comparison
// checks the whole row. In the tests below OldId 1 is the graphics choice and OldId 2 the text
// choice. A missing row reads as an empty string; without IFNULL a NULL heading would turn the
// whole concatenation NULL and look the same as no row.
QString prnFrmt(int oldId)
{
    return db::scalar(
               g().cnSet,
               "SELECT FrmtName || '/' || FrmtListId || '/' || FormListId || '/' || IFNULL(RptHdng, '') "
               "FROM PrnFrmt WHERE NewId = 1 AND DocId = 7 AND OldId = ?",
               {oldId})
        .toString();
}

// Opens the window and selects the plain "Sales Invoice" entry. The match has to be exact because
// the list also holds "Sales Invoice - Labour Charges" and similar names. Returns nullptr if the
// window did not open, so callers check the result before using it.
frmPrntFrmt* openOnSalesInvoice(MDIZntCor1& w)
{
    auto* f = openFromMenu<frmPrntFrmt>(w, "mnuPrnFrmSet1");
    if (!f)
        return nullptr;
    auto* list = f->findChild<QListWidget*>("lstPrnt");
    list->setCurrentItem(list->findItems("Sales Invoice", Qt::MatchExactly).first());
    return f;
}

} // namespace

class TstPrintFormats : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        openCompany();
        // Each inner list fills the three placeholders of one row. FrmtName ("5", "17") is what a
        // saved choice stores, while FrmtUsrName is the name the combo box shows and the tests
        // select by.
        db::execBatch(g().cnSet1,
                      "INSERT INTO FrmtList (FrmtListId, DocId, FrmtName, FrmtUsrName, FrmtDesc, WinText) "
                      "VALUES (?, 7, ?, ?, '', 'T')",
                      {{201, "5", "Invoice 8 x 6 (Text)"}, {202, "17", "Invoice 6 x 6 (Text)"}});
    }
    void cleanup() { finish(); }

    void formatWindowRoundTrip();
    void clearingTextFormatKeepsGraphics();
    void marginWindowRoundTrip();
};

void TstPrintFormats::formatWindowRoundTrip()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openOnSalesInvoice(*w);
    QVERIFY(f);
    // The sales invoice's several entry forms are one kind of document, listed once; so are the
    // purchase's.
    auto* list = f->findChild<QListWidget*>("lstPrnt");
    QStringList sales;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith(QLatin1String("Sales Invoice")) ||
            list->item(i)->text().startsWith(QLatin1String("Purchase")))
            sales << list->item(i)->text();
    // The names are gathered in list order, so this also fixes the sorting: "(" comes before "-",
    // and "-" before the "R" of "Purchase Return".
    QCOMPARE(sales,
             (QStringList{"Purchase", "Purchase (Supplier Bill No.)", "Purchase - Excise Manufacturing",
                          "Purchase - Labour Charges", "Purchase Return", "Sales Invoice",
                          "Sales Invoice - Excise Manufacturing", "Sales Invoice - Labour Charges"}));
    auto* graphics = f->findChild<QComboBox*>("cboPrnt");
    QCOMPARE(graphics->currentText(), QStringLiteral("Sales Invoice - VAT product wise"));
    QCOMPARE(f->findChild<QLabel*>("Label4")->text(), QStringLiteral("RptSALStdVatPrd.rpt"));
    QCOMPARE(f->findChild<QLineEdit*>("txtPrnt")->text(),
             QStringLiteral("Sales invoice with VAT per product."));
    auto* text = f->findChild<QComboBox*>("cboText");
    // The two added here and the fourteen shipped customers' layouts.
    QCOMPARE(text->count(), 16);
    // Nothing is selected for text printing until the user picks a format, unlike the graphics
    // box, which already shows one.
    QCOMPARE(text->currentText(), QString());
    f->findChild<QLineEdit*>("txtNewName")->setText("TAX INVOICE FOR GOODS SOLD ON CREDIT"); // 36 typed
    text->setCurrentIndex(text->findText("Invoice 6 x 6 (Text)"));
    f->findChild<QPushButton*>("cmdsave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Record saved"));
    // Only the first 30 characters of the heading are kept, and the space after "ON" is the
    // thirtieth, so the expected text ends in a space.
    QCOMPARE(prnFrmt(1), QStringLiteral("RptSALStdVatPrd.rpt/95/2/TAX INVOICE FOR GOODS SOLD ON "));
    // The text row holds the format's FrmtName and list id, not its display name. The typed
    // heading belongs to the graphics row alone, so the last part is empty here.
    QCOMPARE(prnFrmt(2), QStringLiteral("17/202/2/"));
    QCOMPARE(PrintFormats::chosen(g().cnSet, 1, 7, 2)->frmtName, QStringLiteral("17"));
    closeForm(f);

    f = openOnSalesInvoice(*w);
    QCOMPARE(f->findChild<QComboBox*>("cboText")->currentText(), QStringLiteral("Invoice 6 x 6 (Text)"));
    QCOMPARE(f->findChild<QLineEdit*>("txtNewName")->text(),
             QStringLiteral("TAX INVOICE FOR GOODS SOLD ON "));
    // Saving untouched keeps both choices.
    f->findChild<QPushButton*>("cmdsave")->click();
    QCOMPARE(prnFrmt(2), QStringLiteral("17/202/2/"));
    // Still one graphics row and one text row: a second save replaces the choices instead of
    // adding to them.
    QCOMPARE(db::scalar(g().cnSet, "SELECT COUNT(*) FROM PrnFrmt WHERE DocId = 7").toInt(), 2);
}

void TstPrintFormats::clearingTextFormatKeepsGraphics()
{
    PrintFormats::Document d{2, 7, "Sales Invoice"};
    // Stores a text format only, with no graphics format and an empty heading. The document's 2
    // and 7 become FormListId and DocId, which gives "5/201/2/".
    PrintFormats::save(g().cnSet, 1, d, std::nullopt, QString(),
                       PrintFormats::Format{201, "5", "Invoice 8 x 6 (Text)", ""});
    QCOMPARE(prnFrmt(2), QStringLiteral("5/201/2/"));
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openOnSalesInvoice(*w);
    QVERIFY(f);
    auto* text = f->findChild<QComboBox*>("cboText");
    QCOMPARE(text->currentText(), QStringLiteral("Invoice 8 x 6 (Text)"));
    // Clearing the index also empties the edit field, so the free text has to be set afterwards.
    // The box then shows text while no format is selected, and the save must go by the selection.
    text->setCurrentIndex(-1);
    text->setEditText("something typed");
    f->findChild<QPushButton*>("cmdsave")->click();
    QCOMPARE(prnFrmt(2), QString()); // the text row is gone
    // The setup stored no graphics choice, yet the row exists now: saving writes the graphics
    // format the window shows, even when only the text side was changed.
    QCOMPARE(prnFrmt(1), QStringLiteral("RptSALStdVatPrd.rpt/95/2/"));
}

void TstPrintFormats::marginWindowRoundTrip()
{
    auto w = mainWindow();
    MsgRecorder msgs;
    auto* f = openFromMenu<frmPrnFrmt>(*w, "mnuPrnBilSet1");
    QVERIFY(f);
    auto* doc = f->findChild<QComboBox*>("cmbDocName");
    QCOMPARE(doc->currentIndex(), -1);
    // Saving stays disabled until a document is chosen, since margins are stored per document.
    QVERIFY(!f->findChild<QPushButton*>("cmdSave")->isEnabled());
    doc->setCurrentIndex(doc->findText("Sales Invoice (Appliances)"));
    QVERIFY(f->findChild<QPushButton*>("cmdSave")->isEnabled());
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Enter format name."));
    f->findChild<QLineEdit*>("txtFrmtName")->setText("Appl");
    // Sent as key presses because setText does not go through a line edit's validator; the "a" has
    // to be dropped on entry.
    QTest::keyClicks(f->findChild<QLineEdit*>("txtTop"), "3a");
    QCOMPARE(f->findChild<QLineEdit*>("txtTop")->text(), QStringLiteral("3")); // digits only
    f->findChild<QPushButton*>("cmdSave")->click();
    QCOMPARE(msgs.last().text, QStringLiteral("Print Format Setting for selected doument saved."));
    // Reads without a WHERE clause, so it counts on this being the only row. The bottom margin was
    // never typed and is stored as 0.
    QCOMPARE(db::scalar(g().cnFrmt,
                        "SELECT FrmtId || '/' || DocId || '/' || FrmtName || '/' || TopMargin || '/' || "
                        "BotMargin FROM Frmt1")
                 .toString(),
             QStringLiteral("1/87/Appl/3/0"));
    closeForm(f);

    f = openFromMenu<frmPrnFrmt>(*w, "mnuPrnBilSet1");
    doc = f->findChild<QComboBox*>("cmbDocName");
    doc->setCurrentIndex(doc->findText("Sales Invoice (PrdNos)")); // the same kind, 87
    QCOMPARE(f->findChild<QLineEdit*>("txtFrmtName")->text(), QStringLiteral("Appl"));
    QCOMPARE(f->findChild<QLineEdit*>("txtTop")->text(), QStringLiteral("3"));
    QCOMPARE(f->findChild<QLineEdit*>("txtBottom")->text(), QStringLiteral("0"));
    f->findChild<QLineEdit*>("txtBottom")->setText("2");
    f->findChild<QPushButton*>("cmdSave")->click();
    // One row with bottom margin 2: saving under the other name of the same kind updates the
    // existing row rather than adding a second.
    QCOMPARE(db::scalar(g().cnFrmt, "SELECT COUNT(*) || '/' || MAX(BotMargin) FROM Frmt1").toString(),
             QStringLiteral("1/2"));
}

ZENTAVO_TEST_MAIN(TstPrintFormats)
#include "tst_printformats.moc"
