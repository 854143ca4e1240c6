/*
 * Ties form names to factories that build the product windows, so a window can be opened by its
 * name. registerForms only hands the factories over; a window is built when its factory runs with
 * a FormRequest, whose record id, start level, variant or document kind shapes some of them. The
 * two helpers make the factories for plain lists and fixed reports, while a window that needs
 * something from the request has a lambda of its own.
 */
#include "ProductForms.h"

#include "DocFldMaster.h"
#include "FormRegistry.h"
#include "FrmImpPrd.h"
#include "FrmPrdCodReng.h"
#include "FrmPrdStk.h"
#include "FrmProductMaster.h"
#include "FrmQtySetUnit.h"
#include "Globals.h"
#include "MasterListWindow.h"
#include "MasterReportWindow.h"
#include "PrdFldMaster.h"
#include "PrdSearchDialog.h"
#include "TermMaster.h"
#include "UnitMaster.h"
#include "frmLabel.h"
#include "frmPrdCap.h"
#include "frmPrdClean.h"
#include "frmPrdInfo.h"
#include "frmPrdMst.h"

namespace ProductForms {

namespace {

// Takes the function that makes the list definition, not the definition itself: the factory calls
// it and reads g().cnMaster on each run, so a window gets the values of the moment it opens and
// not those of registration.
FormFactory listWindow(MasterListDefinition (*def)())
{
    return [def](const FormRequest&) -> QWidget* { return new MasterListWindow(def(), g().cnMaster); };
}

// The lambda keeps its own copies of name, title and report, because the factory outlives this
// call and captured references would dangle.
FormFactory reportWindow(const QString& name, const QString& title, MasterReports::Report report)
{
    return [name, title, report](const FormRequest&) -> QWidget* {
        return new MasterReportWindow(name, title, report);
    };
}

} // namespace

void registerForms()
{
    FormRegistry::add(QStringLiteral("FrmProductMaster"),
                      [](const FormRequest&) -> QWidget* { return new FrmProductMaster; });
    FormRegistry::add(QStringLiteral("frmSrchPrd"), [](const FormRequest&) -> QWidget* {
        return new PrdSearchDialog(PrdSearchDialog::Kind::Single);
    });
    FormRegistry::add(QStringLiteral("frmSrchMultiPrd"), [](const FormRequest&) -> QWidget* {
        return new PrdSearchDialog(PrdSearchDialog::Kind::Multi);
    });
    // The drill-down starts at the level the request names: the main groups, or a product's months.
    FormRegistry::add(QStringLiteral("frmPrdInfo"), [](const FormRequest& rq) -> QWidget* {
        auto* w = new frmPrdInfo;
        // An empty start level becomes MGRP, and the record id goes along either way. The level is
        // set before the window is returned, so the caller gets it already pointed at its data.
        w->DecideDisp(rq.startLevel.isEmpty() ? QStringLiteral("MGRP") : rq.startLevel, rq.recordId);
        return w;
    });
    FormRegistry::add(QStringLiteral("FrmPrdCodReng"),
                      [](const FormRequest& rq) -> QWidget* { return new FrmPrdCodReng(rq.recordId); });
    FormRegistry::add(QStringLiteral("FrmImpPrd"),
                      [](const FormRequest&) -> QWidget* { return new FrmImpPrd; });
    // The labels of a saved purchase, whose SpId the purchase window gives as the request's showId.
    FormRegistry::add(QStringLiteral("frmLabel"),
                      [](const FormRequest& rq) -> QWidget* { return new frmLabel(rq.showId); });
    FormRegistry::add(QStringLiteral("frmPrdClean"),
                      [](const FormRequest&) -> QWidget* { return new frmPrdClean; });
    FormRegistry::add(QStringLiteral("FrmPrdStk"),
                      [](const FormRequest&) -> QWidget* { return new FrmPrdStk; });
    FormRegistry::add(QStringLiteral("frmPrdCap"),
                      [](const FormRequest&) -> QWidget* { return new frmPrdCap; });
    FormRegistry::add(QStringLiteral("frmPrdMst"),
                      [](const FormRequest&) -> QWidget* { return new frmPrdMst; });
    FormRegistry::add(QStringLiteral("FrmQtySetUnit"),
                      [](const FormRequest&) -> QWidget* { return new FrmQtySetUnit; });
    FormRegistry::add(QStringLiteral("frmUnitMaster"), listWindow(&UnitMaster::listDefinition));
    FormRegistry::add(QStringLiteral("frmTermMaster"), listWindow(&TermMaster::listDefinition));
    FormRegistry::add(QStringLiteral("frmFldMaster"), listWindow(&PrdFldMaster::listDefinition));
    // The definition depends on the request's variant, and listWindow takes only functions without
    // arguments, so this list needs its own factory.
    FormRegistry::add(QStringLiteral("frmF1FldMst"), [](const FormRequest& rq) -> QWidget* {
        return new MasterListWindow(DocFldMaster::listDefinition(rq.variant), g().cnMaster);
    });
    FormRegistry::add(QStringLiteral("RptUnitMst"),
                      reportWindow(QStringLiteral("RptUnitMst"), QStringLiteral("Unit Master Report"),
                                   MasterReports::Report::Units));
    FormRegistry::add(QStringLiteral("RptTermMst"),
                      reportWindow(QStringLiteral("RptTermMst"), QStringLiteral("Term Master Report"),
                                   MasterReports::Report::Terms));
    // The product master report window prints the account master when opened with document kind 1.
    FormRegistry::add(QStringLiteral("RptPrdMst"), [](const FormRequest& rq) -> QWidget* {
        // The report is worked out from docId at each opening, which reportWindow, with its report
        // fixed at registration, cannot do.
        return new MasterReportWindow(QStringLiteral("RptPrdMst"), QStringLiteral("Product Master Report"),
                                      MasterReports::productWindowReport(rq.docId));
    });
}

} // namespace ProductForms
