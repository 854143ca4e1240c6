// The general settings form's state and how it maps to the company settings strings and the
// print, heading, caption and code-range tables. No widget: frmPrdSet copies its controls into a
// State and back. The controls are described here once (name, caption, position, values), so
// the form builds them from these tables.
#pragma once

#include "CompanySettings.h"
#include "Refusal.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace PrdSetStore {

enum class Tab { General, Printer, Heading, SalesRate, ProductNumber, Tax, Hotel, Systems };

// How a tick box reads its position when the form loads.
enum class Load {
    NotOne,    // ticked unless the character is "1"
    Numeric,   // ticked when the numeric value is not 0
    IsOne,     // ticked for "1", else unticked
    OneOrZero, // "1" ticks, "0" unticks, anything else leaves the box as it was
    OneOrTwo   // "1" ticks, "2" unticks, anything else leaves the box as it was
};

struct Check
{
    const char* control;
    const char* caption;
    Tab tab;
    const CompanySettings::Option* option;
    const char* ticked;
    const char* unticked;
    Load load;
    const CompanySettings::Option* readOption = nullptr; // read elsewhere than written; nullptr: option
};

// What an option group with nothing chosen writes.
enum class None { Blank, Zero, Keep };

struct Choice
{
    const char* control;
    const char* caption;
    const char* value;
};

struct Group
{
    const char* frame;
    Tab tab;
    const CompanySettings::Option* option;
    QList<Choice> choices;
    None none;
};

const QList<Check>& checks();
const QList<Group>& groups();

// The rounding entries: unit digit 1 to 6 and style 1, 2.
const QStringList& roundUnits();  // "5 Paise" ... "1 Rupee"
const QStringList& roundStyles(); // "Full Rounding", "Half Rounding"

struct State
{
    QHash<QString, bool> ticked;    // by control name
    QHash<QString, QString> chosen; // by option name: the chosen value, "" none
    bool round = false;
    int roundUnit = 0;  // 1-6, 0 none
    int roundStyle = 0; // 1-2, 0 none
    QString copies = QStringLiteral("1");
};

// The controls' state for the strings (boxes not named by a readable character stay unticked).
State fromStrings(const CompanySettings::Strings& s);

struct Applied
{
    CompanySettings::Strings strings;
    int billCopies = 1;
    bool copiesOutOfRange = false; // the range message is due
    int noEditPass = 0;
};
// Writes the state into the strings; positions the form does not show keep their characters.
Applied toStrings(const State& state, const CompanySettings::Strings& current);

inline constexpr QLatin1StringView kCopiesRange =
    QLatin1StringView("Number of copies of bill to print should be in the range of 1 and 9");

// What the form keeps in the settings file besides the company strings: the printer and folder
// the bills go to, the two product-number captions and the heading lines of one document kind.
struct PrintValues
{
    QString printer;
    QString folder;
    QString cap1;
    QString cap2;
    int docId = 0; // document whose heading lines are shown; 0 none
    QStringList lines = QStringList(5);
};
struct Stored
{
    bool hasCaptions = false;
    QString cap1, cap2;
    bool hasPrintSet = false;
    QString printer, folder;
};
Stored loadPrint(const QSqlDatabase& cnSet, int companyId);
QStringList headingLines(const QSqlDatabase& cnSet, int companyId, int docId); // 5 lines, empty without a row

// The checks before a save; an empty text when it may go on, else the tab (a Tab) and the
// control the cursor goes to.
Documents::Refusal validate(const State& state, const PrintValues& print);

// Saves everything, one transaction per file: the strings (system database), then captions,
// print settings and heading lines (settings file), then the code-range product fields (masters
// file). The first failure stops the save and propagates (db::DbError); a file already committed
// stays saved. Sets intBillCopies, intNoEditPass and strLocFldr when their file is saved.
Applied save(const QSqlDatabase& cnSys, const QSqlDatabase& cnSet, const QSqlDatabase& cnMaster,
             int companyId, const State& state, const PrintValues& print);

} // namespace PrdSetStore
