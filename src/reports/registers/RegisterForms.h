// The register parameter windows as data: one row per form, read by the one window class
// (RegisterParamWindow) and its run (RegisterRun). A further register of this family is a further
// row here and a plan in RegisterRun, not a window of its own.
#pragma once

#include "RegisterRun.h"

#include <QList>
#include <QString>

namespace RegisterForms {

// How a date picker starts.
enum class Start {
    YearStart, // the first day of the open year
    Today,     // today, as it is
    InYear,    // today, or the year's last day when today lies after it
    Clamped,   // today pulled into the open year, with the clamp's message
};

// The All / Selected pair and what its box lists.
enum class Pick { None, Party, Product, Salesman };

struct Declaration
{
    QString name;    // the form name the menus open
    QString caption; // what the window shows until a menu names another
    RegisterRun::Form form;
    QString dateFormat;
    Start from = Start::YearStart;
    Start to = Start::InYear;
    // A date is pulled into the open year when its picker is left (with the clamp's message).
    bool clampOnLeave = true;
    // The pickers accept only dates of the open year.
    bool yearBoundPickers = false;
    bool reportType = false; // the "Report Type" list
    QString outputTitle = QStringLiteral("Out Put");
    bool fileOutput = true; // "&File" with its name box beside the screen and the printer
    Pick pick = Pick::None;
    QString label; // the label that shows the template printed; empty: none
    // Load-time settings the run reads.
    bool taxPosition = false;     // where the sales form keeps its tax (with a warning when unset)
    bool ginning = false;         // the company keeps a ginning mill's books
    bool captionFromKind = false; // the window names itself from the kind and the report type
    bool payModes = false;        // the four payment-mode boxes
    bool threeInch = false;       // "Report Size 3 Inch"
    // A click on Close leaves a date box without pulling its date into the year.
    bool closeWithoutCheck = false;
    // The party list leaves out the employees' groups; the lists of parties or products keep the
    // order of the masters file instead of the names'.
    bool pickWithoutEmployees = false;
    bool pickAsStored = false;
    bool oneProduct = false;   // "One product" with its product box beside the party pick
    bool productModes = false; // the products and parties frames of several product choices
    // The tax register's own boxes (TaxRegisterBox); the menu's variant names the register.
    bool taxRegister = false;
    bool dates = true; // the period row (a one-document print has none)
    // The short register's boxes: the account of the kind's side, the party and the sub dealer;
    // the menus name the register kind (the request's variant).
    bool shortBoxes = false;
    // "Pending Report" / "Non Pending Report" and the window's progress bar; the menus name the
    // document type (variant) and the base kinds (docKinds).
    bool pendingOptions = false;
    // The pending challans' keys written into SPTmp before the print, with the window's progress
    // bar (hidden until a build runs).
    bool pendingChallans = false;
    // The salesman register's nine layouts, the bills picked through "&Select" and the info line.
    bool salesmanOptions = false;
    // The four document kinds and "Detail with summary" / "Only summary" of the tax register of
    // one kind.
    bool taxKindOptions = false;
};

const QList<Declaration>& all();
// The row of a form name; nullptr when there is none.
const Declaration* find(const QString& name);

// The caption the cash / credit register gives itself for a kind and report type; empty when the
// kind is neither a sales nor a purchase kind (the window keeps its own).
QString cashCreditCaption(int docId, RegisterRun::ReportType type);

// Adds every row's window to the form registry.
void registerForms();

} // namespace RegisterForms
