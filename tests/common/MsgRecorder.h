// Answers the program's message boxes in a test and keeps what they showed.
#pragma once

#include "Msg.h"

#include <QList>

class MsgRecorder
{
public:
    MsgRecorder();
    ~MsgRecorder();
    MsgRecorder(const MsgRecorder&) = delete;
    MsgRecorder& operator=(const MsgRecorder&) = delete;

    // Answers for the next questions, in order; once they run out, Yes for questions, else Ok.
    void queueAnswer(Msg::Answer answer) { m_answers << answer; }

    const QList<Msg::Shown>& shown() const { return m_shown; }
    int count() const { return static_cast<int>(m_shown.size()); }
    Msg::Shown last() const { return m_shown.isEmpty() ? Msg::Shown{} : m_shown.last(); }
    void clear() { m_shown.clear(); }

private:
    QList<Msg::Shown> m_shown;
    QList<Msg::Answer> m_answers;
};
