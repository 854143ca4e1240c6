// Runs a call that must fail with a database error and shows the error as a form does, once the
// call has returned: library routines attach their box to the error instead of showing it.
#pragma once

#include "FormErrors.h"
#include "db/DbError.h"

#include <QString>

template <typename Work> bool failsAndReports(Work&& work, const QString& title = QStringLiteral("Test"))
{
    try {
        work();
    } catch (const db::DbError& e) {
        FormErrors::report(e, title);
        return true;
    }
    return false;
}
