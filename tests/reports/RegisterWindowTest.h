// What the tests of the register parameter windows share: a window of a form opened as a menu
// opens it, and its controls found by name.
#pragma once

#include "FormRequest.h"
#include "RegisterForms.h"
#include "RegisterParamWindow.h"
#include "ReportRequest.h"

#include <QStringList>
#include <QWidget>

#include <memory>

// The window of `form` for the kind `docId`, under the menu's caption when one is given.
inline std::unique_ptr<RegisterParamWindow> paramWindowOpen(const QString& form, int docId,
                                                            const QString& caption = {})
{
    FormRequest r;
    r.formName = form;
    r.docId = docId;
    r.caption = caption;
    return std::make_unique<RegisterParamWindow>(*RegisterForms::find(form), r);
}

// The window's control of that name; the test stops when there is none.
template <typename T> T* paramWindowChild(QWidget* w, const char* name)
{
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no control %s", name);
    return child;
}

// The rows a request hands the template for a table, each as its cells printed and joined by a
// space ("1 11 Rack A").
inline QStringList requestTableTexts(const Printing::ReportRequest& rq, const QString& table)
{
    QStringList out;
    const Printing::RowStore rows = rq.tableRows().value(table.toUpper()).read();
    for (int r = 0; r < rows.size(); ++r) {
        QStringList cells;
        for (const Printing::Value& v : rows.row(r))
            cells << v.toDisplay();
        out << cells.join(u' ');
    }
    return out;
}
