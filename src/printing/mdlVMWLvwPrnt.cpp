// List-view printing, text and graphics modes.
#include "mdlVMWLvwPrnt.h"

#include "AppPaths.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "PrintSpool.h"
#include "ReportError.h"
#include "ReportRender.h"
#include "Rounding.h"
#include "TextPage.h"
#include "db/DbError.h"
#include "mdlRptFunPrint.h"
#include "mdlTextPrint.h"

#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTreeWidget>
#include <memory>

namespace mdlVMWLvwPrnt {
namespace {

using TextPage::kDoubleWidth;
constexpr QChar kCondensedOn = TextPage::kCondensed;
constexpr QChar kCondensedOff = TextPage::kNormal;

// Lines per page set through setTextPageLength; at 0 or less textPageLength goes by the default
// printer instead.
int lengthOverride = 0;

// Whole-number rounding with halves to the even neighbour.
int roundEven(double d)
{
    return static_cast<int>(Rounding::halfEven(d, 0));
}

// A numeric text (thousands separators allowed) with two decimals.
bool formatNumeric(const QString& text, QString* out)
{
    QString plain = text.trimmed();
    plain.remove(u',');
    bool ok = false;
    const double d = plain.toDouble(&ok);
    if (!ok || plain.isEmpty())
        return false;
    *out = LibFun01::FormatNumber(d, 2);
    return true;
}

// Cuts the tag at each "~" and drops what follows the last one. "Sales~May~" gives "Sales", then
// "May" from the rest "May~", and the empty rest ends the loop. A rest of one character ends it
// too, so a lone "~" adds no empty heading.
QStringList headingLines(const QString& tag)
{
    QStringList lines;
    QString rest = tag;
    while (rest.size() >= 2) {
        const int pos = static_cast<int>(rest.indexOf(u'~'));
        if (pos < 0)
            break;
        lines << rest.left(pos);
        rest = rest.mid(pos + 1);
    }
    return lines;
}

QString addressLine()
{
    const Globals& c = g();
    return c.strCompCity + u'-' + c.strCompPin + QStringLiteral(", ") + c.strCompState +
           QStringLiteral(", ") + c.strCompAddExt + QStringLiteral(". Phone: ") + c.strCompPhone +
           QStringLiteral(", ") + c.strCompPhone2;
}

// Tells a group title from an ordinary bold row: no column after the first that is at least
// minimumWidth wide has text. Text in a hidden column, whose width is 0, does not count. widths
// needs an entry for each column, in characters or twips as the caller works; a cell the row lacks
// reads as empty.
bool isGroupLine(const ListRow& row, const QList<ListColumn>& columns, int minimumWidth,
                 const QList<int>& widths)
{
    if (!row.bold)
        return false;
    for (int c = 1; c < columns.size(); ++c)
        if (widths.at(c) >= minimumWidth && !row.cells.value(c).trimmed().isEmpty())
            return false;
    return true;
}

// Builds the text listing in m_p, whose foot and heading callbacks come back to this object.
// head() works out m_widths and m_condensed, which details() reads, so it has to run before the
// first row. The callbacks hold the this pointer, so in a copied or moved writer they would still
// point at the old object.
class TextWriter
{
public:
    // A page breaks when its count comes within two lines of the page length: room for its foot.
    TextWriter(const ListData& data, int pageLength)
        : m_data(data), m_pageLength(pageLength), m_p(pageLength - 2)
    {
        m_p.foot = [this](TextPage::Pages&) { line(kCondensedOff + QString(80, u'-')); };
        m_p.heading = [this](TextPage::Pages&) { head(); };
    }

    QByteArray run()
    {
        head();
        for (const ListRow& row : m_data.rows)
            m_p.counted(details(row));
        // The last foot is counted, and the page filled with empty lines through its length.
        line(kCondensedOff + QString(80, u'-'));
        m_p.setCount(m_p.count() + 1);
        // With a page length of 66 and a count of 40 after the foot, 66 - 40 + 1 = 27 empty lines
        // are asked for.
        m_p.blank(m_pageLength - m_p.count() + 1);
        return m_p.bytes();
    }

private:
    void line(const QString& text) { m_p.line(text); }

