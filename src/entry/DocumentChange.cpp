/*
 * Guards a change to a saved document by asking for the password, then the caller's own check and,
 * for a delete, the question, so that a refusal spares the operator the later steps.
 */
#include "DocumentChange.h"

#include "Globals.h"
#include "Msg.h"
#include "VMChkRgtEditPass.h"

namespace Entry {

bool passwordAllows(const QDate& documentDate, bool alwaysAsk)
{
    // A nonzero intNoEditPass skips the password check unless alwaysAsk is set.
    return (g().intNoEditPass != 0 && !alwaysAsk) ||
           VMChkRgt::CheckEditDeletePassword(g().intUserId, documentDate);
}

bool confirmChange(Change change, const QString& question, const QString& title, const QDate& documentDate,
                   bool noByDefault, const std::function<bool()>& allowed, bool alwaysAsk)
{
    if (!passwordAllows(documentDate, alwaysAsk))
        return false;
    if (allowed && !allowed())
        return false;
    if (change == Change::Edit)
        return true;
    return Msg::show(question, Msg::Icon::Question, title,
                     noByDefault ? Msg::Buttons::YesNoDefaultNo : Msg::Buttons::YesNo) == Msg::Answer::Yes;
}

} // namespace Entry
