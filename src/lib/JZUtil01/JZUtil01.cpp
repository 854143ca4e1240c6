/*
 * Gives the forms separate helpers that keep no state of their own; the open year, the last
 * document date and the data folder come from g(). The check for a previous year and the opening
 * of its file share one query, so both mean the same year. Those two turn a database error into a
 * box and an empty answer, while the renumbering lets it through to its caller.
 */
#include "JZUtil01.h"

#include "Globals.h"
#include "LibErrorBoxes.h"
#include "Msg.h"
#include "TypedDate.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QUrl>

namespace JZUtil01 {
namespace {

// The module's own box: the routine's tag, the error's description, number and source.
void informativeBox(const QString& tag, const QString& description, int number, const QString& source)
{
    Msg::show(tag + description + u' ' + QString::number(number) + u' ' + source, Msg::Icon::Information,
              QStringLiteral("Informative message"));
}

QString comparable(const QString& text)
{
    return text.trimmed().toUpper();
}

// A day as ISO text, the way OldMst.OldToDt holds it.
QString isoDay(const QDate& date)
{
    return date.toString(Qt::ISODate);
}

// The key is the closing day: for a date of 2004-04-01 the callers bind 2004-03-31. The substr
// keeps the first ten characters, so a time stored after the day does not spoil the match.
const QString kLastYearSql =
    QStringLiteral("Select DbName from OldMst where NewId = ? and substr(OldToDt, 1, 10) = ?");

} // namespace

bool SelectComboItem(QComboBox* combo, int itemData, const QString& text)
{
    if (!combo)
        return false;
    if (!text.isEmpty()) {
        const QString wanted = comparable(text);
        for (int i = 0; i < combo->count(); ++i) {
            if (comparable(combo->itemText(i)) == wanted) {
                combo->setCurrentIndex(i);
                return true;
            }
        }
        // No entry has that text: an editable combo keeps it as typed; a drop-down list, which
        // cannot hold a text of its own, shows no entry rather than a wrong one.
        combo->setCurrentIndex(-1);
        // Set after the index, because clearing the index also clears the edit line and would wipe
        // the typed text.
        if (combo->isEditable())
            combo->setEditText(text);
        return false;
    }
    if (itemData < 0) {
        combo->setCurrentIndex(-1);
        return false;
    }
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toInt() == itemData) {
            combo->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QDate WorkDate(const QDate& today)
{
    const QDate from = g().dtYearFrom;
    const QDate to = g().dtYearTo;
    if (!from.isValid() || !to.isValid())
        return today;
    const QDate last = g().varLastDocDate.toDate();
    // Both ends of the year count as inside it. In a year from 2004-04-01 to 2005-03-31, a last
    // document of 2005-06-10 is passed over and today is tried; if today is 2005-07-02, the result
    // is 2005-03-31.
    if (last.isValid() && last >= from && last <= to)
        return last;
    if (today >= from && today <= to)
        return today;
    return today < from ? from : to;
}

void SetDatePickersToWorkDate(QWidget* form)
{
    SetDatePickersToWorkDate(form, QDate::currentDate());
}

void SetDatePickersToWorkDate(QWidget* form, const QDate& today)
{
    if (!form)
        return;
    const QDate date = WorkDate(today);
    const QList<QDateTimeEdit*> pickers = form->findChildren<QDateTimeEdit*>();
    for (QDateTimeEdit* picker : pickers) {
        if (picker->displayedSections() & QDateTimeEdit::DateSections_Mask)
            picker->setDate(date);
    }
}

QDate ParseDayMonthYear(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QDate();
    const TypedDate::Reading r = TypedDate::read(t, true);
    // Only a complete reading counts; any other state becomes an invalid date and ends in the box
    // below.
    const QDate date = r.state == TypedDate::State::Complete ? r.date : QDate();
    if (!date.isValid()) {
        informativeBox(QStringLiteral("(Util-01/02) "), QStringLiteral("'%1' is not a date.").arg(t), 13,
                       QStringLiteral("Zentavo"));
        return QDate();
    }
    return date;
}

QString RemoveQuotesUpper(const QString& text)
{
    QString t = text.trimmed();
    t.remove(u'\'');
    // Trimmed a second time because removing a quote can leave a blank at the edge: "' shop" is "
    // shop" after the removal.
    return t.trimmed().toUpper();
}

void RenumberBillWiseRows(const QSqlDatabase& cn, const QString& oldPrefix, qint64 oldNumber,
                          const QString& newPrefix, qint64 newNumber, int docId, int companyId, int yearId)
{
    // A table name cannot be bound as a parameter, so it comes from this fixed list, while the
    // values are bound. The old prefix and number stand in the condition, so a table without such
    // rows is left unchanged and raises no error.
    for (const char* table : {"AgA1", "AgA2"}) {
        db::exec(cn,
                 QStringLiteral("Update ") + QLatin1String(table) +
                     QStringLiteral(" set DocPref = ?, DocNo = ? where NewId = ? and OldId = ? and DocId = ? "
                                    "and DocPref = ? and DocNo = ?"),
                 {newPrefix, newNumber, companyId, yearId, docId, oldPrefix, oldNumber});
    }
}

bool CheckLastYear(const QDate& date, int companyId, int /*yearId*/, const QSqlDatabase& cnSys)
{
    try {
        return db::exists(cnSys, kLastYearSql, {companyId, isoDay(date.addDays(-1))});
    } catch (const db::DbError& e) {
        LibErrorBoxes::noticeBox(QStringLiteral("(Util-01/20 Check Last Year) "), e);
        return false;
    }
}

std::optional<QSqlDatabase> OpenLastYearDb(const QDate& date, int companyId, int /*yearId*/,
                                           const QSqlDatabase& cnSys)
{
    try {
        const QVariant name = db::scalar(cnSys, kLastYearSql, {companyId, isoDay(date.addDays(-1))});
        // No matching year is an ordinary answer and shows no box. A year whose file name is blank
        // is treated as an error instead: it throws and is reported by the handler below.
        if (!name.isValid())
            return std::nullopt;
        const QString fileName = name.toString().trimmed();
        if (fileName.isEmpty())
            throw db::DbError(QStringLiteral("The previous year has no file name."), 0, kLastYearSql,
                              QStringLiteral("Zentavo"));
        // filePath joins the name to the data folder, but leaves a name that is already an
        // absolute path as it is.
        return db::openDataFile(QDir(g().strDataPath).filePath(fileName), db::FileKind::Year);
    } catch (const db::DbError& e) {
        LibErrorBoxes::noticeBox(QStringLiteral("(Util-01/19 Last connection) "), e);
        return std::nullopt;
    }
}

void CloseLastYearDb(const QSqlDatabase& cn)
{
    // The connection's database name can be a file URL rather than a plain path. db::close is
    // given the local path in that case, and the name unchanged otherwise.
    const QUrl url(cn.databaseName());
    db::close(url.isLocalFile() ? url.toLocalFile() : cn.databaseName());
}

} // namespace JZUtil01
