/*
 * Prints the tax summary page by page, as lines of text with printer control characters into a
 * stream or as text drawn by a painter, depending on m_mode. Both ways share the shown columns,
 * the totals and the page number; m_lines holds the position on a text page, m_y on a painted one.
 * PrintTaxSummary stores the totals and hands each bill to PrintTaxBillRow, which lets
 * CheckTaxPageEnd close a full page before the bill goes out. The first heading and the closing
 * totals are calls of their own: PrintTaxPageHead before the bills, PrintTaxPageFoot(2) after
 * them.
 */
#include "TaxSummaryPrint.h"

#include "Globals.h"
#include "LibFun01/LibFun01Format.h"
#include "Msg.h"
#include "ReportError.h"
#include "VatStatementText.h"
#include "mdlTextPrint.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPagedPaintDevice>
#include <QPainter>

#include <array>

namespace {

const QChar kTaxPrintDouble(14);    // double width on
const QChar kTaxPrintCondensed(15); // condensed print on
const QChar kTaxPrintNormal(18);    // condensed print off

constexpr double kTaxPrintLeft = 360;   // twips
constexpr double kTaxPrintBand = 11520; // the heading's width and the rules' right end

// A column on the printer: its two title lines, its width and the step to the next column
// (twips), its alignment (0 left, 1 right, 2 centre).
struct TaxWindowColumn
{
    const char* title1 = nullptr; // nullptr: not printed
    const char* title2 = "";
    int width = 0;
    int step = 0;
    int align = 0;
};

// Indexed by TaxSummary::Column, so the entries must keep the enum's order. The empty ones hold
// the places of LSTNo, CSTNo and the two VAT 5% columns. A step is the width plus a gap of 70
// twips (1200 and 1270), except in the last column, which has no gap.
const std::array<TaxWindowColumn, TaxSummary::kColumnCount>& taxWindowColumns()
{
    static const std::array<TaxWindowColumn, TaxSummary::kColumnCount> columns{{
        {"DocDate", "", 1200, 1270, 0},
        {"Doc No", "", 600, 670, 0},
        {"Bill No", "", 600, 670, 0},
        {"Party", "", 2300, 2370, 2},
        {},
        {},
        {"Excise Duty", "Basic", 1200, 1270, 1},
        {"Excise Duty", "Percentage", 1200, 1270, 1},
        {"Excise Duty", "Value", 1200, 1270, 1},
        {"Service Tax", "Basic", 1200, 1270, 1},
        {"Service Tax", "Value", 1200, 1270, 1},
        {"Service Tax", "Value", 1200, 1270, 1},
        {"ECess", "Value", 1000, 1070, 1},
        {"HSE Cess", "Value", 1000, 1070, 1},
        {"VAT 0%", "Basic", 1000, 1070, 1},
        {"VAT 4%", "Basic", 1000, 1070, 1},
        {"VAT 4%", "Value", 1000, 1070, 1},
        {},
        {},
        {"VAT 12.5%", "Basic", 1000, 1070, 1},
        {"VAT 12.5%", "Value", 1000, 1070, 1},
        {"VAT Other", "Basic", 1000, 1070, 1},
        {"VAT Other", "Value", 1000, 1070, 1},
        {"CST", "Basic", 1000, 1070, 1},
        {"CST", "Value", 1000, 1070, 1},
        {"Add Other", "", 1000, 1070, 1},
        {"Less Other", "", 1000, 1070, 1},
        {"Round", "", 1000, 1070, 1},
        {"Net Amt", "", 1000, 1000, 1},
    }};
    return columns;
}

const TaxWindowColumn& taxWindowColumn(int column)
{
    return taxWindowColumns().at(static_cast<std::size_t>(column));
}

const TaxSummary::ColumnDef& taxPrintColumn(int column)
{
    return TaxSummary::columns().at(static_cast<std::size_t>(column));
}

// Condensed print goes off first, so the dashes have normal width even after a condensed line.
QString taxPrintRule(int length)
{
    return kTaxPrintNormal + LibFun01::RepeatText(QStringLiteral("-"), length);
}

// The separators are fixed text: an empty field leaves its comma or dash standing.
QString taxPrintAddress()
{
    const Globals& gl = g();
    return gl.strCompCity + u'-' + gl.strCompPin + QStringLiteral(", ") + gl.strCompState +
           QStringLiteral(", ") + gl.strCompAddExt + QStringLiteral(". Phone: ") + gl.strCompPhone +
           QStringLiteral(", ") + gl.strCompPhone2;
}

QString taxPrintPeriod(const QDate& from, const QDate& to)
{
    return QStringLiteral("From:") + from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral("  To:") +
           to.toString(QStringLiteral("dd-MM-yyyy"));
}

} // namespace

