// The value lists of the five product name parts (PrdMst1..PrdMst5): adding, renaming and
// deleting values. Renaming a value rebuilds the names of the products that use it, in the same
// transaction, and is refused as a whole when a rebuilt name would repeat another product's.
#pragma once

#include "Refusal.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace PrdParts {

struct SaveResult
{
    qint64 id = 0;              // the value's id after the save; 0 when refused
    Documents::Refusal refusal; // none when saved; the cursor goes back to the name box
    QStringList conflicts;      // rebuilt names that would repeat (when refused for that)
    int renamed = 0;            // products whose name was rebuilt
    bool ok() const { return refusal.ok(); }
};

// Saves the text of value id of the part (0 adds a value). oldText is the text before editing;
// when the trimmed, upper-cased text differs from it the products using the value get their
// names rebuilt from their five parts. Refusals: "Enter name of Product." (blank), "Product Name
// already entered." (another value of the part has the text), and the rebuilt-name conflict.
// A database error rolls back and propagates.
SaveResult saveValue(const QSqlDatabase& cn, int companyId, int part, qint64 id, const QString& text,
                     const QString& oldText);

// The conflict message: the names that would repeat, one a line.
QString conflictMessage(const QStringList& conflicts);

// True when a product uses the value.
bool inUse(const QSqlDatabase& cn, int part, qint64 id);
void removeValue(const QSqlDatabase& cn, int part, qint64 id);

} // namespace PrdParts
