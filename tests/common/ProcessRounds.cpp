/*
 * Caps the reduced count at full: 40 gives 10, 8 gives 4, 3 stays 3.
 */
#include "ProcessRounds.h"

#include <QtGlobal>
#include <algorithm>

namespace ProcessRounds {

int rounds(int full)
{
    if (qEnvironmentVariableIntValue("ZENTAVO_FULL_PROCESS_ROUNDS") > 0)
        return full;
    return std::min(full, std::max(4, full / 4));
}

} // namespace ProcessRounds
