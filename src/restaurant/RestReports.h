// The restaurant's printed reports without a widget: the sales report (the saved bills of a
// period by bill category and pay mode; date-wise, product-wise or party-wise), the KOT report
// (the tickets of a period; date-wise, product-wise or table-wise) and the lists of the four
// restaurant masters, each a report request on a template of templates/. The windows only
// collect the choices.
#pragma once

#include "ReportRequest.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace RestReports {

enum class Family { Sales, Kot, Masters };

// The report number: the menu item opens a sales or KOT report as 1 date-wise, 2 product-wise,
// 3 party-wise or table-wise; a master list's Print opens 1 captains, 2 cards, 3 sections, 4
// tables.
struct Layout
{
    Family family = Family::Sales;
    int number = 1;
};
QString formName(Family family); // the window: "rptSalRptHot", "rptKotDatewise", "RptMaster"
// The name a master list's Print opens its report by (its template's base name, "RptCaptainMst").
QString masterFormName(int number);
QString caption(Layout layout); // "DateWise Sales Report", ..., "Table Master Report"
QString templateName(Layout layout);

// Bill categories in box order: KOT, Parcel, Party, KOT Special, Party Special (codes 1 to 5; no
// bill form writes 4 or 5) and pay modes: Cash, Credit, Credit Card, Debit Card (codes 1 to 4).
QStringList categoryTexts();
QStringList payModeTexts();

struct Choice
{
    Layout layout;
    QDate from;
    QDate to;
    std::array<bool, 5> categories{true, true, true, true, true}; // sales report only
    std::array<bool, 4> payModes{true, true, true, true};         // sales report only
    Printing::Destination destination = Printing::Destination::Window;
    QString fileName;
};

// The first check the choice fails, as the operator is told it, with the box it concerns
// ("rptType", "PayMode", "DTPFrDt", "DTPToDt", "txtFileName"); nothing when it passes. A master
// list has no period.
struct Refused
{
    QString text;
    QString title;
    QString focus;
};
std::optional<Refused> check(const Choice& c, const QDate& yearFrom, const QDate& yearTo);

// The request of a choice that passed its checks. The sales report selects the bills of the
// period (both ends included) whose category and pay mode are ticked; the KOT report the tickets
// of the period. Company particulars and data files come from the globals.
Printing::ReportRequest request(const Choice& c);

} // namespace RestReports
