// Printing one saved sales document the way the company chose for its kind: as text on
// pre-printed stationery (its text-format code) or through its report template, with the party's
// balance figures, the quantity break-up of its lines and the number of bill copies. The sales
// print dialog (RptSales) and consolidated printing (FrmConDocPrn) are forms over this; the entry
// forms' Print and Save & Print buttons call print() directly.
#pragma once

#include "ReportRequest.h"

#include <QList>
#include <QString>
#include <utility>

namespace SalesBillPrint {

enum class Mode { Text, Window }; // how the printer prints: text layout or the template
enum class Marking { None, Original, Duplicate, Triplicate, Extra };

// Who prints: the sales dialog, or consolidated printing (no break-up, fewer formulas).
enum class Caller { SalesDialog, Consolidated };

// What the operator chose.
struct Choice
{
    Printing::Destination destination = Printing::Destination::Window;
    Mode mode = Mode::Text;
    QString fileName; // for the File destination
    Marking marking = Marking::Original;
    bool subDealer = false; // the sub-dealer template instead of the company's
    Caller caller = Caller::SalesDialog;
};

// The sales order of the sales window: its key is the order's (SPOrd.SPOrdId), not a bill's.
inline constexpr int kSalesOrder = 2;

// The document printed.
struct Document
{
    int docKind = 7;
    qint64 spId = 0;
    double billAmt = 0;    // its net amount: the previous balance is the balance before it
    QString amountInWords; // its net amount in words
};

// The party's figures as of the document's date.
struct PartyFigures
{
    qint64 party = 0; // 0: a cash bill or a document without a party
    double lastPayment = 0;
    QString lastPaymentDate; // ISO date text of that receipt; empty when none
    double closing = 0;      // positive: debit
    double previous = 0;     // closing balance less the bill
    bool operator==(const PartyFigures&) const = default;
};

PartyFigures partyFigures(qint64 spId, double billAmt);

// A balance as the bill prints it: its absolute value without trailing zeros, then " Dr" or " Cr"
// ("1500.5 Cr", "0 Dr").
QString balanceText(double balance);
// A number in its plain form: no thousands separators, no trailing zeros ("1500.5", "10").
QString plainNumber(double value);

// The break-up pairs of a line as the break-up templates print them: " 10X2, 5X3" (the blank
// after the first comma is kept).
QString qtyBreakText(const QList<std::pair<double, double>>& pairs);
// True for the templates that print the break-up.
bool isQtyBreakTemplate(const QString& templateName);
// Writes the break-up rows of the document's lines into SPDETQTY1 of the work file under a new
// run id, which it returns; lines without a break-up write nothing.
qint64 fillQtyBreakUp(qint64 spId);
// Deletes the run's rows and its id.
void clearQtyBreakUp(qint64 runId);

// The template the company chose for the kind ("" when none), or the sub-dealer template.
QString templateName(int docKind, bool subDealer);
inline constexpr QLatin1StringView kSubDealerTemplate = QLatin1StringView("RPTSALSTDVATSUB.RPT");

// The selection, formulas, data files and copies of the template run for the document.
void setTemplateSettings(Printing::ReportRequest& rq, const Document& doc, const PartyFigures& figures,
                         const Choice& choice, const QString& templateName, qint64 breakRunId);

// Runs the request; a failed run is tried once more with the heading lines left out (a heading
// that breaks a template must not stop the bill), and a second failure is reported
// ("Informative message"). True when the report was produced.
bool runWithOneRetry(const Printing::ReportRequest& rq);

using Result = Printing::PrintResult;
struct Outcome
{
    Result result = Result::Refused;
    PartyFigures figures;
    qint64 breakRunId = 0; // the run id of the break-up rows written for this print, 0 when none
};

// Prints the document as chosen: party figures, then the text layout (Printer in Text Mode) or
// the template. A sales order prints on the order template whatever the mode. Every refusal and
// failure is shown to the operator.
Outcome print(const Document& doc, const Choice& choice);

} // namespace SalesBillPrint
