/*
 * Turns the choices of the tax registers into a RegisterRun::Plan: template, selection with its
 * parameters, data files and heading. plan serves the registers by product and by bill, and
 * kindPlan the register chosen by tax kind. For a reverse calculation, fillProductTaxes first
 * writes one TempTax row per product under a run id, and plan then limits the report to that run
 * id, so both must be given the same one. productCount and reverseQuestion supply the question put
 * before that work, counting with the same company, year and period conditions as the fill.
 */
#include "TaxRegisterRun.h"

#include "Globals.h"
#include "LeadingNumber.h"
#include "LibRG.h"
#include "RegisterTerms.h"
#include "ReportRuns.h"
#include "db/Query.h"
#include "db/RowReader.h"
#include "db/RowWriter.h"
#include "db/Transaction.h"

#include <QHash>
#include <QLocale>

namespace TaxRegisterRun {

namespace {

// The first entry of each list matters: plan takes it as the document id of the run, so new kinds
// belong further down. kindPlan keeps lists of its own, which a change here does not reach.
const QList<int> kTaxRegSales{2,   7,   14,  87,  93,  108, 110, 112, 114, 116, 118, 120,
                              122, 124, 135, 141, 142, 146, 148, 162, 163, 165, 186};
const QList<int> kTaxRegPurchase{1,   6,   8,   13,  86,  92,  107, 109, 111, 113,
                                 115, 117, 119, 121, 123, 134, 150, 151, 170, 225};
const QList<int> kTaxRegSalesReturn{11, 80, 90, 96, 142};
const QList<int> kTaxRegPurchaseReturn{12, 81, 91, 97};
// The kind of the return a sales bill carries on its second tab.
constexpr int kTaxRegAttachedReturn = 11;

// A rate definition found: its tax type and rate.
struct TaxRegRate
{
    qint64 type = 0;
    double rate = 0;
};

// The return a sales bill of the period took off its own lines before its charges (the netted
// two-in-one): a return the bill's LinkId names that posted no voucher of its own, the bill's
// carrying it. Each such bill with that return's net, as the bill-wise register takes it off
// the bill's taxable value.
Printing::TableRows taxRegNettedReturns(const QSqlDatabase& year, const Choice& c)
{
    // One condition used twice, with the table alias put in for %1: the bill b must have such a
    // row and the return r must not.
    const QString posted = QStringLiteral(
        "exists (select 1 from MdlsDefM m where m.MdlFrTrnId = %1.SPId and m.MdlId = 2 and m.EngnId = 1)");
    // The end of the period is the day after c.to, exclusive, so a document dated on the last day
    // counts even if its DocDate carries a time. A period up to the 31st compares with less than
    // the 1st of the next month.
    QSqlQuery q = db::exec(
        year,
        QStringLiteral(
            "select b.SPId, r.SPId from SP b join SP r on r.SPId = b.LinkId "
            "where b.NewId = ? and b.OldId = ? and b.DocDate >= ? and b.DocDate < ? and r.DocId = ? "
            "and r.NewId = b.NewId and r.OldId = b.OldId and ") +
            posted.arg(QStringLiteral("b")) + QStringLiteral(" and not ") + posted.arg(QStringLiteral("r")),
        {c.companyId, c.yearId, c.from.toString(Qt::ISODate), c.to.addDays(1).toString(Qt::ISODate),
         kTaxRegAttachedReturn});
    QList<QVariantList> rows;
    // The row carries the bill's id but the net of the linked return, so the report can match it
    // to the bill.
    while (q.next())
        rows << QVariantList{q.value(0), LibRG::GetDocNetAmount(q.value(1).toLongLong(), year)};
    // The column names must stay equal to those of the empty NetReturn table that plan supplies
    // for the other registers.
    return Printing::TableRows::fromVariants({QStringLiteral("SPId"), QStringLiteral("RetNet")}, rows);
}

} // namespace

const QList<TaxType>& taxTypes()
{
    static const QList<TaxType> types{
        {"All taxes", kAllTaxes}, {"VAT", 1}, {"CST", 2}, {"LST", 3}, {"RST", 4}, {"URD", 11}, {"S.T.", 10},
        {"No tax", kNoTax}};
    return types;
}

// A number outside 1 to 4 is neither on the sales side nor product-wise, so it is handled like the
// purchase register by bill.
bool salesSide(int reg)
{
    return reg == SalesByProduct || reg == SalesByBill;
}

bool productWise(int reg)
{
    return reg == SalesByProduct || reg == PurchaseByProduct;
}

// An empty list means the register has no such documents, as with either cash memo option on the
// purchase side.
QList<int> docIds(int reg, Documents documents)
{
    const bool sales = salesSide(reg);
    switch (documents) {
    case Documents::Main:
        return sales ? kTaxRegSales : kTaxRegPurchase;
    case Documents::MainAndCashMemo:
        // The same kinds as the sales option: a cash memo of kind 5 is not among them.
        return sales ? kTaxRegSales : QList<int>{};
    case Documents::CashMemo:
        return sales ? QList<int>{5} : QList<int>{};
    case Documents::Return:
        return sales ? kTaxRegSalesReturn : kTaxRegPurchaseReturn;
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    return {};
}

RegisterRun::Plan plan(const Choice& c)
{
    using RegisterRun::DataFile;
    RegisterRun::Plan p;
    const bool byProduct = productWise(c.reg);
    const bool sales = salesSide(c.reg);
    // The order of the tests decides. Without products, the reverse option has no effect, and with
    // products it goes before the tax pick-up: register 1 with pick-up 3 and reverse ticked takes
    // the reverse template, and the pick-up template only when reverse is not ticked.
    if (!byProduct)
        p.templateName = QStringLiteral("RptTaxReg.rpt");
    else if (!c.withProducts)
        p.templateName = QStringLiteral("RptTaxRegDt.rpt");
    else if (c.reverse)
        p.templateName = QStringLiteral("RptTaxRegDtPrdRGrp.rpt");
    else if (c.reg == SalesByProduct && c.taxPickUp == 3)
        p.templateName = QStringLiteral("RptTaxRDtPrdRev.rpt");
    else
        p.templateName = QStringLiteral("RptTaxRegDtPrd.rpt");

    // Only the template of the reverse calculation reads TempTax: the run and its rates are named
    // for it alone.
    const bool readsRun = p.templateName == QLatin1String("RptTaxRegDtPrdRGrp.rpt");
    RegisterRun::RegisterTerms terms;
    terms.period(QStringLiteral("{SP.DocDate}"), c.from, c.to);
    terms.kinds(QStringLiteral("{SP.DocId}"), docIds(c.reg, c.documents));
    terms.add(QStringLiteral("{SP.NewId} = ?"), {c.companyId});
    terms.add(QStringLiteral("{SP.OldId} = ?"), {c.yearId});
    // Id 0 stands for every account, so no term is added; the party below follows the same rule.
    // The account is matched on Act2Id and the party on Act1Id.
    if (c.accountId != 0)
        terms.add(QStringLiteral("{SP.Act2Id} = ?"), {c.accountId});
    if (!c.taxRateText.isEmpty()) {
        // A rate that does not begin with a number asks for rate 0.
        const double rate = NumberText::leadingNumber(c.taxRateText);
        if (!byProduct)
            terms.add(QStringLiteral("{SP.STaxRate} = ?"), {rate});
        else if (sales && readsRun)
            terms.add(QStringLiteral("{TempTax.TaxRate} = ?"), {rate});
        else
            terms.add(QStringLiteral("{SPDet.Disc2Rate} = ?"), {rate});
    }
    if (c.taxCode != kAllTaxes) {
        // A listed tax is compared by its code as text, so "CST" looks for "2"; kNoTax is passed
        // as an empty text instead of its number. The product-wise registers find the type in the
        // first two characters of the line's PrdExt5, room enough for codes such as 11, and the
        // bill-wise ones on the header.
        const QString code = c.taxCode == kNoTax ? QString() : QString::number(c.taxCode);
        terms.add(byProduct ? QStringLiteral("Trim(Left({SPDet.PrdExt5}, 2)) = ?")
                            : QStringLiteral("Trim({SP.STaxType}) = ?"),
                  {code});
    }
    if (c.partyId != 0)
        terms.add(QStringLiteral("{SP.Act1Id} = ?"), {c.partyId});
    // TempTax may hold rows of other runs too; without this term their products would join in.
    if (readsRun)
        terms.add(QStringLiteral("{TempTax.RunId} = ?"), {c.runId});
    p.selection = terms.text;
    p.params = terms.params;
    // value(0) gives 0 when the list is empty, where first() would not be allowed.
    p.docId = docIds(c.reg, c.documents).value(0);

    // The list goes with the template, so a template added above needs its own check here. Only
    // the reverse template includes the work file, where fillProductTaxes writes TempTax.
    if (p.templateName == QLatin1String("RptTaxRegDtPrdRGrp.rpt"))
        p.dataFiles = {DataFile::Masters, DataFile::Masters, DataFile::Year,    DataFile::Year,
                       DataFile::Masters, DataFile::Work,    DataFile::Masters, DataFile::Masters};
    else if (byProduct)
        p.dataFiles = {DataFile::Masters, DataFile::Masters, DataFile::Year, DataFile::Year,
                       DataFile::Masters};
    else
        p.dataFiles = {DataFile::Masters, DataFile::Year,    DataFile::Year,
                       DataFile::Masters, DataFile::Masters, DataFile::Masters};
    if (!byProduct) {
        const bool bills = sales && c.documents != Documents::Return;
        // The function holds its own copy of the choice, so it can run after plan has returned;
        // the returns are queried only when it is called. Registers other than sales bills still
        // supply the table, with the same columns and no rows.
        p.heldTables << RegisterRun::Plan::HeldTable{
            QStringLiteral("NetReturn"), [c, bills] {
                return bills ? taxRegNettedReturns(g().cnYear, c)
                             : Printing::TableRows::fromVariants(
                                   {QStringLiteral("SPId"), QStringLiteral("RetNet")}, {});
            }};
    }

    // The heading; the sales-and-cash-memo and cash memo registers take none.
    p.titleName = QStringLiteral("RptHead");
    // The title name is already set at this point, so these two registers hand over an empty
    // title.
    if (c.documents == Documents::MainAndCashMemo || c.documents == Documents::CashMemo)
        return p;
    // The C locale keeps the month names English whatever the user's settings.
    const QLocale en = QLocale::c();
    const QString from = en.toString(c.from, QStringLiteral("dd-MMM-yyyy"));
    const QString to = en.toString(c.to, QStringLiteral("dd-MMM-yyyy"));
    const bool rate = !c.taxRateText.isEmpty();
    const bool ret = c.documents == Documents::Return;
    // Sales with VAT, every account and 12.5 typed gives "VAT Tax Register Sales of All Account
    // for the period from ... To ... @ 12.5 %". The rate is printed as typed, not as the number
    // used in the selection.
    QString head = c.taxTypeText;
    if (sales)
        head += (ret ? (rate ? QStringLiteral(" Tax Register Sales return of ")
                             : QStringLiteral(" Tax Register Sales Return of "))
                     : QStringLiteral(" Tax Register Sales of ")) +
                c.accountText + QStringLiteral(" for the period from ") + from + QStringLiteral(" To ") + to;
    else
        head += (ret ? QStringLiteral(" Tax Register Purchase return of ")
                     : QStringLiteral(" Tax Register Purchase of ")) +
                c.accountText + QStringLiteral(" From ") + from + QStringLiteral(" To ") + to;
    if (rate)
        head += QStringLiteral(" @ ") + c.taxRateText + QStringLiteral(" %");
    p.title = head;
    return p;
}

RegisterRun::Plan kindPlan(const RegisterRun::Choice& c)
{
    using RegisterRun::DataFile;
    struct KindRow
    {
        std::initializer_list<int> kinds;
        const char* name;
    };
    static const KindRow kKindRows[] = {
        {{2, 5, 7, 14, 57, 93, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141, 146, 148}, "Sales"},
        {{1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 150, 151, 170}, "Purchase"},
        {{11, 80, 90, 96, 142}, "Sales Return"},
        {{12, 81, 91, 97}, "Purchase Return"},
    };
    RegisterRun::Plan p;
    // A kind outside 1 to 4 gives back a plan with no template and no selection, and keeps the
    // index below within the table: kind 3 reads row 2, "Sales Return".
    if (c.taxKind < 1 || c.taxKind > 4)
        return p;
    const KindRow& row = kKindRows[c.taxKind - 1];
    const QList<int> kinds(row.kinds.begin(), row.kinds.end());
    RegisterRun::RegisterTerms terms;
    terms.period(QStringLiteral("{SP.DocDate}"), c.from, c.to);
    terms.kinds(QStringLiteral("{SP.DocId}"), kinds);
    terms.company(QStringLiteral("SP"), c);
    terms.into(p);
    // The first kind of the row serves as document id: 2, 1, 11 or 12 for tax kinds 1 to 4.
    p.docId = kinds.first();
    p.templateName = c.summaryOnly ? QStringLiteral("RptTaxRegJZSum.rpt") : QStringLiteral("RptTaxRegJZ.rpt");
    p.dataFiles = {DataFile::Masters, DataFile::Year,    DataFile::Year,
                   DataFile::Masters, DataFile::Masters, DataFile::Masters};
    p.textFile = true;
    p.titleName = QStringLiteral("RptHead");
    const QLocale en = QLocale::c();
    p.title = QStringLiteral("Tax Register ") + QLatin1String(row.name) +
              QStringLiteral(" for the period from ") + en.toString(c.from, QStringLiteral("dd-MMM-yyyy")) +
              QStringLiteral(" To ") + en.toString(c.to, QStringLiteral("dd-MMM-yyyy"));
    return p;
}

// Counts each product once however many lines carry it, over every document kind. The conditions
// must stay the same as in fillProductTaxes, or the number in the question would differ from the
// products worked through.
int productCount(const QSqlDatabase& year, int companyId, int yearId, const QDate& from, const QDate& to)
{
    return db::scalar(
               year,
               QStringLiteral("SELECT count(DISTINCT D.PrdId) FROM SP S JOIN SPDet D ON D.SpId = S.SPId "
                              "WHERE S.NewId = ? AND S.OldId = ? AND S.DocDate >= ? AND S.DocDate < ?"),
               {companyId, yearId, from.toString(Qt::ISODate), to.addDays(1).toString(Qt::ISODate)})
        .toInt();
}

QString reverseQuestion(int products)
{
    return QStringLiteral("You have asked to calculate in reverse fashion. \r\r") +
           QStringLiteral("This is used when you had not given tax type and tax rate in bills, and, you want "
                          "software to calculate tax as per definition in product master.\r") +
           QStringLiteral("Now it will start searching tax definition for ") + QString::number(products) +
           QStringLiteral(" products, and time taken will depend of the speed of computer.\r") +
           QStringLiteral("Do you want to continue?");
}

// Reads the period's products, the rate definitions and the group tables into memory, then picks a
// rate for each product without further queries and writes it to TempTax. Returns the number of
// products written, including those for which no definition was found.
int fillProductTaxes(const CompanyFiles& files, qint64 runId, const QDate& from, const QDate& to,
                     int companyId, int yearId)
{
    // The products of the period, of every document kind.
    QList<qint64> products;
    {
        db::RowReader q(
            files.year,
            QStringLiteral("SELECT DISTINCT D.PrdId FROM SP S JOIN SPDet D ON D.SpId = S.SPId "
                           "WHERE S.NewId = ? AND S.OldId = ? AND S.DocDate >= ? AND S.DocDate < ? "
                           "ORDER BY D.PrdId"),
            {companyId, yearId, from.toString(Qt::ISODate), to.addDays(1).toString(Qt::ISODate)});
        while (q.next())
            products << q.integer(0);
    }
    // The company's tax-bearing definitions up to the date, the latest first: the first one met
    // for a key is the one taken. Keyed by definition type and id; rate type '1' apart.
    QHash<QString, TaxRegRate> byDefinition;
    QHash<qint64, TaxRegRate> byRateType;
    {
        // The time part of RateDate is cut off so that a definition made on the last day still
        // counts. Rows without a positive rate are left out, so a later zero rate does not hide an
        // earlier positive one. PrtyWRateId settles the order between definitions of the same
        // date.
        db::RowReader q(
            files.masters,
            QStringLiteral("SELECT trim(ifnull(DefType, '')), PrdId, ifnull(TaxType, 0), TaxRate, "
                           "trim(ifnull(RateType, '')) FROM PrtyWRate "
                           "WHERE NewId = ? AND substr(RateDate, 1, 10) <= ? AND TaxRate > 0 "
                           "ORDER BY RateDate DESC, PrtyWRateId DESC"),
            {companyId, to.toString(Qt::ISODate)});
        while (q.next()) {
            const TaxRegRate r{q.integer(2), q.real(3)};
            // Definition type 1 for id 45 gives the key "1|45". The bar keeps type and id apart;
            // joined directly, type 1 with id 145 and type 11 with id 45 would read the same.
            const QString key = q.text(0) + u'|' + QString::number(q.integer(1));
            if (!byDefinition.contains(key))
                byDefinition.insert(key, r);
            // A row may enter both tables. This one is keyed by PrdId alone, whatever the
            // definition type, and is used only as the last resort below.
            if (q.text(4) == QLatin1String("1") && !byRateType.contains(q.integer(1)))
                byRateType.insert(q.integer(1), r);
        }
    }
    // First product to group, then group to main group; a missing link is held as 0.
    QHash<qint64, qint64> groupOf;
    QHash<qint64, qint64> mainOf;
    {
        db::RowReader q(files.masters, QStringLiteral("SELECT PrdId, ifnull(PrdGrpId, 0) FROM PrdMst"));
        while (q.next())
            groupOf.insert(q.integer(0), q.integer(1));
        db::RowReader m(files.masters,
                        QStringLiteral("SELECT PrdGrpId, ifnull(PrdGrpMnId, 0) FROM PrdGrpMst"));
        while (m.next())
            mainOf.insert(m.integer(0), m.integer(1));
    }
    // The old rows of the run are deleted and the new ones inserted under one commit, so filling
    // again with the same run id replaces the rows instead of doubling them.
    db::Transaction tx(files.work);
    ReportRuns::deleteRows(files.work, QStringLiteral("TempTax"), runId);
    {
        db::RowWriter out(files.work,
                          QStringLiteral("INSERT INTO TempTax (RunId, PrdId, TaxType, TaxRate, PrdGrpId) "
                                         "VALUES (?, ?, ?, ?, ?)"));
        for (const qint64 prd : std::as_const(products)) {
            // A product missing from PrdMst gives group 0, and its row is still written.
            const qint64 group = groupOf.value(prd);
            const auto find = [&byDefinition](const char* type, qint64 id) {
                return byDefinition.constFind(QLatin1String(type) + u'|' + QString::number(id));
            };
            // The nearest definition wins: product, then group, then main group, then rate type 1.
            // Product 45 in group 7 of main group 2 tries "1|45", "2|7" and "3|2" before
            // byRateType. If that has nothing either, type and rate stay 0.
            TaxRegRate r;
            if (auto it = find("1", prd); it != byDefinition.cend())
                r = *it;
            else if (auto it = find("2", group); it != byDefinition.cend())
                r = *it;
            else if (auto it = find("3", mainOf.value(group)); it != byDefinition.cend())
                r = *it;
            else
                r = byRateType.value(prd);
            // The values go in the column order of the INSERT above; a change to one needs the
            // same change to the other.
            out << runId << prd << r.type << r.rate << group;
            out.next();
        }
    }
    // The writer's block has closed by now, so its statement is finished before the commit.
    tx.commit();
    return static_cast<int>(products.size());
}

} // namespace TaxRegisterRun
