// System libraries that only a few rarely used commands need (the print system's, the .xlsx
// writer's, the workbook readers', the password hashing's) are loaded the first time they are
// needed, not when the program starts: linked directly, they and the libraries they pull in were
// loaded and relocated at every start, before the first window could show.
#pragma once

class QLibrary;

namespace LoadedLibrary {

// The library of that file name (its soname, "libcups.so.2"), loaded once for the whole process;
// nullptr when it cannot be loaded.
QLibrary* load(const char* soname);

// The address of the library's function `name`; nullptr when the library lacks it.
using Address = void (*)();
Address address(QLibrary* library, const char* name);

// Points `call` at the library's function `name`; false when the library lacks it.
template <typename Function> bool resolve(QLibrary* library, Function*& call, const char* name)
{
    call = reinterpret_cast<Function*>(address(library, name));
    return call != nullptr;
}

} // namespace LoadedLibrary
