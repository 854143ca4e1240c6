// The report layer's one error type and its kinds.
#include "ReportError.h"

namespace Printing {

ReportError::ReportError(const QString& description, int number)
    : std::runtime_error(description.toStdString()), m_description(description), m_number(number)
{
}

} // namespace Printing
