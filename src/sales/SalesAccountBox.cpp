/*
 * Checks the sales account boxes by looking up the typed code or name in the master database for
 * the current company, then passing the result to the shared entry check, which works on both
 * boxes.
 */
#include "SalesAccountBox.h"

#include "AccountBoxes.h"
#include "FormErrors.h"
#include "Globals.h"
#include "SalesHeaderStore.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QLineEdit>

namespace SalesAccountBox {

void codeLeft(QLineEdit* code, QComboBox* name)
{
    const Globals& s = g();
    try {
        // The look-up is an argument, so it finishes before the check starts; if it throws,
        // neither box has been touched.
        Entry::applyCodeCheck(SalesHeaderStore::salesAccountByCode(s.cnMaster, s.intCompId, code->text()),
                              code, name);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void nameLeft(QLineEdit* code, QComboBox* name)
{
    const Globals& s = g();
    try {
        Entry::applyNameCheck(
            SalesHeaderStore::salesAccountByName(s.cnMaster, s.intCompId, name->currentText()), code, name);
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

} // namespace SalesAccountBox
