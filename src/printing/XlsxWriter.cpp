// Writing a report as an .xlsx workbook through the spreadsheet library loaded on first use.
#include "XlsxWriter.h"

#include "LoadedLibrary.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace XlsxWriter {

namespace {

bool xlsxWriterFail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// The writer's calls, from its library loaded on the first workbook written (LoadedLibrary).
struct XlsxWriterCalls
{
    decltype(&::lxw_strerror) lxw_strerror = nullptr;
    decltype(&::workbook_new_opt) workbook_new_opt = nullptr;
    decltype(&::workbook_add_format) workbook_add_format = nullptr;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet = nullptr;
    decltype(&::workbook_close) workbook_close = nullptr;
    decltype(&::format_set_bold) format_set_bold = nullptr;
    decltype(&::format_set_num_format) format_set_num_format = nullptr;
    decltype(&::worksheet_set_column) worksheet_set_column = nullptr;
    decltype(&::worksheet_write_string) worksheet_write_string = nullptr;
    decltype(&::worksheet_write_number) worksheet_write_number = nullptr;
    decltype(&::worksheet_write_datetime) worksheet_write_datetime = nullptr;
};

XlsxWriterCalls loadXlsxWriterCalls()
{
    QLibrary* lib = LoadedLibrary::load(ZENTAVO_XLSXWRITER_LIBRARY);
    XlsxWriterCalls c;
    using LoadedLibrary::resolve;
    const bool all = resolve(lib, c.lxw_strerror, "lxw_strerror") &&
                     resolve(lib, c.workbook_new_opt, "workbook_new_opt") &&
                     resolve(lib, c.workbook_add_format, "workbook_add_format") &&
                     resolve(lib, c.workbook_add_worksheet, "workbook_add_worksheet") &&
                     resolve(lib, c.workbook_close, "workbook_close") &&
                     resolve(lib, c.format_set_bold, "format_set_bold") &&
                     resolve(lib, c.format_set_num_format, "format_set_num_format") &&
                     resolve(lib, c.worksheet_set_column, "worksheet_set_column") &&
                     resolve(lib, c.worksheet_write_string, "worksheet_write_string") &&
                     resolve(lib, c.worksheet_write_number, "worksheet_write_number") &&
                     resolve(lib, c.worksheet_write_datetime, "worksheet_write_datetime");
    return all ? c : XlsxWriterCalls{};
}

// The calls; nullptr when the writer's library is not installed.
const XlsxWriterCalls* xlsxWriterCalls()
{
    static const XlsxWriterCalls calls = loadXlsxWriterCalls();
    return calls.workbook_new_opt ? &calls : nullptr;
}

} // namespace

QString sheetName(const QString& name)
{
    QString out = name;
    for (QChar& c : out)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = u'_';
    out = out.left(31);
    return out.trimmed().isEmpty() ? QStringLiteral("Sheet1") : out;
}

bool write(const QString& path, const QList<Sheet>& sheets, QString* error)
{
    if (path.trimmed().isEmpty())
        return xlsxWriterFail(error, QStringLiteral("No file name."));
    const XlsxWriterCalls* x = xlsxWriterCalls();
    if (!x)
        return xlsxWriterFail(error, QStringLiteral("The spreadsheet library (%1) cannot be loaded.")
                                         .arg(QLatin1StringView(ZENTAVO_XLSXWRITER_LIBRARY)));
    QTemporaryDir temp;
    if (!temp.isValid())
        return xlsxWriterFail(error, temp.errorString());
    const QByteArray tempPath = QFile::encodeName(temp.filePath(QStringLiteral("book.xlsx")));
    const QByteArray tempDir = QFile::encodeName(temp.path());
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(tempDir.constData());
    lxw_workbook* book = x->workbook_new_opt(tempPath.constData(), &options);
    if (!book)
        return xlsxWriterFail(error, QStringLiteral("The workbook could not be made."));
    lxw_format* bold = x->workbook_add_format(book);
    x->format_set_bold(bold);
    lxw_format* amount = x->workbook_add_format(book);
    x->format_set_num_format(amount, "0.00");
    lxw_format* date = x->workbook_add_format(book);
    x->format_set_num_format(date, "dd-mm-yyyy");

    QStringList used;
    for (const Sheet& s : sheets) {
        QString name = sheetName(s.name);
        // Two sheets may not share a name.
        for (int n = 2; used.contains(name, Qt::CaseInsensitive); ++n)
            name = sheetName(s.name).left(27) + QStringLiteral(" (%1)").arg(n);
        used << name;
        lxw_worksheet* ws = x->workbook_add_worksheet(book, name.toUtf8().constData());
        for (int c = 0; c < s.widths.size(); ++c)
            if (s.widths[c] > 0)
                x->worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), s.widths[c], nullptr);
        lxw_row_t row = 0;
        if (!s.headings.isEmpty()) {
            for (int c = 0; c < s.headings.size(); ++c)
                x->worksheet_write_string(ws, row, lxw_col_t(c), s.headings[c].toUtf8().constData(), bold);
            ++row;
        }
        for (const QVariantList& cells : s.rows) {
            for (int c = 0; c < cells.size(); ++c) {
                const QVariant& v = cells[c];
                const lxw_col_t col = lxw_col_t(c);
                switch (v.typeId()) {
                case QMetaType::UnknownType:
                    break;
                case QMetaType::Double:
                case QMetaType::Float:
                case QMetaType::Int:
                case QMetaType::UInt:
                case QMetaType::LongLong:
                case QMetaType::ULongLong:
                    x->worksheet_write_number(ws, row, col, v.toDouble(),
                                              s.amountColumns.contains(c) ? amount : nullptr);
                    break;
                case QMetaType::QDate: {
                    const QDate d = v.toDate();
                    if (d.isValid()) {
                        lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                        x->worksheet_write_datetime(ws, row, col, &dt, date);
                    }
                    break;
                }
                default:
                    if (!v.isNull())
                        x->worksheet_write_string(ws, row, col, v.toString().toUtf8().constData(), nullptr);
                    break;
                }
            }
            ++row;
        }
    }
    const lxw_error closed = x->workbook_close(book);
    if (closed != LXW_NO_ERROR)
        return xlsxWriterFail(error, QString::fromUtf8(x->lxw_strerror(closed)));

    QFile made(QFile::decodeName(tempPath));
    if (!made.open(QIODevice::ReadOnly))
        return xlsxWriterFail(error, made.errorString());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return xlsxWriterFail(error, out.errorString());
    const QByteArray bytes = made.readAll();
    if (out.write(bytes) != bytes.size() || !out.commit())
        return xlsxWriterFail(error, out.errorString());
    return true;
}

} // namespace XlsxWriter
