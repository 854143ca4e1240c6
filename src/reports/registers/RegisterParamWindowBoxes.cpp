// The boxes of the register windows that only some registers have: the short register's account,
// party and sub-dealer boxes, the pending-documents report's options and progress, the salesman
// register's layouts and bill pick, and the one-document print's document.
#include "AppPaths.h"
#include "CompanyFiles.h"
#include "FormErrors.h"
#include "Globals.h"
#include "Msg.h"
#include "PartyTypes.h"
#include "PendingDocuments.h"
#include "RegisterDocPlans.h"
#include "RegisterParamWindow.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "StockReportFile.h"
#include "db/Query.h"
#include "frmSrchBill.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

// A list box the short register fills: the first entry, then the accounts the query returns.
QComboBox* choiceBoxesCombo(QWidget* parent, const QString& name, bool editable)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(editable);
    // An editable combo adds typed text to its own list on Return by default. NoInsert stops that,
    // so the list holds just the entries put there by the fill, whatever the user types.
    if (editable)
        box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(28);
    return box;
}

// Puts the "all" entry in first with 0 as its data, then one entry per row of a query that returns
// id and name in that order. With withIds false an account entry carries an empty QVariant, and
// the caller has to find the account by its name.
void choiceBoxesFill(QComboBox* box, const QString& first, const QString& sql, bool withIds,
                     const db::Params& more = {})
{
    box->addItem(first, 0);
    try {
        // The company id is bound first and the values in more follow it, so the SQL must have its
        // company mark before all other marks. The queries passed in begin their condition with
        // NewId = ? for this reason.
        QSqlQuery q = db::exec(g().cnMaster, sql, db::Params{g().intCompId} << more);
        while (q.next())
            box->addItem(q.value(1).toString(), withIds ? q.value(0) : QVariant());
    } catch (const std::exception& e) {
        // A query that throws is reported and the window still opens. The box then offers its
        // "all" entry and any rows read before the error, with the "all" entry selected below.
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    box->setCurrentIndex(0);
}

} // namespace

