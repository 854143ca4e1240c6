/*
 * Shows a purchase's totals, charges and net, and keeps their figures in m_footer, which
 * PurchaseFooterCalc works on. A key reaches keyed, which notes the box; edited then hands the
 * text to the calculation, and show writes the results to the labels and to the boxes not being
 * typed in. Leaving a box ends in left, which writes that box itself. The lines are fetched
 * through the source given to setSource, and changed profits go back through its sink. gridEdited
 * brings in changes of the lines, showSaved a stored document, and saveFooter returns the figures
 * for saving.
 */
#include "PurchaseFooterBox.h"

#include "ChargeBoxes.h"
#include "FooterCalc.h"
#include "ItemLists.h"
#include "LeadingNumber.h"
#include "SavedCharges.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

using Documents::FooterEdited;
namespace FooterCalc = Documents::FooterCalc;

// The second discount's boxes: codes of this window's own after the common pairs' 0 to 9.
constexpr int kPurchaseFooterDisc2Rate = 10;
// Has to stay odd, and the rate's code even, for purchaseFooterIsRate.
constexpr int kPurchaseFooterDisc2Value = 11;

// Rests on the numbering of the codes, a rate even and its value the next odd one: 10 is the
// second discount's rate, 11 its value.
bool purchaseFooterIsRate(int code)
{
    return code % 2 == 0;
}

// Gives a reference into f, so it stays good only as long as f does. The two codes of this window
// are dealt with first, since boxFigure serves the common charges.
double& purchaseFooterFigure(Purchase::PurchaseFooter& f, int code)
{
    if (code == kPurchaseFooterDisc2Rate)
        return f.disc2Rate;
    if (code == kPurchaseFooterDisc2Value)
        return f.disc2Value;
    return FooterCalc::boxFigure(f, FooterEdited(code));
}

QLabel* purchaseFooterLabel(QWidget* parent, const QString& name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

QLabel* purchaseFooterFigureLabel(QWidget* parent, const QString& name)
{
    QLabel* label = purchaseFooterLabel(parent, name, QString());
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An empty label keeps this width too, so the row holds its shape after reset has cleared the
    // figures.
    label->setMinimumWidth(70);
    return label;
}

} // namespace

