// Where a build that is run without being installed finds the templates it ships.
#pragma once

#include <QString>

namespace Printing {

// The template folder of the checkout the program was built from; empty when the build did not
// name one.
QString sourceTemplateFolder();

} // namespace Printing
