// The sales document window: opened on its kind and settings record, its state and the opened
// state it returns to, Cancel and Close.
#include "FrmSalBilNew.h"
#include "AccountBoxes.h"

#include "DocumentFrame.h"
#include "DueDateBoxes.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "JZUtil01FieldDefs.h"
#include "LibFun01Keys.h"
#include "OpeningSettings.h"
#include "ReportRuns.h"
#include "SalesDispatchBox.h"
#include "SalesFooterBox.h"
#include "SalesGridEntry.h"
#include "SalesKind.h"
#include "SalesLineCells.h"
#include "SalesLineEntry.h"
#include "SalesSaveRows.h"
#include "db/DbError.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

struct SalBilKind
{
    int intDecide;
    int docId;
    const char* caption;
};

// The kinds the window serves, with the caption its own set-up gives each.
constexpr SalBilKind kSalBilKinds[] = {
    {1, Sales::kSalesInvoice, "Sales Invoice"},
    {2, Sales::kSalesOrder, "Sales Order"},
    {3, Sales::kDeliveryChallan, "Delivery Challan"},
    {4, Sales::kSalesReturn, "Sales Return"},
    {5, Sales::kProforma, "Proforma Invoice"},
    {6, Sales::kExciseInvoice, "Sales Invoice excise manufacturing"},
    {7, Sales::kLabourInvoice, "Sales Invoice Labour Charges"},
    {8, Sales::kLorryReceipt, "Lorry Receipt"},
};

} // namespace

FrmSalBilNew::FrmSalBilNew(const FormRequest& request, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmSalBilNew"));
    BlnSalOrOrd = !request.orderMode;
    intDecide = request.variant;
    if (request.docId > 0)
        lngDocId = request.docId;
    if (!BlnSalOrOrd)
        lngDocId = Sales::kSalesOrder;
    for (const SalBilKind& k : kSalBilKinds)
        if (k.intDecide == intDecide)
            lngDocId = BlnSalOrOrd || intDecide == 2 ? k.docId : lngDocId;

    const Globals& s = g();
    Entry::readOpeningSettings(
        m_settings,
        [&] {
            return Sales::settingsFrom(Sales::readSource(s.cnSet, s.cnSys, s.intCompId, s.intYearId, lngDocId,
                                                         request.columnLayout));
        },
        Sales::missingOptionMessages, QStringLiteral("Information message"), QString(),
        QString(Sales::kMissingOptionTitle));
    m_todayTaxPickMode = m_settings.intTaxPickMode;
    m_calcOptions = SalesLineCells::options(m_settings);
    // Built with the window's settings: the save writes its lines by these columns. A saved document
    // shown builds them again by its own tax reading (takeTaxPickUp).
    m_kind = BlnSalOrOrd ? Sales::documentKind(lngDocId, m_settings) : Sales::orderKind(lngDocId);

    buildControls();
    DesignGrid();
    ShowBillFields(BlnSalOrOrd);
    PopulateMaster();
    SetKind();
    const int fieldDocId = lngDocId == Sales::kSalesReturn || lngDocId == Sales::kLabourInvoice
                               ? Sales::kSalesInvoice
                               : lngDocId;
    JZUtil01::ApplyFormFieldDefs(this, fieldDocId);
    // The product name gives way so that the figures after it stay in sight as the window is sized.
    Fg->viewport()->installEventFilter(this);
    // The largest key plus one would give two windows opened at once the same key, on one PC or
    // two; a work-file run id is never given twice.
    try {
        m_tempLanId = ReportRuns::newRunId(g().cnWork);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    SetDefaults();
    LibFun01::InstallFormKeys(this);
    if (!request.caption.isEmpty())
        setWindowTitle(request.caption);
    // Opened on a document (a drill-down from a posting): shown at once.
    if (request.showId > 0)
        showDocument(request.showId);
}

void FrmSalBilNew::SetKind()
{
    for (const SalBilKind& k : kSalBilKinds)
        if (k.intDecide == intDecide && BlnSalOrOrd == (k.docId != Sales::kSalesOrder))
            setWindowTitle(QString::fromLatin1(k.caption));
    if (!BlnSalOrOrd && windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("Sales Order"));
    if (lngDocId == Sales::kDeliveryChallan) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{lblActName, txtActCode, cmbActName, lblSMan, txtSMan, cmbSMan})
            w->setVisible(false);
    }
    if (lngDocId == Sales::kLorryReceipt) {
        lblDueDays->setVisible(false);
        TxtDueDays->setVisible(false);
        DTPDueDate->setVisible(false);
        lblActName->setVisible(false);
        txtActCode->setVisible(false);
        cmbActName->setVisible(false);
        lblSMan->setText(QStringLiteral("Consignor"));
    }
}

