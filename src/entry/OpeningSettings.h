// How a document window reads its settings as it opens: a failed read is reported and leaves the
// settings as they were; then each option the company has not chosen is said, one box each, and
// the window opens anyway.
#pragma once

#include "FormErrors.h"
#include "Msg.h"
#include "db/DbError.h"

#include <QString>
#include <QStringList>

namespace Entry {

// read() returns the settings (throws db::DbError); missing(settings) the messages to say.
template <class Settings, class Read, class Missing>
void readOpeningSettings(Settings& settings, Read read, Missing missing, const QString& errorTitle,
                         const QString& errorLead, const QString& messageTitle)
{
    try {
        settings = read();
    } catch (const db::DbError& e) {
        FormErrors::report(e, errorTitle, errorLead);
    }
    for (const QString& message : missing(settings))
        Msg::show(message, Msg::Icon::Information, messageTitle);
}

} // namespace Entry
