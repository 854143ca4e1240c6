// "Product Purchase Rate Report": every purchase line of the open year, product by product
// (RatePurchaseReport).
#pragma once

#include "PriceList.h"
#include "RateReportControls.h"
#include "ReportRuns.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

class rptPrdPurRate : public QWidget, public RateReportControls
{
    Q_OBJECT
public:
    explicit rptPrdPurRate(QWidget* parent = nullptr);

    bool leaveCode();
    bool leaveName();
    // OK: fills and prints; the button stays off afterwards, as a further run needs the window
    // opened again.
    bool pressOk();
    qint64 chosenProduct() const { return m_productId; }

    QComboBox* cboProduct = nullptr;
    QLineEdit* txtPrdId = nullptr;
    QPushButton *cmdOk = nullptr, *cmdCancel = nullptr;

private:
    qint64 m_productId = 0; // checked and remembered; the report always covers every product
    ReportRuns::Run m_run{{QString(PriceList::kWorkTable)}}; // the rows this window filled
};
