// Small helpers the forms share: choosing a combo entry by text or id, giving a form's date
// pickers their working date, reading a day-month-year text, cleaning a name, renumbering the
// bill-wise rows of a document, and finding or opening the previous financial year's file.
#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

#include <optional>

class QComboBox;
class QWidget;

namespace JZUtil01 {

// With a text: selects the first entry whose text equals it, both trimmed and compared without
// regard to case (" cash " selects "Cash"). When none does, no entry is chosen and an editable
// combo is left holding the text as given. Without a text: itemData below 0 chooses no entry;
// 0 or more selects the first entry whose item data (Qt::UserRole) equals it (an entry added
// without data reads 0), and leaves the choice as it was when none does.
// Returns whether an entry was selected.
bool SelectComboItem(QComboBox* combo, int itemData, const QString& text);

// Sets every date picker (QDateEdit, QDateTimeEdit; not time-only pickers) of the form to the
// working date: the date of the last entered document (g().varLastDocDate) when it lies in the
// open year, else today when it does, else the year's first day when today is before the year
// and its last day when today is after it. Without an open year, today.
void SetDatePickersToWorkDate(QWidget* form);
void SetDatePickersToWorkDate(QWidget* form, const QDate& today);

// The working date of the rule above.
QDate WorkDate(const QDate& today);

// Reads a date written day first: "05/03/2004", "5-3-04", "05.03.2004", "05-Mar-2004",
// "05 March 2004" (two-digit years 00-29 are 20xx, 30-99 19xx). An empty text gives no date
// (an invalid QDate) without a message; a text that is no such date shows the "(Util-01/02) "
// box and gives no date either.
QDate ParseDayMonthYear(const QString& text);

// The text without single quotes, trimmed and in upper case: " o'neil's shop " -> "ONEILS SHOP".
QString RemoveQuotesUpper(const QString& text);

// Moves a document's bill-wise rows (AgA1, then AgA2) from its old prefix and number to the new
// ones. Runs inside the caller's transaction on cn and has no handler of its own: a failing
// statement throws db::DbError to the caller.
void RenumberBillWiseRows(const QSqlDatabase& cn, const QString& oldPrefix, qint64 oldNumber,
                          const QString& newPrefix, qint64 newNumber, int docId, int companyId, int yearId);

// True when the company has a financial year (OldMst of the system database cnSys) that ends on
// the day before date. yearId is not used; the callers pass the open year's. A database error
// shows the "(Util-01/20 Check Last Year) " box and gives false.
bool CheckLastYear(const QDate& date, int companyId, int yearId, const QSqlDatabase& cnSys);

// The open connection to the file of that previous year (OldMst.DbName, trimmed, in the data
// folder g().strDataPath); none when there is no such year. When the year's file cannot be read
// or opened, the "(Util-01/19 Last connection) " box is shown and none is returned.
// The connection is the process's one connection to that file: close it with CloseLastYearDb.
std::optional<QSqlDatabase> OpenLastYearDb(const QDate& date, int companyId, int yearId,
                                           const QSqlDatabase& cnSys);

// Closes a connection that OpenLastYearDb returned.
void CloseLastYearDb(const QSqlDatabase& cn);

} // namespace JZUtil01
