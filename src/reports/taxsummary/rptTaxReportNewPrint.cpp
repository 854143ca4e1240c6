// The tax summary parameter window's printed form of the standard summary: the five procedures a
// caller drives, each in the mode "Print Mode" chooses, for the kind and period on the form.
#include "CompanyFiles.h"
#include "Globals.h"
#include "LibRG.h"
#include "Msg.h"
#include "TaxSummaryPrint.h"
#include "db/DbError.h"
#include "rptTaxReportNew.h"

#include <QDateEdit>
#include <QProgressBar>
#include <QRadioButton>

namespace {

void taxPrintFailed(const db::DbError& e)
{
    Msg::show(QStringLiteral("(Displaying) ") + QString::number(e.number()) + u' ' + e.description(),
              Msg::Icon::Information, QStringLiteral("Information Message"));
}

} // namespace

rptTaxReportNew::~rptTaxReportNew() = default;

// The print object is made on the first call and kept, so what a caller sets on it lasts from one
// procedure to the next. The kind, period and mode are copied from the form again on each call, so
// a date or option changed between two procedures takes effect at the second.
TaxSummaryPrint& rptTaxReportNew::taxPrint()
{
    if (!m_print)
        m_print = std::make_unique<TaxSummaryPrint>(TaxSummary::Flags{}, chosenKind(), DTPFrDt->date(),
                                                    DTPToDt->date());
    m_print->setPeriod(chosenKind(), DTPFrDt->date(), DTPToDt->date());
    // Text is tested first, and None results when neither mode button is checked.
    m_print->setMode(optText->isChecked()      ? TaxSummaryPrint::Mode::Text
                     : optWinMode->isChecked() ? TaxSummaryPrint::Mode::Window
                                               : TaxSummaryPrint::Mode::None);
    return *m_print;
}

void rptTaxReportNew::PrintTaxSummary()
{
    TaxSummaryPrint& print = taxPrint();
    const CompanyFiles files = CompanyFiles::current();
    // The summary is built before the bar or the print is touched, so a database error shows its
    // message and no bill line is printed.
    TaxSummary::Summary summary;
    try {
        summary =
            TaxSummary::build(files.year, files.masters,
                              {DTPFrDt->date(), DTPToDt->date(), g().intCompId, g().intYearId, chosenKind()});
    } catch (const db::DbError& e) {
        taxPrintFailed(e);
        return;
    }
    Pg->setVisible(true);
    Pg->setMinimum(0);
    // A progress bar whose minimum and maximum are both 0 shows a busy animation. With no lines
    // the range becomes 0 to 1 at value 0; with 250 lines the bar stands full at 250 of 250.
    Pg->setMaximum(qMax(1, summary.lineCount));
    Pg->setValue(summary.lineCount);
    print.PrintTaxSummary(summary);
}

void rptTaxReportNew::PrintTaxBillRow(const TaxSummary::Bill& bill)
{
    taxPrint().PrintTaxBillRow(bill);
}

void rptTaxReportNew::CheckTaxPageEnd()
{
    taxPrint().CheckTaxPageEnd();
}

void rptTaxReportNew::PrintTaxPageHead()
{
    TaxSummaryPrint& print = taxPrint();
    try {
        // A new print object starts with default flags, and this is the one place that replaces
        // them, so the heading has to come before the bills for the column choice to reach their
        // lines. When no choice is stored the defaults apply; when the read fails the earlier
        // flags stay and no heading is printed.
        print.setFlags(TaxSummary::readFlags(CompanyFiles::current().year).value_or(TaxSummary::Flags{}));
    } catch (const db::DbError& e) {
        taxPrintFailed(e);
        return;
    }
    print.PrintTaxPageHead();
}

void rptTaxReportNew::PrintTaxPageFoot(int kind)
{
    taxPrint().PrintTaxPageFoot(kind);
}
