// A window that keeps one instance and hears when it is chosen again while it is open: the main
// window hands it the new request (the menu's caption and document kind) instead of opening a
// second window, and the window keeps what it filled when it opened.
#pragma once

#include "FormRequest.h"

class ReopenableForm
{
public:
    virtual ~ReopenableForm() = default;
    virtual void reopened(const FormRequest& request) = 0;
};
