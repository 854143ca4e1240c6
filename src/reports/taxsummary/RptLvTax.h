// "Tax Report": the standard tax summary of one kind and period on screen, one row per bill in the
// chosen columns under a second heading row ("Basic", "Percentage", "Value"), then the bold Total
// row. Its bill rows are the window's run in TempTax, deleted when the window closes. Print sends
// the list as text (Text Mode) or through the printer (Window Mode).
#pragma once

#include "ReportRuns.h"
#include "TaxListWindow.h"
#include "TaxSummary.h"

#include <optional>

class RptLvTax : public TaxListWindow
{
    Q_OBJECT
public:
    RptLvTax(const QDate& frDate, const QDate& toDate, int intOptType, QWidget* parent = nullptr);

    // The run the window's rows are written under.
    ReportRuns::Session& session() { return m_session; }
    // Fills the list: no column choice leaves it empty.
    void showSummary(const TaxSummary::Summary& summary, const std::optional<TaxSummary::Flags>& flags);

private:
    int m_kind;
    ReportRuns::Session m_session{{QStringLiteral("TempTax")}};
};
