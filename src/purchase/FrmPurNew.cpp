// The purchase document window: opened on its kind and settings record, its state and the opened
// state it returns to, Cancel and Close.
#include "FrmPurNew.h"

#include "DocumentFrame.h"
#include "DueDateBoxes.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "JZFGLib01.h"
#include "JZUtil01FieldDefs.h"
#include "LibFun01Keys.h"
#include "MdlMisc.h"
#include "MdlMiscEntryForm.h"
#include "OpeningSettings.h"
#include "ProductPick.h"
#include "PurchaseExtraGrid.h"
#include "PurchaseFooterBox.h"
#include "PurchaseHeaderStore.h"
#include "PurchaseKind.h"
#include "ReportRuns.h"
#include "db/DbError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QTableWidget>

FrmPurNew::FrmPurNew(const FormRequest& request, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPurNew"));
    BlnPurOrOrd = !request.orderMode && request.docId != Purchase::kPurchaseOrder;
    lngDocId = BlnPurOrOrd
                   ? (Purchase::isPurchaseKind(request.docId) ? request.docId : int(Purchase::kPurchase))
                   : int(Purchase::kPurchaseOrder);
    const Globals& s = g();
    Entry::readOpeningSettings(
        m_settings,
        [&] {
            return Purchase::settingsFrom(Purchase::readSource(s.cnSet, s.cnSys, s.intCompId, s.intYearId));
        },
        Purchase::missingOptionMessages, infoTitle(), QStringLiteral("(Settings) "),
        QString(Purchase::kInformativeTitle));
    m_kind = Purchase::documentKind(lngDocId, m_settings);

    buildControls();
    designGrid();
    // Every purchase kind shares the purchase's field definitions.
    JZUtil01::ApplyFormFieldDefs(this, Purchase::kPurchase);
    showVoucherFields(BlnPurOrOrd);
    if (BlnPurOrOrd)
        MdlMisc::ApplyEntryFormDef(this, s.intCompId, lngDocId);
    populateLists();
    try {
        JZFGLib01::LoadDocExtraFields(fgExt, lngDocId, s.intCompId, s.cnMaster);
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(), QStringLiteral("(Extra fields) "));
    }
    // A kind without extra fields shows no empty grid.
    fgExt->setVisible(fgExt->rowCount() > 0);
    // A work-file run id is never given twice, so two windows of one kind, on one PC or two, keep
    // their temporary rows apart.
    try {
        m_tempKey = ReportRuns::newRunId(s.cnWork);
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle());
    }
    SetDefaults();
    LibFun01::InstallFormKeys(this);
    setWindowTitle(request.caption.isEmpty() ? Purchase::caption(lngDocId) : request.caption);
}

void FrmPurNew::setState(State state)
{
    m_state = state;
    const Entry::FrameControls c = Entry::frameControls(state, {BlnPurOrOrd, true, true});
    m_frame->applyToWindow(c);
    // An edit may move the document to another prefix and number.
    if (state == State::Editing) {
        TxtDocPrefix->setEnabled(true);
        TxtDocNo->setEnabled(true);
    }
    if (state != State::Editing)
        m_renumber = false;
    lockStockBox();
    Fg->setEnabled(c.grid);
    fgExt->setEnabled(c.grid); // a shown purchase's values can be read
    PurchaseExtraGrid::setTyping(fgExt, c.gridTyping);
    // Labels are printed from the saved purchase: one shown or being edited.
    cmdLabel->setEnabled(BlnPurOrOrd && lngTrnId > 0 && (state == State::Viewing || state == State::Editing));
    // An order is printed from the order reports, not the purchase's print dialog: Save & Print
    // would print nothing.
    if (!BlnPurOrOrd)
        m_frame->savePrint->setEnabled(false);
}

void FrmPurNew::SetDefaults()
{
    // Boxes closed and opened again here pass the focus on; that is no operator leaving the prefix
    // or number box, so no number is proposed and no document started meanwhile.
    const QScopedValueRollback<bool> resetting(m_resetting, true);
    const Globals& s = g();
    lngTrnId = 0;
    m_loaded = {};
    m_series = {};
    m_linked = false;
    m_addingParty = false;
    m_pick->clear();
    m_unit = {};
    m_rows->clearLines();
    m_footerBox->reset();
    JZFGLib01::ClearExtraFieldValues(fgExt);
    optCredit->setChecked(true);
    for (QLineEdit* box :
         {TxtDocNo, TxtDueDays, TxtParty, TxtBillNo, txtGRNNo, TxtOrderNo, TxtDispTrue, TxtDispDocNo, txtRmk})
        box->clear();
    for (QLineEdit* box : {TxtParty, txtGRNNo, TxtOrderNo})
        box->setProperty("Tag", QVariant());
    ChkUpStk->setChecked(false);
    CmbParty->setCurrentIndex(-1);
    CmbParty->setEditText(QString());
    try {
        // The default purchase account.
        const Entry::FoundAccount a =
            Entry::accountById(s.cnMaster, s.intCompId, PurchaseHeaderStore::kDefaultPurchaseAccount, {});
        txtActCode->setText(a.code);
        cmbActName->setEditText(a.name);
        txtActCode->setProperty("Tag", QString::number(PurchaseHeaderStore::kDefaultPurchaseAccount));
        TxtDocPrefix->setText(Entry::latestPrefix(s.cnYear, m_kind, s.intCompId, s.intYearId));
    } catch (const db::DbError& e) {
        FormErrors::report(e, infoTitle(), QStringLiteral("(Default) "));
    }
    const QDate work = Entry::workDate();
    {
        const Entry::DueDateBoxes::Quiet quiet(*m_due);
        for (QDateEdit* d : {DTPDate, DTPDueDate, DTPBillDate, DTPGRNDate, DTPOrderDate})
            d->setDate(work);
    }
    setState(State::Opened);
}

bool FrmPurNew::leaving() const
{
    return Entry::headerCheckSkipped(m_state, this);
}

void FrmPurNew::cancel()
{
    SetDefaults();
    TxtDocPrefix->setFocus();
}

void FrmPurNew::closeAsked()
{
    m_frame->closeWhenConfirmed();
}

const QString& FrmPurNew::infoTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}