// Builds just the boxes whose flag is set in m_form. The members of the other blocks stay null or
// empty, and readChoiceBoxes tests for that. m_docId must already be set, because the salesman
// boxes and the bill captions depend on it.
void RegisterParamWindow::buildChoiceBoxes(QVBoxLayout* layout, const FormRequest& request)
{
    m_documentId = request.showId;
    if (m_form.shortBoxes) {
        auto* grid = new QGridLayout;
        lblAccount = new QLabel(QStringLiteral("Select Account"), this);
        CmbActSal = choiceBoxesCombo(this, QStringLiteral("CmbActSal"), true);
        CmbActPur = choiceBoxesCombo(this, QStringLiteral("CmbActPur"), true);
        // The %1 takes the group type as a literal from this code (SALE or PURC), while the one ?
        // takes the company id. The same text serves both account boxes.
        const QString accounts =
            QStringLiteral("select ActMst.ActId, ActMst.ActName from ActMst join ActGrpMst on "
                           "ActGrpMst.ActGrpId = ActMst.ActGrpId "
                           "where ActMst.NewId = ? and ActGrpMst.ActGrpType = '%1' order by ActMst.ActName");
        // No ids are stored here because the box is editable: the user may type a name instead of
        // choosing one, so shortAccountLeft looks up the id from the text in either case.
        choiceBoxesFill(CmbActSal, QStringLiteral("All Account"), accounts.arg(QStringLiteral("SALE")),
                        false);
        choiceBoxesFill(CmbActPur, QStringLiteral("All Account"), accounts.arg(QStringLiteral("PURC")),
                        false);
        // The register's own party types, and the customers' and suppliers' groups besides.
        const QStringList partyTypes = PartyTypes::withCustomersAndSuppliers(
            {QStringLiteral("ASST"), QStringLiteral("LIAB"), QStringLiteral("EMPY")});
        // These values and the marks in the query below both come from partyTypes, which keeps
        // them equal in number. A type added to one alone would leave the query with a wrong count
        // of bound values.
        db::Params typeParams;
        for (const QString& type : partyTypes)
            typeParams << type;
        const QString parties = QStringLiteral("select ActMst.ActId, ActMst.ActName from ActMst join "
                                               "ActGrpMst on ActGrpMst.ActGrpId = ActMst.ActGrpId "
                                               "where ActMst.NewId = ? and ActGrpMst.ActGrpType in (%1) "
                                               "order by ActMst.ActName")
                                    .arg(db::marks(partyTypes.size()));
        cmbParty = choiceBoxesCombo(this, QStringLiteral("cmbParty"), false);
        choiceBoxesFill(cmbParty, QStringLiteral("All Parties"), parties, true, typeParams);
        cmbSubDlr = choiceBoxesCombo(this, QStringLiteral("cmbSubDlr"), false);
        // The sub dealers come from the same query and types as the parties, so both boxes offer
        // the same accounts and differ only in their first entry.
        choiceBoxesFill(cmbSubDlr, QStringLiteral("All Sub Dealers"), parties, true, typeParams);
        Label5 = new QLabel(QStringLiteral("Sub Dealer Name"), this);
        Label5->setObjectName(QStringLiteral("Label5"));
        lblAccount->setObjectName(QStringLiteral("lblAccount"));
        auto* partyLabel = new QLabel(QStringLiteral("Party Name"), this);
        lblAccount->setBuddy(CmbActSal);
        partyLabel->setBuddy(cmbParty);
        Label5->setBuddy(cmbSubDlr);
        grid->addWidget(lblAccount, 0, 0);
        // Both account boxes take the same grid cell. SalOrPurOrRet shows one and hides the other,
        // so the visible one always sits beside the label.
        grid->addWidget(CmbActSal, 0, 1);
        grid->addWidget(CmbActPur, 0, 1);
        grid->addWidget(partyLabel, 1, 0);
        grid->addWidget(cmbParty, 1, 1);
        grid->addWidget(Label5, 2, 0);
        grid->addWidget(cmbSubDlr, 2, 1);
        layout->addLayout(grid);
        // editingFinished comes on Return and when the box loses the focus, so the account is
        // looked up once per entry and not at each key. lineEdit() exists only because both boxes
        // were made editable; on a fixed list it would be null.
        for (QComboBox* box : {CmbActSal, CmbActPur})
            connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this] { shortAccountLeft(); });
        // The window's own boxes show before a kind is known; an unknown one leaves them so.
        CmbActPur->hide();
        Label5->hide();
        cmbSubDlr->hide();
        // This must come after all the boxes above exist, since it shows and hides them without a
        // null test. If the kind is refused, m_shortKind stays 0 and the sales account box remains
        // the visible one.
        SalOrPurOrRet(request.variant);
    }
    if (m_form.pendingOptions) {
        // The document type and base kinds are not shown as controls. They are kept from the
        // request until buildPendingRows uses them, and reopenChoiceBoxes replaces them when
        // another menu item opens the window.
        m_docType = request.variant;
        m_baseKinds = request.docKinds;
        auto* frame = new QGroupBox(QStringLiteral("Report options"), this);
        frame->setObjectName(QStringLiteral("Frame3"));
        optPend = new QRadioButton(QStringLiteral("Pending Report"), frame);
        optPend->setObjectName(QStringLiteral("optPend"));
        optNonPend = new QRadioButton(QStringLiteral("Non Pending Report"), frame);
        optNonPend->setObjectName(QStringLiteral("optNonPend"));
        optPend->setChecked(true);
        auto* row = new QHBoxLayout(frame);
        row->addWidget(optPend);
        row->addWidget(optNonPend);
        layout->addWidget(frame);
        pg = new QProgressBar(this);
        pg->setObjectName(QStringLiteral("pg"));
        pg->hide();
        layout->addWidget(pg);
    }
    if (m_form.pendingChallans) {
        // The challans of both challan kinds; the one taken-up rule decides which are pending.
        m_baseKinds = {10, 89};
        pg = new QProgressBar(this);
        pg->setObjectName(QStringLiteral("PrgBar1"));
        pg->hide();
        layout->addWidget(pg);
    }
    if (m_form.salesmanOptions) {
        auto* frame = new QGroupBox(QStringLiteral("Salesman Wise Report options"), this);
        frame->setObjectName(QStringLiteral("frOptions"));
        auto* grid = new QGridLayout(frame);
        // Counts the cells already filled, two to a row: the option at 2 goes to row 1, column 0.
        // After the loop it points at the next free cell, which the "&Select" button takes.
        int at = 0;
        for (const RegisterRun::SalesmanLayoutRow& row : RegisterRun::salesmanLayouts()) {
            auto* opt = new QRadioButton(QString::fromLatin1(row.option), frame);
            opt->setObjectName(QString::fromLatin1(row.name));
            // The layout travels with its button as an int property, and readChoiceBoxes casts it
            // back to the enum. The order of the buttons therefore has no effect on the layout
            // chosen.
            opt->setProperty("layout", int(row.layout));
            grid->addWidget(opt, at / 2, at % 2);
            smOptions << opt;
            ++at;
        }
        // first() needs a non-empty list, so salesmanLayouts() must return at least one row.
        // Checking it here also means a layout is chosen from the start.
        smOptions.first()->setChecked(true);
        cmdSrchBill = new QPushButton(QStringLiteral("&Select"), frame);
        cmdSrchBill->setObjectName(QStringLiteral("cmdSrchBill"));
        grid->addWidget(cmdSrchBill, at / 2, at % 2);
        connect(cmdSrchBill, &QPushButton::clicked, this, [this] { pickBills(); });
        layout->addWidget(frame);
        lblInfo = new QLabel(QStringLiteral("-"), this);
        lblInfo->setObjectName(QStringLiteral("lblInfo"));
        layout->addWidget(lblInfo);
        buildSalesmanAccountBoxes(layout);
        // Must follow buildSalesmanAccountBoxes, because applyDecide uses the group label and list
        // created there without testing them for null.
        applyDecide(request.variant);
    }
    if (m_form.taxKindOptions) {
        auto* kinds = new QGroupBox(QStringLiteral("Document options"), this);
        kinds->setObjectName(QStringLiteral("Frame3"));
        auto* kindGrid = new QGridLayout(kinds);
        // The order here is part of the result: readChoiceBoxes reports the position plus one, so
        // Sales is 1, Purchase 2, Sales Return 3 and Purchase Return 4. Moving an entry would
        // change the kind the register gets.
        const std::pair<const char*, const char*> kindOptions[] = {{"optSal", "Sales"},
                                                                   {"optPur", "Purchase"},
                                                                   {"optSalRet", "Sales Return"},
                                                                   {"optPurRet", "Purchase Return"}};
        for (const auto& [name, caption] : kindOptions) {
            auto* opt = new QRadioButton(QString::fromLatin1(caption), kinds);
            opt->setObjectName(QString::fromLatin1(name));
            kindGrid->addWidget(opt, int(taxKindOptions.size()) / 2, int(taxKindOptions.size()) % 2);
            taxKindOptions << opt;
        }
        taxKindOptions.first()->setChecked(true);
        layout->addWidget(kinds);
        // Radio buttons exclude each other only among those with the same parent. A group box of
        // its own lets the detail or summary choice stand beside the document kind without
        // unchecking it.
        auto* report = new QGroupBox(QStringLiteral("Report option"), this);
        report->setObjectName(QStringLiteral("Frame2"));
        auto* optDet = new QRadioButton(QStringLiteral("&Detail with summary"), report);
        optDet->setObjectName(QStringLiteral("optDet"));
        optSum = new QRadioButton(QStringLiteral("O&nly summary"), report);
        optSum->setObjectName(QStringLiteral("optSum"));
        optDet->setChecked(true);
        auto* row = new QHBoxLayout(report);
        row->addWidget(optDet);
        row->addWidget(optSum);
        layout->addWidget(report);
    }
    // Only the four kinds named here get a title of their own; with any other kind caption is null
    // and the window keeps the title it has.
    if (m_form.form == RegisterRun::Form::Bill) {
        const char* caption = m_docId == 5    ? "Sales Bill/Invoice Report"
                              : m_docId == 3  ? "GRN Report"
                              : m_docId == 4  ? "Delivery Challan Report"
                              : m_docId == 77 ? "Quotation Report"
                                              : nullptr;
        if (caption)
            setWindowTitle(QString::fromLatin1(caption));
    }
}

