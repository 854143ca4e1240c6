// The one page model of the text prints: the account books, statements and lists as much as the
// bills. A text print is lines of fixed columns for a dot-matrix printer on continuous stationery,
// Latin-1 with every line ended by CR LF. A page is the lines written for it: no form feed is ever
// written, so a page that ends early is filled with empty lines by its layout.
//
// A layout writes its lines through `Pages`: plain lines (headings, feet, totals) and counted
// lines (the rows the page length is reckoned in). When the count reaches the page length the
// page breaks: the layout's foot of the page ending (page totals, the carried-forward line, the
// page number, the bottom margin), then the next page's heading (top margin, titles, the
// brought-forward line), which sets the count it starts from. "Selected Pages" lays out the pages
// before the first chosen one without writing them, so the print starts at that page's heading
// with every running total as if the earlier pages had been printed.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <functional>

namespace TextPage {

// The printer's control characters the text prints use.
inline constexpr QChar kDoubleWidth = QChar(14); // double width to the end of the line
inline constexpr QChar kCondensed = QChar(15);   // condensed print on
inline constexpr QChar kNormal = QChar(18);      // condensed print off

// The lines as the printer gets them: Latin-1, every line ended by CR LF.
QByteArray bytes(const QStringList& lines);

class Pages
{
public:
    // `length`: the counted lines of a page (0 or less: the page never breaks). `firstPage`: the
    // first page written; the earlier ones are laid out only.
    explicit Pages(int length = 0, int firstPage = 1);

    // What a page break writes: the foot of the page that ends (page() is still its number), then
    // the heading of the next (page() already the new number; the count is 0 until it sets one).
    std::function<void(Pages&)> foot;
    std::function<void(Pages&)> heading;

    // A line that does not count toward the page.
    void line(const QString& text);
    void lines(const QStringList& texts);
    // `count` empty lines (none when 0 or less), not counted.
    void blank(int count);
    // A counted line: the page breaks once the count reaches the page length.
    void counted(const QString& text);
    // A counted line whose page break the layout decides itself (see full()).
    void countedOnly(const QString& text);
    // The foot of this page, the next page number and its heading.
    void breakPage();

    // True when the count has reached the page length.
    bool full() const;
    int count() const { return m_count; }
    void setCount(int count) { m_count = count; }
    int page() const { return m_page; }
    int length() const { return m_length; }
    // False while a page before the first chosen one is laid out.
    bool writing() const { return m_page >= m_firstPage; }

    // What was written.
    const QStringList& written() const { return m_out; }
    QByteArray bytes() const { return TextPage::bytes(m_out); }

private:
    int m_length;
    int m_firstPage;
    int m_page = 1;
    int m_count = 0;
    QStringList m_out;
};

// How an empty print is delivered.
enum class EmptyPrint {
    NotWritten, // nothing written or sent; an earlier file of the name stays
    Written,    // the earlier file replaced by an empty one, nothing sent
};

// Writes the text to the path (as PDF when the name asks for one), replacing an earlier file, and
// hands it to the company's text printer when asked (its printer setting; "LPT1" when none). An
// empty print says "There is nothing to print on the chosen pages.". Answers false after telling
// the user when nothing went out.
bool deliver(const QByteArray& text, const QString& path, bool toPrinter,
             EmptyPrint empty = EmptyPrint::NotWritten);

// The file of that name in the company's print folder (made when missing; the program folder when
// the company names none); empty after the error box when the folder cannot be made.
QString printFolderFile(const QString& name);

} // namespace TextPage