TaxSummaryPrint::TaxSummaryPrint(const TaxSummary::Flags& flags, int kind, const QDate& from, const QDate& to)
    : m_flags(flags)
{
    // Works out the shown columns from m_flags, which the initialiser must therefore have set
    // already.
    setPeriod(kind, from, to);
}

void TaxSummaryPrint::setPeriod(int kind, const QDate& from, const QDate& to)
{
    m_kind = kind;
    m_from = from;
    m_to = to;
    // The party's bill number is shown for some kinds only, so a new kind needs the shown columns
    // worked out again, even with the same flags.
    setFlags(m_flags);
}

void TaxSummaryPrint::setFlags(const TaxSummary::Flags& flags)
{
    m_flags = flags;
    m_shown = TaxSummary::shownColumns(flags, m_kind, TaxSummary::Output::Print);
}

// m_scale is device pixels per twip, 1440 twips to the inch: at 96 dpi it is 1/15, so the left
// margin of 360 twips falls at pixel 24. Without a painter or device the earlier scale stays.
void TaxSummaryPrint::setPainter(QPainter* painter)
{
    m_painter = painter;
    if (painter && painter->device())
        m_scale = painter->device()->logicalDpiY() / 1440.0;
}

QStringList TaxSummaryPrint::headingLines(const QList<int>& shown, const QDate& from, const QDate& to,
                                          int page)
{
    const Globals& gl = g();
    const int indent = VatStatementText::nameIndent(static_cast<int>(gl.strCompName.size()));
    // These nine lines and the three appended at the end make twelve, the number PrintTaxPageHead
    // puts in m_lines; a line added here must be counted there too.
    QStringList lines{QString(),
                      QString(),
                      LibFun01::Blanks(indent) + kTaxPrintDouble + gl.strCompName,
                      mdlTextPrint::AlignText(80, gl.strCompAdd1 + u' ' + gl.strCompAdd2, 2),
                      mdlTextPrint::AlignText(80, taxPrintAddress(), 2),
                      QString(),
                      kTaxPrintNormal + QStringLiteral("Tax Summery Report."),
                      taxPrintPeriod(from, to) + LibFun01::Blanks(30) + QStringLiteral(" Page No:- ") +
                          QString::number(page),
                      taxPrintRule(80)};
    QString title1 = kTaxPrintCondensed;
    QString title2 = kTaxPrintCondensed;
    for (const int c : shown) {
        const TaxSummary::ColumnDef& d = taxPrintColumn(c);
        const int align = TaxSummary::isFigure(c) ? 1 : (c == TaxSummary::ColParty ? 2 : 0);
        title1 += mdlTextPrint::AlignText(d.printWidth, QString::fromLatin1(d.printTitle), align);
        // A text column has no second title but still takes its full width in blanks, or the
        // figure titles after it would shift left.
        title2 += TaxSummary::isFigure(c)
                      ? mdlTextPrint::AlignText(d.printWidth, QString::fromLatin1(d.printSub), 1)
                      : LibFun01::Blanks(d.printWidth);
    }
    lines << title1 << title2 << taxPrintRule(80);
    return lines;
}

QString TaxSummaryPrint::billLine(const QList<int>& shown, const TaxSummary::Bill& bill)
{
    // The rule above the bills turned condensed print off, so the line turns it on again; widths
    // are those of the titles, which keeps the columns aligned.
    QString line = kTaxPrintCondensed;
    for (const int c : shown)
        line += mdlTextPrint::AlignText(taxPrintColumn(c).printWidth, TaxSummary::cellText(bill, c),
                                        TaxSummary::isFigure(c) ? 1 : 0);
    return line;
}

QString TaxSummaryPrint::ptoLine()
{
    // 60 dashes, the 8 characters of the mark and 12 dashes give 80, the length of the other
    // rules.
    return taxPrintRule(60) + QStringLiteral(" P.T.O. ") + LibFun01::RepeatText(QStringLiteral("-"), 12);
}

// Returns three lines, the room pageFull keeps free at the foot of a text page.
QStringList TaxSummaryPrint::totalLines(const QList<int>& shown, const TaxSummary::Summary& totals)
{
    QString line = kTaxPrintCondensed;
    for (const int c : shown) {
        const int width = taxPrintColumn(c).printWidth;
        line += TaxSummary::isFigure(c) ? mdlTextPrint::AlignText(width, TaxSummary::totalText(totals, c), 1)
                                        : LibFun01::Blanks(width);
    }
    return {taxPrintRule(80), line, taxPrintRule(80)};
}

