// Emptying, locking and unlocking all controls of a form at once.
#include "LibProc01.h"
#include "TestMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// An entry form with one control of each kind, some inside containers, all holding values.
struct FilledForm
{
    FilledForm()
    {
        // Adding a widget to this layout makes it a child of the form, so the form deletes it at
        // the end.
        auto* lay = new QVBoxLayout(&form);
        txtName = make<QLineEdit>("txtName", lay);
        txtName->setText("Anand Traders");
        txtRemark = make<QPlainTextEdit>("txtRemark", lay);
        txtRemark->setPlainText("first line\nsecond line");
        rtfNote = make<QTextEdit>("rtfNote", lay);
        rtfNote->setPlainText("rich note");
        cmbKind = make<QComboBox>("cmbKind", lay);
        cmbKind->addItems({"Cash", "Credit"});
        cmbKind->setCurrentIndex(1);
        cmbParty = make<QComboBox>("cmbParty", lay);
        cmbParty->setEditable(true);
        cmbParty->addItems({"Bharat Stores"});
        // Leaves the current index on the first entry while the text differs from it, so clearing
        // has to reset both.
        cmbParty->setEditText("New party");
        lstItems = make<QListWidget>("lstItems", lay);
        lstItems->addItems({"Rice", "Wheat", "Sugar"});
        lstItems->setCurrentRow(1);
        chkCash = make<QCheckBox>("chkCash", lay);
        chkCash->setChecked(true);
        dtpDate = make<QDateEdit>("dtpDate", lay);
        dtpDate->setDate(QDate(2004, 6, 10));
        spnCopies = make<QSpinBox>("spnCopies", lay);
        spnCopies->setValue(3);
        fgItems = make<QTableWidget>("fgItems", lay);
        fgExt = make<QTableWidget>("fgExt", lay);
        // Both grids get the same contents, so a difference between them after clearing comes from
        // which grid it is, not from what it held.
        for (QTableWidget* grid : {fgItems, fgExt}) {
            grid->setColumnCount(2);
            grid->setRowCount(3);
            for (int r = 0; r < 3; ++r)
                grid->setItem(r, 0, new QTableWidgetItem(QString::number(r + 1)));
        }
        lblTotal = make<QLabel>("lblTotal", lay);
        lblTotal->setText("1,250.00");
        // Lower case with blanks around it, to show that the tag is trimmed and compared without
        // regard to case.
        lblTotal->setProperty("Tag", " val ");
        lblCaption = make<QLabel>("lblCaption", lay);
        lblCaption->setText("Amount");
        // Begins with the same letters as a value tag but is longer, so a match on the start alone
        // would wrongly empty this label.
        lblCaption->setProperty("Tag", "VALUE");
        line = make<QFrame>("Line1", lay);
        // QLabel is itself derived from QFrame, so code that treats lines differently cannot go by
        // that base class alone.
        line->setFrameShape(QFrame::HLine);

        // Options in a group box (auto-exclusive) and in an exclusive button group.
        grpPay = make<QGroupBox>("grpPay", lay);
        auto* payLay = new QVBoxLayout(grpPay);
        optCash = new QRadioButton("Cash", grpPay);
        optCard = new QRadioButton("Card", grpPay);
        lblPay = new QLabel("Paid by", grpPay);
        // The casts give the braced list one element type; a range-based for cannot deduce it from
        // a mix of pointer types.
        for (QWidget* w :
             {static_cast<QWidget*>(optCash), static_cast<QWidget*>(optCard), static_cast<QWidget*>(lblPay)})
            payLay->addWidget(w);
        optCash->setObjectName("optCash");
        optCard->setObjectName("optCard");
        lblPay->setObjectName("lblPay");
        optCard->setChecked(true);
        optRetail = make<QRadioButton>("optRetail", lay);
        optWhole = make<QRadioButton>("optWhole", lay);
        // With auto-exclusion off, what keeps these two options apart is the QButtonGroup below, a
        // second mechanism that clearing has to handle besides the group box's.
        optRetail->setAutoExclusive(false);
        optWhole->setAutoExclusive(false);
        auto* group = new QButtonGroup(&form);
        group->addButton(optRetail);
        group->addButton(optWhole);
        optWhole->setChecked(true);

        // A tab page and a scroll area holding controls.
        tabs = make<QTabWidget>("tabs", lay);
        // Created without a parent; addTab() hands it to the tab widget, which then owns it along
        // with the controls in its layout.
        auto* page = new QWidget;
        auto* pageLay = new QVBoxLayout(page);
        txtInTab = new QLineEdit("in tab");
        txtInTab->setObjectName("txtInTab");
        lblInTab = new QLabel("99.00");
        lblInTab->setProperty("Tag", "VAL");
        pageLay->addWidget(txtInTab);
        pageLay->addWidget(lblInTab);
        tabs->addTab(page, "Extra");
        tabs->addTab(new QWidget, "More");
        auto* scroll = make<QScrollArea>("scroll", lay);
        auto* inner = new QWidget;
        txtInScroll = new QLineEdit("in scroll", inner);
        txtInScroll->setObjectName("txtInScroll");
        // The scroll area takes ownership of inner and places it under its viewport, so
        // txtInScroll lies several levels below the form and is reached only by a search through
        // nested children.
        scroll->setWidget(inner);
        scrollArea = scroll;

        cmdSave = make<QPushButton>("cmdSave", lay);

        // A dialog the form owns is a window of its own and not one of its controls.
        dialog = new QDialog(&form);
        // The dialog is a QObject child of the form, so a plain search through the form's
        // descendants would find this box as well.
        txtInDialog = new QLineEdit("dialog text", dialog);
    }

