/*
 * Lays a kitchen ticket out as fixed-width text, writes it to Kot.txt and hands that file to the
 * printer. PrintKot gathers folder, margins and company from the open session and calls lines,
 * which gives the text bill engine callbacks for heading, item rows and footer and then blanks the
 * unused item rows. The small column and company helpers depend on an 80-column page and on the
 * printer's control characters.
 */
#include "MdlKOTPrint.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "PrintFormats.h"
#include "PrintSpool.h"
#include "ReportError.h"
#include "TextBillEngine.h"
#include "mdlRptFunPrint.h"
#include "mdlTextPrint.h"

#include <QDir>
#include <QFile>
#include <QSqlField>
#include <QSqlRecord>

namespace MdlKOTPrint {

namespace {

// The item table's columns: serial, name, quantity, rate, amount.
QString kotItemRow(const QString& sr, const QString& name, const QString& qty, const QString& rate,
                   const QString& amount)
{
    // Widths 3, 48, 5, 8 and 10 with four blanks between them make 78 columns, within the 80 of
    // the rules. The heading row goes through here too, so titles and figures stay aligned.
    return right(3, sr) + u' ' + left(48, name) + u' ' + right(5, qty) + u' ' + right(8, rate) + u' ' +
           right(10, amount);
}

// A grid line carried through the engine's document line.
QSqlRecord kotLineRecord(int index)
{
    // The engine's line carries a database record, while a ticket's lines come from the grid. A
    // record with one integer field holds the index, which the item callback reads back with
    // value(0).
    QSqlRecord r;
    QSqlField f(QStringLiteral("KotLine"), QMetaType(QMetaType::Int));
    f.setValue(index);
    r.append(f);
    return r;
}

} // namespace

QString left(int width, const QString& text)
{
    return mdlTextPrint::AlignText(width, text, 0);
}

QString right(int width, const QString& text)
{
    return mdlTextPrint::AlignText(width, text, 1);
}

QString companyName(const Company& c)
{
    // A double-width character takes two columns, so a name of n characters needs 40 - n blanks to
    // be centred in 80: 10 characters get 30 blanks, fill 20 columns and leave 30.
    return LibFun01::Blanks(40 - int(c.name.size())) + QChar(kDoubleWidth) + c.name;
}

QString companyAddress(const Company& c)
{
    return mdlTextPrint::AlignText(80, c.add1 + u' ' + c.add2, 2);
}

QString companyCity(const Company& c, bool phone2Always)
{
    // The punctuation is fixed, so an empty part leaves its separators standing.
    QString city = c.city + u'-' + c.pin + QStringLiteral(", ") + c.state + QStringLiteral(", ") + c.addExt +
                   QStringLiteral(". Phone: ") + c.phone;
    if (phone2Always || !c.phone2.isEmpty())
        city += QStringLiteral(", ") + c.phone2;
    return mdlTextPrint::AlignText(80, city, 2);
}

Company openCompany()
{
    const Globals& s = g();
    // Filled by position: the order must match the members of Company, and as they are all strings
    // the compiler would not notice two exchanged.
    return {s.strCompName,  s.strCompAdd1,   s.strCompAdd2,  s.strCompCity,  s.strCompPin,
            s.strCompState, s.strCompAddExt, s.strCompPhone, s.strCompPhone2};
}

QStringList lines(const PrintTicket& t, const Company& c, std::optional<std::pair<int, int>> margins)
{
    TextBill::Section section;
    // The figure is tied to the heading list and the footer below. A heading line added or removed
    // changes this 12, the 12 in the filler count and the 11 in the filler position.
    section.allowance = 12;           // eleven heading lines and the closing rule
    section.firstNameWidth = 1 << 20; // a name is cut to its column, never continued
    // Captures by reference, which holds because render is called before this function returns.
    // The heading turns condensed print on and the footer turns it off again.
    section.heading = [&](const TextBill::Sheet&) {
        const QString dash = LibFun01::RepeatText(QStringLiteral("-"), 80);
        return QStringList{
            QChar(kCondensed) + companyName(c),
            companyAddress(c),
            companyCity(c, true),
            QString(),
            LibFun01::Blanks(33) + QChar(kDoubleWidth) + QStringLiteral("K O T"),
            QString(),
            QStringLiteral(" No.: ") + left(10, t.kotNo) + QStringLiteral(" Date: ") +
                t.date.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  Time: ") + t.time +
                QStringLiteral("   Persons: ") + left(4, t.persons) + QStringLiteral(" Table No: ") +
                t.tableNo,
            QStringLiteral(" Captain : ") + left(36, t.captain),
            dash,
            kotItemRow(QStringLiteral("Sr"), QStringLiteral("Item Name"), QStringLiteral("Qty"),
                       QStringLiteral("Rate"), QStringLiteral("Amount")),
            dash,
        };
    };
    section.item = [&](const TextBill::Sheet& sheet, const TextBill::DocLine& line) {
        const PrintLine& l = t.lines.at(line.row.value(0).toInt());
        return kotItemRow(QString::number(sheet.serial), l.name, l.qty, l.rate, l.amount);
    };
    section.footer = [](const TextBill::Sheet&) {
        return QStringList{LibFun01::RepeatText(QStringLiteral("-"), 80) + QChar(kCondensedOff)};
    };

    TextBill::Doc doc;
    for (int i = 0; i < t.lines.size(); ++i)
        doc.lines.append({kotLineRecord(i), QString(), QString()});
    TextBill::Margins m;
    if (margins)
        m = {margins->first, margins->second};
    QStringList out = TextBill::render(section, doc, kKotDocKind, 0, m);
    // The engine fills the item area with empty lines; the ticket's filler rows are the item
    // table's columns left blank.
    const int top = qMax(0, m.top);
    // With margins 2 and 1 and five items, 36 - (12 + 2 + 1 + 5) leaves 16 filler rows. They start
    // at index 2 + 11 + 5 = 18 and end at 33, just before the closing rule at 34. A negative
    // margin counts as 0, and a ticket too long for one page gives no filler, so the loop does not
    // run.
    const int filler = kKotPageLines - (12 + top + qMax(0, m.bottom) + int(t.lines.size()));
    const QString blankRow = LibFun01::Blanks(68);
    for (int i = 0; i < filler; ++i)
        out[top + 11 + int(t.lines.size()) + i] = blankRow;
    return out;
}

QString PrintKot(const PrintTicket& t)
{
    // Declared outside the try block so that the last line can still test it after an exception;
    // it is then empty or names the file.
    QString path;
    try {
        mdlRptFun::PreparePrintFolder(g().intCompId);
        path = QDir(g().strLocFldr).filePath(QStringLiteral("Kot.txt"));
        // An earlier ticket's file would otherwise make the check at the end report a file this
        // call did not write.
        if (QFile::exists(path))
            QFile::remove(path);
        std::optional<std::pair<int, int>> margins;
        if (const auto m = PrintFormats::margin(g().cnFrmt, kKotDocKind))
            margins = std::pair{m->top, m->bottom};
        else
            Msg::show(QStringLiteral("Printing format margin is not defined."), Msg::Icon::Information,
                      QStringLiteral("Validation Message"));
        const QByteArray text = TextBill::bytes(lines(t, openCompany(), margins));
        QFile file(path);
        // The write is buffered, so a full disk may show up only at flush; the three tests run in
        // this order and the first failure ends the print.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush()) {
            Msg::show(QStringLiteral("(Printing KOT) %1: %2").arg(path, file.errorString()),
                      Msg::Icon::Information, QStringLiteral("Information message"));
            return {};
        }
        // Closed before the copy, so the printer gets the complete file.
        file.close();
        Printing::CopyFileToPrinter(path, mdlRptFun::GetPrinterName(g().intCompId));
    } catch (const Printing::ReportError& e) {
        Msg::show(QStringLiteral("(Printing KOT) ") + e.description(), Msg::Icon::Information,
                  QStringLiteral("Information message"));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Information message"),
                           QStringLiteral("The ticket was not printed."));
    }
    // A failed copy to the printer still returns the path, because the file itself was written.
    return QFile::exists(path) ? path : QString();
}

} // namespace MdlKOTPrint
