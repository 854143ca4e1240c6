// Restaurant bills printed as plain text, 80 columns, for a text-mode printer: the KOT bill
// (KotBill.txt; margins of document kind 104, padded to a fixed length) in two variants, and the
// parcel and party bills (ParcelBill.txt, PartyBill.txt; an item area of 12 lines). A bill is
// printed as saved: the caller hands over the bill read back from the files, never the boxes.
#pragma once

#include "MdlKOTPrint.h"
#include "RestBillStore.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace RestBillPrint {

inline constexpr int kKotBillDocKind = 104; // the Frmt1 margin row and PrnFrmt text row of the KOT bill
inline constexpr int kKotBillLines = 36;    // the page the item filler pads to (with the margins)
inline constexpr int kBillItemArea = 12;    // parcel and party bills: item lines before the footer
// The KOT bill's text-format code that prints no text bill.
inline const QString kNoTextFormat = QStringLiteral("43");

// The texts as the bill shows them.
struct PrintLine
{
    QString code;
    QString name;
    QString qty;
    QString rate;
    QString amount;
};

struct Printed
{
    QString prefix;
    QString billNo;
    QDate date;
    QString time; // "hh:mm"
    QString persons;
    QString tableNo; // KOT bill: the main table's number
    QString party;
    QString payText;
    QString cardName; // empty: no card
    QString cardNo;
    QDate cardExpiry;
    QString captain; // KOT bill: the captain of the tickets billed; empty after a search
    QList<PrintLine> lines;
    QString gross;
    QString discVal; // "0.00" prints no discount line
    QString taxVal;  // "0.00" prints no tax line
    QString net;
    double netValue = 0; // rupees, for the amount in words
};

// The printed texts of a saved bill: table number and party name from the masters file.
Printed fromBill(const RestBillStore::Bill& bill, const QSqlDatabase& masters, const QString& captain);

// KOT bill variants: after "S&ave && Print (F12)" the columns are parted by blanks and the phone
// line always carries the second phone; "&Print" parts them by "|", adds the second phone only
// when there is one and starts the amount in words condensed.
enum class KotVariant { SaveAndPrint, Print };

// The KOT bill's lines (without line ends). margins: top and bottom blank lines; none: no margin
// row, printed without margins.
QStringList kotLines(const Printed& b, const MdlKOTPrint::Company& c,
                     std::optional<std::pair<int, int>> margins, KotVariant variant);
// The parcel or party bill's lines.
QStringList billLines(const Printed& b, const MdlKOTPrint::Company& c, RestBillStore::BillType type);

enum class Outcome { Printed, NoTextFormat, Failed };

// Writes the bill's file in the print folder of the open company and copies it to its text
// printer ("LPT1" when none is named). Every failure is shown to the operator and answered as
// Failed, so that the caller never says the bill was printed when it was not. NoTextFormat: the
// company's KOT bill format prints no text; nothing is written and the operator is told.
Outcome print(const Printed& b, RestBillStore::BillType type, KotVariant variant = KotVariant::Print);

} // namespace RestBillPrint
