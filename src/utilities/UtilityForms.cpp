/*
 * Fills the form registry with one factory for each utility window, keyed by form name. Nothing is
 * built at registration: a factory runs when its form is asked for, and returns a newly allocated
 * widget that the caller has to take over. The factories ignore the request they are given, so a
 * window's starting state comes from its constructor arguments or from what it reads itself.
 */
#include "UtilityForms.h"

#include "FormRegistry.h"
#include "FrmReNumVchr.h"
#include "FrmRecalc.h"
#include "FrmSplitAmtUtil.h"
#include "Globals.h"
#include "frmBillWiseRepair.h"
#include "frmDataJob.h"
#include "frmDataMng.h"
#include "frmDelDat.h"
#include "frmGenYear.h"
#include "frmMerge.h"
#include "frmReproc.h"
#include "frmUpBalStk.h"

namespace UtilityForms {

void registerForms()
{
    FormRegistry::add(QStringLiteral("frmGenYear"),
                      [](const FormRequest&) -> QWidget* { return new frmGenYear; });
    FormRegistry::add(QStringLiteral("frmUpBalStk"),
                      [](const FormRequest&) -> QWidget* { return new frmUpBalStk; });
    FormRegistry::add(QStringLiteral("frmBillWiseRepair"),
                      [](const FormRequest&) -> QWidget* { return new frmBillWiseRepair; });
    // This name and the next three open the same class, frmDataJob; the Job value alone decides
    // which task the window does, so a wrong value would open a different job under the right
    // name.
    FormRegistry::add(QStringLiteral("frmRateDateSet"), [](const FormRequest&) -> QWidget* {
        return new frmDataJob(frmDataJob::Job::RateDates);
    });
    FormRegistry::add(QStringLiteral("frmChqInfo"), [](const FormRequest&) -> QWidget* {
        return new frmDataJob(frmDataJob::Job::ChequeDetails);
    });
    FormRegistry::add(QStringLiteral("frmUtilCor1"), [](const FormRequest&) -> QWidget* {
        return new frmDataJob(frmDataJob::Job::PurchaseNumbers);
    });
    FormRegistry::add(QStringLiteral("frmUpDatabase"), [](const FormRequest&) -> QWidget* {
        return new frmDataJob(frmDataJob::Job::Repairs);
    });
    FormRegistry::add(QStringLiteral("frmDataMng"), [](const FormRequest&) -> QWidget* {
        // OpenYear::current() is called inside the factory, so the window gets the company and
        // year open at that moment. Taken outside the lambda, it would freeze whatever was open
        // when the forms were registered.
        return new frmDataMng(YearEnd::OpenYear::current());
    });
    FormRegistry::add(QStringLiteral("frmDelDat"), [](const FormRequest&) -> QWidget* {
        return new frmDelDat(YearEnd::OpenYear::current(), g().cnSet1);
    });
    FormRegistry::add(QStringLiteral("FrmReNumVchr"), [](const FormRequest&) -> QWidget* {
        return new FrmReNumVchr(YearEnd::OpenYear::current(), g().cnSet1);
    });
    FormRegistry::add(QStringLiteral("frmMerge"),
                      [](const FormRequest&) -> QWidget* { return new frmMerge; });
    // Recalc::Place::current() is likewise evaluated at each opening, here and in the two
    // factories below that use it.
    FormRegistry::add(QStringLiteral("FrmRecalc"),
                      [](const FormRequest&) -> QWidget* { return new FrmRecalc(Recalc::Place::current()); });
    FormRegistry::add(QStringLiteral("frmReproc"),
                      [](const FormRequest&) -> QWidget* { return new frmReproc(Recalc::Place::current()); });
    FormRegistry::add(QStringLiteral("FrmSplitAmtUtil"), [](const FormRequest&) -> QWidget* {
        return new FrmSplitAmtUtil(Recalc::Place::current());
    });
}

} // namespace UtilityForms
