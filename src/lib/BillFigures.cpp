#include "BillFigures.h"

#include "InclusiveTax.h"
#include "Rounding.h"
#include "db/Query.h"

#include <QSqlQuery>

namespace BillFigures {

namespace {

constexpr unsigned kEveryForm = Classic | LineTaxForm | Card | kPairForms | CashMemo;

Figure billFigure(const char* column, Table table, int sign, Part part, unsigned forms, WindowHold window,
                  bool taxOfLine = false, const char* times = nullptr)
{
    return {QLatin1StringView(column),
            table,
            sign,
            part,
            forms,
            window,
            taxOfLine,
            times ? QLatin1StringView(times) : QLatin1StringView()};
}

// The select list of a table's figures, each summed over the bill's rows (a NULL counts as 0).
QString billFiguresSums(Table table)
{
    QStringList sums;
    for (const Figure& f : figures()) {
        if (f.table != table)
            continue;
        QString value = QStringLiteral("coalesce(%1, 0)").arg(f.column);
        if (!f.times.isEmpty())
            value += QStringLiteral(" * coalesce(%1, 0)").arg(f.times);
        sums << QStringLiteral("sum(%1)").arg(value);
    }
    return sums.join(QStringLiteral(", "));
}

} // namespace

const QList<Figure>& figures()
{
    using enum Table;
    using enum WindowHold;
    // A footer of the lines' totals (the line-tax form's) shows their discounts and tax there: it
    // has no discount or tax of the bill's own.
    static const QList<Figure> list{
        billFigure("Qty", Line, +1, Part::Goods, kEveryForm, Always, false, "Rate"),
        billFigure("Disc1Val", Line, -1, Part::LineDiscount, Classic | LineTaxForm | kPairForms | CashMemo,
                   Always),
        billFigure("DiscVal3", Line, -1, Part::ThirdLineDiscount, NoForm, Never),
        billFigure("Disc3Val", Line, -1, Part::SecondLineDiscount, NoForm, SecondDiscountShown),
        billFigure("ExVal", Line, +1, Part::Excise, NoForm, Always),
        billFigure("EduVal", Line, +1, Part::EducationCess, NoForm, Always),
        billFigure("HECessVal", Line, +1, Part::HigherEducationCess, NoForm, Always),
        billFigure("Col1Val", Line, +1, Part::Addition, NoForm, Always),
        billFigure("InsVal", Line, +1, Part::AdminCharge, NoForm, AdminChargeShown, true),
        billFigure("Disc2Val", Line, +1, Part::LineTax, LineTaxForm | CashMemo, TaxOnLines, true),
        billFigure("STaxVal", Header, +1, Part::FooterTax, Classic | Card | kPairForms, TaxInFooter),
        billFigure("SurVal", Header, +1, Part::Surcharge, NoForm, Always),
        billFigure("TOTVal", Header, +1, Part::Tot, NoForm, Always),
        billFigure("AddOthVal", Header, +1, Part::AddOther, kEveryForm, Always),
        billFigure("Add1Val", Header, +1, Part::Advance, NoForm, Always),
        billFigure("Add2Val", Header, +1, Part::AdvanceFreight, NoForm, Always),
        billFigure("LessOthVal", Header, -1, Part::LessOther, kEveryForm, Always),
        billFigure("DiscVal", Header, -1, Part::FooterDiscount, Classic | Card | kPairForms, Always),
        billFigure("RoundUp", Header, +1, Part::Rounding, kEveryForm, Always),
    };
    return list;
}

const QList<QPair<Table, QLatin1StringView>>& notFigures()
{
    static const QList<QPair<Table, QLatin1StringView>> list = [] {
        QList<QPair<Table, QLatin1StringView>> out;
        const auto add = [&out](Table table, std::initializer_list<const char*> columns) {
            for (const char* c : columns)
                out << qMakePair(table, QLatin1StringView(c));
        };
        // Keys, links, numbers, kinds and the masters a bill names.
        add(Table::Header, {"SPId", "DocNo", "NewId", "OldId", "DocId", "Grp1Id", "Act1Id", "Grp2Id",
                            "Act2Id", "CNTId", "LinkId", "File1Id", "FreightType", "DCGRN", "SManId",
                            "UserId", "OrdLinkId", "MadeMark", "TaxIncl"});
        // The rates the footer's values were worked out at, and the papers' freight, which the
        // bill states but does not charge.
        add(Table::Header, {"DiscRate", "STaxRate", "SurRate", "TOTRate", "AddOthRate", "LessOthRate",
                            "Add1Rate", "Add2Rate", "FreightVal"});
        // A counter bill's tenders, the return it absorbs and the amount received: how the net was
        // paid, not what it is made of.
        add(Table::Header,
            {"AmtRct", "PayCash", "PayCard", "PayCredit", "PayCheque", "PayOther", "PayGV", "ReturnAmt"});
        // The purchase footer's second discount, which no sales bill carries.
        add(Table::Header, {"SPDisc2Rate", "SPDisc2Val"});
        add(Table::Line, {"SpDetId", "SpId", "SrNo", "PrdId", "UnitId", "LnkTrnId", "PackId", "ArtNo"});
        // The rates a line's values were worked out at, and its further quantities (the rate is per
        // stock unit of Qty).
        add(Table::Line, {"RateFac",  "Disc1Rate", "Disc2Rate",  "ExRate",   "ExPUnit",   "MrpRate",
                          "Qty1",     "Qty2",      "Qty3",       "Qty4",     "ExumRate",  "SalRate",
                          "SubRate",  "EduRate",   "HECessRate", "InsRate",  "Disc3Rate", "LandRate",
                          "Col1Rate", "DiscRate3", "SalesRate",  "ECessRate"});
        // A further education cess the daily stock account of a product reads; never charged on a
        // sales bill's net.
        add(Table::Line, {"EcessVal"});
        return out;
    }();
    return list;
}

const Figure* figureOf(Part part)
{
    for (const Figure& f : figures()) {
        if (f.part == part)
            return &f;
    }
    return nullptr;
}

unsigned formsHolding(Part part)
{
    if (const Figure* f = figureOf(part))
        return f->forms;
    switch (part) {
    case Part::ChallanLines:
        return Classic | LineTaxForm | Card | kPairForms;
    case Part::CardPayment:
        return Card | kPairForms;
    case Part::LineDiscountApart:
        // The forms that post the lines' discounts from the lines; the others net them into the
        // sales account's line.
        return LineTaxForm | CashMemo;
    case Part::LineDiscountInSales:
        // The forms that net the lines' discounts into the sales account's line; the sales window
        // posts them apart, as the forms above do.
        return Classic | Card | kPairForms;
    case Part::ChargesApart:
        return kEveryForm & ~unsigned(ReducedTwoInOne);
    case Part::ChargesInSales:
        return ReducedTwoInOne;
    case Part::ReturnNetted:
        return NettedTwoInOne;
    case Part::ReturnBeside:
        return kEveryForm & ~unsigned(NettedTwoInOne);
    default:
        return NoForm;
    }
}

WindowHold windowHolding(Part part)
{
    if (const Figure* f = figureOf(part))
        return f->window;
    // The window posts a return it carries with a voucher of its own, and the lines' discounts to the
    // discount account.
    return part == Part::CardPayment || part == Part::ChargesInSales || part == Part::ReturnNetted ||
                   part == Part::LineDiscountInSales
               ? WindowHold::Never
               : WindowHold::Always;
}

Amounts read(const QSqlDatabase& cnYear, qint64 spId)
{
    Amounts a;
    QSqlQuery l = db::exec(
        cnYear,
        QStringLiteral("SELECT count(*), %1 FROM SPDet WHERE SpId = ?").arg(billFiguresSums(Table::Line)),
        {spId});
    QSqlQuery h = db::exec(
        cnYear,
        QStringLiteral("SELECT %1, TaxIncl FROM SP WHERE SPId = ?").arg(billFiguresSums(Table::Header)),
        {spId});
    const bool header = h.next();
    const bool lines = l.next();
    a.anyLine = lines && l.value(0).toLongLong() > 0;
    int line = 1, head = 0;
    for (const Figure& f : figures()) {
        if (f.table == Table::Line)
            a.values << (lines ? l.value(line++).toDouble() : 0.0);
        else
            a.values << (header ? h.value(head++).toDouble() : 0.0);
    }
    if (header)
        a.taxIncl = h.value(head);
    return a;
}

double net(const Amounts& amounts, bool inside)
{
    if (!amounts.anyLine)
        return 0.0;
    double total = 0.0;
    const QList<Figure>& list = figures();
    for (qsizetype i = 0; i < list.size() && i < amounts.values.size(); ++i) {
        // An inclusive rate's amount holds the line's tax and admin charge already.
        if (inside && list[i].taxOfLine)
            continue;
        total += list[i].sign * amounts.values[i];
    }
    return Rounding::halfAwayFromZero(total, 2);
}

double recordedNet(const QSqlDatabase& cnYear, qint64 spId)
{
    const Amounts bill = read(cnYear, spId);
    return net(bill, InclusiveTax::holds(bill.taxIncl));
}

double returnTaxAtBillRate(const QSqlDatabase& cnYear, qint64 spId, qint64 returnSpId)
{
    return db::scalar(
               cnYear,
               QStringLiteral("select coalesce(r.STaxVal, 0) from SP b join SP r on r.SPId = ? where "
                              "b.SPId = ? and cast(trim(r.STaxType) as integer) = cast(trim(b.STaxType) as "
                              "integer) and round(coalesce(r.STaxRate, 0), 2) = round(coalesce(b.STaxRate, "
                              "0), 2) and coalesce(b.STaxRate, 0) <> 0"),
               {returnSpId, spId})
        .toDouble();
}

const QList<FormName>& formNames()
{
    // A bill either two-in-one form holds (one without a return) is pointed to the one with salesman.
    static const QList<FormName> list{
        {Classic, QLatin1StringView("frmSalesBill"), QLatin1StringView("the classic Sales Invoice form")},
        {LineTaxForm, QLatin1StringView("frmSalPrdTax"),
         QLatin1StringView("the Sales Invoice form with tax on every line")},
        {Card, QLatin1StringView("frmSalesWm01"), QLatin1StringView("the card-payment Sales Invoice form")},
        {NettedTwoInOne, QLatin1StringView("frmSalNRetNew"),
         QLatin1StringView("the two-in-one Sales Invoice form")},
        {TwoInOne, QLatin1StringView("frmSalNRet"),
         QLatin1StringView("the two-in-one Sales Invoice form without salesman"), NettedTwoInOne},
        {ReducedTwoInOne, QLatin1StringView("frmSalNRetWm"),
         QLatin1StringView("the short two-in-one Sales Invoice form")},
        {CashMemo, QLatin1StringView("FrmCMPrdTax"), QLatin1StringView("the Cash Memo form")},
    };
    return list;
}

Form formOf(const QString& formName)
{
    const QString name = formName.trimmed();
    for (const FormName& f : formNames()) {
        if (name.compare(f.name, Qt::CaseInsensitive) == 0)
            return f.form;
    }
    return NoForm;
}

} // namespace BillFigures