// Runs once, while the window is built, and fills the lists by the m_docId of that moment. Both
// lists keep the ids as item data, with 0 on the first entry for no choice.
void RegisterParamWindow::buildSalesmanAccountBoxes(QVBoxLayout* layout)
{
    // The account and account-group choice belongs to the purchase (86) and second sales (87)
    // kinds; for any other kind the account box is hidden and the group list stays empty.
    auto* grid = new QGridLayout;
    lblActName = new QLabel(QStringLiteral("Sales Account"), this);
    lblActName->setObjectName(QStringLiteral("Label1_1"));
    cmbActName = choiceBoxesCombo(this, QStringLiteral("cmbActName"), false);
    lblActGrp = new QLabel(QStringLiteral("Select Account Group"), this);
    lblActGrp->setObjectName(QStringLiteral("Label1_2"));
    cmbActGrp = choiceBoxesCombo(this, QStringLiteral("cmbActGrp"), false);
    lblActName->setBuddy(cmbActName);
    lblActGrp->setBuddy(cmbActGrp);
    grid->addWidget(lblActName, 0, 0);
    grid->addWidget(cmbActName, 0, 1);
    grid->addWidget(lblActGrp, 1, 0);
    grid->addWidget(cmbActGrp, 1, 1);
    layout->addLayout(grid);
    if (m_docId == 86 || m_docId == 87) {
        const bool purchase = m_docId == 86;
        lblActName->setText(purchase ? QStringLiteral("Purchase account.")
                                     : QStringLiteral("Sales account."));
        choiceBoxesFill(cmbActName,
                        purchase ? QStringLiteral("All purchase accounts")
                                 : QStringLiteral("All sales accounts"),
                        QStringLiteral("select ActMst.ActId, ActMst.ActName from ActMst join ActGrpMst on "
                                       "ActGrpMst.ActGrpId = ActMst.ActGrpId where ActMst.NewId = ? and "
                                       "ActGrpMst.ActGrpType = '%1' order by ActMst.ActName")
                            .arg(purchase ? QStringLiteral("PURC") : QStringLiteral("SALE")),
                        true);
        // The groups are limited to the company but not to a type, so both kinds get the same full
        // list, unlike the accounts above, which are limited to purchase or sales groups.
        choiceBoxesFill(cmbActGrp, QStringLiteral("All groups"),
                        QStringLiteral("select ActGrpId, ActGrpName from ActGrpMst where NewId = ? "
                                       "order by ActGrpName"),
                        true);
    } else {
        cmbActName->hide();
        lblActName->hide();
    }
}

