#include "Globals.h"

Globals& g()
{
    static Globals state;
    return state;
}

void resetGlobals()
{
    g() = Globals();
}
