/*
 * Builds the product and party frames of a register window and turns their state into the fields
 * of a RegisterRun::Choice. The radio buttons drive modeChanged, which shows and enables the
 * controls of the current mode, and a change of main group refills the sub groups. Products picked
 * through the Advance button collect in m_picked as a list of ids. Before fill is called,
 * unresolvedName should have been asked, since fill takes the ids from the boxes' last look-ups.
 */
#include "RegisterProductChoice.h"

#include "FormButtons.h"
#include "Globals.h"
#include "RatePrdPick.h"
#include "RegisterPick.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace {

QRadioButton* productChoiceOption(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QRadioButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A list of groups headed by its "all" entry (item data 0).
QComboBox* productChoiceGroups(QWidget* parent, const char* name, const char* all)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The entry stays at index 0 with id 0, and both modeChanged and fill rely on that position to
    // mean no restriction.
    box->addItem(QString::fromLatin1(all), 0);
    return box;
}

} // namespace

RegisterProductChoice::RegisterProductChoice(QWidget* window, QWidget* reportType) : QObject(window)
{
    m_products = new QGroupBox(QStringLiteral("Products"), window);
    m_products->setObjectName(QStringLiteral("frProducts"));
    OptAll = productChoiceOption(m_products, "OptAll", "All");
    OptSelected = productChoiceOption(m_products, "OptSelected", "Selected Advance");
    optMnGrp = productChoiceOption(m_products, "optMnGrp", "Select product group");
    optOneProduct = productChoiceOption(m_products, "optOneProduct", "One product");
    // This happens before the signals are connected, so it triggers nothing. The constructor calls
    // modeChanged itself at the end to bring the controls into line.
    OptAll->setChecked(true);
    CmdAdvance = FormButtons::make(QStringLiteral("&Advance ..."), QStringLiteral("CmdAdvance"), m_products);
    cmbMnGrp = productChoiceGroups(m_products, "cmbMnGrp", "All main groups");
    RegisterPick::addRows(cmbMnGrp,
                          QStringLiteral("select PrdGrpMnId, PrdGrpMnName from PrdGrpMn where NewId = ? "
                                         "order by PrdGrpMnId"),
                          {g().intCompId});
    cmbGrp = productChoiceGroups(m_products, "cmbGrp", "All sub groups");
    CmbSelected =
        RegisterPick::makeBox(m_products, QStringLiteral("CmbSelected"), RegisterPick::List::Products);

    // The boxes a choice shows keep their room while hidden, so that showing them never squeezes
    // the frames below.
    for (QWidget* w : std::initializer_list<QWidget*>{CmdAdvance, cmbMnGrp, cmbGrp}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    auto* grid = new QGridLayout(m_products);
    grid->addWidget(OptAll, 0, 0);
    grid->addWidget(OptSelected, 1, 0);
    grid->addWidget(CmdAdvance, 1, 1);
    grid->addWidget(optMnGrp, 2, 0);
    grid->addWidget(cmbMnGrp, 2, 1);
    grid->addWidget(cmbGrp, 3, 1);
    grid->addWidget(optOneProduct, 4, 0);
    grid->addWidget(CmbSelected, 4, 1);
    // Adding the report type to this grid makes it a child of the products frame, whatever parent
    // it was created with.
    grid->addWidget(reportType, 5, 0, 1, 2);

    m_parties = new QGroupBox(QStringLiteral("Parties"), window);
    m_parties->setObjectName(QStringLiteral("frParties"));
    // Radio buttons exclude each other within one parent. The separate frame is what lets a party
    // option and a product option be checked at the same time.
    optAllprty = productChoiceOption(m_parties, "optAllprty", "All");
    optSelectedPrty = productChoiceOption(m_parties, "optSelectedPrty", "Selected");
    optAllprty->setChecked(true);
    cmbPrtySelected = RegisterPick::makeBox(m_parties, QStringLiteral("cmbPrtySelected"),
                                            RegisterPick::List::PartiesNoEmployees);
    auto* partyRow = new QHBoxLayout(m_parties);
    partyRow->addWidget(optAllprty);
    partyRow->addWidget(optSelectedPrty);
    partyRow->addWidget(cmbPrtySelected, 1);
    connect(optSelectedPrty, &QRadioButton::toggled, cmbPrtySelected, &QWidget::setEnabled);

    // Changing the mode toggles two buttons, one off and one on. Acting only on the one switched
    // on runs modeChanged once, after the new choice is in place.
    for (QRadioButton* b : {OptAll, OptSelected, optMnGrp, optOneProduct})
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                modeChanged();
        });
    connect(cmbMnGrp, &QComboBox::currentIndexChanged, this, [this] { fillSubGroups(); });
    connect(CmdAdvance, &QPushButton::clicked, this,
            [this] { addPicked(RatePrdPick::pickProducts(m_products)); });
    // The report type, made before these frames, follows the product choices in the tab order.
    if (auto* type = reportType->findChild<QComboBox*>())
        QWidget::setTabOrder(CmbSelected, type);
    modeChanged();
}

