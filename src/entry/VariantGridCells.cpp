// The profile window's grid cells that look a master up: a product named and the unit typed.
#include "VariantWindow.h"

#include "FormErrors.h"
#include "FormRequest.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridRows.h"
#include "ItemLists.h"
#include "JZUtil01Products.h"
#include "Msg.h"
#include "WindowHost.h"
#include "db/DbError.h"

namespace Entry {

qint64 VariantWindow::productNamed(const QString& typed)
{
    // Only a user who may open the product master is asked to add what would else be refused.
    if (m_profile.grid.offerNewProduct &&
        WindowHost::mayOpen(FormRequest{.formName = QStringLiteral("FrmProductMaster")}))
        return ItemLists::productByNameOrAdded(g().cnMaster, g().intCompId, g().intYearId, typed,
                                               *m_products);
    const qint64 id = JZUtil01::FindProductIdByName(g().cnMaster, g().intCompId, typed.trimmed());
    if (id <= 0)
        Msg::show(productNotFound(typed), Msg::Icon::Information, QStringLiteral("Informative message"));
    return id;
}

void VariantWindow::bindUnitColumn(int unit)
{
    m_delegate->setColumnCheck(unit, [this](int, int, const QString& typed) {
        try {
            const ItemLists::TypedUnit u =
                ItemLists::typedUnit(g().cnMaster, typed, QStringLiteral("Informative message"));
            m_unitFound = u.unitId;
            return u.refusal;
        } catch (const db::DbError& e) {
            m_unitFound = 0;
            FormErrors::report(e, QStringLiteral("Informative message"), QStringLiteral("(Unit) "));
            return Documents::Refusal::silent();
        }
    });
    m_delegate->setColumnWriter(unit, [this, unit](int row, int, const QString& typed) {
        if (m_rows->isBlankRow(row))
            return true;
        // The text stays as typed; an empty one empties the unit. The line's figures stay.
        const bool empty = typed.trimmed().isEmpty();
        m_rows->setText(row, unit, empty ? QString() : typed);
        m_rows->setText(row, m_profile.column(kUnitKey),
                        !empty && m_unitFound > 0 ? QString::number(m_unitFound) : QString());
        m_unitFound = 0;
        return true;
    });
}

} // namespace Entry
