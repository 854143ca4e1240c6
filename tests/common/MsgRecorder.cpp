/*
 * Installs a handler that captures this recorder, so the destructor must replace it before the
 * recorder's lists go away.
 */
#include "MsgRecorder.h"

MsgRecorder::MsgRecorder()
{
    Msg::setHandler([this](const Msg::Shown& shown) {
        m_shown << shown;
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        return shown.buttons == Msg::Buttons::Ok || shown.buttons == Msg::Buttons::OkCancel
                   ? Msg::Answer::Ok
                   : Msg::Answer::Yes;
    });
}

MsgRecorder::~MsgRecorder()
{
    Msg::setHandler({});
}
