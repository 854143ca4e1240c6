// The printed form of the standard tax summary, page by page, as its caller drives it: the caller
// opens the text stream (or begins the printer), sets the first page number and prints the first
// heading, walks the bills, prints the totals and closes the stream (or ends the printer).
//
// Text mode writes lines for a dot-matrix printer with condensed print (Latin-1, CR LF) to the
// stream: 12 heading lines a page (two empty lines, the company name in double width indented by
// blanks, the address and city lines centred in 80 columns, an empty line, the title, the period
// with the page number, a rule, the two title lines of the chosen columns, a rule), at most 55 bill
// lines, and, when another bill follows a full page, the " P.T.O. " rule and the next heading.
// Window mode draws the same on the printer at positions in twips (1/1440 inch) from the printable
// area's top-left corner, the bill lines from x 360, a new page when three text lines or less of
// room are left below the last. The print has no LST, CST number, VAT 5 % or serial number
// column; the party's bill number only for Purchase All.
#pragma once

#include "TaxSummary.h"

#include <QDate>
#include <QFont>
#include <QStringList>

class QIODevice;
class QPainter;

class TaxSummaryPrint
{
public:
    enum class Mode { None, Text, Window };
    static constexpr int kPageLength = 70; // text lines of a page

    TaxSummaryPrint(const TaxSummary::Flags& flags, int kind, const QDate& from, const QDate& to);

    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }
    void setFlags(const TaxSummary::Flags& flags);
    void setPeriod(int kind, const QDate& from, const QDate& to);
    // Where the lines go: a stream the caller opened for writing (text mode); nullptr: closed, and
    // a text line then fails with its box.
    void setTextStream(QIODevice* stream) { m_stream = stream; }
    // The painter the caller began on the printer (window mode).
    void setPainter(QPainter* painter);
    int pageNo = 1;

    // Prints each bill of the summary (the page ending before a bill when the page is full) and
    // takes its totals for the closing foot; neither the first heading nor the totals.
    void PrintTaxSummary(const TaxSummary::Summary& summary);
    // The bill's line, after ending a full page.
    void PrintTaxBillRow(const TaxSummary::Bill& bill);
    // Ends the page when it is full: the P.T.O. foot, a new page, its heading.
    void CheckTaxPageEnd();
    // The heading of the page pageNo.
    void PrintTaxPageHead();
    // Kind 1: the page's " P.T.O. " foot; kind 2: the totals between two rules.
    void PrintTaxPageFoot(int kind);

    // The text lines, shared by every text print of the summary.
    static QStringList headingLines(const QList<int>& shown, const QDate& from, const QDate& to, int page);
    static QString billLine(const QList<int>& shown, const TaxSummary::Bill& bill);
    static QString ptoLine();
    static QStringList totalLines(const QList<int>& shown, const TaxSummary::Summary& totals);

private:
    bool write(const QStringList& lines, const QString& step);
    bool pageFull() const;
    // Window mode, in twips.
    double letterHeight() const;
    void setFont(bool bold, double points);
    void place(double x, double width, const QString& text, int align, double y);
    void rule(double from, double to, double y);
    void windowHeading();
    void windowBill(const TaxSummary::Bill& bill);
    void windowFoot(int kind);

    TaxSummary::Flags m_flags{};
    int m_kind = 0;
    QDate m_from;
    QDate m_to;
    QList<int> m_shown;
    Mode m_mode = Mode::None;
    QIODevice* m_stream = nullptr;
    QPainter* m_painter = nullptr;
    TaxSummary::Summary m_totals; // the walk's totals (bills left empty)
    int m_lines = 0;              // text lines of the page so far
    double m_y = 360;             // window mode: the next line's top, twips
    double m_scale = 1;           // device units a twip
};