void RegisterProductChoice::modeChanged()
{
    const bool advance = OptSelected->isChecked();
    const bool group = optMnGrp->isChecked();
    CmdAdvance->setVisible(advance);
    CmdAdvance->setEnabled(advance);
    cmbMnGrp->setVisible(group);
    cmbGrp->setVisible(group);
    // Leaving group mode returns both lists to their "all" entries, so that a hidden group cannot
    // reach the choice. Resetting the main group may refill the sub groups through its signal,
    // which is why it comes first. The picked products are kept when the mode changes.
    if (!group) {
        cmbMnGrp->setCurrentIndex(0);
        cmbGrp->setCurrentIndex(0);
    }
    CmbSelected->setEnabled(optOneProduct->isChecked());
}

void RegisterProductChoice::fillSubGroups()
{
    const qint64 main = cmbMnGrp->currentData().toLongLong();
    // The list is rebuilt from its "all" entry each time. With all main groups chosen (id 0) no
    // query runs and that entry remains alone.
    cmbGrp->clear();
    cmbGrp->addItem(QStringLiteral("All sub groups"), 0);
    if (main > 0)
        RegisterPick::addRows(
            cmbGrp,
            QStringLiteral("select PrdGrpId, PrdGrpName from PrdGrpMst where PrdGrpMnId = ? "
                           "order by PrdGrpId"),
            {main});
    cmbGrp->setCurrentIndex(0);
}

// Each use of the Advance button adds to the earlier picks instead of replacing them.
void RegisterProductChoice::addPicked(const QList<qint64>& ids)
{
    m_picked = RegisterRun::appendPicked(m_picked, ids);
}

// Repeats the look-up for a name that has no id yet, for example when an action runs before the
// box was left. Only boxes whose option is checked count. True means that the name was not found
// and lookUp has already shown its message.
bool RegisterProductChoice::unresolvedName()
{
    if (optOneProduct->isChecked() && RegisterPick::unresolved(CmbSelected))
        return !RegisterPick::lookUp(CmbSelected, false);
    if (optSelectedPrty->isChecked() && RegisterPick::unresolved(cmbPrtySelected))
        return !RegisterPick::lookUp(cmbPrtySelected, true);
    return false;
}

// Writes the window's choices into c. It does not set c.advanceRun, which productWisePlan needs in
// the Advance mode.
void RegisterProductChoice::fill(RegisterRun::Choice& c) const
{
    using Mode = RegisterRun::ProductMode;
    c.productMode = OptSelected->isChecked()     ? Mode::Advance
                    : optMnGrp->isChecked()      ? Mode::Group
                    : optOneProduct->isChecked() ? Mode::One
                                                 : Mode::All;
    // Index 0 is the "all" entry and -1 an empty list; both give id 0, which the plan reads as no
    // group condition.
    c.mainGroupId = cmbMnGrp->currentIndex() >= 1 ? cmbMnGrp->currentData().toLongLong() : 0;
    c.subGroupId = cmbGrp->currentIndex() >= 1 ? cmbGrp->currentData().toLongLong() : 0;
    // The box keeps its Tag when another mode is chosen, so the id is passed on only in the One
    // mode. The party below is treated in the same way.
    c.selectedId = c.productMode == Mode::One ? RegisterPick::chosenId(CmbSelected) : 0;
    c.picked = m_picked;
    c.partySelected = optSelectedPrty->isChecked();
    c.partyId = c.partySelected ? RegisterPick::chosenId(cmbPrtySelected) : 0;
}