// Builds the widgets first, then connects the callbacks, and resets last, because reset touches
// the labels, the boxes and the tax list and needs them to exist. The parent given to each widget
// owns it.
PurchaseFooterBox::PurchaseFooterBox(const Purchase::PurchaseSettings& settings,
                                     const Purchase::FooterLabels& labels, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PurchaseFooter"));
    // The options go along with the calls that compute the net, and they also decide further down
    // which boxes can be typed in, so they are set before the boxes are built.
    m_options.addOtherInTax = settings.intAOInTax == 1;
    m_options.ginningMill = settings.intSystemKind == 2;

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    // The lines' totals across the top.
    const auto total = [this, grid](int column, const QString& name, const QString& caption) {
        // A total takes two grid columns, the caption and the figure to its right, so the calls
        // below move on by 2.
        grid->addWidget(purchaseFooterLabel(this, name + QStringLiteral("Cap"), caption), 0, column);
        QLabel* value = purchaseFooterFigureLabel(this, name);
        grid->addWidget(value, 0, column + 1);
        return value;
    };
    lblPrdQtyVal = total(0, QStringLiteral("lblPrdQtyVal"), QStringLiteral("Quantity"));
    LblPrdFrQtyVal = total(2, QStringLiteral("LblPrdFrQtyVal"), QStringLiteral("Free Quantity"));
    lblPrdGrossVal = total(4, QStringLiteral("lblPrdGrossVal"), QStringLiteral("Gross "));
    lblPrdDiscVal = total(6, QStringLiteral("lblPrdDiscVal"), QStringLiteral("Discount "));
    lblPrdTaxVal = total(8, QStringLiteral("lblPrdTaxVal"), QStringLiteral("Tax "));
    grid->addWidget(purchaseFooterLabel(this, QStringLiteral("LblGrossCap"), QStringLiteral("Total ")), 0,
                    10);
    LblGross = purchaseFooterFigureLabel(this, QStringLiteral("LblGross"));
    grid->addWidget(LblGross, 0, 11);

    // The charges, each a rate and a value, in the order the operator reads them.
    m_boxes = new Entry::ChargeBoxes(this);
    using Pair = Entry::ChargeBoxes::Pair;
    // A pair takes three columns for its caption, rate and value, which is why pairs start at
    // columns 0, 3 and 6. The codes given here are what the callbacks later receive.
    m_boxes->addPair(grid, 1, 0,
                     Pair{labels.discount, QStringLiteral("LblDisc"), QStringLiteral("TxtDiscRate"),
                          QStringLiteral("TxtDiscVal"), FooterEdited::DiscRate, FooterEdited::DiscValue});
    m_boxes->addPair(grid, 1, 3,
                     Pair{labels.addOther, QStringLiteral("LblAO"), QStringLiteral("TxtAORate"),
                          QStringLiteral("TxtAOVal"), FooterEdited::AddOtherRate,
                          FooterEdited::AddOtherValue});
    // The footer tax lies in a box of its own, hidden with tax on the lines whatever the company's
    // entry-form fields show inside it.
    m_taxArea = new QWidget(this);
    auto* tax = new QGridLayout(m_taxArea);
    tax->setContentsMargins(0, 0, 0, 0);
    m_boxes->addPair(tax, 0, 0,
                     Pair{QStringLiteral("Tax"), QStringLiteral("LblSTax"), QStringLiteral("TxtSTaxRate"),
                          QStringLiteral("TxtSTaxVal"), FooterEdited::TaxRate, FooterEdited::TaxValue});
    CboTax = new QComboBox(m_taxArea);
    CboTax->setObjectName(QStringLiteral("CboTax"));
    // The tax code travels as the item's data. showSaved finds the entry by it and saveFooter
    // reads it back, so the order of the list can change without changing what is stored, except
    // that the first entry is the default.
    for (const Entry::ItemLists::TaxType& t : Entry::ItemLists::kTaxTypes)
        CboTax->addItem(QString::fromLatin1(t.text), t.code);
    tax->addWidget(CboTax, 0, 3);
    // Four columns wide: the tax pair and the list of tax types beside it.
    grid->addWidget(m_taxArea, 1, 6, 1, 4);
    m_boxes->addPair(grid, 2, 0,
                     Pair{QStringLiteral("Transport"), QStringLiteral("LblTrpt"),
                          QStringLiteral("txtTrptRate"), QStringLiteral("txtTrptVal"),
                          FooterEdited::TransportRate, FooterEdited::TransportValue});
    m_boxes->addPair(grid, 2, 3,
                     Pair{labels.lessOther, QStringLiteral("LblLO"), QStringLiteral("TxtLORate"),
                          QStringLiteral("TxtLOVal"), FooterEdited::LessOtherRate,
                          FooterEdited::LessOtherValue});
    m_boxes->addPair(grid, 2, 6,
                     Pair{labels.discount2, QStringLiteral("lblDisc2"), QStringLiteral("txtDisc2RateSP"),
                          QStringLiteral("txtDisc2ValSP"), kPurchaseFooterDisc2Rate,
                          kPurchaseFooterDisc2Value});
    // With tax on the lines the footer has no tax of its own.
    m_taxArea->setVisible(settings.intTaxPlace != 2);

    // The round-off, the net and the lines' profit on the right.
    grid->addWidget(purchaseFooterLabel(this, QStringLiteral("LblRound"), QStringLiteral("Round")), 1, 10);
    TxtRound = new QLineEdit(this);
    TxtRound->setObjectName(QStringLiteral("TxtRound"));
    TxtRound->setReadOnly(true);
    // The round-off is a result, so the box takes neither typing nor focus and is left out of
    // focusChain.
    TxtRound->setFocusPolicy(Qt::NoFocus);
    TxtRound->setAlignment(Qt::AlignRight);
    grid->addWidget(TxtRound, 1, 11);
    grid->addWidget(purchaseFooterLabel(this, QStringLiteral("LblNetCap"), QStringLiteral("Net")), 2, 10);
    LblNet = purchaseFooterFigureLabel(this, QStringLiteral("LblNet"));
    QFont bold = LblNet->font();
    bold.setBold(true);
    LblNet->setFont(bold);
    grid->addWidget(LblNet, 2, 11);
    lblInfo = purchaseFooterLabel(this, QStringLiteral("lblInfo"), QString());
    grid->addWidget(lblInfo, 3, 0, 1, 6);
    LblExmAmtTot = purchaseFooterLabel(this, QStringLiteral("LblExmAmtTot"), QString());
    LblExmAmtTot->hide();
    // The columns of the rate and value boxes share the spare width; the captions keep their own
    // size.
    for (int column : {1, 2, 4, 5, 7, 8})
        grid->setColumnStretch(column, 1);

    // The ginning mill's fixed charges are not typed.
    if (!PurchaseFooterCalc::chargeBoxesEnabled(m_options)) {
        // Add-other, tax and transport are not in this list and stay open to typing.
        for (int code :
             {int(FooterEdited::DiscRate), int(FooterEdited::DiscValue), int(FooterEdited::LessOtherRate),
              int(FooterEdited::LessOtherValue), kPurchaseFooterDisc2Rate, kPurchaseFooterDisc2Value})
            m_boxes->box(code)->setEnabled(false);
    }

    m_boxes->keyed = [this](int code) { keyed(code); };
    m_boxes->edited = [this](int code, const QString& text) { edited(code, text); };
    m_boxes->left = [this](int code, const QString& text) { left(code, text); };
    m_boxes->takesKeys = [this](int code) { return takesKeys(code); };
    // The calculation leaves the second discount's value alone while this flag is set, so a figure
    // being typed is not replaced by a computed one. Other boxes do not touch the flag.
    m_boxes->focused = [this](int code, bool in) {
        if (code == kPurchaseFooterDisc2Rate || code == kPurchaseFooterDisc2Value)
            m_footer.disc2Focus = in;
    };
    reset();
}

