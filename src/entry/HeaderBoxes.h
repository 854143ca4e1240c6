// The boxes of a document window's header, made one way for every window: a text box and the
// text of a list box never take the single quote, a list box drops its list when the keyboard
// reaches it and keeps the typing (ListDrop), a date box shows dd-MM-yyyy; a list box filled
// from a query keeps what the operator typed; the date a new document starts on; and the two
// focus rules the header's checks follow (a check whose box lost the keyboard to another window
// does nothing; a refused box takes the keyboard back once the message has closed).
#pragma once

#include "DocumentState.h"
#include "db/Query.h"

#include <QDate>
#include <QString>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QWidget;

namespace Entry {

// A caption of the header whose mnemonic takes the keyboard to its box.
QLabel* headerLabel(const QString& text, QWidget* buddy, QWidget* parent);
QLineEdit* headerTextBox(const QString& name, int maxLength, QWidget* parent);
QComboBox* headerListBox(const QString& name, QWidget* parent);
QDateEdit* headerDateBox(const QString& name, QWidget* parent);
// The due days box "TxtDueDays": up to four digits typed.
QLineEdit* dueDaysBox(QWidget* parent);

// The list's entries from the query (its first column the item data, its second the text), the
// text typed kept, no entry chosen. Throws db::DbError.
void fillList(QComboBox* box, const QSqlDatabase& cn, const QString& sql, const db::Params& params);

// The company's accounts whose group is of one of the types (allBut: of every type but these), by
// name. Throws db::DbError.
void fillAccounts(QComboBox* box, const QSqlDatabase& cnMaster, int companyId, const QStringList& groupTypes,
                  bool allBut = false);
// The same accounts as the rows of a list model (a grid's account column): the name, its ActId as
// the item's data. Throws db::DbError.
void loadAccounts(QStandardItemModel& model, const QSqlDatabase& cnMaster, int companyId,
                  const QStringList& groupTypes, bool allBut = false);

// The date of the last document saved in the session when it lies in the open year, else today,
// kept inside the year.
QDate workDate();

// True when a header box's check is not to run as it is left: no document is being typed, the
// focus goes to a button that leaves (Cancel, Close) or the keyboard went to another window.
bool headerCheckSkipped(DocumentState state, const QWidget* window);

// Keeps the date box inside the open year once it is left (a date before the year becomes its
// first day, one after it its last). Does nothing, and returns false, when no year is open or the
// keyboard went to another window.
bool keepInYear(QDateEdit* box, const QWidget* window);

// True when the keyboard went to another window (or the program lost it): a check of a box that
// ends then does nothing.
bool focusLeft(const QWidget* window);

// Gives the box the keyboard once the events under way are done (after a refusal's message).
void stayIn(QWidget* box);

} // namespace Entry
