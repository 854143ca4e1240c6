#include "DocumentChange.h"

#include "Globals.h"
#include "Msg.h"
#include "VMChkRgtEditPass.h"

namespace Entry {

bool confirmChange(Change change, const QString& question, const QString& title, const QDate& documentDate,
                   bool noByDefault, const std::function<bool()>& allowed, bool alwaysAsk)
{
    if ((g().intNoEditPass == 0 || alwaysAsk) &&
        !VMChkRgt::CheckEditDeletePassword(g().intUserId, documentDate))
        return false;
    if (allowed && !allowed())
        return false;
    if (change == Change::Edit)
        return true;
    return Msg::show(question, Msg::Icon::Question, title,
                     noByDefault ? Msg::Buttons::YesNoDefaultNo : Msg::Buttons::YesNo) == Msg::Answer::Yes;
}

} // namespace Entry
