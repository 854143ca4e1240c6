/*
 * Walks a typed number through the window's callbacks, of which at most one of refuse, startNew
 * and putBack runs per call.
 */
#include "NumberBoxRule.h"

#include "FormErrors.h"
#include "Msg.h"

#include <exception>

namespace Entry {

void takeTypedNumber(const NumberBox& box)
{
    try {
        qint64 id = 0;
        const NumberState state = box.state(&id);
        if (state == NumberState::Used && id > 0 && box.show(id))
            return;
        // A Used number also comes here when its id is 0 or show gave false; without refuse it
        // goes on as a free one.
        if (state != NumberState::Free && box.refuse) {
            box.refuse(state);
            return;
        }
    } catch (const std::exception& e) {
        FormErrors::report(e, box.errorTitle, box.errorLead);
        return;
    }
    if (!box.question.isEmpty() && Msg::show(box.question, Msg::Icon::Question, QStringLiteral("Question"),
                                             Msg::Buttons::YesNo) != Msg::Answer::Yes) {
        box.putBack();
        return;
    }
    box.startNew();
}

} // namespace Entry
