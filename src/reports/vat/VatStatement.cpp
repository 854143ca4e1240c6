/*
 * Lays the computed totals out as rows of display text for the statement list. rows goes through
 * the document classes in statement order, takes each one's figures from the totals and appends
 * its section through the small row builders, then closes with the payable block. No figure is
 * worked out here: even the payable comes ready from Totals::payable. The order of the appends is
 * the layout, so adding or dropping a row moves all that follow and must be matched in kRowCount.
 */
#include "VatStatement.h"

#include "LibFun01Format.h"

namespace VatStatement {

namespace {

using VatComputation::DocClass;
using VatComputation::RateClass;

QString vatStatementAmount(double value)
{
    return LibFun01::FormatNumber(value, 0);
}

// Filler for unused cells is one space; only the label of the CST total row is a truly empty
// string, so the two can be told apart by an isEmpty test.
const QString kVatStatementBlank = QStringLiteral(" ");

Row vatStatementBlankRow()
{
    return Row{{kVatStatementBlank, kVatStatementBlank, kVatStatementBlank}, {}, false};
}

Row vatStatementHeading(const QString& a, const QString& b, const QString& c)
{
    return Row{{a, b, c}, {true, true, true}, false};
}

Row vatStatementAmounts(const QString& label, double basic, double tax)
{
    return Row{{label, vatStatementAmount(basic), vatStatementAmount(tax)}, {}, false};
}

} // namespace

QString sectionCaption(DocClass c)
{
    // There is no default branch, so a value outside the four enumerators falls through to the
    // empty caption below.
    switch (c) {
    case DocClass::Purchase:
        return QStringLiteral("Purchase");
    case DocClass::PurchaseReturn:
        return QStringLiteral("Purchase Return");
    case DocClass::Sale:
        return QStringLiteral("Sales");
    case DocClass::SaleReturn:
        return QStringLiteral("Sales Return");
    }
    return {};
}

QList<Row> rows(const VatComputation::Totals& totals)
{
    // Indexed by the number of the RateClass, so the labels must stay in the enumerators' order.
    static const QString rateLabels[] = {QStringLiteral("0 %"), QStringLiteral("4 %"),
                                         QStringLiteral("12.5 %"), QStringLiteral("Other %")};
    QList<Row> out;
    for (const DocClass c :
         {DocClass::Purchase, DocClass::PurchaseReturn, DocClass::Sale, DocClass::SaleReturn}) {
        const VatComputation::ClassTotals& t = totals.of(c);
        out << Row{{sectionCaption(c), kVatStatementBlank, kVatStatementBlank}, {true, false, false}, true};
        out << vatStatementBlankRow();
        out << vatStatementHeading(QStringLiteral("VAT %"), QStringLiteral("Basic Amount"),
                                   QStringLiteral("VAT Amount"));
        for (int r = 0; r < VatComputation::kRateClassCount; ++r)
            out << vatStatementAmounts(rateLabels[r], t.basic.at(r), t.vat.at(r));
        out << vatStatementBlankRow();
        out << vatStatementHeading(QStringLiteral("CST %"), QStringLiteral("Basic Amount"),
                                   QStringLiteral("CST Amount"));
        // The next row already contains this one: CST basics of 100 at rate 0 and 400 at other
        // rates show as 100 and then 500, so the two rows must not be added up.
        out << vatStatementAmounts(QStringLiteral("0 %"), t.cstBasic0, t.cst0);
        // The CST at every rate: its label cell is empty, not blank.
        out << vatStatementAmounts(QString(), t.cstBasicAll, t.cstAll);
        out << vatStatementBlankRow();
    }
    out << Row{{QStringLiteral("VAT Payable (Sales - Purchase)"), kVatStatementBlank, kVatStatementBlank},
               {true, true, true},
               true};
    out << vatStatementBlankRow();
    out << Row{
        {QStringLiteral("VAT %"), QStringLiteral("Amount"), kVatStatementBlank}, {true, true, false}, false};
    static const QString payableLabels[] = {QStringLiteral("0 %"), QStringLiteral("4 %"),
                                            QStringLiteral("12.5 %"), QStringLiteral("Other")};
    // The cast holds because the RateClass enumerators run from 0 to kRateClassCount - 1 without a
    // gap.
    for (int r = 0; r < VatComputation::kRateClassCount; ++r)
        out << Row{{payableLabels[r], vatStatementAmount(totals.payable(static_cast<RateClass>(r))),
                    kVatStatementBlank},
                   {},
                   false};
    return out;
}

} // namespace VatStatement
