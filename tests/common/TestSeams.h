// The program's test seams put back in one call: message boxes and modal dialogs run for real
// again and no window host is installed. A test class calls it from cleanup(); a fixture from its
// destructor.
#pragma once

#include "Dialogs.h"
#include "Msg.h"
#include "WindowHost.h"

namespace TestSeams {

inline void reset()
{
    Msg::setHandler({});
    Dialogs::reset();
    WindowHost::setHost(nullptr);
}

} // namespace TestSeams
