/*
 * Looks up each named master by key and turns the first missing one into a refusal the user can
 * read. Guard ties that lookup to a read lock, so the answer still holds while the caller writes.
 */
#include "ReferenceCheck.h"

#include "db/Query.h"
#include "db/ReadLock.h"

#include <algorithm>

namespace ReferenceCheck {

Documents::Refusal deleted(const QString& what, const QString& name)
{
    const QString named = name.trimmed().isEmpty() ? QString() : QStringLiteral(" '%1'").arg(name.trimmed());
    return Documents::Refusal::with(Documents::Refusal::Icon::Warning,
                                    QStringLiteral("Can't save. Somebody else has deleted the %1%2. Please "
                                                   "choose another and save again.")
                                        .arg(what, named),
                                    QStringLiteral("Message"));
}

Documents::Refusal refusal(const QSqlDatabase& cnMaster, const QList<Reference>& references)
{
    for (const Reference& r : references) {
        // Table and column names cannot be bound as parameters, so they go into the SQL text; the
        // id is bound.
        if (r.id <= 0 ||
            db::exists(cnMaster, QStringLiteral("select 1 from %1 where %2 = ?").arg(r.table, r.key), {r.id}))
            continue;
        return deleted(r.what, r.name);
    }
    return {};
}

Guard::Guard(const QSqlDatabase& cnMaster, const QSqlDatabase& cnYear, const QList<Reference>& references)
{
    // Nothing named: nothing to hold.
    if (std::none_of(references.cbegin(), references.cend(), [](const Reference& r) { return r.id > 0; }))
        return;
    // The lock comes first: a row checked before it could still be deleted before the commit.
    m_lock = std::make_unique<db::ReadLock>(cnMaster, cnYear);
    m_refusal = ReferenceCheck::refusal(cnMaster, references);
}

// Defined here because destroying m_lock needs the complete db::ReadLock, which the header only
// declares.
Guard::~Guard() = default;

} // namespace ReferenceCheck