    void head()
    {
        m_widths.clear();
        double total = 0;
        int rounded = 0;
        for (const ListColumn& c : m_data.columns) {
            // Ten characters to the inch, less one for the blank written after each column: 1500
            // twips give 10.42 - 1, so 9. A hidden column would come to -1 and is held at 0.
            m_widths << qMax(0, roundEven(c.twips / 1440.0 * 10 - 1));
            // The sum is rounded after each column, not once at the end. Eight columns of 1500
            // twips come to 80 this way and stay in normal print; their exact sum, 83.3, would
            // pass the limit of 81 below.
            total = roundEven(total + c.twips / 1440.0 * 10);
        }
        rounded = static_cast<int>(total);
        m_condensed = rounded >= 81;
        const QChar rowStart = m_condensed ? kCondensedOn : kCondensedOff;

        line(QString());
        line(QString());
        // Each character of the name counts double, as it prints at double width. A name of 20
        // gives (110 - 40) / 4 = 17.5, rounded to 18 blanks; the cast to double keeps that half. A
        // name over 55 characters makes the figure negative before rounding, and the next line
        // holds it at 0.
        const int n = roundEven((110 - 2 * static_cast<double>(g().strCompName.size())) / 4);
        line(QString(qMax(0, n), u' ') + kDoubleWidth + g().strCompName);
        line(kCondensedOff + mdlTextPrint::AlignText(80, g().strCompAdd1 + u' ' + g().strCompAdd2, 2));
        line(kCondensedOff + mdlTextPrint::AlignText(80, addressLine(), 2));
        line(QString());
        for (const QString& h : headingLines(m_data.tag)) {
            if (h.size() <= 79)
                line(kCondensedOff + mdlTextPrint::AlignText(80, h, 0));
            else
                line(kCondensedOn + mdlTextPrint::AlignText(130, h, 0));
        }
        line(kCondensedOff + QString(65, u' ') + QStringLiteral("Page No - ") + QString::number(m_p.page()));
        line(kCondensedOff + QString(80, u'-'));
        // The headings start in the same print width as the rows, else they would not stand over
        // their columns.
        QString heads = rowStart;
        for (int c = 0; c < m_data.columns.size(); ++c)
            heads += mdlTextPrint::AlignText(m_widths.at(c), m_data.columns.at(c).text,
                                             m_data.columns.at(c).align) +
                     u' ';
        line(heads);
        line(kCondensedOff + QString(80, u'-'));
        m_p.setCount(11);
    }

    QString details(const ListRow& row) const
    {
        // A group title is written whole, not cut to its column's width.
        if (isGroupLine(row, m_data.columns, 1, m_widths))
            return QString(kDoubleWidth) + kCondensedOn + row.cells.value(0);
        QString text = m_condensed ? kCondensedOn : kCondensedOff;
        for (int c = 0; c < m_data.columns.size(); ++c) {
            const ListColumn& col = m_data.columns.at(c);
            QString cell = row.cells.value(c);
            // Right alignment marks a column as numeric; a "007" in a left-aligned column stays as
            // it is.
            if (col.align == 1) {
                QString formatted;
                if (formatNumeric(cell, &formatted))
                    cell = formatted;
            }
            text += mdlTextPrint::AlignText(m_widths.at(c), cell, col.align) + u' ';
        }
        return text;
    }

    // Held by reference, so the listing must outlive the writer.
    const ListData& m_data;
    int m_pageLength;
    TextPage::Pages m_p;
    QList<int> m_widths;
    bool m_condensed = false;
};

void report(int number, const QString& description)
{
    Msg::show(QStringLiteral("(Printing) ") + QString::number(number) + u' ' + description,
              Msg::Icon::Information, QStringLiteral("Information Message"));
}

// Graphics mode: positions in twips from the printable area's top-left corner.
class GraphicsWriter
{
public:
    GraphicsWriter(const ListData& data, QPrinter& printer) : m_data(data), m_printer(printer) {}

    // The painter is begun and the page measured before anything is drawn, because the drawing
    // methods work with m_scale and m_height. The last page's foot is drawn here, since
    // pageBreak() draws one just for the page it leaves.
    void run()
    {
        if (!m_printer.isValid() || Printing::noPrinterSetUp(m_printer))
            throw Printing::printerUnusable(m_printer);
        if (!m_painter.begin(&m_printer))
            throw Printing::printerUnusable(m_printer);
        // Device dots per twip: at 600 dpi, 1440 twips become 600 dots. The page height is divided
        // by it, so that it stands in twips like m_y.
        m_scale = m_printer.resolution() / 1440.0;
        m_height = m_printer.pageLayout().paintRectPixels(m_printer.resolution()).height() / m_scale;
        head();
        for (const ListRow& row : m_data.rows) {
            details(row);
            pageBreak();
        }
        foot();
        m_painter.end();
    }

private:
    static constexpr double kLeft = 360;
    static constexpr double kBand = 11520;

