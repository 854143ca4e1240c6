#include "XlsxWriter.h"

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

QString xlsxWriterError(lxw_error e)
{
    return QString::fromUtf8(lxw_strerror(e));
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
    QTemporaryDir temp;
    if (!temp.isValid())
        return xlsxWriterFail(error, temp.errorString());
    const QByteArray tempPath = QFile::encodeName(temp.filePath(QStringLiteral("book.xlsx")));
    const QByteArray tempDir = QFile::encodeName(temp.path());
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(tempDir.constData());
    lxw_workbook* book = workbook_new_opt(tempPath.constData(), &options);
    if (!book)
        return xlsxWriterFail(error, QStringLiteral("The workbook could not be made."));
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* amount = workbook_add_format(book);
    format_set_num_format(amount, "0.00");
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd-mm-yyyy");

    QStringList used;
    for (const Sheet& s : sheets) {
        QString name = sheetName(s.name);
        // Two sheets may not share a name.
        for (int n = 2; used.contains(name, Qt::CaseInsensitive); ++n)
            name = sheetName(s.name).left(27) + QStringLiteral(" (%1)").arg(n);
        used << name;
        lxw_worksheet* ws = workbook_add_worksheet(book, name.toUtf8().constData());
        for (int c = 0; c < s.widths.size(); ++c)
            if (s.widths[c] > 0)
                worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), s.widths[c], nullptr);
        lxw_row_t row = 0;
        if (!s.headings.isEmpty()) {
            for (int c = 0; c < s.headings.size(); ++c)
                worksheet_write_string(ws, row, lxw_col_t(c), s.headings[c].toUtf8().constData(), bold);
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
                    worksheet_write_number(ws, row, col, v.toDouble(),
                                           s.amountColumns.contains(c) ? amount : nullptr);
                    break;
                case QMetaType::QDate: {
                    const QDate d = v.toDate();
                    if (d.isValid()) {
                        lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                        worksheet_write_datetime(ws, row, col, &dt, date);
                    }
                    break;
                }
                default:
                    if (!v.isNull())
                        worksheet_write_string(ws, row, col, v.toString().toUtf8().constData(), nullptr);
                    break;
                }
            }
            ++row;
        }
    }
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR)
        return xlsxWriterFail(error, xlsxWriterError(closed));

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
