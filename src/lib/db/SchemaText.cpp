#include "SchemaText.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringTokenizer>

namespace db {
namespace {

// The first word of a column definition, up to the first character that is no letter, digit or
// underscore ("PRIMARY" of "PRIMARY KEY (A, B)").
QStringView leadingWord(QStringView text)
{
    qsizetype n = 0;
    while (n < text.size() && (text[n].isLetterOrNumber() || text[n] == u'_'))
        ++n;
    return text.left(n);
}

// A table constraint (PRIMARY KEY (...), UNIQUE, CHECK, FOREIGN KEY, CONSTRAINT name), not a column.
bool isTableConstraint(QStringView part)
{
    const QStringView word = leadingWord(part);
    for (const char* keyword : {"PRIMARY", "UNIQUE", "CHECK", "FOREIGN", "CONSTRAINT"})
        if (word.compare(QLatin1StringView(keyword), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The text before the first white space (the column's name, as written).
QString firstToken(const QString& part)
{
    for (qsizetype i = 0; i < part.size(); ++i)
        if (part[i].isSpace())
            return part.left(i);
    return part;
}

// Splits a column list at commas outside parentheses and quotes; each part trimmed.
QStringList splitTopLevel(QStringView body)
{
    QStringList parts;
    int depth = 0;
    QChar quote;
    qsizetype start = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"' || c == u'`') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && depth == 0) {
            parts << body.sliced(start, i - start).trimmed().toString();
            start = i + 1;
        }
    }
    const QStringView last = body.sliced(start).trimmed();
    if (!last.isEmpty())
        parts << last.toString();
    return parts;
}

} // namespace

QString unquote(QString name)
{
    if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'`' || name.front() == u'['))
        name = name.mid(1, name.size() - 2);
    return name;
}

QStringList splitStatements(const QString& script)
{
    QStringList statements;
    QString current;
    for (const QStringView line : qTokenize(script, u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u"--"))
            continue;
        current += line;
        current += u'\n';
        if (trimmed.endsWith(u';')) {
            statements << QStringView(current).trimmed().chopped(1).trimmed().toString();
            current.clear();
        }
    }
    if (!QStringView(current).trimmed().isEmpty())
        statements << QStringView(current).trimmed().toString();
    return statements;
}

bool parseCreateTable(const QString& statement, TableDecl* decl)
{
    static const QRegularExpression head(
        QStringLiteral(
            R"(^\s*CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?("[^"]+"|`[^`]+`|\[[^\]]+\]|\w+)\s*\()"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = head.match(statement);
    if (!m.hasMatch())
        return false;
    const int open = static_cast<int>(m.capturedEnd(0));
    const int close = static_cast<int>(statement.lastIndexOf(u')'));
    if (close < open)
        return false;
    decl->name = unquote(m.captured(1));
    decl->columns.clear();
    decl->columnNames.clear();
    for (const QString& part : splitTopLevel(QStringView(statement).sliced(open, close - open))) {
        if (isTableConstraint(part))
            continue;
        decl->columns << part;
        decl->columnNames << unquote(firstToken(part));
    }
    return true;
}

SchemaDeclared declaredBy(const QList<ScriptText>& scripts)
{
    SchemaDeclared declared;
    static const QRegularExpression index(
        QStringLiteral(R"(^\s*CREATE\s+(?:UNIQUE\s+)?INDEX\s+IF\s+NOT\s+EXISTS\s+("[^"]+"|\w+))"),
        QRegularExpression::CaseInsensitiveOption);
    for (const ScriptText& script : scripts) {
        if (script.fileName.endsWith(QStringLiteral(".rows.sql")))
            continue;
        for (const QString& statement : splitStatements(QString::fromUtf8(script.bytes))) {
            TableDecl decl;
            if (parseCreateTable(statement, &decl)) {
                DeclaredTable table{decl.name.toUtf8(), {}};
                for (const QString& column : std::as_const(decl.columnNames))
                    table.columns << column.toUtf8();
                declared.tables << table;
                continue;
            }
            const QRegularExpressionMatch m = index.match(statement);
            if (m.hasMatch())
                declared.indexes << unquote(m.captured(1));
            else
                declared.contentStatements = true;
        }
    }
    return declared;
}

int stepNumber(const QString& fileName)
{
    return fileName.section(u'-', 0, 0).toInt();
}

int scriptsStamp(const QList<ScriptText>& scripts, const QStringList& stepFileNames, bool withRows)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const ScriptText& script : scripts)
        if (withRows || !script.fileName.endsWith(QStringLiteral(".rows.sql")))
            hash.addData(script.bytes); // the file's own UTF-8, as read
    // A fresh file records the steps as done: a template made before a step was added is stale.
    if (withRows)
        for (const QString& step : stepFileNames)
            hash.addData(step.toUtf8());
    const QByteArray digest = hash.result();
    const quint32 first = (quint32(quint8(digest[0])) << 24) | (quint32(quint8(digest[1])) << 16) |
                          (quint32(quint8(digest[2])) << 8) | quint32(quint8(digest[3]));
    return int(first & 0x7fffffffU);
}

} // namespace db