void RegisterParamWindow::applyDecide(int decide)
{
    // 1 hides the account-group choice and "Group wise total summary", 2 shows them; any other
    // value (the sales MIS hub passes none) keeps them as the window is laid out: shown.
    if (decide != 1 && decide != 2)
        return;
    const bool show = decide == 2;
    lblActGrp->setVisible(show);
    cmbActGrp->setVisible(show);
    // The group summary button is found by its object name, which comes from the name column of
    // salesmanLayouts(). A changed name there would leave the button visible when the group list
    // is hidden.
    for (QRadioButton* opt : smOptions)
        if (opt->objectName() == QLatin1String("optGrSum"))
            opt->setVisible(show);
}

// Applies a new request to boxes that are already built. It tests the same m_form flags as
// buildChoiceBoxes, so the widgets these calls touch exist. No list is filled again here.
void RegisterParamWindow::reopenChoiceBoxes(const FormRequest& request)
{
    if (m_form.salesmanOptions)
        applyDecide(request.variant);
    if (m_form.shortBoxes)
        SalOrPurOrRet(request.variant);
    if (m_form.pendingOptions) {
        m_docType = request.variant;
        m_baseKinds = request.docKinds;
    }
    if (m_form.form == RegisterRun::Form::Bill)
        m_documentId = request.showId;
}

