/*
 * Runs the multiple product search modally and reads its ticks only after it was accepted.
 */
#include "RatePrdPick.h"

#include "Dialogs.h"
#include "PrdSearchDialog.h"

namespace RatePrdPick {

QList<qint64> pickProducts(QWidget* parent)
{
    PrdSearchDialog dlg(PrdSearchDialog::Kind::Multi, parent);
    if (Dialogs::exec(dlg) != QDialog::Accepted)
        return {};
    return dlg.checkedIds();
}

} // namespace RatePrdPick
