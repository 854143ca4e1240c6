// Start-up timing: with ZENTAVO_REPORT_FIRST_WINDOW set, the program writes the line
// "first window shown" to its standard output the moment its first window is on screen, so that a
// benchmark can time the start from launch to a usable window; set to "exit", it then ends at once, so
// that a tool timing the whole process times the start alone. Without the variable it does nothing.
#pragma once

namespace FirstWindowProbe {

// Call once, after the application object exists and before any window shows.
void installIfAsked();

} // namespace FirstWindowProbe
