// What the statements a piece of work runs cost SQLite, counted in the steps of its virtual machine
// on one connection: a figure that does not depend on the machine or its load, so that a test can
// show a read's cost does not grow with rows it has no need of (never a time).
#pragma once

#include <QSqlDatabase>
#include <functional>

namespace StatementSteps {

// The virtual machine steps fn's statements take on cn.
qint64 count(const QSqlDatabase& cn, const std::function<void()>& fn);

} // namespace StatementSteps
