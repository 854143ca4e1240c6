// Writes the schema manifest (SchemaManifest.h) of the scripts under a schema folder, at build time:
//   schema_manifest <schema folder> <output .cpp>
// Each kind is a folder of .sql scripts with its data steps under steps/, read in name order as
// the program lists them; its revision, and the stamp recorded with it, come from revisions.txt
// beside the folders. The output is rewritten only when it changes, so that an unchanged manifest
// compiles nothing again.
#include "SchemaText.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>

namespace {

// A folder that does not exist gives an empty list rather than an error, so a kind without a steps
// folder simply has no steps.
QStringList sqlFilesIn(const QDir& folder)
{
    QStringList names;
    for (const QString& name : folder.entryList(QDir::Files))
        if (name.endsWith(QLatin1String(".sql"), Qt::CaseInsensitive))
            names << name;
    // QString's operator< compares character codes, not numbers: "10.sql" comes before "2.sql".
    // writeManifest takes the last step from this order, so the numbers in step names need leading
    // zeros once their lengths differ.
    std::sort(names.begin(), names.end());
    return names;
}

// A C string literal of a name; anything but letters, digits, '_', '-' and ' ' written as an octal
// escape.
QByteArray literal(const QByteArray& text)
{
    QByteArray out = "\"";
    for (const char c : text) {
        // Plain char may be signed. Without the cast a byte above 127 would turn negative and its
        // octal digits would come out wrong.
        const auto u = static_cast<unsigned char>(c);
        // The quote and the backslash fall outside this set and so cannot end or alter the
        // literal: a quote becomes \042, the byte 0xC3 becomes \303. The escape is padded to three
        // digits, the most C++ reads for one, so that a digit following it in the name stays a
        // character of its own.
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c == '_' ||
            c == '-' || c == ' ')
            out += c;
        else
            out += QByteArray("\\") + QByteArray::number(u, 8).rightJustified(3, '0');
    }
    return out + '"';
}

struct Revision
{
    int number = 0;
    qint64 stamp = 0;
};