// The child boxes are deleted by the base class after this class's members are gone, so a late
// focus change would otherwise run left on a footer that no longer exists.
PurchaseFooterBox::~PurchaseFooterBox()
{
    // The boxes lose the focus while the window goes: nothing is calculated any more.
    m_boxes->detach();
}

// Until this is called the footer works on an empty list of lines and passes profits to nobody.
void PurchaseFooterBox::setSource(LinesSource lines, ProfitsSink profits, Documents::NetRounding roundNet)
{
    m_lines = std::move(lines);
    m_profits = std::move(profits);
    m_roundNet = std::move(roundNet);
}

// Asks the source anew on each call, so a calculation sees the lines as they are now. The result
// is a list of its own: what is worked out in it reaches the grid only through profitsChanged.
QList<Purchase::PurchaseLine> PurchaseFooterBox::lines() const
{
    return m_lines ? m_lines() : QList<Purchase::PurchaseLine>{};
}

void PurchaseFooterBox::reset()
{
    // A fresh footer also sets the remembered box values back to -1, so the first value typed into
    // the next document counts even if it equals the last one of the previous document.
    m_footer = Purchase::PurchaseFooter{};
    m_boxes->clear();
    for (QLabel* l : {lblPrdQtyVal, LblPrdFrQtyVal, lblPrdGrossVal, lblPrdDiscVal, lblPrdTaxVal, LblGross,
                      LblExmAmtTot, LblNet, lblInfo})
        l->clear();
    TxtRound->clear();
    CboTax->setCurrentIndex(0);
}

void PurchaseFooterBox::gridEdited()
{
    // Has to come before the calculation: with no box marked as typed in, show may rewrite the
    // common charge boxes, whose values can follow the changed lines.
    m_footer.intFooterEdited = FooterEdited::None;
    calculate();
}

// Leaves intFooterEdited as it is, so a box marked as typed in keeps its text in the show that
// follows.
void PurchaseFooterBox::calculate()
{
    PurchaseFooterCalc::CalculateNet(lines(), m_footer, m_options, m_roundNet);
    show();
}

