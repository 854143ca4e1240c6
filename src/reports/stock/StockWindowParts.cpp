#include "StockWindowParts.h"
#include "FormLayout.h"

#include "Globals.h"
#include "LibFun01Format.h"
#include "ReportOutputBox.h"
#include "StockReportFile.h"
#include "mdlDate.h"

#include <QDateEdit>

namespace StockWindowParts {

QDateEdit* datePicker(QWidget* parent, const QString& name, const QDate& date)
{
    QDateEdit* d = FormLayout::makeDateEdit(parent, name, date);
    QObject::connect(d, &QDateEdit::editingFinished, d, [d] {
        if (g().dtYearFrom.isValid() && g().dtYearTo.isValid())
            d->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, d->date()));
    });
    return d;
}

QDate yearStart()
{
    return g().dtYearFrom.isValid() ? g().dtYearFrom : QDate::currentDate();
}

QDate defaultEnd()
{
    return g().dtYearTo.isValid() ? mdlDate::DefaultReportDate(QDate::currentDate()) : QDate::currentDate();
}

void clampToYear(QDateEdit* start, QDateEdit* end)
{
    if (!g().dtYearFrom.isValid() || !g().dtYearTo.isValid())
        return;
    for (QDateEdit* d : {start, end}) {
        const QDate kept = LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, d->date());
        if (kept != d->date())
            d->setDate(kept);
    }
}

Printing::ReportOutputBox* outputBox(QWidget* parent)
{
    Printing::OutputBoxOptions o;
    o.title = QStringLiteral("Destination");
    o.mnemonics = false;
    o.fileLabel = QStringLiteral("File Name");
    o.fileOnlyWhenChosen = true;
    return new Printing::ReportOutputBox(parent, o);
}

bool destination(const Printing::ReportOutputBox* box, int& code, QString& filePath)
{
    code = int(box->destination());
    filePath.clear();
    if (code != 2)
        return true;
    if (!box->checkFileName())
        return false;
    filePath = StockReportFile::pathFor(box->fileName());
    return !filePath.isEmpty() && StockReportFile::mayWrite(filePath);
}

} // namespace StockWindowParts