    // Creates the widget without a parent and lets the layout pass it to the layout's own widget.
    // The object name also identifies the control in the failure messages of the enable and
    // disable tests.
    template <typename W> W* make(const char* name, QLayout* lay)
    {
        auto* w = new W;
        w->setObjectName(QString::fromLatin1(name));
        lay->addWidget(w);
        return w;
    }

    // Held by value and owner of the widgets below, which are plain pointers into it. They are
    // valid only as long as this FilledForm exists.
    QWidget form;
    QLineEdit *txtName, *txtInTab, *txtInScroll, *txtInDialog;
    QPlainTextEdit* txtRemark;
    QTextEdit* rtfNote;
    QComboBox *cmbKind, *cmbParty;
    QListWidget* lstItems;
    QCheckBox* chkCash;
    QDateEdit* dtpDate;
    QSpinBox* spnCopies;
    QTableWidget *fgItems, *fgExt;
    QLabel *lblTotal, *lblCaption, *lblPay, *lblInTab;
    QFrame* line;
    QGroupBox* grpPay;
    QRadioButton *optCash, *optCard, *optRetail, *optWhole;
    QTabWidget* tabs;
    QScrollArea* scrollArea;
    QPushButton* cmdSave;
    QDialog* dialog;
};

} // namespace

// Each test builds its own FilledForm, passes the top widget to LibProc01 and then reads the
// controls through the stored pointers. The form is never shown; values and enabled states can be
// read without that.
class TstFormControls : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clearEmptiesInputsAndValueLabels();
    void disableLocksControlsButNotLabelsOrContainers();
    void enableUnlocksEverythingButLines();
};