// Fills the footer from a stored document. The stored charges and round-off are taken over, and
// savedFigures completes the rest from the lines, so the lines have to be in the grid before this
// is called.
void PurchaseFooterBox::showSaved(const PurchaseSave::Footer& stored)
{
    Purchase::PurchaseFooter& f = m_footer;
    // Nothing of the document shown before may remain, its remembered box values included.
    f = Purchase::PurchaseFooter{};
    f.discRate = stored.discRate;
    f.discValue = stored.discVal;
    f.taxRate = stored.sTaxRate;
    f.taxValue = stored.sTaxVal;
    f.addOtherRate = stored.aoRate;
    f.addOtherValue = stored.aoVal;
    f.transportRate = stored.trptRate;
    f.transportValue = stored.trptVal;
    f.lessOtherRate = stored.loRate;
    f.lessOtherValue = stored.loVal;
    f.disc2Rate = stored.disc2Rate;
    f.disc2Value = stored.disc2Val;
    f.roundOff = stored.round;
    // The code is stored as text, perhaps with blanks around it. Text that is no number reads as
    // 0, and a code the list does not have selects the first entry.
    const int type = CboTax->findData(stored.taxKind.trimmed().toInt());
    CboTax->setCurrentIndex(type >= 0 ? type : 0);
    // One copy of the lines serves all the steps, so the profits worked out in it are the ones
    // handed on.
    QList<Purchase::PurchaseLine> ls = lines();
    PurchaseFooterCalc::CalculateProfit(ls, f);
    profitsChanged(ls);
    PurchaseFooterCalc::savedFigures(ls, f);
    // Every box shows its stored figure, rates included.
    m_boxes->clear();
    // After the clear, a stored rate of 0 leaves its box empty, while a stored value of 0 is
    // written out.
    show();
}

// Records the box so that show leaves its text alone. The second discount's codes lie above
// TransportValue and are not recorded; show goes by the focus for those.
void PurchaseFooterBox::keyed(int code)
{
    if (code <= FooterEdited::TransportValue)
        m_footer.intFooterEdited = code;
}

// Decides by the totals of the last calculation, so it follows the lines only once they have been
// calculated.
bool PurchaseFooterBox::takesKeys(int code) const
{
    // A value has nothing to be taken of while its base is 0.
    const double total = m_footer.totals.gross;
    switch (code) {
    case FooterEdited::DiscValue:
        return total != 0.0;
    case FooterEdited::TaxValue:
    case FooterEdited::AddOtherValue:
    case FooterEdited::LessOtherValue:
        // These three are taken of what the discount leaves: a total of 500 with a discount of 500
        // leaves 0, and the boxes refuse keys.
        return total - m_footer.discValue > 0.0;
    // Rates, transport and the second discount take keys at any total.
    default:
        return true;
    }
}

// Puts each rate through the steps of typing, in the order of the list, so a later rate is worked
// out on the figures the earlier ones left.
void PurchaseFooterBox::takeRates(const QList<QPair<int, double>>& rates)
{
    for (const auto& [code, rate] : rates) {
        const QString text = FooterCalc::moneyText(rate);
        // Comes before edited, whose show would otherwise not know which box is the one being
        // filled.
        keyed(code);
        edited(code, text);
        m_boxes->write(code, text); // the box as if typed: the show leaves the box just edited
    }
    m_footer.intFooterEdited = FooterEdited::None; // no box is being typed in
}

// Hands the text to the calculation of its kind of box: the second discount has one for the rate
// and one for the value, the common charges share boxChanged.
void PurchaseFooterBox::edited(int code, const QString& text)
{
    QList<Purchase::PurchaseLine> ls = lines();
    bool recomputed = false;
    if (code == kPurchaseFooterDisc2Rate)
        recomputed = PurchaseFooterCalc::disc2RateChanged(ls, m_footer, text, m_options, m_roundNet);
    else if (code == kPurchaseFooterDisc2Value)
        recomputed = PurchaseFooterCalc::disc2ValueChanged(ls, m_footer, text, m_options, m_roundNet);
    else
        recomputed =
            PurchaseFooterCalc::boxChanged(ls, m_footer, FooterEdited(code), text, m_options, m_roundNet);
    // Without a recalculation the figures stand as they were, and neither the grid nor the boxes
    // need to be written again.
    if (!recomputed)
        return;
    profitsChanged(ls);
    show();
}

void PurchaseFooterBox::left(int code, const QString& text)
{
    // The codes are ordered, so one comparison takes out transport and the second discount
    // together.
    if (code > FooterEdited::LessOtherValue)
        return; // transport and the second discount have nothing to do when left
    const QString shown =
        PurchaseFooterCalc::boxLeft(lines(), m_footer, FooterEdited(code), text, m_options, m_roundNet);
    // Runs before the write: show may pass over this box or give it the plain figure, and the text
    // boxLeft returned has to be the one that stays.
    show();
    m_boxes->write(code, shown);
}