bool TaxSummaryPrint::write(const QStringList& lines, const QString& step)
{
    // Every line ends in CR LF, and the control characters pass through Latin-1 as single bytes.
    // The lines go out in one write, so a short count means failure for the whole group.
    QByteArray bytes;
    for (const QString& l : lines)
        bytes += l.toLatin1() + "\r\n";
    if (m_stream && m_stream->isWritable() && m_stream->write(bytes) == bytes.size())
        return true;
    const QString why = m_stream && m_stream->isWritable() ? m_stream->errorString()
                                                           : QStringLiteral("The text print is not open.");
    // The failure is reported but not remembered: the next call tries the stream again and reports
    // again if that fails too.
    Msg::show(step + QString::number(Printing::ReportError::kDestination) + u' ' + why,
              Msg::Icon::Information, QStringLiteral("Information Message"));
    return false;
}

void TaxSummaryPrint::PrintTaxSummary(const TaxSummary::Summary& summary)
{
    // Only the figures are kept for the closing foot; the bill list of m_totals stays empty.
    m_totals = TaxSummary::Summary{};
    m_totals.totals = summary.totals;
    for (const TaxSummary::Bill& bill : summary.bills)
        PrintTaxBillRow(bill);
}

void TaxSummaryPrint::PrintTaxBillRow(const TaxSummary::Bill& bill)
{
    // A page filled by the last line ends here, when another line comes: the totals never stand
    // alone on a page of their own.
    CheckTaxPageEnd();
    // Only a line that was written counts towards the page.
    if (m_mode == Mode::Text && write({billLine(m_shown, bill)}, QStringLiteral("Printing values ")))
        ++m_lines;
    else if (m_mode == Mode::Window && m_painter)
        windowBill(bill);
}

bool TaxSummaryPrint::pageFull() const
{
    // Keeps three lines free for the totals. With 12 heading lines, a page takes kPageLength - 15
    // bills before the next one starts a new page.
    if (m_mode == Mode::Text)
        return m_lines + 3 >= kPageLength;
    if (m_mode != Mode::Window || !m_painter)
        return false;
    // A paged device such as a printer is measured by its printable area, another by its full
    // height; both are turned into twips to compare with m_y.
    const auto* paged = dynamic_cast<const QPagedPaintDevice*>(m_painter->device());
    const double height = paged ? paged->pageLayout().paintRectPixels(paged->logicalDpiY()).height() / m_scale
                                : m_painter->device()->height() / m_scale;
    return m_y + 3 * letterHeight() >= height;
}

void TaxSummaryPrint::CheckTaxPageEnd()
{
    if (!pageFull())
        return;
    // The foot has to come before newPage, which moves the painter to the next sheet, and the
    // number has to go up before the heading that prints it. The heading also resets m_lines or
    // m_y; without that, pageFull would stay true and every bill would start a page.
    PrintTaxPageFoot(1);
    if (m_mode == Mode::Window) {
        // pageFull is false in window mode without a painter, so m_painter is set here. A device
        // without pages gets no new sheet.
        if (auto* paged = dynamic_cast<QPagedPaintDevice*>(m_painter->device()))
            paged->newPage();
    }
    ++pageNo;
    PrintTaxPageHead();
}

void TaxSummaryPrint::PrintTaxPageHead()
{
    if (m_mode == Mode::Text) {
        write(headingLines(m_shown, m_from, m_to, pageNo), QStringLiteral("(Displaying) "));
        m_lines = 12;
    } else if (m_mode == Mode::Window && m_painter) {
        windowHeading();
    }
}

// Kind 1 closes a page that continues on the next, kind 2 prints the stored totals; any other
// value prints nothing. For kind 2 PrintTaxSummary must have run first, since it sets the totals.
void TaxSummaryPrint::PrintTaxPageFoot(int kind)
{
    if (m_mode == Mode::Text) {
        if (kind == 1)
            write({ptoLine()}, QStringLiteral("(Displaying) "));
        else if (kind == 2)
            write(totalLines(m_shown, m_totals), QStringLiteral("(Displaying) "));
    } else if (m_mode == Mode::Window && m_painter) {
        windowFoot(kind);
    }
}

// Height of the painter's current font in twips, so the result changes with setFont.
double TaxSummaryPrint::letterHeight() const
{
    return QFontMetricsF(m_painter->font(), m_painter->device()).height() / m_scale;
}

void TaxSummaryPrint::setFont(bool bold, double points)
{
    QFont f = m_painter->font();
    f.setBold(bold);
    f.setPointSizeF(points);
    m_painter->setFont(f);
}

