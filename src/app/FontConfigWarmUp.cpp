#include "FontConfigWarmUp.h"

#include <system_error>

#if defined(ZENTAVO_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

FontConfigWarmUp::FontConfigWarmUp()
{
#if defined(ZENTAVO_FONTCONFIG)
    // A thread that cannot start leaves the reading to Qt, on the main thread, as without this.
    try {
        m_thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
    }
#endif
}

FontConfigWarmUp::~FontConfigWarmUp()
{
    wait();
}

void FontConfigWarmUp::wait()
{
    if (m_thread.joinable())
        m_thread.join();
}
