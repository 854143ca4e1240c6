// The kitchen order ticket printed for the kitchen as plain text (Kot.txt in the print folder):
// the company in double width, "K O T", the ticket's number, date, time, guests, table and
// captain, the item table, blank item rows to fill the 36-line page, and the closing rule. It
// prints what KOT entry shows, so an unsaved ticket prints as well. The page itself (margins of
// document kind 256, item area, filler) is the text bill engine's.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace MdlKOTPrint {

inline constexpr int kKotDocKind = 256; // the Frmt1 margin row of the ticket
inline constexpr int kKotPageLines = 36;

struct PrintLine
{
    QString name; // as the grid shows them
    QString qty;
    QString rate;
    QString amount;
};

struct PrintTicket
{
    QString kotNo;
    QDate date;
    QString time; // "hh:mm"
    QString persons;
    QString tableNo;
    QString captain;
    QList<PrintLine> lines;
};

struct Company
{
    QString name, add1, add2, city, pin, state, addExt, phone, phone2;
};
// The open company's particulars (g()).
Company openCompany();

// What the restaurant's text prints (the ticket and the bills) share: the printer's control
// characters, columns cut and padded to their width, and the company's heading lines.
inline constexpr char16_t kCondensed = 15;     // condensed print on
inline constexpr char16_t kDoubleWidth = 14;   // double width for the rest of the line
inline constexpr char16_t kCondensedOff = 18;  // condensed print off
QString left(int width, const QString& text);  // cut to width, blanks on the right
QString right(int width, const QString& text); // cut to width, blanks on the left
// The name in double width after blanks that centre it (none for 40 characters or more).
QString companyName(const Company& c);
QString companyAddress(const Company& c); // centred in 80 columns
// "City-Pin, State, Ext. Phone: phone" and ", phone2" (always, or only when there is one),
// centred in 80 columns.
QString companyCity(const Company& c, bool phone2Always);

// The ticket's lines (without line ends). margins: top and bottom blank lines; none: no margin
// row, printed without margins.
QStringList lines(const PrintTicket& t, const Company& c, std::optional<std::pair<int, int>> margins);

// Writes Kot.txt for the open company and copies it to its text printer ("LPT1" when none is
// named). No margin row: "Printing format margin is not defined." first, then the ticket without
// margins. A failure is shown; the caller goes on. Returns the file written ("" when none).
QString PrintKot(const PrintTicket& t);

} // namespace MdlKOTPrint
