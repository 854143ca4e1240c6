// The delivery challans (kinds 10 and 171) and the goods received note (9) saved, read back and
// deleted on the entry engine, without widgets. A save writes the header (SP), one line per grid
// row (SPDet), the stock journal (SF1/SF2) and its link (MdlsDefM), no accounts, in one
// transaction; an edit keeps the header's, journal's and link's keys and writes the lines afresh.
// A challan or note a bill took (SourceUse) is refused inside the save's and the delete's
// transaction; a busy file gives the collision message with nothing written, and the window keeps
// what was typed.
#pragma once

#include "DocumentDelete.h"
#include "DocumentLoad.h"
#include "DocumentSave.h"
#include "OrderKind.h"

namespace ChallanStore {

// The fixed sales account (and its group) the headers of the challans and the quotation name.
inline constexpr qint64 kMainAccount = 2;
inline constexpr qint64 kMainGroup = 6;

// A date as the family stores it (ISO text); null for none.
QVariant storedDate(const QDate& date);

// The header's and footer's boxes as typed (those a form lacks stay empty).
struct Header
{
    QString dueDays; // as typed
    QDate dueDate;
    bool dueDateShown = true; // frmDC hides its due date by a setting
    QString orderNo;
    QDate orderDate;
    QString narration;
    // frmDC and frmDC171
    QString dispThrough;
    QString dispDocNo;
    QDate dispDocDate;
    QString destination;
    QString termsDelivery;
    QString freightType; // "To Pay", "Paid" or anything else (not stored)
    QString freightValue;
    // frmDC
    QString billNo;
    QDate billDate;
    QString discRate;
    QString discValue;
    QString round;
    // the orders' footers besides the discount and rounding
    QString taxRate;
    QString taxValue;
    QString addOtherRate;
    QString addOtherValue;
    QString lessOtherRate;
    QString lessOtherValue;
};

// One challan or note as the window holds it.
struct Challan
{
    qint64 id = 0;            // SPId being edited; 0 a new one
    StaleEdit::Loaded loaded; // what the window showed (an edit)
    Entry::Identity identity; // prefix as typed, number, date
    qint64 partyId = 0;       // the party box's Tag
    Header header;
    QList<QStringList> lines; // cells by column, without the blank last row
    QString net;              // the net label (frmDC171 refuses a net of 0)
    QString gross;            // the gross label of the orders
};

// The check before a save, in the form's order: the party, the number, at least one line, each
// line's quantity (frmDC171: amount) above 0, frmDC171's net above 0, the due date not before the
// document's date (frmDC only while its due date is shown). None when the entry may be saved.
Documents::Refusal check(const Orders::Variant& v, const Challan& c);

enum class Change { Edit, Delete };

// The refusal of Edit or Delete of a challan or note a bill took ("Can't Edit/Update. Sales bill
// 'A12 Dated 05-01-2008' is prepared using this challan."); none while it is free. Throws
// db::DbError.
Documents::Refusal usedRefusal(const QSqlDatabase& cnYear, int docId, qint64 id, Change change);

// What every save of the family starts from: the document's key, stamp, identity and party (its
// group read from the masters first), no accounts, the narration, the lines numbered from 1 in grid
// order and the masters they name, checked inside the transaction. refusal is set (the request
// unusable) when the masters could not be read.
struct FamilyRequest
{
    Entry::SaveRequest request;
    qint64 partyGroup = 0;
    Documents::Refusal refusal;
};
FamilyRequest familyRequest(const Entry::Connections& cn, const Entry::DocumentKind& kind, const Challan& c);

// What every document of the family reads back alike into c: its key and stamp, identity, party,
// narration and lines (cells as the grid shows them). False when it is gone. Throws db::DbError.
bool readFamily(const Entry::Connections& cn, const Entry::Context& ctx, const Entry::DocumentKind& kind,
                qint64 id, Challan& c);

// Saves the challan or note; an edit of one a bill took meanwhile is refused inside the
// transaction with the Edit refusal.
Entry::SaveResult save(const Entry::Connections& cn, const Entry::Context& ctx,
                       const Entry::DocumentKind& kind, const Challan& challan);

// A saved challan or note as the window shows it: header boxes, lines (cells as the grid shows
// them, the balance stock on the document's date) and the footer's labels.
struct Shown
{
    bool found = false; // false: another PC deleted it
    Challan challan;
    QString gross; // frmDC's gross label
    QString net;
};
Shown load(const Entry::Connections& cn, const Entry::Context& ctx, const Entry::DocumentKind& kind,
           qint64 id);

// Deletes the challan or note (header, lines, journal, link) in one transaction; one a bill took
// meanwhile is refused there with the Delete refusal.
Entry::DeleteResult remove(const Entry::Connections& cn, const Entry::Context& ctx,
                           const Entry::DocumentKind& kind, qint64 id, const StaleEdit::Loaded& loaded);

// The figures a challan line takes from the party's newest quotation (kind 77, latest date, then
// the one saved last) of the year that holds the product: its rate, discount %, tax % and tax
// class code (the number in the first two characters of the stored code). Another party's
// quotations never count. found is false when no quotation of the party holds the product: the
// figures are then 0. Throws db::DbError.
struct QuotedFigures
{
    bool found = false;
    double rate = 0;
    double discRate = 0;
    double taxRate = 0;
    int taxClass = 0;
};
QuotedFigures quotedFigures(const QSqlDatabase& cnYear, int companyId, int yearId, qint64 partyId,
                            qint64 prdId);

} // namespace ChallanStore