// The lines "kind revision stamp" of revisions.txt; "#" starts a comment.
bool readRevisions(const QDir& root, QHash<QString, Revision>* out)
{
    QFile file(root.filePath(QStringLiteral("revisions.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "schema_manifest: cannot read %s\n", qPrintable(file.fileName()));
        return false;
    }
    while (!file.atEnd()) {
        // Only the part before the first "#" is kept, so a note may also follow the values: "abc 3
        // 900 # note" is read as "abc 3 900".
        const QString line = QString::fromUtf8(file.readLine()).section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        // Only spaces separate the words; a tab between two values leaves them one word, and the
        // line is refused below.
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        bool numberOk = false;
        bool stampOk = false;
        // value() gives an empty string for a word that is not there, so a short line fails its
        // conversion instead of reading past the list.
        const Revision revision{words.value(1).toInt(&numberOk), words.value(2).toLongLong(&stampOk)};
        // A revision must lie in 1 to 65535. One bad line fails the whole run, so no manifest is
        // made from half-read revisions.
        if (words.size() != 3 || !numberOk || !stampOk || revision.number < 1 || revision.number > 0xffff) {
            std::fprintf(stderr, "schema_manifest: %s: not a line \"kind revision stamp\": %s\n",
                         qPrintable(file.fileName()), qPrintable(line));
            return false;
        }
        // A kind listed twice keeps its later line.
        out->insert(words.at(0), revision);
    }
    return true;
}

// Collects the output in two buffers: data takes the arrays of names, table the row of each kind
// that points to them. The arrays are put first because a row can only use names already declared.
// On an early failure *out is left untouched.
bool writeManifest(const QDir& root, QByteArray* out)
{
    QHash<QString, Revision> revisions;
    if (!readRevisions(root, &revisions))
        return false;
    QByteArray data;
    QByteArray table = "const SchemaManifest kManifests[] = {\n";
    int n = 0;
    // The fixed name order keeps the text the same from run to run, which main's comparison with
    // the existing output relies on.
    for (const QString& kind : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QDir folder(root.filePath(kind));
        const QStringList names = sqlFilesIn(folder);
        // A folder without scripts directly in it is no kind. It is passed over before the
        // revision lookup, so it needs no line in revisions.txt.
        if (names.isEmpty())
            continue;
        QList<db::ScriptText> scripts;
        for (const QString& name : names) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "schema_manifest: cannot read %s\n", qPrintable(file.fileName()));
                return false;
            }
            scripts << db::ScriptText{name, file.readAll()};
        }
        const QStringList steps = sqlFilesIn(QDir(folder.filePath(QStringLiteral("steps"))));
        // Without this check value() below would quietly return a default Revision, number 0,
        // which readRevisions never lets through.
        if (!revisions.contains(kind)) {
            std::fprintf(stderr, "schema_manifest: revisions.txt has no line for the kind %s\n",
                         qPrintable(kind));
            return false;
        }
        const Revision revision = revisions.value(kind);
        const db::SchemaDeclared declared = db::declaredBy(scripts);
        // The arrays are named by position, not by kind, so a folder name that is no C++
        // identifier does no harm: the first kind gets k0_tables, k0_indexes and, for its first
        // table, k0_t0.
        const QByteArray k = "k" + QByteArray::number(n++);
        QByteArray tables;
        for (int t = 0; t < declared.tables.size(); ++t) {
            const db::DeclaredTable& decl = declared.tables.at(t);
            const QByteArray columns = k + "_t" + QByteArray::number(t);
            data += "const char* const " + columns + "[] = {";
            for (const QByteArray& column : decl.columns)
                data += literal(column) + ", ";
            // The closing nullptr keeps the array from being empty, which C++ does not allow, when
            // a table has no columns. The count written beside it leaves the nullptr out.
            data += "nullptr};\n";
            tables += "    {" + literal(decl.name) + ", " + columns + ", " +
                      QByteArray::number(decl.columns.size()) + "},\n";
        }
        data += "const ManifestTable " + k + "_tables[] = {\n" + tables + "    {nullptr, nullptr, 0}};\n";
        data += "const char* const " + k + "_indexes[] = {";
        for (const QString& index : declared.indexes)
            data += literal(index.toUtf8()) + ", ";
        data += "nullptr};\n\n";
        // The values are matched to the fields of SchemaManifest by position alone, so a change to
        // that struct's order must be made here too. The step number is that of the last step by
        // name, 0 without steps. Of the two stamps, the first is taken without the steps and the
        // second with them.
        table += "    {" + literal(kind.toUtf8()) + ", " + k + "_tables, " +
                 QByteArray::number(declared.tables.size()) + ", " + k + "_indexes, " +
                 QByteArray::number(declared.indexes.size()) + ", " +
                 (declared.contentStatements ? "true" : "false") + ", " +
                 QByteArray::number(steps.isEmpty() ? 0 : db::stepNumber(steps.last())) + ", " +
                 QByteArray::number(db::scriptsStamp(scripts, {}, false)) + ", " +
                 QByteArray::number(db::scriptsStamp(scripts, steps, true)) + ", " +
                 QByteArray::number(revision.number) + ", " + QByteArray::number(revision.stamp) + "},\n";
    }
    table += "};\n";
    *out = "// Made from the schema scripts when the program is built (schema_manifest): not to be edited.\n"
           "#include \"db/SchemaManifest.h\"\n\n"
           "#include <QString>\n\n"
           "namespace db {\nnamespace {\n\n" +
           data + table +
           "\n} // namespace\n\n"
           "const SchemaManifest* schemaManifest(QStringView kind)\n{\n"
           "    for (const SchemaManifest& manifest : kManifests)\n"
           "        if (kind == QLatin1StringView(manifest.kind))\n"
           "            return &manifest;\n"
           "    return nullptr;\n}\n\n} // namespace db\n";
    // With no kind found the array of manifests would be empty and would not compile, so this
    // counts as a failure.
    return n > 0;
}

} // namespace

// Returns 0 when the output is written or already up to date, 1 when something could not be read
// or written, and 2 for a wrong number of arguments.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: schema_manifest <schema folder> <output .cpp>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    QByteArray text;
    if (!writeManifest(root, &text)) {
        std::fprintf(stderr, "schema_manifest: no manifest made of the schema under %s\n", argv[1]);
        return 1;
    }
    const QString path = QString::fromLocal8Bit(argv[2]);
    QFile current(path);
    // Read and written without text mode, so line ends are not converted and an unchanged manifest
    // compares equal byte for byte. An output that does not exist yet fails to open and goes on to
    // be written.
    if (current.open(QIODevice::ReadOnly) && current.readAll() == text)
        return 0;
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that replaces the output only at commit(), so a failed
    // or short write leaves the earlier manifest in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        std::fprintf(stderr, "schema_manifest: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
