#include "YearMasterSteps.h"

#include "StockGroupCopies.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QSqlQuery>
#include <QStringList>

namespace YearMasterSteps {
namespace {

// The name under which the year's data step marks the opening stock's groups due.
const QString kOpeningStockGroups = QStringLiteral("opening stock groups");

} // namespace

int runDue(const QSqlDatabase& year, const QSqlDatabase& masters)
{
    if (!db::exists(year, QStringLiteral("SELECT 1 FROM MasterStepDue")))
        return 0;
    db::Transaction tx(year);
    QStringList due;
    {
        QSqlQuery q = db::exec(year, QStringLiteral("SELECT Name FROM MasterStepDue ORDER BY Name"));
        while (q.next())
            due << q.value(0).toString();
    }
    int changed = 0;
    for (const QString& step : due) {
        if (step.compare(kOpeningStockGroups, Qt::CaseInsensitive) != 0)
            continue; // no step of this build: left for the build that marked it
        changed += StockGroupCopies::stampOpeningStockWithoutGroups(year, masters);
        db::exec(year, QStringLiteral("DELETE FROM MasterStepDue WHERE Name = ?"), {step});
    }
    tx.commit();
    return changed;
}

} // namespace YearMasterSteps
