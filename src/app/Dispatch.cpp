/*
 * Turns the form name stored for an entry menu into a window to open, and answers questions about
 * the windows so reachable. Two fixed tables hold the knowledge: one maps form names to routes,
 * the other, kept apart from it, maps form names to document kinds. formNameForMenu reads the
 * setting, routeFor looks the name up, and FormRegistry tells whether the window exists;
 * routedWindowBuilt chains the three. No state is kept between calls.
 */
#include "Dispatch.h"

#include "EntryFormSetting.h"
#include "FormRegistry.h"
#include "LibFun01.h"
#include "db/DbError.h"
#include "db/Query.h"

namespace Dispatch {
namespace {

// Several form names share one window and differ by docId and intDecide: frmPurRet and FrmPurNew
// both open FrmPurNew, with 12 and 8. routeFor returns the first match, so a new row must not
// repeat an earlier name.
constexpr Route kRoutes[] = {
    {"frmDC", false, "FrmSalBilNew", true, 10, 3, "Delivery Challan (DC)", Flag::Challan, false},
    {"FRMSALBILNEW", true, "FrmSalBilNew", true, 7, 1, "Sales Invoice", Flag::Sales, false},
    {"FRMSALESRET", true, "FrmSalBilNew", true, 11, 4, "Sales Return", Flag::None, false},
    {"FRMPI", true, "FrmSalBilNew", true, 221, 5, "Proforma Invoice", Flag::Sales, false},
    {"FRMSALEXMF", true, "FrmSalBilNew", true, 224, 6, "Sales invoice excise manufacturing", Flag::Sales,
     false},
    {"FRMSALLABOUR", true, "FrmSalBilNew", true, 228, 7, "Sales invoice labour charges", Flag::Sales, false},
    {"FRMLR", true, "FrmSalBilNew", true, 257, 8, "Lorry Receipt(LR)", Flag::Sales, false},
    {"frmSalNRetNew", false, "FrmSalNRetNew", false, -1, 0, "", Flag::None, false},
    {"frmSalesBill", false, "FrmSalesBill", false, -1, 0, "", Flag::None, false},
    {"frmSalesWm01", false, "FrmSalesWm01", false, -1, 0, "", Flag::None, false},
    {"frmSalPrdTax", false, "FrmSalPrdTax", false, -1, 0, "", Flag::None, false},
    {"frmSalNRet", false, "FrmSalNRet", false, -1, 0, "", Flag::None, false},
    {"frmSalNRetWm", false, "FrmSalNRetWm", false, -1, 0, "", Flag::None, false},
    {"frmQuatation", false, "frmQuatation", false, -1, 0, "", Flag::None, false},
    {"FrmPurNew", false, "FrmPurNew", true, 8, 0, "Purchase ", Flag::Purchase, true},
    {"frmPurRet", false, "FrmPurNew", true, 12, 0, "Purchase Return", Flag::None, true},
    {"frmPurExMfg", false, "FrmPurNew", true, 225, 0, "Purchase Excise Mfg", Flag::None, true},
    {"frmPurLabChr", false, "FrmPurNew", true, 229, 0, "Purchase Labour Charges", Flag::None, true},
    {"frmPurWJ", false, "FrmPurWJ", false, -1, 0, "", Flag::None, false},
    {"frmPur", false, "FrmPur", false, -1, 0, "", Flag::None, false},
    {"frmPur150", false, "FrmPur150", false, -1, 0, "", Flag::None, false},
    {"frmDC171", false, "frmDC171", false, -1, 0, "", Flag::None, false},
};

struct Kind
{
    const char* formName;
    int docId;
};
// Not derivable from kRoutes: frmPur150 gives 150 here, while its route carries docId -1.
constexpr Kind kKinds[] = {
    {"frmDC", 10},       {"frmSalesBill", 7},  {"frmSalesWm", 7}, {"frmSalesWm01", 7},
    {"frmSalesRet", 11}, {"frmQuatation", 77}, {"FrmPurNew", 8},  {"frmPurWJ", 8},
    {"frmPur", 8},       {"frmPur150", 150},   {"frmDC171", 171},
};

} // namespace

// The anyCase column decides the comparison: "frmsalbilnew" finds its row, but "FRMDC" finds none,
// because the frmDC row wants the exact spelling. The pointer refers to the static table, so it
// stays valid and the caller must not delete it.
const Route* routeFor(const QString& formName)
{
    for (const Route& r : kRoutes) {
        const QString name = QString::fromLatin1(r.formName);
        if (r.anyCase ? formName.compare(name, Qt::CaseInsensitive) == 0 : formName == name)
            return &r;
    }
    return nullptr;
}

// Ignores case on both columns whatever anyCase says, so "FRMDC" is accepted here although
// routeFor rejects it.
bool isRoutedWindow(const QString& window)
{
    for (const Route& r : kRoutes)
        if (window.compare(QLatin1String(r.formName), Qt::CaseInsensitive) == 0 ||
            window.compare(QLatin1String(r.opens), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QStringList routedWindows()
{
    QStringList windows;
    for (const Route& r : kRoutes) {
        if (!windows.contains(QLatin1String(r.opens)))
            windows << QString::fromLatin1(r.opens);
    }
    return windows;
}

bool anyRoutedWindowBuilt()
{
    for (const Route& r : kRoutes) {
        if (FormRegistry::has(QString::fromLatin1(r.opens)))
            return true;
    }
    return false;
}

// Compares case exactly, unlike some rows of routeFor.
std::optional<int> docKindFor(const QString& formName)
{
    for (const Kind& k : kKinds) {
        if (formName == QLatin1String(k.formName))
            return k.docId;
    }
    return std::nullopt;
}

int salColTypeFromExt1(const QString& ext1)
{
    const double value = LibFun01::Val(ext1.trimmed());
    // Writing the number back drops leading zeros: "021" becomes 21, then "21", and the result is
    // 2. A negative value starts with a minus sign, which is no digit, and gives 0.
    const QString text = QString::number(value, 'g', 15);
    const QChar first = text.isEmpty() ? QChar() : text.front();
    return first.isDigit() ? first.digitValue() : 0;
}

bool routedWindowBuilt(const QSqlDatabase& set, int companyId, int yearId, const QString& menu)
{
    // Without an open year, or a setting for the menu, the item stays while any routed window is
    // built: choosing it then says what is missing.
    if (companyId <= 0 || !set.isOpen())
        return anyRoutedWindowBuilt();
    try {
        const std::optional<QString> formName = formNameForMenu(set, companyId, yearId, menu);
        if (!formName)
            return anyRoutedWindowBuilt();
        const Route* route = routeFor(*formName);
        // A form this program does not know is named when the item is chosen.
        return !route || FormRegistry::has(QString::fromLatin1(route->opens));
    } catch (const db::DbError&) {
        // A failed read of the setting counts as no setting, so the error does not reach the code
        // asking about the menu item.
        return anyRoutedWindowBuilt();
    }
}

std::optional<QString> formNameForMenu(const QSqlDatabase& set, int companyId, int yearId,
                                       const QString& menu)
{
    return EntryFormSetting::formNameForMenu(set, companyId, yearId, menu);
}

} // namespace Dispatch