void TaxSummaryPrint::place(double x, double width, const QString& text, int align, double y)
{
    const QFontMetricsF fm(m_painter->font(), m_painter->device());
    const double scale = m_scale;
    // Fitting works in twips while the font measures in pixels, hence the division by the scale.
    const mdlTextPrint::FittedText fitted = mdlTextPrint::FitTextToWidth(
        x, width, text, align, y, [&fm, scale](const QString& t) { return fm.horizontalAdvance(t) / scale; });
    // y is the top of the line, but drawText takes the baseline, so the ascent is added, already
    // in pixels.
    if (fitted.placed && !fitted.text.isEmpty())
        m_painter->drawText(QPointF(fitted.x * m_scale, fitted.y * m_scale + fm.ascent()), fitted.text);
}

void TaxSummaryPrint::rule(double from, double to, double y)
{
    m_painter->drawLine(QPointF(from * m_scale, y * m_scale), QPointF(to * m_scale, y * m_scale));
}

void TaxSummaryPrint::windowHeading()
{
    const Globals& gl = g();
    m_y = 360;
    setFont(true, 12);
    place(kTaxPrintLeft, kTaxPrintBand, gl.strCompName, 2, m_y);
    // Move down before changing the font: the step must be the height of the line just drawn, not
    // of the next one.
    m_y += letterHeight();
    setFont(false, 10);
    place(kTaxPrintLeft, kTaxPrintBand, gl.strCompAdd1 + u' ' + gl.strCompAdd2, 2, m_y);
    m_y += letterHeight();
    place(kTaxPrintLeft, kTaxPrintBand, taxPrintAddress(), 2, m_y);
    m_y += letterHeight();
    setFont(true, 10);
    place(kTaxPrintLeft, kTaxPrintBand, QStringLiteral("Tax Summery Report."), 0, m_y);
    m_y += letterHeight();
    // Regular 10 point stays set after the heading; the bill rows draw with it and pageFull
    // measures with it.
    setFont(false, 10);
    place(kTaxPrintLeft, kTaxPrintBand,
          taxPrintPeriod(m_from, m_to) + QStringLiteral(" Page No:-") + QString::number(pageNo), 0, m_y);
    m_y += letterHeight();
    rule(kTaxPrintLeft, kTaxPrintBand, m_y);
    double x = kTaxPrintLeft;
    for (const int c : m_shown) {
        const TaxWindowColumn& w = taxWindowColumn(c);
        place(x, w.width, QString::fromLatin1(w.title1), w.align, m_y);
        place(x, w.width, QString::fromLatin1(w.title2), w.align, m_y + letterHeight());
        x += w.step;
    }
    m_y += 2 * letterHeight();
    rule(kTaxPrintLeft, kTaxPrintBand, m_y);
}

void TaxSummaryPrint::windowBill(const TaxSummary::Bill& bill)
{
    double x = kTaxPrintLeft;
    for (const int c : m_shown) {
        const TaxWindowColumn& w = taxWindowColumn(c);
        // Here the month is a number, as in the period line ("05-05-2023"); cellText would give
        // "05-May-2023".
        const QString text = c == TaxSummary::ColDocDate ? bill.date.toString(QStringLiteral("dd-MM-yyyy"))
                                                         : TaxSummary::cellText(bill, c);
        place(x, w.width, text, w.align, m_y);
        x += w.step;
    }
    m_y += letterHeight();
}

void TaxSummaryPrint::windowFoot(int kind)
{
    if (kind == 1) {
        rule(kTaxPrintLeft, 10520, m_y);
        place(10550, kTaxPrintBand, QStringLiteral(" P.T.O. "), 0, m_y);
        // m_y is left where it is, as the next heading sets it anew.
        return;
    }
    if (kind != 2)
        return;
    setFont(true, m_painter->font().pointSizeF());
    rule(kTaxPrintLeft, kTaxPrintBand, m_y);
    double x = kTaxPrintLeft;
    for (const int c : m_shown) {
        const TaxWindowColumn& w = taxWindowColumn(c);
        // Text columns stay blank but still take their step, so each total stands under its own
        // figures.
        if (TaxSummary::isFigure(c))
            place(x, w.width, TaxSummary::totalText(m_totals, c), w.align, m_y);
        x += w.step;
    }
    // Back to regular at the same size, so that only the totals are bold.
    setFont(false, m_painter->font().pointSizeF());
    m_y += letterHeight();
    rule(kTaxPrintLeft, kTaxPrintBand, m_y);
}
