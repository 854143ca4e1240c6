// A saved document worked out again by the form that saved it, when that form is one of the
// entry window's profiles (the older sales and purchase forms, the cash memo, the two-in-one bill
// and its return, the excise purchase and the excise trading invoice): its lines as it stored them,
// its footer from its stored rates by the form's own footer rule, and its accounts posted again by
// the form's own save request. Which of the forms that save its kind (or the window) writes a
// document is chosen by chooseRules from what each works out here.
#pragma once

#include "DocumentLoad.h"
#include "RecalcChoice.h"
#include "RecalcRun.h"
#include "VariantProfile.h"
#include "VoucherWriter.h"

#include <QSqlRecord>

#include <memory>

namespace Recalc {

// The forms besides the sales and purchase windows that may have saved the stored document (an SP
// row), in the order they are tried: a bill that carries a return and the return it carries are
// the two-in-one forms' (the return of the form that posts none when it posts nothing, else of the
// full form or the reduced one, the one its journals or its bill's voucher tell first). The forms
// are the profiles the program registers by form name as it starts.
QList<Entry::Profile> formsOf(const QSqlDatabase& cnYear, const QSqlRecord& header);

// Whether only such forms save the document (header: its SP row): a kind the sales and purchase
// windows never save, a netted return (nettedReturn) or the return whose charges the full
// two-in-one form moved off its sales account by journals, which no window writes.
bool onlyFormsSave(const Place& place, const QSqlRecord& header, const Documents::NetRounding& roundNet);

// Whether the document (its SP row) is a return saved with its bill as a two-in-one pair: carried
// by a bill, and with no bill-wise item of its own (the sales window's carried return has one).
bool pairReturn(const QSqlDatabase& cnYear, const QSqlRecord& header);

// Whether the document is the return that a two-in-one bill carries without a voucher of its own,
// the bill's figures those of the form that posts no return: only that form saves it so (the sales
// window posts every return it carries). roundNet: the company's rounding of a net.
bool nettedReturn(const Place& place, const QSqlRecord& header, const Documents::NetRounding& roundNet);

// What a form's save posts for a document, worked out before anything is written.
struct FormPosting;

// The document as its form holds it once its footer is worked out again from the stored rates.
struct FormFigures
{
    std::shared_ptr<const Entry::DocumentKind> kind; // the form's kind, worked out once
    Entry::ProfileDocument doc;
    DocumentWriter::Row footer; // the header's footer columns, worked out again
    bool same = false;          // they are the stored ones, to the paisa
    // Its posting, once formCandidate worked it out (posted: none when the form posts no accounts),
    // for the write.
    bool posted = false;
    std::shared_ptr<const FormPosting> posting;
};

// header: the stored SP row; roundNet: the company's rounding of a net; read: the document's rows
// as read for another form of the same tables, reused (and filled when read afresh), while nothing
// has written the document since.
FormFigures formFigures(const Place& place, const Entry::Profile& form, const QSqlRecord& header,
                        const Documents::NetRounding& roundNet, Entry::StoredRows* read = nullptr);

// Writes the footer's columns and posts the document's accounts again as the form's save does; a
// document whose voucher is gone gets its party's bill-wise item as the form's save writes it.
void writeFormDocument(const Place& place, const Entry::Profile& form, const QSqlRecord& header,
                       const FormFigures& figures);

// What the form makes of the document for the choice of its rules (chooseRules): whether it gives
// the stored figures and, only then, its posting of them, worked out and not written.
Candidate formCandidate(const Place& place, const Entry::Profile& form, const QSqlRecord& header,
                        FormFigures& figures);

// The document's stored accounts voucher (module mdlId): its File1Id, 0 none.
qint64 storedVoucher(const QSqlDatabase& cnYear, int mdlId, qint64 id);

// The lines of the stored voucher file1Id besides the party's, as the choice of rules compares them
// (none when there is no such voucher).
QList<ShapeLine> voucherShape(const QSqlDatabase& cnYear, qint64 file1Id);

// The date a document's stored accounts voucher carries (module mdlId): a voucher written again
// keeps it. Invalid when the document has none.
QDate voucherDate(const QSqlDatabase& cnYear, int mdlId, qint64 id);
// The same of the voucher file1Id (storedVoucher's).
QDate voucherDate(const QSqlDatabase& cnYear, qint64 file1Id);

// Whether the document's stored accounts voucher has a bill-wise item: a document saved without
// one (a form that keeps none, a patti) is not given one by a recalculation.
bool hasBillWiseItem(const QSqlDatabase& cnYear, int mdlId, qint64 id);

} // namespace Recalc
