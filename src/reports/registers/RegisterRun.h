// The report run behind the Ok of the register windows (date-wise summaries, the date-wise and
// general registers of documents, the cash / credit register, the restaurant and group-wise sales
// registers). A run is a plain value: the window's choices go in, and out comes the plan of the
// report: its template, its record selection (every value a bound "?" parameter), its title, the
// data file of each template table, and the work rows it needs. No widget here: tests read the
// plan, and the rows a plan selects, without a window.
#pragma once

#include "CompanyFiles.h"
#include "ReportRequest.h"
#include "TableRows.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <array>
#include <functional>
#include <optional>

namespace RegisterRun {

// The register windows whose runs this file knows; each is a row of RegisterForms.
enum class Form {
    Summary,          // date-wise summaries read from the accounts vouchers
    SalesDatewise,    // date-wise registers of challans, goods received notes, quotations
    SalesDateWiseNew, // the general purchase register (and the other date-wise registers)
    SalesReport,      // the general registers
    SalesCashCredit,  // the cash / credit register
    SalesColumn,      // the restaurant's column-wise register
    SalesTable,       // the restaurant's table-wise register
    GroupSales,       // the group-wise sales register
    PurchaseReport,   // the purchase register windows of one kind: general,
    PurchaseDatewise, // date-wise,
    PurchaseParty,    // of all parties or one,
    PurchaseProduct,  // of all products or one
    PartyWise,        // the party-wise sales, purchase and deleted-bills registers
    PartyWiseOld,     // the party-wise registers of challans, returns and quotations
    PartyWiseSum,     // the customer-wise sales summary
    ProductWise,      // the product-wise purchase register
    ProductWiseOld,   // the product-wise registers of challans, returns and quotations
    ProductWiseAdv,   // the product-wise sales registers of several product choices
    TaxRegister,      // the tax registers (their plan is TaxRegisterRun's)
    TaxByKind,        // the tax register of one document kind, in detail or as a summary
    ShortRegister,    // one line per document, by register kind, account, party and sub dealer
    Dispatch,         // the documents of one kind with their lines (the challans' dispatch report)
    Shortage,         // the purchase register with shortages and the short challan register
    PendingDocuments, // challans or goods received notes no bill has taken, or those taken
    PendingChallans,  // the challans no bill has taken, by their keys in SPTmp
    Salesman,         // the sales of the period by salesman, in nine layouts
    Bill,             // one saved document through its template
};

// The layouts of the salesman register, in the order its options are tested.
enum class SalesmanLayout {
    ProductSummary,         // "Product wise summary"
    CustomerProductSummary, // "Customer wise product wise summary"
    GroupSummary,           // "Group wise total summary"
    CustomerSummary,        // "Customer wise total summany"
    ProductCustomerSummary, // "Product wise customer wise summary"
    ProductGroupSummary,    // "Product wise group wise summary"
    Detail,                 // "Detail"
    ProductGroupWise,       // "Product Group wise Summery"
    ProductGroupDetails,    // "Product Group wise Details"
};

// The report type list of the register windows, by its item data.
enum class ReportType { Standard = 0, ExciseManufacturing = 1, LabourCharges = 2 };

// The products of the product-wise register of several choices: every product, those picked
// through the multiple search (PrdAdv rows of a run), a main or sub group, or one product.
enum class ProductMode { All, Advance, Group, One };

// What the window says when Ok is pressed.
struct Choice
{
    Form form = Form::Summary;
    int docId = 0; // the document kind the menu opened the window for
    ReportType reportType = ReportType::Standard;
    QDate from;
    QDate to;
    int companyId = 0;
    int yearId = 0;
    // The general register: where the sales form keeps its tax (1 footer, 2 products, else not
    // set) and the company's tax pick-up (3 rates inclusive of tax).
    int taxPosition = 0;
    int taxPickUp = 0;
    // The general purchase register of a ginning mill prints its own layout.
    bool ginning = false;
    // The table-wise register: the code of each payment mode ticked (1 cash, 2 credit, 3 credit
    // card, 4 debit card), 0 for a mode not ticked.
    std::array<int, 4> payModes{1, 2, 3, 4};
    // The group-wise register on 3-inch paper.
    bool threeInch = false;
    // The party or product registers with "Selected": the chosen id (0 when the box was left
    // empty, which matches no document).
    bool selected = false;
    qint64 selectedId = 0;
    // The short register: its kind (1 sales, 2 sales returns, 3 purchases, 4 purchase returns,
    // 5 challans, 6 goods received notes, 7 a sub dealer's sales, 8 deleted sales bills), the
    // account chosen (0 none) with the text its box was left with, the party (partyId) and the sub
    // dealer (0 all) and the sub dealer's name as shown.
    int shortKind = 0;
    qint64 accountId = 0;
    QString accountText;
    qint64 subDealerId = 0;
    QString subDealerText;
    // The salesman register: its layout and the bills picked one by one (empty: none picked).
    SalesmanLayout salesmanLayout = SalesmanLayout::ProductSummary;
    QList<qint64> pickedBills;
    // The pending-documents report: 1 challans, 2 goods received notes; the pending ones or those
    // taken; the run whose rows it prints.
    int docType = 0;
    bool pending = true;
    qint64 runId = 0;
    // The tax register of one kind: 1 sales, 2 purchases, 3 sales returns, 4 purchase returns;
    // the summary alone or the detail with it.
    int taxKind = 1;
    bool summaryOnly = false;
    // The one-document print: the document's key.
    qint64 documentId = 0;
    // The party-wise register's "One product": ticked, and the product chosen (0 none).
    bool oneProduct = false;
    qint64 productId = 0;
    // The product-wise register of several choices: its products (One reads `selectedId`), the
    // main and sub group of a group choice (0: all of them), the run of the products picked, and
    // its own party choice.
    ProductMode productMode = ProductMode::All;
    qint64 mainGroupId = 0;
    qint64 subGroupId = 0;
    QString picked; // the products picked so far (see appendPicked)
    qint64 advanceRun = 0;
    bool partySelected = false;
    qint64 partyId = 0;
};

// Which purchases' products a location fill reads: one kind of the period, of one party and one
// product when set.
struct LocationScope
{
    int kind = 8;
    std::optional<qint64> partyId;
    std::optional<qint64> productId;
};

// Where a template table's data lie.
enum class DataFile { Year, Masters, Work };

// The report a choice makes.
struct Plan
{
    QString templateName; // empty: the kind has no report (refused with `refusal`)
    QString refusal;
    QString selection; // the record selection, its values in `params`
    QVariantList params;
    // The title handed to the template under `titleName`; empty: no title for the kind.
    QString titleName = QStringLiteral("RptTitle");
    QString title;
    // The restaurant registers take the period as two more formulas (frdate, todate).
    QString periodFrom;
    QString periodTo;
    QList<DataFile> dataFiles; // by template table position, from 0
    // The kind the run reports on (the general register resolves the report type into it).
    int docId = 0;
    // The purchase register's product locations are filled for the period before it prints.
    bool fillsLocations = false;
    LocationScope locations;
    // The template reads the PrdAdv rows of this run (0: none, every product's lines stay).
    bool readsPrdAdv = false;
    qint64 prdAdvRun = 0;
    // What the salesman register's info line says of the bills it covers; empty: unchanged.
    QString info;
    // The file output is a text file in the program folder, named as typed with ".Txt" added.
    bool textFile = false;
    // The subreports' selections and data files (the quotation's terms).
    struct Subreport
    {
        QString name;
        QString selection;
        QVariantList params;
        QList<DataFile> dataFiles;
    };
    QList<Subreport> subreports;
    // Tables the template reads from rows the run makes as it prints, not from a data file.
    struct HeldTable
    {
        QString name;
        std::function<Printing::TableRows()> rows;
    };
    QList<HeldTable> heldTables;
};

Plan plan(const Choice& choice);

// The period check of the form's Ok, made before anything is built. The general and cash/credit
// registers first pull both dates into the year (the window does that, with its message) and
// then only compare them.
struct PeriodFault
{
    QString text; // empty: the period is accepted
    QString caption;
    bool onTo = false;    // the focus goes to the To date (else the From date)
    bool plain = false;   // a plain box under the program's name, no icon
    QString control;      // the control that takes the focus, by name; empty: the date of `onTo`
    bool warning = false; // the exclamation icon (else information)
    bool today = false;   // both dates are set to today
    // Both pickers are set back: From to the year start, To to its date pulled into the year.
    bool resetDates = false;
};
PeriodFault checkPeriod(Form form, const QDate& from, const QDate& to, const QDate& yearFrom,
                        const QDate& yearTo);
// The checks of Ok in the window's order after the dates were pulled into the year (where its
// window does that): the period and the window's own choices (a product for "One product", the
// products picked for "Selected Advance", a party for parties "Selected").
PeriodFault checkChoice(const Choice& c, const QDate& yearFrom, const QDate& yearTo);
// True for the windows whose Ok pulls both dates into the year before the check.
bool clampsOnOk(Form form);

// The rows of TempLocation of a run: one per product bought (kind 8) in the period, TId from 1
// in product order, with the product's first extra field as its location. Replaces the run's
// earlier rows in one transaction; returns how many were written.
int fillLocations(const CompanyFiles& files, qint64 runId, const QDate& from, const QDate& to, int companyId,
                  int yearId, const LocationScope& scope = {});

// The products picked for the product-wise register of several choices, as the window keeps them:
// ids joined by commas, in the order picked, repeats allowed ("12,15,15,20").
QString appendPicked(const QString& list, const QList<qint64>& picked);
// The rows of PrdAdv of a run: each product of the list once, in list order, with its code and
// "name  (PrdSpec)". Replaces the run's earlier rows in one transaction; returns how many
// were written.
int fillPrdAdv(const CompanyFiles& files, qint64 runId, const QString& list);

// The request of a plan for the open company: data files from the program's state, the company
// heading, the title, the destination (0 preview, 1 printer, 2 PDF file named by fileName). A
// plan that fills locations reads the rows of `locationRun`.
Printing::ReportRequest request(const Plan& plan, int destination = 0, const QString& fileName = {},
                                qint64 locationRun = 0);

// The id of the company's account or product whose name is the typed text, compared without
// case and surrounding blanks; 0 when there is none or the text is empty.
qint64 accountByName(const QSqlDatabase& masters, int companyId, const QString& typed);
qint64 productByName(const QSqlDatabase& masters, int companyId, const QString& typed);

} // namespace RegisterRun
