#include "TaxSummaryText.h"

#include "Globals.h"
#include "LibFun01/LibFun01Format.h"
#include "VatStatementText.h"
#include "mdlTextPrint.h"

#include <QStringList>

namespace TaxSummaryText {

namespace {

const QChar kTaxTextDouble(14);    // double width on
const QChar kTaxTextCondensed(15); // condensed print on
const QChar kTaxTextNormal(18);    // condensed print off

struct TaxTextPage
{
    QStringList lines;
    int page = 0;
    int used = 0; // lines of the page so far
};

void taxTextHeading(TaxTextPage& p, const QList<int>& shown, const QDate& from, const QDate& to)
{
    const Globals& gl = g();
    ++p.page;
    const int indent = VatStatementText::nameIndent(static_cast<int>(gl.strCompName.size()));
    p.lines << QString() << QString() << LibFun01::Blanks(indent) + kTaxTextDouble + gl.strCompName
            << mdlTextPrint::AlignText(80, gl.strCompAdd1 + u' ' + gl.strCompAdd2, 2)
            << mdlTextPrint::AlignText(80,
                                       gl.strCompCity + u'-' + gl.strCompPin + QStringLiteral(", ") +
                                           gl.strCompState + QStringLiteral(", ") + gl.strCompAddExt +
                                           QStringLiteral(". Phone: ") + gl.strCompPhone +
                                           QStringLiteral(", ") + gl.strCompPhone2,
                                       2)
            << QString() << kTaxTextNormal + QStringLiteral("Tax Summery Report.")
            << QStringLiteral("From:") + from.toString(QStringLiteral("dd-MM-yyyy")) +
                   QStringLiteral("  To:") + to.toString(QStringLiteral("dd-MM-yyyy")) +
                   LibFun01::Blanks(30) + QStringLiteral(" Page No:- ") + QString::number(p.page)
            << kTaxTextNormal + LibFun01::RepeatText(QStringLiteral("-"), 80);
    QString title1 = kTaxTextCondensed;
    QString title2 = kTaxTextCondensed;
    for (const int c : shown) {
        const TaxSummary::ColumnDef& d = TaxSummary::columns().at(static_cast<std::size_t>(c));
        const int align = TaxSummary::isFigure(c) ? 1 : (c == TaxSummary::ColParty ? 2 : 0);
        title1 += mdlTextPrint::AlignText(d.printWidth, QString::fromLatin1(d.printTitle), align);
        title2 += TaxSummary::isFigure(c)
                      ? mdlTextPrint::AlignText(d.printWidth, QString::fromLatin1(d.printSub), 1)
                      : LibFun01::Blanks(d.printWidth);
    }
    p.lines << title1 << title2 << kTaxTextNormal + LibFun01::RepeatText(QStringLiteral("-"), 80);
    p.used = 12;
}

} // namespace

QByteArray write(const TaxSummary::Summary& summary, const TaxSummary::Flags& flags, int kind,
                 const QDate& from, const QDate& to)
{
    const QList<int> shown = TaxSummary::shownColumns(flags, kind, TaxSummary::Output::Print);
    TaxTextPage p;
    taxTextHeading(p, shown, from, to);
    for (qsizetype i = 0; i < summary.bills.size(); ++i) {
        const TaxSummary::Bill& b = summary.bills.at(i);
        QString line = kTaxTextCondensed;
        for (const int c : shown) {
            const TaxSummary::ColumnDef& d = TaxSummary::columns().at(static_cast<std::size_t>(c));
            line += mdlTextPrint::AlignText(d.printWidth, TaxSummary::cellText(b, c),
                                            TaxSummary::isFigure(c) ? 1 : 0);
        }
        p.lines << line;
        ++p.used;
        // A full page ends with the P.T.O. rule when another bill follows.
        if (p.used + 3 >= kPageLength && i + 1 < summary.bills.size()) {
            p.lines << kTaxTextNormal + LibFun01::RepeatText(QStringLiteral("-"), 60) +
                           QStringLiteral(" P.T.O. ") + LibFun01::RepeatText(QStringLiteral("-"), 12);
            taxTextHeading(p, shown, from, to);
        }
    }
    QString totals = kTaxTextCondensed;
    for (const int c : shown) {
        const TaxSummary::ColumnDef& d = TaxSummary::columns().at(static_cast<std::size_t>(c));
        totals += TaxSummary::isFigure(c)
                      ? mdlTextPrint::AlignText(d.printWidth, TaxSummary::totalText(summary, c), 1)
                      : LibFun01::Blanks(d.printWidth);
    }
    p.lines << kTaxTextNormal + LibFun01::RepeatText(QStringLiteral("-"), 80) << totals
            << kTaxTextNormal + LibFun01::RepeatText(QStringLiteral("-"), 80);
    QString out;
    for (const QString& l : std::as_const(p.lines))
        out += l + QStringLiteral("\r\n");
    return out.toLatin1();
}

} // namespace TaxSummaryText