void TstFormControls::clearEmptiesInputsAndValueLabels()
{
    FilledForm f;
    // Taken before the call, because the date edit holds an inner QLineEdit that a search for line
    // edits would find. If that were emptied, the date could stay while its text vanished.
    const QString dateShown = f.dtpDate->text();
    LibProc01::ClearControls(&f.form);

    QCOMPARE(f.txtName->text(), QString());
    QCOMPARE(f.txtRemark->toPlainText(), QString());
    QCOMPARE(f.txtInTab->text(), QString());
    QCOMPARE(f.txtInScroll->text(), QString());
    // An index of -1 means no entry is chosen; the entries themselves are not checked here.
    QCOMPARE(f.cmbKind->currentIndex(), -1);
    QCOMPARE(f.cmbParty->currentIndex(), -1);
    QCOMPARE(f.cmbParty->currentText(), QString());
    QCOMPARE(f.lstItems->currentRow(), -1);
    // The current row and the selection are separate states in a list widget, so both are checked.
    // The three entries must remain.
    QVERIFY(f.lstItems->selectedItems().isEmpty());
    QCOMPARE(f.lstItems->count(), 3);
    QVERIFY(!f.chkCash->isChecked());
    // Qt ignores setChecked(false) on the checked button of an exclusive set, so clearing has to
    // lift the exclusion first. The checks at the end of this test show that it is in force again
    // afterwards.
    QVERIFY(!f.optCash->isChecked());
    QVERIFY(!f.optCard->isChecked());
    QVERIFY(!f.optRetail->isChecked());
    QVERIFY(!f.optWhole->isChecked());

    // Grids keep one empty row, except the extra-field grid.
    QCOMPARE(f.fgItems->rowCount(), 1);
    // The remaining row must be blank: its first cell held "1" before, and a grid merely cut down
    // to one row would still show it.
    QVERIFY(f.fgItems->item(0, 0) == nullptr);
    QCOMPARE(f.fgExt->rowCount(), 3);
    QCOMPARE(f.fgExt->item(2, 0)->text(), QString("3"));

    // Only labels tagged VAL (in any case, blanks around it) are emptied.
    QCOMPARE(f.lblTotal->text(), QString());
    QCOMPARE(f.lblInTab->text(), QString());
    QCOMPARE(f.lblCaption->text(), QString("Amount"));
    QCOMPARE(f.lblPay->text(), QString("Paid by"));

    // Dates, spin boxes, rich text and the dialog's box keep their values.
    QCOMPARE(f.dtpDate->date(), QDate(2004, 6, 10));
    QCOMPARE(f.dtpDate->text(), dateShown); // its inner line edit is no box of the form
    QCOMPARE(f.spnCopies->text(), QString("3"));
    QCOMPARE(f.rtfNote->toPlainText(), QString("rich note"));
    QCOMPARE(f.txtInDialog->text(), QString("dialog text"));

    // The options can be chosen again afterwards, one at a time.
    f.optCash->setChecked(true);
    f.optCard->setChecked(true);
    QVERIFY(!f.optCash->isChecked());
    // The same check for the pair kept apart by the QButtonGroup, whose exclusion is separate from
    // the auto-exclusion of the group box.
    f.optRetail->setChecked(true);
    f.optWhole->setChecked(true);
    QVERIFY(!f.optRetail->isChecked());
}

void TstFormControls::disableLocksControlsButNotLabelsOrContainers()
{
    FilledForm f;
    LibProc01::DisableControls(&f.form);

    // The element type is spelled out because the controls are of different classes and have no
    // common type to deduce.
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.txtName, f.txtRemark, f.rtfNote, f.cmbKind, f.cmbParty, f.lstItems, f.chkCash, f.dtpDate,
             f.spnCopies, f.fgItems, f.fgExt, f.optCash, f.optWhole, f.txtInTab, f.txtInScroll, f.cmdSave})
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName() + " should be disabled"));

    // Labels keep their look, also inside containers; tab pages can still be turned.
    for (QLabel* l : {f.lblTotal, f.lblCaption, f.lblPay, f.lblInTab})
        QVERIFY(l->isEnabled());
    // Disabling a container would disable its children too, and with them the label inside it, so
    // its controls have to be locked one by one.
    QVERIFY(f.grpPay->isEnabled());
    // The tab bar and the scroll bars are child widgets that Qt creates itself; a walk through the
    // descendants meets them and must pass them over, or the pages could no longer be turned or
    // scrolled.
    QVERIFY(f.tabs->tabBar()->isEnabled());
    QVERIFY(f.scrollArea->verticalScrollBar()->isEnabled());
    QVERIFY(f.txtInDialog->isEnabled());
}

void TstFormControls::enableUnlocksEverythingButLines()
{
    FilledForm f;
    LibProc01::DisableControls(&f.form);
    // DisableControls leaves labels and containers enabled, so these are switched off by hand to
    // give EnableControls something to undo.
    f.lblTotal->setEnabled(false);
    // This also disables the children of the group box. lblPay was never disabled itself, so its
    // check below passes only once the group box is enabled again.
    f.grpPay->setEnabled(false);
    f.line->setEnabled(false);

    LibProc01::EnableControls(&f.form);
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.txtName, f.txtRemark, f.cmbKind, f.lstItems, f.chkCash, f.dtpDate, f.fgItems, f.optCash,
             f.optCard, f.txtInTab, f.txtInScroll, f.cmdSave, f.lblTotal, f.grpPay, f.lblPay})
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName() + " should be enabled"));
    // The line was disabled by hand above, so finding it still disabled shows that EnableControls
    // passed it over.
    QVERIFY(!f.line->isEnabled());
}

// Widgets need a QApplication, so the guiless main used for tests without widgets would not do
// here.
ZENTAVO_TEST_MAIN(TstFormControls)
#include "tst_formcontrols.moc"
