// The look-ups of the product search dialogs (frmSrchPrd, frmSrchMultiPrd): products of the open
// company by code or name with a typed pattern, by the values of their name parts, by the values
// of their extra fields and by supplier. Nothing here writes, and nothing knows a widget.
//
// A typed pattern is one of:
//   "*text"      the column contains text (an empty text: every product);
//   "??text"     the part of the column from character k + 1 (k the number of "?") for as many
//                characters as the text has equals it (only "?": every product);
//   "text"       the column, trimmed, begins with text as typed (blanks included);
// compared trimmed and without regard to case. A "?" after the leading ones is refused.
// Patterns are matched in code on the company's products: no typed text reaches an SQL statement.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace PrdSearch {

inline constexpr QLatin1StringView kBadPattern =
    QLatin1StringView("Selection Criteria string is not correct.");

enum class Column { Name, Code };

enum class PatternKind { Contains, FromPosition, StartsWith, Invalid };

struct Pattern
{
    PatternKind kind = PatternKind::StartsWith;
    QString text;   // what is compared: the typed text without its "*" or leading "?"
    int offset = 0; // FromPosition: number of leading "?"
    int length = 0; // FromPosition: characters compared; StartsWith: length of the typed text
};

Pattern parse(const QString& typed);

// True when the value (as stored) matches the pattern.
bool matches(const Pattern& pattern, const QString& value);

// The key filter of the two search boxes: whether ch may be added to a box holding text. The
// single quote is always refused; "*" only into an empty box and never beside a "?"; nothing
// after a "*" that is not the first character.
bool acceptKey(const QString& text, QChar ch);

struct Row
{
    qint64 id = 0;
    QString code;
    QString name;
};

// The company's products whose column matches the typed pattern, ordered by that column; nullopt
// for an invalid pattern. A database error propagates.
std::optional<QList<Row>> byText(const QSqlDatabase& masters, int companyId, Column column,
                                 const QString& typed);

// Products having any of the chosen name parts: partIds[i] is the chosen id of part i + 1 (0: not
// chosen). Ordered by name. No chosen part gives no rows.
QList<Row> byParts(const QSqlDatabase& masters, int companyId, const QList<qint64>& partIds);

// One condition per extra field with a typed value (exact value); the conditions are joined with
// OR. Each matching value row gives one row, so a product may come twice. Ordered by name.
struct FieldValue
{
    qint64 fieldId = 0;
    QString value;
};
QList<Row> byFields(const QSqlDatabase& masters, int companyId, const QList<FieldValue>& values);

// Products supplied by the account (PrdSource), ordered by name.
QList<Row> bySource(const QSqlDatabase& masters, int companyId, qint64 actId);

// The id of a name part's value (part 1..5) of the company, compared trimmed and upper-cased; 0
// when there is none.
qint64 partId(const QSqlDatabase& masters, int companyId, int part, const QString& text);

// The values of a name part, by name.
QStringList partValues(const QSqlDatabase& masters, int part);

// The group types whose accounts may be a product's source.
const QStringList& sourceGroupTypes();

// The names of the accounts of those types, by name.
QStringList sourceAccountNames(const QSqlDatabase& masters, int companyId);

// An account found by name or by code (trimmed, upper-cased) for the source frame.
struct Source
{
    qint64 actId = 0; // 0: no account of that name or code
    QString name;
    QString code;
    bool partyType = false; // its group type is one of sourceGroupTypes()
};
Source findSource(const QSqlDatabase& masters, int companyId, const QString& text, bool byCode);

// The company's extra fields: id, name and validation kind (trimmed, upper-cased text).
struct Field
{
    qint64 id = 0;
    QString name;
    QString kind;
};
QList<Field> fields(const QSqlDatabase& masters, int companyId);

// The ids joined by "," with no blanks ("12,7,31").
QString joinIds(const QList<qint64>& ids);

} // namespace PrdSearch
