#include "RecalcRun.h"

#include "AccountsPosting.h"
#include "BillWise.h"
#include "ChallanStock.h"
#include "DocumentPosting.h"
#include "DocumentWalk.h"
#include "DocumentWriter.h"
#include "FormRecalc.h"
#include "Globals.h"
#include "InclusiveTax.h"
#include "InvoiceSettings.h"
#include "MdlMisc/MdlMisc.h"
#include "PattiPosting.h"
#include "PostingDefinitions.h"
#include "RecalcChoice.h"
#include "RecalcMark.h"
#include "SessionContext.h"
#include "db/KeptStatements.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <stdexcept>

#include <optional>
#include <utility>

namespace Recalc {

namespace {

// The kinds whose party is debited; every other kind of the passes credits it.
const QList<int> kPartyDebited = {2,   4,   5,   7,   10,  12,  53,  72,  73,  79,  81,  82,  87,
                                  89,  91,  93,  95,  97,  100, 102, 104, 105, 106, 108, 110, 112,
                                  114, 116, 118, 120, 122, 124, 128, 130, 131, 133, 135, 141, 146,
                                  148, 149, 152, 156, 157, 158, 159, 161, 162, 163, 164, 165, 171,
                                  173, 178, 179, 181, 186, 196, 201, 209, 210, 222, 224, 228};
const QList<int> kPartyCredited = {1,   3,   6,   8,   9,   11,  13,  52,  78,  80,  83,  86,  88,
                                   90,  92,  94,  96,  101, 103, 107, 109, 111, 113, 115, 117, 119,
                                   121, 123, 125, 126, 127, 132, 134, 150, 151, 153, 166, 167, 168,
                                   169, 170, 172, 177, 180, 197, 199, 200, 223, 225, 229};

// Links of the excise kinds made before this program kept them with the other documents.
constexpr int kExciseModule = 3;

Entry::Side recalcRunSide(int docId, Pass pass)
{
    if (kPartyDebited.contains(docId))
        return Entry::Side::Sale;
    if (kPartyCredited.contains(docId))
        return Entry::Side::Purchase;
    // A kind of neither list takes its pass's side.
    return pass == Pass::Sales || pass == Pass::SalesExciseMfg || pass == Pass::SalesExciseTrading
               ? Entry::Side::Sale
               : Entry::Side::SalesReturn;
}

QString recalcRunKinds(const QList<int>& kinds)
{
    QStringList s;
    for (const int k : kinds)
        s << QString::number(k);
    return s.join(QStringLiteral(", "));
}

double recalcRunNumber(const QSqlRecord& r, const char* column)
{
    return r.value(QLatin1String(column)).toDouble();
}

StoredHeader recalcRunHeader(const QSqlRecord& r)
{
    StoredHeader h;
    h.docId = r.value(QStringLiteral("DocId")).toInt();
    h.taxKind = r.value(QStringLiteral("STaxType")).toString().trimmed();
    h.discRate = recalcRunNumber(r, "DiscRate");
    h.taxRate = recalcRunNumber(r, "STaxRate");
    h.addOtherRate = recalcRunNumber(r, "AddOthRate");
    h.transportRate = recalcRunNumber(r, "TOTRate");
    h.lessOtherRate = recalcRunNumber(r, "LessOthRate");
    h.surRate = recalcRunNumber(r, "SurRate");
    h.disc2Rate = recalcRunNumber(r, "SPDisc2Rate");
    h.advance = recalcRunNumber(r, "Add1Val");
    h.advanceFreight = recalcRunNumber(r, "Add2Val");
    h.mandiTax = recalcRunNumber(r, "SurVal");
    h.discVal = recalcRunNumber(r, "DiscVal");
    h.taxVal = recalcRunNumber(r, "STaxVal");
    h.addOtherVal = recalcRunNumber(r, "AddOthVal");
    h.lessOtherVal = recalcRunNumber(r, "LessOthVal");
    h.roundUp = recalcRunNumber(r, "RoundUp");
    h.taxIncluded = InclusiveTax::holds(r.value(QString(InclusiveTax::kColumn)));
    return h;
}

// The documents' tables (SP, SPDet) as the entry engine names them: a header read here and by a
// form's load is one kept statement.
const Entry::Store& recalcRunStore()
{
    static const Entry::Store store;
    return store;
}

QList<StoredLine> recalcRunLines(const QSqlDatabase& cnYear, qint64 spId)
{
    QList<StoredLine> lines;
    db::KeptStatement read(cnYear, QStringLiteral("SELECT * FROM SPDet WHERE SpId = ? ORDER BY SpDetId"));
    QSqlQuery& q = read.run({spId});
    while (q.next()) {
        const QSqlRecord r = q.record();
        StoredLine l;
        l.id = r.value(QStringLiteral("SpDetId")).toLongLong();
        l.qty = recalcRunNumber(r, "Qty");
        l.qty2 = recalcRunNumber(r, "Qty2");
        l.rate = recalcRunNumber(r, "Rate");
        l.disc1Rate = recalcRunNumber(r, "Disc1Rate");
        l.disc3Rate = recalcRunNumber(r, "Disc3Rate");
        l.taxRate = recalcRunNumber(r, "Disc2Rate");
        l.exRate = recalcRunNumber(r, "ExRate");
        l.eduRate = recalcRunNumber(r, "EduRate");
        l.heCessRate = recalcRunNumber(r, "HECessRate");
        l.addRate = recalcRunNumber(r, "Col1Rate");
        l.insRate = recalcRunNumber(r, "InsRate");
        l.insVal = recalcRunNumber(r, "InsVal");
        l.exumRate = r.value(QStringLiteral("ExumRate")).toString().toDouble();
        l.disc3Rate3 = recalcRunNumber(r, "DiscRate3");
        l.subRate = recalcRunNumber(r, "SubRate");
        l.taxKind = r.value(QStringLiteral("PrdExt5")).toString().left(1);
        l.discVal = recalcRunNumber(r, "Disc1Val");
        l.disc2Val = recalcRunNumber(r, "Disc3Val");
        l.taxVal = recalcRunNumber(r, "Disc2Val");
        l.exVal = recalcRunNumber(r, "ExVal");
        l.eduVal = recalcRunNumber(r, "EduVal");
        l.heCessVal = recalcRunNumber(r, "HECessVal");
        lines << l;
    }
    return lines;
}

// An update of the row key of table whose columns take the expressions sets (each with its values
// bound, in order), left unwritten when they would change nothing: a document that comes out as
// stored writes nothing.
void recalcRunUpdate(const QSqlDatabase& cnYear, const QString& table, const QString& keyColumn, qint64 key,
                     const QList<std::pair<QString, db::Params>>& sets)
{
    QStringList assigned, same;
    db::Params params, compared;
    for (const auto& [set, values] : sets) {
        const QString column = set.section(QLatin1Char(' '), 0, 0);
        const QString value = set.section(QStringLiteral(" = "), 1);
        assigned << set;
        same << QStringLiteral("%1 IS (%2) COLLATE BINARY").arg(column, value);
        params << values;
        compared << values;
    }
    params << key << compared;
    db::exec(
        cnYear,
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? AND NOT (%4)")
            .arg(table, assigned.join(QStringLiteral(", ")), keyColumn, same.join(QStringLiteral(" AND "))),
        params);
}

void recalcRunWriteFigures(const QSqlDatabase& cnYear, qint64 spId, int docId, const Figures& fig)
{
    for (const LineFigures& lf : fig.lines) {
        const Documents::ItemLine& l = lf.line;
        recalcRunUpdate(cnYear, QStringLiteral("SPDet"), QStringLiteral("SpDetId"), lf.id,
                        {{QStringLiteral("Disc1Val = ?"), {l.discValue}},
                         {QStringLiteral("Disc2Rate = CASE WHEN ? = 1 THEN 0 ELSE Disc2Rate END"),
                          {lf.clearTaxRate ? 1 : 0}},
                         {QStringLiteral("Disc2Val = ?"), {l.taxVal}},
                         {QStringLiteral("Disc3Val = ?"), {l.disc2Val}},
                         {QStringLiteral("DiscVal3 = ?"), {lf.disc3Val}},
                         // A mondha sale keeps its excise and higher cess as stored.
                         {QStringLiteral("ExVal = coalesce(?, ExVal)"),
                          {lf.mondhaCess ? QVariant() : QVariant(l.exciseVal)}},
                         {QStringLiteral("EduVal = ?"), {lf.mondhaCess.value_or(l.ecVal)}},
                         {QStringLiteral("HECessVal = coalesce(?, HECessVal)"),
                          {lf.mondhaCess ? QVariant() : QVariant(l.heCessVal)}},
                         {QStringLiteral("Col1Val = ?"), {l.addVal}},
                         {QStringLiteral("InsVal = ?"), {lf.insVal}}});
    }
    recalcRunUpdate(cnYear, QStringLiteral("SP"), QStringLiteral("SPId"), spId,
                    {{QStringLiteral("DiscVal = ?"), {fig.discVal}},
                     {QStringLiteral("SPDisc2Val = ?"), {fig.disc2Val}},
                     {QStringLiteral("STaxVal = ?"), {fig.taxVal}},
                     {QStringLiteral("AddOthVal = ?"), {fig.addOtherVal}},
                     {QStringLiteral("TOTVal = ?"), {fig.transportVal}},
                     {QStringLiteral("LessOthVal = ?"), {fig.lessOtherVal}},
                     {QStringLiteral("SurVal = CASE WHEN ? = 1 THEN ? ELSE SurVal END"),
                      {docId == 1 ? 1 : 0, fig.surVal}},
                     {QStringLiteral("RoundUp = ?"), {fig.roundUp}}});
}

// The accounts voucher the window's rules post for the document's figures (recalcRunCharged).
struct WindowPosting
{
    int module = 2;
    qint64 file1Id = 0; // the stored voucher (0 none)
    qint64 partyId = 0;
    Entry::Side side = Entry::Side::Sale;
    Entry::Identity doc;
    Entry::Account main;
    Entry::Context ctx;
    Entry::Voucher v;
};

// None when the document names no party (nothing is posted).
std::optional<WindowPosting> recalcRunPosting(const Place& place, const QSqlRecord& r, Pass pass)
{
    const Entry::Connections& cn = place.cn;
    const qint64 spId = r.value(QStringLiteral("SPId")).toLongLong();
    const int docId = r.value(QStringLiteral("DocId")).toInt();
    WindowPosting p;
    p.partyId = r.value(QStringLiteral("Act1Id")).toLongLong();
    if (p.partyId <= 0)
        return std::nullopt;
    if ((docId == 1 || docId == 2) &&
        DocumentWriter::findLink(cn.cnYear, 2, spId, DocumentWriter::AccountsEngine) <= 0 &&
        DocumentWriter::findLink(cn.cnYear, kExciseModule, spId, DocumentWriter::AccountsEngine) > 0)
        p.module = kExciseModule;
    const qint64 mainId = docId == 1 ? p.partyId : r.value(QStringLiteral("Act2Id")).toLongLong();
    p.main = {mainId, Entry::accountGroup(cn.cnMaster, mainId)};
    const QDate date = r.value(QStringLiteral("DocDate")).toDate();
    p.doc = {r.value(QStringLiteral("DocPref")).toString(), r.value(QStringLiteral("DocNo")).toLongLong(),
             date, date.addDays(qint64(r.value(QStringLiteral("DueDays")).toString().toDouble()))};
    p.side = recalcRunSide(docId, pass);
    p.v.accounts = true;
    p.v.party = {p.partyId, Entry::accountGroup(cn.cnMaster, p.partyId)};
    p.ctx = place.ctx;
    p.file1Id = storedVoucher(cn.cnYear, p.module, spId);
    // The voucher written again keeps its date.
    if (const QDate kept = voucherDate(cn.cnYear, p.file1Id); kept.isValid())
        p.ctx.today = kept;
    return p;
}

// The posting p (recalcRunPosting's) of the figures: their charges on the accounts the posting
// definitions in force on the document's date give them.
WindowPosting recalcRunCharged(const Place& place, const QSqlRecord& r, WindowPosting p, const Figures& fig)
{
    p.v.charges = fig.charges;
    p.v.accts = Entry::findAccounts(place.cn.cnSet, place.cn.cnMaster, place.ctx.companyId, place.ctx.yearId,
                                    r.value(QStringLiteral("DocId")).toInt(), p.doc.date, fig.postingTaxKind,
                                    p.v.charges);
    return p;
}

// The document's accounts voucher, link and the party's bill-wise items renewed from its figures
// (p: recalcRunCharged's). False when the document names no party (nothing is posted).
bool recalcRunPost(const Place& place, const QSqlRecord& r, std::optional<WindowPosting> p)
{
    if (!p)
        return false;
    const qint64 spId = r.value(QStringLiteral("SPId")).toLongLong();
    const int docId = r.value(QStringLiteral("DocId")).toInt();
    Entry::prepare(place.cn, p->ctx, p->v, p->module, spId, docId, p->doc, p->side, p->partyId,
                   BillWise::keepAdjustments);
    Entry::postAccounts(place.cn, p->ctx, p->v, p->module, spId, docId, p->doc, p->main,
                        r.value(QStringLiteral("DocRmk")).toString(), p->side);
    return true;
}

constexpr int kRecalcGone = 0;
constexpr int kRecalcPosted = 1;
constexpr int kRecalcNoParty = 2;
constexpr int kRecalcKept = 3; // left as stored: the options it needs are undefined

PassResult recalcRunResult(int visited, const DocumentWalk::Result& walked)
{
    PassResult r;
    r.visited = visited;
    r.noParty = walked.count(kRecalcNoParty);
    r.written = walked.count(kRecalcPosted) + r.noParty;
    r.kept = walked.count(kRecalcKept);
    if (!walked.failures.isEmpty()) {
        r.failed = walked.failures.first().name;
        r.errorNumber = walked.failures.first().number;
        r.error = walked.failures.first().error;
    }
    return r;
}

// A patti posted again from its stored figures by its posting rule, and its vendor's bill-wise
// item renewed.
int recalcRunPatti(const Place& place, qint64 id, QString& name)
{
    static const char* const deductionColumns[PattiFigures::kDeductions] = {
        "ComAmt", "HamAmt", "KirAmt", "TolAmt", "ChatAmt", "WarAmt", "OthExp", "Ext1"};
    const Entry::Connections& cn = place.cn;
    Entry::Context ctx = place.ctx;
    // The voucher written again keeps its date; a patti saved without a bill-wise item gets none.
    if (const QDate kept = voucherDate(cn.cnYear, PattiPosting::kPattiModule, id); kept.isValid())
        ctx.today = kept;
    const bool billWise = hasBillWiseItem(cn.cnYear, PattiPosting::kPattiModule, id);
    QSqlQuery q = db::exec(cn.cnYear, QStringLiteral("SELECT * FROM Patti1 WHERE Patti1Id = ?"), {id});
    if (!q.next())
        return kRecalcGone;
    const QSqlRecord r = q.record();
    PattiPosting::Patti p;
    p.id = id;
    p.prefix = r.value(QStringLiteral("DocPref")).toString();
    p.docNo = r.value(QStringLiteral("DocNo")).toLongLong();
    p.date = r.value(QStringLiteral("DocDate")).toDate();
    name =
        QStringLiteral("patti %1%2 of %3")
            .arg(p.prefix.trimmed(), QString::number(p.docNo), p.date.toString(QStringLiteral("dd-MM-yyyy")));
    const qint64 vendor = r.value(QStringLiteral("Act1Id")).toLongLong();
    p.vendor = {vendor, Entry::accountGroup(cn.cnMaster, vendor)};
    p.net = r.value(QStringLiteral("NetAmt")).toDouble();
    for (int d = 0; d < PattiFigures::kDeductions; ++d)
        p.deductions[d] = r.value(QLatin1String(deductionColumns[d])).toDouble();
    const qint64 link =
        DocumentWriter::findLink(cn.cnYear, PattiPosting::kPattiModule, p.id, DocumentWriter::AccountsEngine);
    const qint64 stored = DocumentWriter::linkedVoucher(cn.cnYear, link);
    const bool defined = PostingDefs::DefinitionInForce(cn.cnSet, ctx.companyId, ctx.yearId,
                                                        PattiPosting::kPattiKind, p.date) > 0;
    qint64 file1Id = stored;
    // Without a definition in force the voucher's lines stay as they are: only its amount follows
    // the patti. A patti without a voucher is posted with its net alone.
    if (!defined && stored > 0 &&
        db::exists(cn.cnYear, QStringLiteral("SELECT 1 FROM File1 WHERE File1Id = ?"), {stored}))
        db::exec(cn.cnYear, QStringLiteral("UPDATE File1 SET DocAmt = ? WHERE File1Id = ?"), {p.net, stored});
    else
        file1Id = PattiPosting::post(cn, ctx, p).file1Id;
    if (!billWise || !BillWise::isParty(cn.cnMaster, vendor))
        return kRecalcPosted;
    const BillWise::Document doc{ctx.companyId,
                                 ctx.yearId,
                                 ctx.locId,
                                 PattiPosting::kPattiKind,
                                 p.prefix,
                                 p.docNo,
                                 p.date,
                                 p.date.addDays(r.value(QStringLiteral("DueDays")).toInt()),
                                 file1Id,
                                 vendor,
                                 VoucherWriter::kCredit};
    BillWise::Proposal proposal =
        BillWise::read(cn.cnMaster, cn.cnYear, doc, p.net, BillWise::Status::Edited);
    if (proposal.needsSaveNegative()) {
        BillWise::saveNegative(cn.cnYear, doc, p.net);
    } else {
        BillWise::keepAdjustments(proposal);
        BillWise::apply(cn.cnYear, proposal);
    }
    return kRecalcPosted;
}

// Whether the window's figures are those the document holds, to the paisa: its lines' and its
// header's.
bool recalcRunKeeps(const QSqlDatabase& cnYear, const QSqlRecord& h, const Figures& fig)
{
    const auto same = [](const QVariant& stored, double value) {
        return qAbs(stored.toDouble() - value) < 0.005;
    };
    const int docId = h.value(QStringLiteral("DocId")).toInt();
    if (!same(h.value(QStringLiteral("DiscVal")), fig.discVal) ||
        !same(h.value(QStringLiteral("SPDisc2Val")), fig.disc2Val) ||
        !same(h.value(QStringLiteral("STaxVal")), fig.taxVal) ||
        !same(h.value(QStringLiteral("AddOthVal")), fig.addOtherVal) ||
        !same(h.value(QStringLiteral("TOTVal")), fig.transportVal) ||
        !same(h.value(QStringLiteral("LessOthVal")), fig.lessOtherVal) ||
        !same(h.value(QStringLiteral("RoundUp")), fig.roundUp) ||
        (docId == 1 && !same(h.value(QStringLiteral("SurVal")), fig.surVal)))
        return false;
    for (const LineFigures& lf : fig.lines) {
        db::KeptStatement read(
            cnYear, QStringLiteral("SELECT Disc1Val, Disc2Rate, Disc2Val, Disc3Val, DiscVal3, ExVal, "
                                   "EduVal, HECessVal, Col1Val, InsVal FROM SPDet WHERE SpDetId = ?"));
        QSqlQuery& q = read.run({lf.id});
        if (!q.next())
            return false;
        const Documents::ItemLine& l = lf.line;
        const double values[] = {l.discValue, -1,      l.taxVal,    l.disc2Val, lf.disc3Val,
                                 l.exciseVal, l.ecVal, l.heCessVal, l.addVal,   lf.insVal};
        for (int c = 0; c < 10; ++c) {
            if (c == 1 ? lf.clearTaxRate && q.value(1).toDouble() != 0 : !same(q.value(c), values[c]))
                return false;
        }
    }
    return true;
}

// Whether the options the window's calculation needs are set: a document is never worked out
// again with an option the company left undefined (its discounts or taxes would be dropped).
bool recalcRunDefined(const Settings& settings, Pass pass)
{
    if (pass == Pass::Purchase)
        return settings.purchase.line.discOption > 0 && settings.purchase.line.taxPlace > 0;
    return settings.discOption > 0 && settings.taxPlace > 0;
}

// Which of a sales invoice's forms is the one the company's Sales Invoice menu opens (menuForm, its
// entry-form name); -1 none of them (the window, none set), or a document of another kind.
qsizetype recalcRunMenuForm(const QSqlRecord& r, const QList<Entry::Profile>& forms, const QString& menuForm)
{
    if (menuForm.trimmed().isEmpty() || r.value(QStringLiteral("DocId")).toInt() != Sales::kSalesInvoice)
        return -1;
    for (qsizetype i = 0; i < forms.size(); ++i) {
        if (forms.at(i).formName.trimmed().compare(menuForm.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// What the choice of rules asks of one document, each part worked out when it first asks for it
// and kept for the write: the forms in order, the window's figures, its posting, the stored
// voucher.
class RecalcRunEvidence : public Evidence
{
public:
    RecalcRunEvidence(const Place& place, const QSqlRecord& r, Pass pass, const Settings& settings,
                      const Documents::NetRounding& roundNet)
        : place_(place), r_(r), pass_(pass), settings_(settings), roundNet_(roundNet),
          id_(r.value(QStringLiteral("SPId")).toLongLong()), forms_(formsOf(place.cn.cnYear, r)),
          menuForm_(recalcRunMenuForm(r, forms_, settings.stored.salesMenuForm))
    {
    }

    bool hasVoucher() override
    {
        storedVoucherRead();
        return *hasVoucher_;
    }
    const QList<ShapeLine>& voucher() override
    {
        storedVoucherRead();
        return voucher_;
    }
    bool windowSaves() override
    {
        if (!windowSaves_)
            windowSaves_ = !onlyFormsSave(place_, r_, roundNet_);
        return *windowSaves_;
    }
    bool optionsDefined() override { return recalcRunDefined(settings_, pass_); }
    qsizetype menuForm() override { return menuForm_; }
    bool pairReturn() override
    {
        if (!pairReturn_)
            pairReturn_ = Recalc::pairReturn(place_.cn.cnYear, r_);
        return *pairReturn_;
    }
    bool windowGivesFigures() override
    {
        if (!fig_) {
            storedRead();
            fig_ = recalcDocument(header_, lines_, pass_, settings_, roundNet_);
            window_.givesFigures = recalcRunKeeps(place_.cn.cnYear, r_, *fig_);
        }
        return window_.givesFigures;
    }
    const Candidate& windowPosting() override
    {
        if (windowPosted_)
            return window_;
        windowPosted_ = true;
        const QSqlDatabase& cnYear = place_.cn.cnYear;
        if (optionsDefined())
            windowGivesFigures();
        posting_ = windowPostingOf();
        if (!*posting_) {
            window_.posts = false;
            return window_;
        }
        // The window's posting of the stored figures: its options' own where they give them, else
        // from the stored columns on the party's amount the voucher carries.
        const qint64 file1Id = (*posting_)->file1Id;
        storedRead();
        *posting_ = recalcRunCharged(
            place_, r_, **posting_,
            window_.givesFigures
                ? *fig_
                : storedFigures(header_, lines_, pass_, settings_,
                                file1Id > 0
                                    ? db::scalar(cnYear,
                                                 QStringLiteral("SELECT DocAmt FROM File1 WHERE File1Id = ?"),
                                                 {file1Id})
                                          .toDouble()
                                    : 0.0));
        window_.posting = shapeOf(Entry::voucherLines((*posting_)->v, (*posting_)->main, (*posting_)->side));
        return window_;
    }
    qsizetype formCount() override { return forms_.size(); }
    const Candidate& form(qsizetype i) override
    {
        while (candidates_.size() <= i) {
            const Entry::Profile& form = forms_[candidates_.size()];
            // The forms that keep the document in the same tables load it from one read. Its header
            // is the row read here.
            if (candidates_.isEmpty()) {
                const Entry::Store& store = formKind()->store;
                if (store.header == recalcRunStore().header && store.headerKey == recalcRunStore().headerKey)
                    read_ = Entry::readRows(place_.cn.cnYear, store, id_, r_);
            }
            figures_ << formFigures(place_, form, r_, roundNet_, &read_);
            candidates_ << formCandidate(place_, form, r_, figures_.last());
        }
        return candidates_[i];
    }

    // The chosen rules write the document.
    int write(const Choice& choice)
    {
        switch (choice.rules) {
        case Rules::Form:
            form(choice.form);
            writeFormDocument(place_, forms_[choice.form], r_, figures_[choice.form]);
            return kRecalcPosted;
        case Rules::Window: {
            windowGivesFigures();
            const QSqlDatabase& cnYear = place_.cn.cnYear;
            recalcRunWriteFigures(cnYear, id_, r_.value(QStringLiteral("DocId")).toInt(), *fig_);
            // The posting worked out for the choice is reused when it was of these figures.
            std::optional<WindowPosting> p;
            if (posting_ && window_.givesFigures)
                p = *posting_;
            else if (std::optional<WindowPosting> fresh = windowPostingOf())
                p = recalcRunCharged(place_, r_, *fresh, *fig_);
            return recalcRunPost(place_, r_, std::move(p)) ? kRecalcPosted : kRecalcNoParty;
        }
        case Rules::Kept:
            break;
        }
        return kRecalcKept;
    }

private:
    void storedRead()
    {
        if (linesRead_)
            return;
        linesRead_ = true;
        header_ = recalcRunHeader(r_);
        lines_ = recalcRunLines(place_.cn.cnYear, id_);
    }
    std::optional<WindowPosting> windowPostingOf()
    {
        std::optional<WindowPosting> p = recalcRunPosting(place_, r_, pass_);
        // A two-in-one pair's return is not settled bill-wise: one saved without an item gains none.
        if (p && pairReturn())
            p->v.billWise = p->file1Id > 0 && hasBillWiseItem(place_.cn.cnYear, p->module, id_);
        return p;
    }
    const std::shared_ptr<const Entry::DocumentKind>& formKind()
    {
        if (!formKind_ && !forms_.isEmpty())
            formKind_ = std::make_shared<const Entry::DocumentKind>(Entry::documentKind(forms_.first()));
        return formKind_;
    }
    // The voucher is the form kind's, else the window's (its module), else the sales module's.
    void storedVoucherRead()
    {
        if (hasVoucher_)
            return;
        const QSqlDatabase& cnYear = place_.cn.cnYear;
        qint64 file1Id = 0;
        if (formKind())
            file1Id = storedVoucher(cnYear, formKind_->store.mdlId, id_);
        else if (const std::optional<WindowPosting> p =
                     windowSaves() ? recalcRunPosting(place_, r_, pass_) : std::nullopt)
            file1Id = p->file1Id;
        else
            file1Id = storedVoucher(cnYear, 2, id_);
        hasVoucher_ = file1Id > 0 &&
                      db::exists(cnYear, QStringLiteral("SELECT 1 FROM File1 WHERE File1Id = ?"), {file1Id});
        voucher_ = voucherShape(cnYear, file1Id);
    }

    const Place& place_;
    const QSqlRecord& r_;
    const Pass pass_;
    const Settings& settings_;
    const Documents::NetRounding& roundNet_;
    const qint64 id_;
    const QList<Entry::Profile> forms_;
    const qsizetype menuForm_;
    std::shared_ptr<const Entry::DocumentKind> formKind_;
    Entry::StoredRows read_;
    QList<FormFigures> figures_;
    QList<Candidate> candidates_;
    std::optional<bool> hasVoucher_;
    QList<ShapeLine> voucher_;
    std::optional<bool> windowSaves_;
    std::optional<bool> pairReturn_;
    bool linesRead_ = false;
    StoredHeader header_;
    QList<StoredLine> lines_;
    std::optional<Figures> fig_;
    Candidate window_;
    bool windowPosted_ = false;
    std::optional<std::optional<WindowPosting>> posting_;
};

// One document worked out again by the rules it was saved with, the sales or purchase window's
// under the company's options or the form's that saved it, as chooseRules tells from its figures
// and the shape of its stored voucher, each part worked out only when the choice needs it. A form
// keeps the stored figures and only what follows from them (voucher, bill-wise item) is written
// again.
int recalcRunDocument(const Place& place, const QSqlRecord& r, Pass pass, const Settings& settings,
                      const Documents::NetRounding& roundNet)
{
    RecalcRunEvidence evidence(place, r, pass, settings, roundNet);
    return evidence.write(chooseRules(evidence));
}

} // namespace

Place Place::current()
{
    const Globals& s = g();
    return {{s.cnYear, s.cnMaster, s.cnSet}, s.cnSys, Entry::sessionContext()};
}

QString caption(Box box)
{
    static const char* const captions[kBoxes] = {
        "&Sales",           "Sa&le Return",     "&Purchase", "&Sales Excise Mfg", "&Sales Excise Trading",
        "Purchase &Excise", "Purchase &Return", "&Patti"};
    return QString::fromLatin1(captions[int(box)]);
}

QString boxName(Box box)
{
    static const char* const names[kBoxes] = {"ChkSales",    "ChkSalRet", "ChkPur",    "chkSalEx",
                                              "chkSalExTrd", "ChkPurExc", "chkPurRet", "chkPatti"};
    return QString::fromLatin1(names[int(box)]);
}

QList<int> kindsOf(Box box)
{
    switch (box) {
    case Box::Sales:
        return {5,   7,   14,  87,  93,  108, 110, 112, 114, 116, 118, 120, 122,
                124, 135, 141, 142, 146, 148, 162, 163, 165, 186, 210, 228};
    case Box::SaleReturn:
        return {11, 80, 90, 96, 142};
    case Box::Purchase:
        return {6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 150, 151, 170, 225, 229};
    case Box::SalesExciseMfg:
        return {224};
    case Box::SalesExciseTrading:
        return {2};
    case Box::PurchaseExcise:
        return {1};
    case Box::PurchaseReturn:
        return {12, 81, 91, 97};
    case Box::Patti:
        return {};
    }
    return {};
}

Pass passOf(Box box)
{
    switch (box) {
    case Box::Sales:
        return Pass::Sales;
    case Box::SaleReturn:
        return Pass::SaleReturn;
    case Box::SalesExciseMfg:
        return Pass::SalesExciseMfg;
    case Box::SalesExciseTrading:
        return Pass::SalesExciseTrading;
    case Box::PurchaseExcise:
        return Pass::PurchaseExcise;
    default:
        return Pass::Purchase;
    }
}

PassResult recalcDocuments(const Place& place, const QList<int>& kinds, Pass pass, const Settings& settings,
                           WorkProgress* progress)
{
    PassResult result;
    if (kinds.isEmpty())
        return result;
    const Entry::Connections& cn = place.cn;
    // Kinds come from the code; company and year are bound.
    const QList<qint64> ids = DocumentWalk::keys(
        cn.cnYear,
        QStringLiteral("SELECT SPId FROM SP WHERE NewId = ? AND OldId = ? AND DocId IN (%1) AND "
                       "EXISTS (SELECT 1 FROM SPDet WHERE SPDet.SpId = SP.SPId) ORDER BY SPId")
            .arg(recalcRunKinds(kinds)),
        {place.ctx.companyId, place.ctx.yearId});
    // The company's rounding read once for the pass, as its other options are.
    const Documents::NetRounding roundNet = MdlMisc::CompanyRounding(place.cnSys, place.ctx.companyId);
    bool optionsChanged = false;
    bool overtaken = false;
    const DocumentWalk::Result walked =
        DocumentWalk::walk(cn.cnYear, ids, true, progress, [&](qint64 id, QString& name) {
            const QSqlRecord r = Entry::readHeaderRow(cn.cnYear, recalcRunStore(), id);
            if (r.isEmpty())
                return kRecalcGone; // deleted by another PC meanwhile
            name = DocumentWalk::name(r);
            // Another run may have worked the year out by options changed since this one began:
            // nothing more is written by the older ones.
            if (readStoredOptions(cn.cnSet, place.cnSys, place.ctx.companyId, place.ctx.yearId) !=
                settings.stored) {
                optionsChanged = true;
                throw std::runtime_error(QString(kOptionsChanged).toStdString());
            }
            // Options changed and changed back meanwhile look the same: a run that went through the
            // year since has ended this run's mark, and this one stops too.
            if (settings.runMark != 0 && !RecalcMark::standing(cn.cnYear, settings.runMark)) {
                overtaken = true;
                throw std::runtime_error(QString(kOvertaken).toStdString());
            }
            const int outcome = recalcRunDocument(place, r, pass, settings, roundNet);
            // A bill saved while the goods typed beside a challan's lines stayed in stock is
            // brought to the rule; any other document's journal is left as it is.
            Entry::restockChallanBill(cn, place.ctx, r);
            return outcome;
        });
    PassResult out = recalcRunResult(int(ids.size()), walked);
    out.optionsChanged = optionsChanged;
    out.overtaken = overtaken;
    return out;
}

Choice chosenRules(const Place& place, qint64 id, Pass pass, const Settings& settings)
{
    const QSqlRecord r = Entry::readHeaderRow(place.cn.cnYear, recalcRunStore(), id);
    if (r.isEmpty())
        return {};
    const Documents::NetRounding roundNet = MdlMisc::CompanyRounding(place.cnSys, place.ctx.companyId);
    RecalcRunEvidence evidence(place, r, pass, settings, roundNet);
    return chooseRules(evidence);
}

PassResult recalcPattis(const Place& place, WorkProgress* progress)
{
    const QList<qint64> ids = DocumentWalk::keys(
        place.cn.cnYear,
        QStringLiteral("SELECT Patti1Id FROM Patti1 WHERE NewId = ? AND OldId = ? ORDER BY Patti1Id"),
        {place.ctx.companyId, place.ctx.yearId});
    const DocumentWalk::Result walked =
        DocumentWalk::walk(place.cn.cnYear, ids, true, progress,
                           [&place](qint64 id, QString& name) { return recalcRunPatti(place, id, name); });
    return recalcRunResult(int(ids.size()), walked);
}

QString passReport(const QString& what, const PassResult& r)
{
    QString line = QStringLiteral("%1: %2 of %3 recalculated").arg(what).arg(r.written).arg(r.visited);
    if (r.noParty > 0)
        line += QStringLiteral(", %1 without a party not posted").arg(r.noParty);
    if (r.kept > 0)
        line += QStringLiteral(", %1 kept as stored (the entry form's options are not defined)").arg(r.kept);
    return line + QLatin1Char('.');
}

QString errorText(const PassResult& r)
{
    return QStringLiteral(
               "Velmora library detected following error.\r\r%1 %2\r\rPlease write down the above "
               "error number and message, and contact Velmora support department. It is recommended "
               "that you capture the screen by 'Print Screen' key and save it.\r\rNothing of %3 was "
               "changed.")
        .arg(QString::number(r.errorNumber), r.error, r.failed);
}

} // namespace Recalc
