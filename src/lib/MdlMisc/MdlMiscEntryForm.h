// Applying a company's header and footer field flags (EntFrmDef, company settings file) to the
// older and variant entry forms when they load.
#pragma once

#include <QList>
#include <QStringList>

class QWidget;

namespace MdlMisc {

// The controls each flag column governs.
struct EntryFormField
{
    const char* column;
    QStringList controls;
};
const QList<EntryFormField>& entryFormFields();

// Shows the controls of each field whose flag is not 0 and hides those whose flag is 0 (a flag
// read as a number, so an empty value hides; a Null value leaves the controls as they are). With
// no row for the company and kind, every control of the table is shown except txtTPT, which
// keeps the visibility the form gave it. Names are compared without regard to case; a control
// the form does not have is passed over. Reads through g().cnSet; an error changes nothing more
// and is not shown.
void ApplyEntryFormDef(QWidget* form, int companyId, int docId);

} // namespace MdlMisc
