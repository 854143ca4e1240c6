// The patti's reports as plans, without a widget: the date-wise, product-wise and vendor-wise
// reports and the patti report of a period (the window's kind, its period, and for the
// product-wise and vendor-wise ones a vendor and a product), and the print of one patti. A plan
// is a template, its record selection with every value bound, the heading and the data files;
// the request for the open company is the registers' one.
#pragma once

#include "Refusal.h"
#include "RegisterRun.h"

namespace PattiReports {

enum class Kind { DateWise = 1, ProductWise = 2, VendorWise = 3, Patti = 4 };

struct Choice
{
    Kind kind = Kind::DateWise;
    QDate from;
    QDate to;
    int companyId = 0;
    int yearId = 0;
    // "Selected" with the id chosen (0 when the box names none, which matches no patti); read for
    // the product-wise and vendor-wise kinds only.
    bool vendorSelected = false;
    qint64 vendorId = 0;
    bool productSelected = false;
    qint64 productId = 0;
};

// Whether the kind takes the vendor and product choices.
bool filtered(Kind kind);

RegisterRun::Plan plan(const Choice& c);

// The period's check: a date outside the open year, then a From after the To. The refusal's
// focus names the date box (DTPFrDt, DTPToDt).
Documents::Refusal checkPeriod(const QDate& from, const QDate& to, const QDate& yearFrom,
                               const QDate& yearTo);

// The print of one patti: its template selected by its key, the net in words for its foot.
RegisterRun::Plan pattiPrint(qint64 pattiId, double net);

} // namespace PattiReports