// Kinds 3, 4 and 6 use the purchase account box and the rest the sales one. For example, 6 shows
// CmbActPur without the sub dealer, while 7 shows CmbActSal together with Label5 and cmbSubDlr.
// The range test comes before any change, so a refused value leaves the earlier kind and boxes in
// place.
void RegisterParamWindow::SalOrPurOrRet(int indicator)
{
    if (indicator < 1 || indicator > 8) {
        Msg::show(QStringLiteral("Invalid Indicator Passed"), Msg::Icon::None,
                  QCoreApplication::applicationName());
        return;
    }
    m_shortKind = indicator;
    const bool purchase = indicator == 3 || indicator == 4 || indicator == 6;
    CmbActSal->setVisible(!purchase);
    CmbActPur->setVisible(purchase);
    lblAccount->setBuddy(purchase ? CmbActPur : CmbActSal);
    Label5->setVisible(indicator == 7);
    cmbSubDlr->setVisible(indicator == 7);
}

// Serves both account boxes, and tells by visibility which one is in use. It stores the text and
// the id together, and readChoiceBoxes passes on these stored values instead of reading the box.
void RegisterParamWindow::shortAccountLeft()
{
    QComboBox* box = CmbActPur->isVisible() ? CmbActPur : CmbActSal;
    m_accountText = box->currentText();
    try {
        // "All Account" and any name of no account give 0: no account condition.
        m_accountId = RegisterRun::accountByName(g().cnMaster, g().intCompId, m_accountText);
    } catch (const std::exception& e) {
        // Without this the id of an earlier account would stay beside the new text, and the
        // register would be limited to an account the user no longer sees.
        m_accountId = 0;
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

// The bill search gets the window's dates, the salesman and the bills already picked. The salesman
// id is read from the Tag property of CmbSelected, and is 0 when no single salesman is selected.
void RegisterParamWindow::pickBills()
{
    const qint64 salesman =
        OptSelected && OptSelected->isChecked() ? CmbSelected->property("Tag").toLongLong() : 0;
    const std::optional<QList<qint64>> picked =
        frmSrchBill::pick(g().cnYear, g().cnMaster, DTPFrDt->date(), DTPToDt->date(), salesman, m_pickedBills,
                          g().intCompId, g().intYearId, this);
    // An empty optional keeps the earlier pick, while an empty list replaces it and so clears it.
    if (picked)
        m_pickedBills = *picked;
}

// Called whatever the form, so each widget is tested before use, and the loops over smOptions and
// taxKindOptions do nothing where those lists are empty. A box that was not built leaves its field
// as it was in c, or gives it the neutral value.
void RegisterParamWindow::readChoiceBoxes(RegisterRun::Choice& c) const
{
    c.shortKind = m_shortKind;
    c.accountId = m_accountId;
    c.accountText = m_accountText;
    if (cmbParty)
        c.partyId = cmbParty->currentData().toLongLong();
    // The sub dealer counts only for kind 7, as the box is hidden for the others. Index 0 is "All
    // Sub Dealers": its text is passed on but subDealerId is left alone.
    if (cmbSubDlr && m_shortKind == 7 && cmbSubDlr->currentIndex() > 0) {
        c.subDealerId = cmbSubDlr->currentData().toLongLong();
        c.subDealerText = cmbSubDlr->currentText();
    } else if (cmbSubDlr && m_shortKind == 7) {
        c.subDealerText = cmbSubDlr->currentText();
    }
    c.docType = m_docType;
    // Without the option buttons this is true, so the pending-challans form always asks for
    // pending documents. buildPendingRows uses the same expression, which keeps the rows and the
    // printed choice in agreement; change both together.
    c.pending = !optNonPend || !optNonPend->isChecked();
    c.runId = m_pendingRun.runId();
    for (const QRadioButton* opt : smOptions)
        if (opt->isChecked())
            c.salesmanLayout = static_cast<RegisterRun::SalesmanLayout>(opt->property("layout").toInt());
    c.pickedBills = m_pickedBills;
    for (qsizetype i = 0; i < taxKindOptions.size(); ++i)
        if (taxKindOptions.at(i)->isChecked())
            c.taxKind = int(i) + 1;
    c.summaryOnly = optSum && optSum->isChecked();
    c.documentId = m_documentId;
}

// Starts a new run in the work file and fills it from the window's dates and base kinds. Forms
// without pending documents return at once and leave the run as it is.
void RegisterParamWindow::buildPendingRows(WorkProgress& progress)
{
    if (!m_form.pendingOptions && !m_form.pendingChallans)
        return;
    const CompanyFiles files = CompanyFiles::current();
    const qint64 id = m_pendingRun.restart(files.work);
    // Cleared before the early return and before the fill, so a build that finds nothing or throws
    // does not leave the count of the build before.
    m_pendingFound = 0;
    // Only types 1 and 2 have rows to fill on the options form. The pending-challans form is not
    // held to this, since it never sets m_docType and would otherwise stop here with 0.
    if (m_form.pendingOptions && m_docType != 1 && m_docType != 2)
        return;
    PendingDocuments::Fill f;
    f.baseKinds = m_baseKinds;
    f.pending = !optNonPend || !optNonPend->isChecked();
    f.from = DTPFrDt->date();
    f.to = DTPToDt->date();
    f.companyId = g().intCompId;
    f.yearId = g().intYearId;
    f.today = QDate::currentDate();
    m_pendingFound = m_form.pendingChallans ? PendingDocuments::fillPendingIds(files, id, f, &progress)
                                            : PendingDocuments::fill(files, id, f, &progress);
    // Set last, after the fill has returned: a fill that throws, or a document type with no rows,
    // does not reach this line.
    m_pendingRun.setRunId(id);
}

// Writes the last request, m_last, as a text file, so the request must be complete before the
// call. A name entered as "sub/stock" becomes "stock.Txt" in the program folder.
bool RegisterParamWindow::deliverTextFile()
{
    // The name's last part only, in the program folder: a name never writes another folder.
    const QString path = AppPaths::join(AppPaths::programFolder(),
                                        QFileInfo(frDest->fileName()).fileName() + QStringLiteral(".Txt"));
    const bool done = Printing::runReported([&] {
        // The report is built from a copy, so that m_last, which lastRequest() hands out, stays as
        // it was sent.
        Printing::ReportRequest rq = m_last;
        const Printing::ReportDocument doc = Printing::buildReport(rq);
        StockReportFile::writeDocument(doc, path);
    });
    // The message appears only when runReported returns true, and the same result goes back to the
    // caller.
    if (done)
        Msg::show(QStringLiteral("Report Transferd in ") + path + QStringLiteral(" File Successfully."),
                  Msg::Icon::Information, QStringLiteral("Stock Transfer Out Report ( To File )"));
    return done;
}
