#include "RunReportBox.h"

#include <QPlainTextEdit>

namespace RunReportBox {

QPlainTextEdit* make(QWidget* parent, const QString& name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    // The keyboard walks the window's boxes and buttons; the report is read, or clicked to copy.
    box->setFocusPolicy(Qt::ClickFocus);
    box->setMinimumHeight(110);
    return box;
}

} // namespace RunReportBox
