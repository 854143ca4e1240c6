// The batch picker of a sales line: the product's batches that still hold stock, each with its
// balance and exempted rate (BatchPickStore). "&Ok" gives the chosen batch to the caller, unless
// another line of the caller's grid holds it already; "&Cancel" gives nothing and changes nothing.
#pragma once

#include "BatchPickStore.h"

#include <QDialog>
#include <functional>

class QLabel;
class QTreeWidget;

class FrmExumRateQty : public QDialog
{
    Q_OBJECT
public:
    explicit FrmExumRateQty(QWidget* parent = nullptr);

    // Lists the batches and fills the labels; the caller shows the dialog only when there are any.
    void showPhrmQty(const QList<BatchPickStore::Batch>& batches, const QString& productName,
                     const QString& unit);
    bool hasBatches() const;

    // Asked on "&Ok" for the chosen batch; a refusal is shown and the dialog stays open.
    using Check = std::function<Documents::Refusal(const BatchPickStore::Batch&)>;
    void setCheck(Check check) { m_check = std::move(check); }

    // Shows the dialog modally; true when a batch was chosen.
    bool run();
    const BatchPickStore::Batch& chosen() const { return m_chosen; }

private:
    void ok();

    QLabel* lblPrdName = nullptr;
    QLabel* LblUnit = nullptr;
    QTreeWidget* lvwClrQty = nullptr;
    QList<BatchPickStore::Batch> m_batches;
    BatchPickStore::Batch m_chosen;
    Check m_check;
};
