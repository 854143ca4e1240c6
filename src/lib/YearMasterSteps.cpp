#include "YearMasterSteps.h"

#include "StockGroupCopies.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QList>
#include <QSqlQuery>

namespace YearMasterSteps {
namespace {

// The number of the data step that marks the opening stock's groups due.
constexpr int kOpeningStockGroups = 3;

} // namespace

int runDue(const QSqlDatabase& year, const QSqlDatabase& masters)
{
    if (!db::exists(year, QStringLiteral("SELECT 1 FROM MasterStepDue")))
        return 0;
    db::Transaction tx(year);
    QList<int> due;
    {
        QSqlQuery q = db::exec(year, QStringLiteral("SELECT Step FROM MasterStepDue ORDER BY Step"));
        while (q.next())
            due << q.value(0).toInt();
    }
    int changed = 0;
    for (int step : due) {
        if (step != kOpeningStockGroups)
            continue; // no step of this build: left for the build that marked it
        changed += StockGroupCopies::stampOpeningStockWithoutGroups(year, masters);
        db::exec(year, QStringLiteral("DELETE FROM MasterStepDue WHERE Step = ?"), {step});
    }
    tx.commit();
    return changed;
}

} // namespace YearMasterSteps
