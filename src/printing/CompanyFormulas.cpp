// The open company's heading made into a report's first formulas.
#include "CompanyFormulas.h"

#include "Globals.h"

namespace Printing {

void setCompanyFormulas(ReportRequest& rq)
{
    const Globals& gl = g();
    rq.setFormula(1, QStringLiteral("CompName"), gl.strCompName);
    rq.setFormula(2, QStringLiteral("CompAdd1"), gl.strCompAdd1);
    rq.setFormula(3, QStringLiteral("CompAdd2"), gl.strCompAdd2);
    rq.setFormula(4, QStringLiteral("CompCity"), gl.strCompCity);
    rq.setFormula(5, QStringLiteral("CompPin"), gl.strCompPin);
}

} // namespace Printing
