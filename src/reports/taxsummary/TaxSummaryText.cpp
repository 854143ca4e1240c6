/*
 * Drives TaxSummaryPrint in text mode over a memory buffer and returns the bytes it collected.
 */
#include "TaxSummaryText.h"

#include "TaxSummaryPrint.h"

#include <QBuffer>

namespace TaxSummaryText {

QByteArray write(const TaxSummary::Summary& summary, const TaxSummary::Flags& flags, int kind,
                 const QDate& from, const QDate& to)
{
    QByteArray bytes;
    QBuffer stream(&bytes);
    stream.open(QIODevice::WriteOnly);
    TaxSummaryPrint print(flags, kind, from, to);
    print.setMode(TaxSummaryPrint::Mode::Text);
    print.setTextStream(&stream);
    print.pageNo = 1;
    print.PrintTaxPageHead();
    print.PrintTaxSummary(summary);
    // Must follow PrintTaxSummary, which gathers the totals printed here.
    print.PrintTaxPageFoot(2);
    stream.close();
    return bytes;
}

} // namespace TaxSummaryText
