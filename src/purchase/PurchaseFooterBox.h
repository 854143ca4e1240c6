// The footer of the purchase window: the totals of the item grid (quantity, free quantity, gross,
// the lines' discounts and tax, the total), the document's charges (discount, add-other, footer
// tax, transport, less-other, each a rate and a value, and the second discount), the round-off,
// the net and the lines' total profit. The operator types a rate or a value; the box typed last
// leads and the calculation (PurchaseFooterCalc) works out the rest. A footer rate enters every
// line's landing cost, so a charge typed renews the lines' landing cost and profit, which the
// window writes back into its grid. The figures are kept in a footer record that the save reads.
#pragma once

#include "PurchaseFooter.h"
#include "PurchaseFooterCalc.h"
#include "PurchaseLine.h"
#include "PurchaseSave.h"
#include "PurchaseSettings.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;

namespace Entry {
class ChargeBoxes;
}

class PurchaseFooterBox : public QWidget
{
    Q_OBJECT
public:
    using LinesSource = std::function<QList<Purchase::PurchaseLine>()>;
    // Receives the lines with their landing cost and profit renewed.
    using ProfitsSink = std::function<void(const QList<Purchase::PurchaseLine>&)>;

    // The settings decide the footer tax (hidden with tax on the lines), the add-other value in the
    // tax base and the ginning mill's fixed charges; labels caption the charges.
    PurchaseFooterBox(const Purchase::PurchaseSettings& settings, const Purchase::FooterLabels& labels,
                      QWidget* parent);
    ~PurchaseFooterBox() override;

    void setSource(LinesSource lines, ProfitsSink profits, Documents::NetRounding roundNet);

    // A new document: every box empty, every charge follows its rate, the first tax type.
    void reset();
    // A grid edit (a line taken, changed or removed): the charges follow their rates again.
    void gridEdited();
    // A saved document's footer: its charges as stored, then the footer and the lines' landing
    // costs and profits recomputed from them.
    void showSaved(const PurchaseSave::Footer& stored);

    // Charge rates brought from elsewhere (an order taken into the purchase), by FooterEdited code:
    // each taken as if typed into its box, its value following, and shown with two decimals.
    void takeRates(const QList<QPair<int, double>>& rates);

    // The boxes in the order Enter walks them.
    QList<QWidget*> focusChain() const;

    // The footer as the save stores it: the boxes' figures, the round-off and the rounded net.
    PurchaseSave::Footer saveFooter() const;
    const Purchase::PurchaseFooter& footer() const { return m_footer; }

private:
    void keyed(int code);
    void edited(int code, const QString& text);
    void left(int code, const QString& text);
    bool takesKeys(int code) const;
    void calculate();
    void profitsChanged(const QList<Purchase::PurchaseLine>& lines);
    // Shows every figure; the box being typed in keeps its text.
    void show();
    QList<Purchase::PurchaseLine> lines() const;

    PurchaseFooterCalc::Options m_options;
    Purchase::PurchaseFooter m_footer;
    LinesSource m_lines;
    ProfitsSink m_profits;
    Documents::NetRounding m_roundNet;

    Entry::ChargeBoxes* m_boxes = nullptr;
    QLabel* lblPrdQtyVal = nullptr;
    QLabel* LblPrdFrQtyVal = nullptr;
    QLabel* lblPrdGrossVal = nullptr;
    QLabel* lblPrdDiscVal = nullptr;
    QLabel* lblPrdTaxVal = nullptr;
    QLabel* LblGross = nullptr;
    QLabel* LblExmAmtTot = nullptr;
    QLabel* LblNet = nullptr;
    QLabel* lblInfo = nullptr;
    QLineEdit* TxtRound = nullptr;
    QComboBox* CboTax = nullptr;
    QWidget* m_taxArea = nullptr;
};
