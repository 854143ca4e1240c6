// The read-only box under a year-end window's buttons where a run says what each step did.
#pragma once

#include <QString>

class QPlainTextEdit;
class QWidget;

namespace RunReportBox {
QPlainTextEdit* make(QWidget* parent, const QString& name);
}
