// The footer of the sales document window: the totals of the item grid, the document's charges
// (discount, tax, add-other, less-other, transport, each a rate and a value), advance, advance
// freight and mandi tax, freight terms, the rounding and the net, an attached return and what
// remains; for a lorry receipt the consignment charges in their place. The operator types a rate
// or a value; the box marks which one was typed last, so the calculation keeps it and derives its
// partner (FooterCalc). The figures are kept in a footer record that the save reads.
#pragma once

#include "ItemFooter.h"
#include "ItemLine.h"
#include "LineCalcOptions.h"

#include <QHash>
#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace Entry {
class ChargeBoxes;
}

class SalesFooterBox : public QWidget
{
    Q_OBJECT
public:
    using LinesSource = std::function<QList<Documents::ItemLine>()>;

    SalesFooterBox(bool lorryReceipt, const Documents::LineCalcOptions& options, QWidget* parent);
    ~SalesFooterBox() override;

    // Where the lines come from and how the net is rounded.
    void setSource(LinesSource lines, Documents::NetRounding roundNet);

    // Empties every field for a new document; the charges follow their rates again.
    void reset();
    // A grid edit: the charges follow their rates again, then the footer is recomputed.
    void gridEdited();
    // While a saved document is shown, or after Cancel, the footer keeps what it shows.
    void setSuspended(bool suspended) { m_suspended = suspended; }
    // The net of the attached return, and what remains of the net beside it (also while the
    // footer keeps a saved document's figures).
    void setReturnAmount(double amount);

    // Recomputes the footer from the lines and the typed figures.
    void CalcFooterAndNet();
    // A saved document's footer as stored: the charges and rounding as saved, the totals from the
    // lines, the net their sum (not rounded again). The footer then keeps it (suspended) until a
    // reset or an edit.
    void showSaved(Documents::ItemFooter stored);
    // A saved bill's lines' tax, rounding and net as stored, for a bill the window shows without
    // holding every part of it; every other box keeps its own figure as loaded.
    void showStoredTotals(double lineTax, double round, double net);

    // The boxes in the order Enter walks them (hidden ones are passed by): the window puts them after
    // its grid.
    QList<QWidget*> focusChain() const;

    // The footer as it stands: the typed figures and the computed ones.
    Documents::ItemFooter footer() const;
    int intFooterEdited() const { return m_footer.intFooterEdited; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* addLabel(const QString& name, const QString& caption);
    // A box's text changed by the operator, or the box left (by its code in the charge boxes).
    void changed(int code);
    void left(int code);
    // The figure a box last applied (-1 when none since a reset): a figure seen again counts no more.
    double remembered(int code) const;
    void rememberAll(const Documents::ItemFooter& f);
    void readInputs(Documents::ItemFooter& f) const;
    void show(const Documents::ItemFooter& f);
    void setIfDiffers(QLineEdit* box, double value, const QString& text);

    bool m_lorry = false;
    Documents::LineCalcOptions m_options;
    LinesSource m_lines;
    Documents::NetRounding m_roundNet;
    Documents::ItemFooter m_footer;
    bool m_suspended = false;
    bool m_writing = false;
    Entry::ChargeBoxes* m_boxes = nullptr;
    QHash<int, double> m_remembered; // by box code

    QLabel* lblPrdGrossVal = nullptr;
    QLabel* lblPrdQtyVal = nullptr;
    QLabel* LblPrdFrQtyVal = nullptr;
    QLabel* lblPrdLtrVal = nullptr;
    QLabel* lblPrdDiscVal = nullptr;
    QLabel* lblPrdTaxVal = nullptr;
    // The freight list's caption, which shows and hides with its list.
    QLabel* LblFrType = nullptr;
    QLabel* LblGross = nullptr;
    QLabel* LblExmAmtTot = nullptr;
    QLabel* LblNet = nullptr;
    QLabel* lblReturn = nullptr;
    QLabel* lblDiff = nullptr;
    QLabel* lblDiffCap = nullptr;
    QComboBox* CboTax = nullptr;
    QComboBox* CmbFrieghtType = nullptr;
    QLineEdit* TxtFrieghtValue = nullptr;
    QLineEdit* TxtRound = nullptr;
    QLineEdit* txtSubTotLR = nullptr;
    QLineEdit* txtSTValLR = nullptr;
    QGroupBox* FrameLR = nullptr;
    QWidget* m_chargesArea = nullptr;
    QWidget* m_taxArea = nullptr;
};
