// Stands in for the main window as the window host of a test: keeps the requests and the windows
// handed to it. openForm answers with a stand-in widget (the form "opened"), or with nullptr when
// opens is false (nothing opened, the host having told the user why).
#pragma once

#include "WindowHost.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class HostRecorder : public WindowHost::Host
{
public:
    HostRecorder() { WindowHost::setHost(this); }
    ~HostRecorder() override
    {
        WindowHost::setHost(nullptr);
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
    }
    HostRecorder(const HostRecorder&) = delete;
    HostRecorder& operator=(const HostRecorder&) = delete;

    QWidget* openForm(const FormRequest& request) override
    {
        requests << request;
        return opens ? &m_opened : nullptr;
    }
    void showWindow(QWidget* window) override { windows << window; }
    bool allows(const FormRequest& request) override
    {
        asked << request.formName;
        return allowed;
    }

    // The window of a kind shown last; nullptr when none was.
    template <typename W> W* last() const
    {
        for (qsizetype i = windows.size() - 1; i >= 0; --i) {
            if (auto* w = qobject_cast<W*>(windows.at(i).data()))
                return w;
        }
        return nullptr;
    }

    bool opens = true;
    bool allowed = true; // what allows() answers
    QStringList asked;   // the forms allows() was asked for
    QList<FormRequest> requests;
    QList<QPointer<QWidget>> windows; // shown through showWindow; deleted with the recorder

private:
    QWidget m_opened;
};