    void setFont(bool bold, double size)
    {
        QFont f = m_painter.font();
        f.setBold(bold);
        f.setPointSizeF(size);
        m_painter.setFont(f);
    }
    // Goes by the painter's present font, so the font must be set before a line is placed or m_y
    // is moved on.
    double lineHeight() const { return QFontMetricsF(m_painter.font(), &m_printer).height() / m_scale; }

    // Places a text in a box by its alignment; too wide a text is cut to what fits, at the left.
    void fit(double x, double width, QString text, int align, double y)
    {
        const QFontMetricsF fm(m_painter.font(), &m_printer);
        double w = fm.horizontalAdvance(text) / m_scale;
        // Characters go from the end until the text is narrower than the box. A hidden column has
        // width 0, so its text is cut to nothing and not drawn.
        if (w >= width) {
            while (!text.isEmpty() && fm.horizontalAdvance(text) / m_scale >= width)
                text.chop(1);
            w = 0;
            align = 0;
        }
        if (text.isEmpty())
            return;
        // For a box at 360 that is 1500 wide and a text of 900, right alignment starts at 960,
        // centred at 660 and left at 360.
        const double left = align == 1 ? x + width - w : (align == 2 ? x + (width - w) / 2 : x);
        // drawText places the baseline while y is the top of the line, hence the added ascent.
        m_painter.drawText(QPointF(left * m_scale, y * m_scale + fm.ascent()), text);
    }

    void printLine(double x, double width, const QString& text, int align)
    {
        fit(x, width, text, align, m_y);
        m_y += lineHeight();
    }

    // Draws at m_y and leaves m_y where it is, so a text that follows starts right at the line.
    void rule()
    {
        QPen pen(Qt::black);
        pen.setWidthF(15 * m_scale);
        m_painter.setPen(pen);
        m_painter.drawLine(QPointF(kLeft * m_scale, m_y * m_scale), QPointF(kBand * m_scale, m_y * m_scale));
        m_painter.setPen(Qt::black);
    }

    void head()
    {
        m_y = 360;
        setFont(true, 12);
        printLine(kLeft, kBand, g().strCompName, 2);
        setFont(false, 10);
        printLine(kLeft, kBand, g().strCompAdd1 + u' ' + g().strCompAdd2, 2);
        printLine(kLeft, kBand, addressLine(), 2);
        setFont(true, 10);
        for (const QString& h : headingLines(m_data.tag))
            printLine(kLeft, kBand, h, 0);
        setFont(false, 10);
        printLine(kLeft, kBand, QStringLiteral(" Page No:-") + QString::number(m_page), 0);
        rule();
        setFont(true, 10);
        double x = kLeft;
        for (const ListColumn& c : m_data.columns) {
            // The titles share one m_y, which moves on once, after the loop.
            fit(x, c.twips, c.text, c.align, m_y);
            x += c.twips;
        }
        m_y += lineHeight();
        rule();
        setFont(false, 10);
    }

    void details(const ListRow& row)
    {
        QList<int> widths;
        for (const ListColumn& c : m_data.columns)
            widths << c.twips;
        setFont(row.bold, 10);
        if (isGroupLine(row, m_data.columns, 1, widths)) {
            // Unlike in the text listing, the title is cut to the first column's width here.
            fit(kLeft, m_data.columns.value(0).twips, row.cells.value(0), 0, m_y);
        } else {
            double x = kLeft;
            for (int c = 0; c < m_data.columns.size(); ++c) {
                const ListColumn& col = m_data.columns.at(c);
                QString cell = row.cells.value(c);
                QString formatted;
                if (col.align == 1 && formatNumeric(cell, &formatted))
                    cell = formatted;
                fit(x, col.twips, cell, col.align, m_y);
                x += col.twips;
            }
        }
        m_y += lineHeight();
    }

    void pageBreak()
    {
        const double letter = QFontMetricsF(m_painter.font(), &m_printer).height() / m_scale;
        // Keeps three lines free at the bottom, measured in the font of the row just drawn. With a
        // line of 240 twips and a page of 15840 the break comes once m_y reaches 15120.
        if (m_y + 3 * letter >= m_height) {
            foot();
            m_printer.newPage();
            // Counted up before head(), which prints it.
            ++m_page;
            head();
        }
    }

