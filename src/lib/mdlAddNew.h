// The look-up, question and add of a product typed by name, in one call, for forms that ask the
// question themselves through this routine (the excess-of-stock form).
#pragma once

#include <QSqlDatabase>
#include <QString>

class QComboBox;

namespace mdlAddNew {

// The PrdId of the company's product of that name (trimmed, upper case). When there is none the
// user is asked "Product not found in the master." / "Do you want to add new product?"; No gives
// 0. Yes adds, in one transaction on cn (the masters file), a raw product ("1") with the code, the
// first unit and the company's first sub group (0 each when there are none) and one name part
// holding the whole name; the name is then added to the combo's list (when one is given) and the
// new PrdId returned. A database error shows "Adding product in master: ...", adds nothing and
// gives 0.
qint64 AddProductPrompt(const QSqlDatabase& cn, int companyId, const QString& code, const QString& name,
                        QComboBox* productCombo);

} // namespace mdlAddNew