void PurchaseFooterBox::profitsChanged(const QList<Purchase::PurchaseLine>& ls)
{
    // The sink is optional; a footer without one still calculates and shows.
    if (m_profits)
        m_profits(ls);
}

// Only displays what m_footer holds and calculates nothing, so callers bring the figures up to
// date first.
void PurchaseFooterBox::show()
{
    const Purchase::PurchaseFooter& f = m_footer;
    const Documents::ItemLineTotals& t = f.totals;
    lblPrdQtyVal->setText(FooterCalc::moneyText(t.qtyTotal));
    LblPrdFrQtyVal->setText(FooterCalc::moneyText(t.freeQtyTotal));
    lblPrdGrossVal->setText(FooterCalc::moneyText(t.amtTotal));
    lblPrdDiscVal->setText(FooterCalc::moneyText(t.lineDiscTotal));
    lblPrdTaxVal->setText(FooterCalc::moneyText(t.lineTaxTotal));
    LblGross->setText(FooterCalc::moneyText(t.gross));
    LblExmAmtTot->setText(FooterCalc::taxableTotalText(f.taxableTotal));
    for (int code : m_boxes->codes()) {
        // The box being typed in keeps what is typed.
        QLineEdit* box = m_boxes->box(code);
        // Two tests for the same rule: the common boxes are known by the code keyed recorded, the
        // second discount's by having the focus.
        if (code == f.intFooterEdited ||
            ((code == kPurchaseFooterDisc2Rate || code == kPurchaseFooterDisc2Value) && box->hasFocus()))
            continue;
        const double figure = purchaseFooterFigure(m_footer, code);
        // An empty rate stays empty while it is 0; a value always shows its figure.
        const bool differs = NumberText::leadingNumber(box->text()) != figure;
        // Text is compared by its number, so a typed 5 stays as it is while the figure is 5. An
        // empty box reads as 0: at a figure of 0 an empty rate is left empty, and an empty value
        // gets its 0 written.
        if (differs || (box->text().isEmpty() && !purchaseFooterIsRate(code)))
            m_boxes->write(code, FooterCalc::moneyText(figure));
    }
    TxtRound->setText(FooterCalc::moneyText(f.roundOff));
    LblNet->setText(FooterCalc::moneyText(f.net));
    lblInfo->setText(QStringLiteral("Total profit: ") + FooterCalc::moneyText(f.totalProfit));
}

// The order in which the focus should pass through the footer, with the tax list right after the
// tax value and the second discount last. Hidden or disabled boxes are listed too, so a caller can
// not take each entry as ready for typing.
QList<QWidget*> PurchaseFooterBox::focusChain() const
{
    QList<QWidget*> chain;
    for (int code :
         {int(FooterEdited::DiscRate), int(FooterEdited::DiscValue), int(FooterEdited::AddOtherRate),
          int(FooterEdited::AddOtherValue), int(FooterEdited::TaxRate), int(FooterEdited::TaxValue)})
        chain << m_boxes->box(code);
    chain << CboTax;
    for (int code : {int(FooterEdited::TransportRate), int(FooterEdited::TransportValue),
                     int(FooterEdited::LessOtherRate), int(FooterEdited::LessOtherValue),
                     kPurchaseFooterDisc2Rate, kPurchaseFooterDisc2Value})
        chain << m_boxes->box(code);
    return chain;
}

// Takes the charges from m_footer and not from the text of the boxes, so what is saved are the
// figures the net was worked out with, not their shortened display.
PurchaseSave::Footer PurchaseFooterBox::saveFooter() const
{
    const Purchase::PurchaseFooter& f = m_footer;
    PurchaseSave::Footer s;
    Entry::copySavedCharges(f, s);
    s.disc2Rate = f.disc2Rate;
    s.disc2Val = f.disc2Value;
    // The code of the chosen type as text, the form showSaved turns back into a number to find the
    // entry.
    s.taxKind = QString::number(CboTax->currentData().toInt());
    return s;
}