    void foot()
    {
        // rule() draws at m_y, so m_y is moved to the foot's place, 360 twips above the bottom
        // edge, and then put back.
        const double y = m_y;
        m_y = m_height - 360;
        rule();
        m_y = y;
    }

    const ListData& m_data;
    QPrinter& m_printer;
    QPainter m_painter;
    double m_scale = 1;
    double m_height = 0;
    double m_y = 360;
    int m_page = 1;
};

} // namespace

// Copies what the list holds, so the writers do not need the widget. Top-level items are read
// without their children, and the columns come in logical order even when the user has moved them.
ListData readListView(const QTreeWidget& lv)
{
    ListData d;
    d.tag = lv.property("Tag").toString();
    const QTreeWidgetItem* header = lv.headerItem();
    for (int c = 0; c < lv.columnCount(); ++c) {
        ListColumn col;
        col.text = header->text(c);
        // A hidden column stays in at width 0, so cells and columns keep the same numbering. 100
        // pixels become 1500 twips.
        col.twips = lv.isColumnHidden(c) ? 0 : lv.columnWidth(c) * 15;
        const Qt::Alignment a = Qt::Alignment(header->textAlignment(c));
        col.align = (a & Qt::AlignRight) ? 1 : ((a & Qt::AlignHCenter) ? 2 : 0);
        d.columns << col;
    }
    for (int i = 0; i < lv.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lv.topLevelItem(i);
        ListRow row;
        // The first column's font speaks for the whole row.
        row.bold = item->font(0).bold();
        for (int c = 0; c < lv.columnCount(); ++c)
            row.cells << item->text(c);
        d.rows << row;
    }
    return d;
}

QByteArray textListing(const ListData& data, int pageLength)
{
    return TextWriter(data, pageLength).run();
}

int textPageLength()
{
    if (lengthOverride > 0)
        return lengthOverride;
    if (QPrinterInfo::defaultPrinter().isNull())
        return 66;
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    // A printable height of 10.5 inches gives 63 lines.
    return roundEven(printer.pageLayout().paintRect(QPageLayout::Inch).height() * 6);
}

void setTextPageLength(int lines)
{
    lengthOverride = lines;
}

void drawListing(const ListData& data, QPrinter& printer)
{
    GraphicsWriter(data, printer).run();
}

void PrintListView(const QTreeWidget& lv, int mode, int noCopy, Paper paper)
{
    PrintListing(readListView(lv), mode, noCopy, paper);
}

bool PrintListing(const ListData& data, int mode, int noCopy, Paper paper)
{
    if (mode == 0) {
        const QString path = AppPaths::join(AppPaths::programFolder(), QStringLiteral("LvwPrint.txt"));
        QFile file(path);
        if (file.exists())
            file.remove();
        if (!file.open(QIODevice::WriteOnly)) {
            report(75, QStringLiteral("%1: %2").arg(path, file.errorString()));
            return false;
        }
        const QByteArray bytes = textListing(data, textPageLength());
        const bool written = file.write(bytes) == bytes.size();
        // Closed before the file is handed on by its path, so that no bytes are still waiting in
        // the buffer.
        file.close();
        if (!written) {
            report(61, QStringLiteral("%1 could not be written completely.").arg(path));
            return false;
        }
        if (noCopy)
            return true;
        QString printer;
        try {
            // GetPrinterName gives an empty text both for a blank setting and for a printer that
            // is not installed, so the blank setting is asked about first and gets its own
            // message.
            if (!mdlRptFun::PrinterChosen(g().intCompId)) {
                Msg::show(mdlRptFun::kNoPrinterChosen, Msg::Icon::Information, QStringLiteral("Message"));
                return false; // the file stays for a later print
            }
            printer = mdlRptFun::GetPrinterName(g().intCompId);
        } catch (const db::DbError&) {
            return false; // already shown by the look-up; the file stays for a later print
        }
        const Printing::SpoolResult r = Printing::sendFileToPrinter(path, printer);
        if (!r.ok)
            report(r.number, r.description);
        return r.ok;
    }
    if (mode == 1) {
        try {
            std::unique_ptr<QPrinter> printer = Printing::makePrinter(QString());
            // Turned before drawListing, which measures the page for its breaks.
            if (paper != Paper::AsSet)
                printer->setPageOrientation(paper == Paper::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
            drawListing(data, *printer);
            return true;
        } catch (const Printing::ReportError& e) {
            report(e.number(), e.description());
        }
    }
    // Reached after a reported graphics failure, and for a mode other than 0 and 1, which prints
    // nothing.
    return false;
}

} // namespace mdlVMWLvwPrnt