bool FrmSalBilNew::cashSale() const
{
    return optCash && optCash->isChecked();
}

void FrmSalBilNew::setState(State state)
{
    m_state = state;
    const Entry::FrameControls c =
        Entry::frameControls(state, {true, m_settings.intNoEditBill != 1, m_settings.intNoDeleteBill != 1});
    m_frame->applyToWindow(c);
    cmdCopyVchr->setEnabled(c.copyIn);
    Fg->setEnabled(c.grid);
    // A saved document on screen scrolls but takes no typing until Edit.
    if (m_gridEntry)
        m_gridEntry->setEditable(c.gridTyping);
}

void FrmSalBilNew::SetDefaults()
{
    const Globals& s = g();
    lngTrnId = 0;
    m_loaded = {};
    takeTaxPickUp(m_todayTaxPickMode);
    m_footerBox->setSuspended(false);
    TxtDcNo->clear();
    TxtDcNo->setProperty("Tag", QVariant());
    m_challanMarks.clear();
    TxtOrderNo->clear();
    TxtOrderNo->setProperty("Tag", QVariant());
    m_accountAdded = false;
    m_lineEntry->forget();
    m_return.reset();
    m_partsNotHeld.clear();
    m_rows->clearLines();
    m_gridEntry->reset();
    m_footerBox->reset();
    optCredit->setChecked(true);
    for (QLineEdit* box : {txtDocNo, TxtDueDays, TxtParty, txtSMan})
        box->clear();
    TxtParty->setProperty("Tag", QVariant());
    txtSMan->setProperty("Tag", QVariant());
    CmbParty->setCurrentIndex(-1);
    CmbParty->setEditText(QString());
    cmbSMan->setCurrentIndex(-1);
    cmbSMan->setEditText(QString());
    try {
        // The quantity break-up of the document that was on screen goes with it.
        if (m_tempLanId > 0)
            SalesSaveRows::clearWorkBreakUps(g().cnWork, m_tempLanId);
        // The default sales account.
        Entry::showAccount(SalesHeaderStore::accountById(s.cnMaster, s.intCompId, 2, {}), txtActCode,
                           cmbActName);
        TxtDocPrefix->setText(Entry::latestPrefix(s.cnYear, m_kind, s.intCompId, s.intYearId));
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("Set default "));
    }
    // The date of the last document when it lies in the year, else today, kept inside the year.
    const QDate work = Entry::workDate();
    {
        const Entry::DueDateBoxes::Quiet quiet(*m_due);
        dtpDate->setDate(work);
        DTPDueDate->setDate(work);
    }
    m_dispatchBox->clear(work);
    setState(State::Opened);
}

void FrmSalBilNew::cancel()
{
    SetDefaults();
    TxtDocPrefix->setFocus();
}

void FrmSalBilNew::closeEvent(QCloseEvent* event)
{
    try {
        if (m_tempLanId > 0 && g().cnWork.isOpen())
            SalesSaveRows::clearWorkBreakUps(g().cnWork, m_tempLanId);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Information Message"), QStringLiteral("Clear break-up "));
    }
    QWidget::closeEvent(event);
}

void FrmSalBilNew::closeAsked()
{
    m_frame->closeWhenConfirmed();
}

void FrmSalBilNew::takeTaxPickUp(int taxPickMode)
{
    if (m_settings.intTaxPickMode == taxPickMode)
        return;
    // The grid and its line entry hold the settings and options by reference: changed in place.
    m_settings.intTaxPickMode = taxPickMode;
    m_calcOptions = SalesLineCells::options(m_settings);
    m_kind = BlnSalOrOrd ? Sales::documentKind(lngDocId, m_settings) : Sales::orderKind(lngDocId);
}
