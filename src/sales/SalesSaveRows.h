// The rows a sales save writes besides the engine's, made from the document value before the save:
// the SP header's sales columns, the SPDet lines, the stock lines, the batch movements and the
// quantity break-up (keyed once the document is written), and the discount memory. Shared by the
// bill and the return it carries; SalesSaveStore decides which of them a kind writes.
#pragma once

#include "DocumentKind.h"
#include "DocumentSave.h"
#include "DocumentWriter.h"
#include "SalesSave.h"
#include "VoucherWriter.h"

#include <QSqlDatabase>

namespace JZUtil01 {
class RateMemory;
}

namespace SalesSaveRows {

using Entry::kCashAccount;
using Entry::kCashGroup;
using Entry::Party;

// A date as the sales rows store it: ISO text, no date as NULL.
QVariant storedDate(const QDate& date);
// The challan the header names as the rows store it (DCGRN): its key, 0 when none (a key of 0 or
// less names none).
qint64 storedChallan(const SalesSave::Header& h);

// The SP columns a bill and a sales order write besides the engine's header row (Entry::headerRow:
// number, kind, date, party, main account, narration), in their order: the party named and the
// credit days (CNTId, DueDays), the references (DcNo to TermsDelevary), and the discount and footer
// tax (DiscRate to STaxVal; the tax rate and value only with tax in the footer).
DocumentWriter::Row namedParty(const SalesSave::Header& h);
DocumentWriter::Row referenceFields(const SalesSave::Header& h);
DocumentWriter::Row discountTaxFields(const SalesSave::Footer& f, bool footerTax);

// The SP columns of a sales document besides the engine's header row; LinkId 0 only for a new
// document (a saved one keeps what names it).
DocumentWriter::Row headerColumns(const Sales::InvoiceSettings& settings, const SalesSave::Header& h,
                                  const SalesSave::Footer& f, int docId, const SalesSave::Context& ctx,
                                  bool newDocument);

// The stored lines of the kind's table (SpId first, 0 until the document is written), by its column
// table from the texts as typed, each under its line's serial number.
QList<DocumentWriter::Row> lineRows(const Entry::DocumentKind& kind, const QList<QStringList>& texts,
                                    const QList<SalesSave::Line>& lines);

// The stock lines; withFree: quantity plus free quantity.
QList<VoucherWriter::StockLine> stockLines(const QList<SalesSave::Line>& lines, bool withFree);

// Rows of a table that hangs on a document's lines, made before the save: the line's index in the
// document and the row's own columns; the keys are filled in as the document is written.
using LineRows = QList<QPair<int, DocumentWriter::Row>>;

// The batch movements of the lines that draw on a batch (PrdEntDet).
LineRows batchRows(const Sales::InvoiceSettings& settings, int docId, const SalesSave::Context& ctx,
                   const QList<SalesSave::Line>& lines);

// The quantity break-up of the lines (SPDetQty), by the lines' serial numbers.
LineRows breakUpRows(const QList<SalesSave::Line>& lines,
                     const QMap<int, QList<SalesSave::BreakUpRow>>& breakUps);

// Inside the save: the break-up rows and batch movements of the document as written (its key, its
// lines' and stock lines' keys, its number).
void writeLineRows(const QSqlDatabase& cn, const Entry::Written& w, const LineRows& breakUps,
                   const LineRows& batches);

// The break-up rows a window keeps in the work file (cnWork) under its key, by the lines' serial
// numbers: of the edited document (spId above 0) or of a new one, or of the attached return.
QMap<int, QList<SalesSave::BreakUpRow>> breakUpsFromWork(const QSqlDatabase& cnWork, qint64 windowKey,
                                                         qint64 spId, bool attachedReturn);

// Empties the window's break-up rows in the work file (a new document, a cancel, after a save).
void clearWorkBreakUps(const QSqlDatabase& cnWork, qint64 windowKey);

// Removes the lines, break-up rows and batch movements of a saved document.
void removeLines(const QSqlDatabase& cn, qint64 spId);

// The discount memory: each line's discount rate remembered for the salesman and the party (a
// general row for a cash party) unless that rate is already on record on or before the date,
// written with the rates after the commit.
void addDiscounts(JZUtil01::RateMemory& memory, const SalesSave::Document& doc,
                  const QList<SalesSave::Line>& lines);

} // namespace SalesSaveRows
