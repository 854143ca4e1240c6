// The voucher window's boxes beside the header boxes every document window makes (HeaderBoxes,
// whose list boxes and account lists the window takes): a date box, and the title its read errors
// are reported under.
#pragma once

#include <QString>

class QDateEdit;
class QWidget;

namespace VoucherBoxes {

const QString& errorTitle();
QDateEdit* dateBox(const QString& name, QWidget* parent);

} // namespace VoucherBoxes
