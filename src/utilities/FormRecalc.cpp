#include "FormRecalc.h"

#include "BillParts.h"
#include "DocumentLoad.h"
#include "DocumentPosting.h"
#include "DocumentWriter.h"
#include "LeadingNumber.h"
#include "LineCalc.h"
#include "ProfileRegistry.h"
#include "VoucherWriter.h"
#include "db/KeptStatements.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>

#include <optional>

namespace Recalc {

// What the form's save posts for the document, before anything is written (formPosting; none
// when the form or its kind posts no accounts).
struct FormPosting
{
    qint64 file1Id = 0; // the stored voucher (0 none)
    Entry::Context ctx;
    Entry::SaveRequest r;
    Entry::Voucher v;
    Entry::Side side = Entry::Side::Sale;
};

namespace {

constexpr int kFormCashMemo = 5;
constexpr int kFormSalesBill = 7;
constexpr int kFormSalesReturn = 11;
constexpr int kFormPurchase = 8;
constexpr int kFormPurchaseReturn = 12;
constexpr int kFormSupplierBill = 150;
constexpr int kFormExcisePurchase = 1;
constexpr int kFormExciseSale = 2;

// The forms that save a bill with its return carried (the full one, the one that posts none, the
// one that posts its whole net to the sales account).
constexpr const char* kTwoInOneFull = "FrmSalNRet";
constexpr const char* kTwoInOneNetted = "FrmSalNRetNew";
constexpr const char* kTwoInOneReduced = "FrmSalNRetWm";

// The registered profiles of the forms named, in that order (of the kind docId, for a form of
// several). Every form that saves a document is registered as the program starts: one missing is
// a program that would work documents out by the wrong rules.
QList<Entry::Profile> formRecalcProfiles(std::initializer_list<const char*> formNames, int docId = -1)
{
    QList<Entry::Profile> out;
    for (const char* name : formNames) {
        const std::shared_ptr<const Entry::Profile> p = Entry::registeredProfile(QLatin1String(name), docId);
        Q_ASSERT_X(p, "formRecalcProfiles", name);
        if (p)
            out << *p;
    }
    return out;
}

qint64 formRecalcVoucher(const QSqlDatabase& cnYear, int mdlId, qint64 id)
{
    return DocumentWriter::linkedVoucher(
        cnYear, DocumentWriter::findLink(cnYear, mdlId, id, DocumentWriter::AccountsEngine));
}

QDate formRecalcVoucherDate(const QSqlDatabase& cnYear, qint64 file1Id)
{
    return file1Id > 0
               ? db::scalar(cnYear, QStringLiteral("SELECT ChqDate FROM File1 WHERE File1Id = ?"), {file1Id})
                     .toDate()
               : QDate();
}

bool formRecalcHasItem(const QSqlDatabase& cnYear, qint64 file1Id)
{
    return file1Id > 0 &&
           db::exists(cnYear, QStringLiteral("SELECT 1 FROM AgA1 WHERE File1Id = ?"), {file1Id});
}

// Whether the return a two-in-one bill carries posts to the accounts: a voucher of its own, or the
// journals that move its charges off the sales account (a voucher deleted leaves them).
bool formRecalcReturnPosts(const QSqlDatabase& cnYear, qint64 returnId)
{
    return db::exists(
        cnYear, QStringLiteral("SELECT 1 FROM MdlsDefM WHERE MdlFrTrnId = ? AND MdlId = 2 AND EngnId = ?"),
        {returnId, DocumentWriter::AccountsEngine});
}

// Whether the return has the journals that only the full two-in-one form writes (a voucher of the
// journals' kind linked to it).
bool formRecalcJournalled(const QSqlDatabase& cnYear, qint64 returnId)
{
    return db::exists(
        cnYear,
        QStringLiteral("SELECT 1 FROM MdlsDefM m JOIN File1 f ON f.File1Id = m.EngnFrTrnId WHERE "
                       "m.MdlFrTrnId = ? AND m.MdlId = 2 AND m.EngnId = ? AND f.DocId = ?"),
        {returnId, DocumentWriter::AccountsEngine, DocumentWriter::kCommissionVoucherKind});
}

// Whether the return carried by the bill billId was saved by the full form rather than the reduced
// one: it has the journals only the full form writes, or its bill's voucher moves a charge to an
// account of its own, which the reduced form's bill never does (it posts its whole net to the sales
// account).
bool formRecalcFullReturn(const QSqlDatabase& cnYear, qint64 returnId, qint64 billId)
{
    return formRecalcJournalled(cnYear, returnId) ||
           db::exists(cnYear,
                      QStringLiteral("SELECT 1 FROM File2 WHERE File1Id = ? AND trim(coalesce(ChqNo, '')) IN "
                                     "('6', '7', '8', '9')"),
                      {formRecalcVoucher(cnYear, 2, billId)});
}

bool formRecalcCarriedBy(const QSqlDatabase& cnYear, qint64 id, int billKind)
{
    return db::exists(cnYear, QStringLiteral("SELECT 1 FROM SP WHERE LinkId = ? AND DocId = ?"),
                      {id, billKind});
}

// The header boxes of the form's own as it stored them.
void formRecalcBoxes(const Entry::Profile& form, const QSqlRecord& h, Entry::ProfileDocument& d)
{
    d.boxValues.clear();
    for (const Entry::ProfileHeaderBox& b : form.headerBoxes) {
        const QVariant v = h.indexOf(b.stored) >= 0 ? h.value(b.stored) : QVariant();
        if (b.date)
            d.boxValues << QVariant(v.toDate());
        else if (b.number || !b.choices.isEmpty())
            d.boxValues << v;
        else
            d.boxValues << QVariant(v.toString());
        d.boxTags << (b.tagStored.isEmpty() || h.indexOf(b.tagStored) < 0
                          ? 0
                          : h.value(b.tagStored).toLongLong());
    }
}

// The stored document as its form's window shows it: cells, party and mode, main account, tax kind,
// due days, narration and the footer's stored rates and values; items: its lines' figures.
Entry::ProfileDocument formRecalcShown(const Place& place, const Entry::Profile& form,
                                       const Entry::DocumentKind& kind, const QSqlRecord& h,
                                       QList<Documents::ItemLine>& items, Entry::StoredRows* read)
{
    const Entry::Connections& cn = place.cn;
    const qint64 id = h.value(QStringLiteral("SPId")).toLongLong();
    const QDate date = h.value(QStringLiteral("DocDate")).toDate();
    Entry::LineSource source;
    source.year = cn.cnYear;
    source.master = cn.cnMaster;
    source.date = date;
    source.companyId = place.ctx.companyId;
    source.yearId = place.ctx.yearId;
    source.headerId = id;
    // The stock in hand a form shows beside a line is no figure of the document.
    source.closingStock = false;
    source.names = place.names;
    Entry::StoredRows fresh;
    if (!read || !read->readFor(kind.store, id)) {
        fresh = Entry::readRows(cn.cnYear, kind.store, id);
        if (read)
            *read = fresh;
    }
    const Entry::Loaded loaded = Entry::load(kind, read ? *read : fresh, source);
    Entry::ProfileDocument d;
    d.id = id;
    d.identity = loaded.header.identity;
    d.dueDays = h.value(QStringLiteral("DueDays")).toString();
    d.identity.dueDate = date.addDays(qint64(NumberText::leadingNumber(d.dueDays)));
    d.narration = loaded.narration;
    d.lines = loaded.lines;
    if (form.shownLines)
        form.shownLines(cn.cnYear, id, date, d.lines);
    const Entry::ShownParty shown = Entry::shownParty(cn.cnYear, cn.cnMaster, form, id, loaded.header.party);
    d.partyId = shown.partyId;
    d.cash = shown.cash;
    d.card = shown.card;
    d.cardBank = shown.card ? loaded.header.party : 0;
    // A form without a main account box saves its default account.
    d.mainAccount = form.mainAccountTypes.isEmpty() ? 0 : loaded.mainAccount;
    d.taxKind = h.value(QStringLiteral("STaxType")).toString().trimmed().toInt();
    formRecalcBoxes(form, h, d);
    Entry::readFooter(cn.cnYear, form, id, d.footer);
    for (const QStringList& cells : std::as_const(d.lines)) {
        Documents::ItemLine l;
        for (const Entry::ItemColumn& c : kind.columns) {
            if (c.figure)
                l.*(c.figure) = NumberText::leadingNumber(cells.value(c.grid.number));
        }
        items << l;
    }
    return d;
}

// Whether the form's line rule gives every line's figures as stored: each figure the form keeps in
// a column, worked out again from the line's quantity, rate and rates. A form with a line rule of
// its own keeps its lines as stored.
bool formRecalcLinesHold(const Entry::Profile& form, const Entry::DocumentKind& kind,
                         const QList<Documents::ItemLine>& items)
{
    if (form.enterLine)
        return true;
    namespace LC = Documents::LineCalc;
    for (const Documents::ItemLine& stored : items) {
        Documents::ItemLine l = stored;
        l.amount = LC::money(l.qty * l.unitPrice());
        LC::discount1Step(l, form.line);
        LC::discount2Step(l);
        LC::exciseStep(l, form.line);
        LC::addValueStep(l);
        LC::taxStep(l, form.line);
        for (const Entry::ItemColumn& c : kind.columns) {
            if (c.figure && qAbs(LC::money(l.*(c.figure)) - stored.*(c.figure)) >= 0.005)
                return false;
        }
    }
    return true;
}

// Whether the document holds a figure the form never writes (a line's rate or value, a footer
// charge): then another form or window saved it.
bool formRecalcHoldsOthers(const QSqlDatabase& cnYear, const Entry::Profile& form,
                           const Entry::DocumentKind& kind, const QSqlRecord& h,
                           const DocumentWriter::Row& footer, const Entry::StoredRows* read)
{
    static const char* const lineFigures[] = {
        "Disc1Rate", "Disc1Val", "Disc3Rate",  "Disc3Val",  "Disc2Rate", "Disc2Val", "ExRate",    "ExVal",
        "EduRate",   "EduVal",   "HECessRate", "HECessVal", "Col1Rate",  "Col1Val",  "DiscRate3", "DiscVal3"};
    static const char* const headerFigures[] = {"DiscRate",   "DiscVal",   "STaxRate",    "STaxVal",
                                                "AddOthRate", "AddOthVal", "LessOthRate", "LessOthVal",
                                                "TOTRate",    "TOTVal",    "SPDisc2Rate", "SPDisc2Val",
                                                "SurRate",    "Add1Val",   "Add2Val"};
    QStringList stored;
    for (const Entry::ItemColumn& c : kind.columns)
        stored << c.stored << c.copies;
    for (const auto& fixed : kind.fixedStored)
        stored << fixed.first;
    // The lines as the form's load read them, else read here.
    const qint64 id = h.value(QStringLiteral("SPId")).toLongLong();
    QList<QSqlRecord> lines;
    if (read && kind.store.lines == QLatin1String("SPDet") && read->readFor(kind.store, id)) {
        lines = read->lines;
    } else {
        db::KeptStatement read(cnYear, QStringLiteral("SELECT * FROM SPDet WHERE SpId = ?"));
        QSqlQuery& q = read.run({id});
        while (q.next())
            lines << q.record();
    }
    // The columns the form never writes, found once: every line has the table's columns.
    QList<int> unwritten;
    for (const char* column : lineFigures) {
        const QString name = QString::fromLatin1(column);
        if (!lines.isEmpty() && !stored.contains(name, Qt::CaseInsensitive) &&
            lines.first().indexOf(name) >= 0)
            unwritten << lines.first().indexOf(name);
    }
    for (const QSqlRecord& line : std::as_const(lines)) {
        for (const int c : std::as_const(unwritten)) {
            if (line.value(c).toDouble() != 0)
                return true;
        }
    }
    QStringList charges;
    for (const auto& c : footer)
        charges << c.first;
    for (const Entry::ProfileHeaderBox& b : form.headerBoxes)
        charges << b.stored << b.copies;
    for (const char* column : headerFigures) {
        const QString name = QString::fromLatin1(column);
        if (!charges.contains(name, Qt::CaseInsensitive) && h.value(name).toDouble() != 0)
            return true;
    }
    return false;
}

bool formRecalcSame(const QSqlRecord& h, const DocumentWriter::Row& row)
{
    for (const auto& [column, value] : row) {
        if (qAbs(h.value(column).toDouble() - value.toDouble()) >= 0.005)
            return false;
    }
    return true;
}

std::optional<FormPosting> formPosting(const Place& place, const Entry::Profile& form,
                                       const QSqlRecord& header, const FormFigures& figures)
{
    const Entry::DocumentKind& kind = *figures.kind;
    if (!kind.posting.accounts || !form.posting.accounts)
        return std::nullopt;
    const Entry::Connections& cn = place.cn;
    FormPosting p{
        formRecalcVoucher(cn.cnYear, kind.store.mdlId, header.value(QStringLiteral("SPId")).toLongLong()),
        place.ctx,
        {},
        {}};
    // The lines the voucher keeps keep their date.
    const QDate kept = formRecalcVoucherDate(cn.cnYear, p.file1Id);
    if (kept.isValid())
        p.ctx.today = kept;
    p.side = kind.posting.side;
    p.r = Entry::saveRequest(form, kind, p.ctx, cn, figures.doc);
    const Entry::Identity& doc = figures.doc.identity;
    Entry::Voucher& v = p.v;
    v.party = p.r.party;
    v.accounts = p.r.accounts;
    // A document whose voucher is gone writes its party's item as its save does; one saved with a
    // voucher but no item (a form that keeps none) is given none.
    v.billWise = kind.posting.billWise && (p.file1Id <= 0 || formRecalcHasItem(cn.cnYear, p.file1Id));
    v.charges = p.r.charges;
    v.lines = p.r.postingLines;
    v.ownLineKinds = p.r.ownLineKinds;
    v.accts = Entry::findAccounts(cn.cnSet, cn.cnMaster, p.ctx.companyId, p.ctx.yearId,
                                  kind.posting.definitionKind, doc.date, p.r.taxKind, p.r.charges);
    return p;
}

// The footer's columns written and the form's posting made (p: formPosting's).
void formRecalcWrite(const Place& place, const Entry::Profile& form, const QSqlRecord& header,
                     const FormFigures& figures, std::optional<FormPosting> p)
{
    const qint64 id = header.value(QStringLiteral("SPId")).toLongLong();
    const Entry::DocumentKind& kind = *figures.kind;
    if (!figures.same)
        DocumentWriter::updateRow(place.cn.cnYear, kind.store.header, kind.store.headerKey, id,
                                  figures.footer);
    if (!p)
        return;
    const Entry::Connections& cn = place.cn;
    const Entry::Identity& doc = figures.doc.identity;
    Entry::prepare(cn, p->ctx, p->v, kind.store.mdlId, id, kind.docId, doc, kind.posting.side,
                   header.value(kind.store.party).toLongLong(), BillWise::keepAdjustments);
    Entry::postAccounts(cn, p->ctx, p->v, kind.store.mdlId, id, kind.docId, doc, p->r.mainAccount,
                        p->r.narration, kind.posting.side);
    if (p->r.afterAccounts) {
        Entry::Written w;
        w.id = id;
        w.newDocument = false;
        w.identity = doc;
        p->r.afterAccounts(w);
    }
}

} // namespace

QList<Entry::Profile> formsOf(const QSqlDatabase& cnYear, const QSqlRecord& header)
{
    const qint64 id = header.value(QStringLiteral("SPId")).toLongLong();
    const int docId = header.value(QStringLiteral("DocId")).toInt();
    const qint64 carried = header.value(QStringLiteral("LinkId")).toLongLong();
    if (docId == kFormSalesBill && carried > 0 &&
        db::exists(cnYear, QStringLiteral("SELECT 1 FROM SP WHERE SPId = ? AND DocId = ?"),
                   {carried, kFormSalesReturn}))
        return formRecalcProfiles(
            {formRecalcReturnPosts(cnYear, carried) ? kTwoInOneFull : kTwoInOneNetted, kTwoInOneReduced});
    if (docId == kFormSalesReturn && formRecalcCarriedBy(cnYear, id, kFormSalesBill)) {
        const qint64 bill =
            db::scalar(cnYear,
                       QStringLiteral("SELECT SPId FROM SP WHERE LinkId = ? AND DocId = ? ORDER BY SPId"),
                       {id, kFormSalesBill})
                .toLongLong();
        const QList<Entry::Profile> bills =
            !formRecalcReturnPosts(cnYear, id)       ? formRecalcProfiles({kTwoInOneNetted})
            : formRecalcFullReturn(cnYear, id, bill) ? formRecalcProfiles({kTwoInOneFull, kTwoInOneReduced})
                                                     : formRecalcProfiles({kTwoInOneReduced, kTwoInOneFull});
        QList<Entry::Profile> out;
        for (const Entry::Profile& bill : bills) {
            if (bill.attached)
                out << *bill.attached;
        }
        return out;
    }
    switch (docId) {
    case kFormCashMemo:
        return formRecalcProfiles({"FrmCMPrdTax"});
    case kFormSalesBill:
        return formRecalcProfiles({"FrmSalesBill", "FrmSalesWm01", "FrmSalPrdTax"});
    case kFormSalesReturn:
        return formRecalcProfiles({"FrmSalesRet"});
    case kFormPurchase:
        return formRecalcProfiles({"FrmPur", "FrmPurWJ"});
    case kFormPurchaseReturn:
        return formRecalcProfiles({"FrmPurRet"});
    case kFormSupplierBill:
        return formRecalcProfiles({"FrmPur150"});
    case kFormExcisePurchase:
        return formRecalcProfiles({"FrmPurchase"}, kFormExcisePurchase);
    case kFormExciseSale:
        return formRecalcProfiles({"FrmSales"});
    default:
        return {};
    }
}

bool pairReturn(const QSqlDatabase& cnYear, const QSqlRecord& header)
{
    // The sales window's bill carries its return too, and settles the return bill-wise: a return
    // with an item of its own is not the pair's, whose forms never write one.
    return Entry::pairReturn(cnYear, header.value(QStringLiteral("SPId")).toLongLong());
}

bool nettedReturn(const Place& place, const QSqlRecord& header, const Documents::NetRounding& roundNet)
{
    const QSqlDatabase& cnYear = place.cn.cnYear;
    const qint64 id = header.value(QStringLiteral("SPId")).toLongLong();
    if (header.value(QStringLiteral("DocId")).toInt() != kFormSalesReturn ||
        formRecalcReturnPosts(cnYear, id))
        return false;
    // The sales window's return whose voucher is gone is told from a netted one by its bill: the
    // netted form's charges fall on what the return leaves of the bill's gross, and give the bill's
    // figures only where it saved the bill (or where the bill has no charges, alike either way).
    QSqlQuery bill =
        db::exec(cnYear, QStringLiteral("SELECT * FROM SP WHERE LinkId = ? AND DocId = ? ORDER BY SPId"),
                 {id, kFormSalesBill});
    if (!bill.next())
        return false;
    const QList<Entry::Profile> netted = formRecalcProfiles({kTwoInOneNetted});
    return !netted.isEmpty() && formFigures(place, netted.first(), bill.record(), roundNet).same;
}

bool onlyFormsSave(const Place& place, const QSqlRecord& header, const Documents::NetRounding& roundNet)
{
    const int docId = header.value(QStringLiteral("DocId")).toInt();
    const qint64 id = header.value(QStringLiteral("SPId")).toLongLong();
    return docId == kFormCashMemo || docId == kFormSupplierBill || docId == kFormExcisePurchase ||
           docId == kFormExciseSale ||
           (docId == kFormSalesReturn && formRecalcJournalled(place.cn.cnYear, id)) ||
           nettedReturn(place, header, roundNet);
}

FormFigures formFigures(const Place& place, const Entry::Profile& form, const QSqlRecord& header,
                        const Documents::NetRounding& roundNet, Entry::StoredRows* read)
{
    FormFigures out;
    out.kind = std::make_shared<const Entry::DocumentKind>(Entry::documentKind(form));
    QList<Documents::ItemLine> items;
    out.doc = formRecalcShown(place, form, *out.kind, header, items, read);
    Entry::ProfileFooter& f = out.doc.footer;
    // The charges of a bill that carries its return fall on what the return leaves of the gross:
    // the return's net, or its net before a tax of the bill's kind that the bill's tax reversed,
    // as the bill's stored figures tell.
    const qint64 carried = header.value(QStringLiteral("LinkId")).toLongLong();
    if (form.attached && form.attachedNet == Entry::AttachedNet::OffGross && carried > 0) {
        QSqlQuery q = db::exec(place.cn.cnYear, QStringLiteral("SELECT * FROM SP WHERE SPId = ?"), {carried});
        if (q.next() && q.value(QStringLiteral("DocId")).toInt() == form.attached->docId) {
            const QString kind = QStringLiteral("STaxType");
            Entry::takeAttached(form, f, formFigures(place, *form.attached, q.record(), roundNet).doc.footer,
                                q.value(kind).toString().trimmed().toInt() ==
                                    header.value(kind).toString().trimmed().toInt());
            if (!Entry::attachedTaxReversed(form, items, f, roundNet))
                f.attachedTax = f.attachedTaxRate = 0;
        }
    }
    f.held = false;
    f.typed = -1;
    f.typedOn.clear();
    Entry::calcFooter(form, items, f, roundNet);
    out.footer = Entry::footerColumns(form, f);
    out.same = formRecalcLinesHold(form, *out.kind, items) && formRecalcSame(header, out.footer) &&
               !formRecalcHoldsOthers(place.cn.cnYear, form, *out.kind, header, out.footer, read);
    return out;
}

void writeFormDocument(const Place& place, const Entry::Profile& form, const QSqlRecord& header,
                       const FormFigures& figures)
{
    formRecalcWrite(place, form, header, figures,
                    !figures.posted   ? formPosting(place, form, header, figures)
                    : figures.posting ? std::optional<FormPosting>(*figures.posting)
                                      : std::nullopt);
}

Candidate formCandidate(const Place& place, const Entry::Profile& form, const QSqlRecord& header,
                        FormFigures& figures)
{
    Candidate c;
    c.givesFigures = figures.same;
    // A form that does not give the figures is never asked for its posting.
    if (!c.givesFigures)
        return c;
    std::optional<FormPosting> p = formPosting(place, form, header, figures);
    c.posts = p && p->v.accounts;
    if (c.posts) {
        c.posting = shapeOf(Entry::voucherLines(p->v, p->r.mainAccount, p->side));
        c.ownKinds = p->v.ownLineKinds;
    }
    figures.posted = true;
    if (p)
        figures.posting = std::make_shared<const FormPosting>(std::move(*p));
    return c;
}

qint64 storedVoucher(const QSqlDatabase& cnYear, int mdlId, qint64 id)
{
    return formRecalcVoucher(cnYear, mdlId, id);
}

QList<ShapeLine> voucherShape(const QSqlDatabase& cnYear, qint64 file1Id)
{
    QList<VoucherWriter::PostingLine> lines;
    db::KeptStatement read(
        cnYear,
        QStringLiteral("SELECT trim(coalesce(ChqNo, '')), ActEffect, Amt FROM File2 WHERE File1Id = ?"));
    QSqlQuery& q = read.run({file1Id});
    while (q.next()) {
        VoucherWriter::PostingLine l;
        l.kind = q.value(0).toString();
        l.effect = q.value(1).toString();
        l.amount = q.value(2).toDouble();
        lines << l;
    }
    return shapeOf(lines);
}

QDate voucherDate(const QSqlDatabase& cnYear, int mdlId, qint64 id)
{
    return formRecalcVoucherDate(cnYear, formRecalcVoucher(cnYear, mdlId, id));
}

QDate voucherDate(const QSqlDatabase& cnYear, qint64 file1Id)
{
    return formRecalcVoucherDate(cnYear, file1Id);
}

bool hasBillWiseItem(const QSqlDatabase& cnYear, int mdlId, qint64 id)
{
    return formRecalcHasItem(cnYear, formRecalcVoucher(cnYear, mdlId, id));
}

} // namespace Recalc
