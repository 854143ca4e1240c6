// Every window of the program in the form registry, by form name: each subsystem adds its own.
// The start registers them once; a test of the whole program does the same.
#pragma once

namespace ProgramForms {

void registerAll();

} // namespace ProgramForms
