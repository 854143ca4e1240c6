// Only this small file carries the checkout's path (ZENTAVO_TEMPLATE_DIR), so it alone is compiled
// outside the unity batches and the rest of the library is cached alike for every clone.
#include "SourceTemplates.h"

namespace Printing {

QString sourceTemplateFolder()
{
#ifdef ZENTAVO_TEMPLATE_DIR
    return QStringLiteral(ZENTAVO_TEMPLATE_DIR);
#else
    return {};
#endif
}

} // namespace Printing
