#include "NarrationWindows.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "Narrations.h"
#include "db/DbError.h"
#include "mdlDate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString& narrationErrorTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

QComboBox* narrationList(const QString& name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(false);
    return box;
}

// Fills a list with the choices, none chosen; each entry carries its id.
void fillChoices(QComboBox* box, const QList<Vouchers::Narrations::Choice>& choices)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const Vouchers::Narrations::Choice& c : choices)
        box->addItem(c.name, c.id);
    box->setCurrentIndex(-1);
}

QLabel* narrationLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

} // namespace

// ---- Default narrations ----

frmDefNarr::frmDefNarr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDefNarr"));
    setWindowTitle(QStringLiteral("Default narrations"));
    setAttribute(Qt::WA_DeleteOnClose);
    cmbDocName = narrationList(QStringLiteral("cmbDocName"), this);
    txtNarration = new QLineEdit(this);
    txtNarration->setObjectName(QStringLiteral("txtNarration"));
    txtNarration->setMaxLength(200);
    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdSave"), this);
    cmdDel = FormButtons::make(QStringLiteral("&Delete"), QStringLiteral("cmdDel"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    auto* fields = new QGridLayout;
    fields->addWidget(narrationLabel(QStringLiteral("Document &Name :"), cmbDocName, this), 0, 0);
    fields->addWidget(cmbDocName, 0, 1);
    fields->addWidget(narrationLabel(QStringLiteral("Na&rration :"), txtNarration, this), 1, 0);
    fields->addWidget(txtNarration, 1, 1);
    fields->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(FormButtons::row({cmdSave, cmdDel, cmdClose}));
    resize(520, 180);
    LibFun01::InstallFormKeys(this);

    connect(cmbDocName, &QComboBox::currentIndexChanged, this, &frmDefNarr::kindChosen);
    connect(cmdSave, &QPushButton::clicked, this, &frmDefNarr::save);
    connect(cmdDel, &QPushButton::clicked, this, &frmDefNarr::remove);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    fillKinds();
}

int frmDefNarr::chosenKind() const
{
    return cmbDocName->currentIndex() < 0 ? 0 : cmbDocName->currentData().toInt();
}

// Back to the loaded state: no kind chosen, nothing to save or delete.
void frmDefNarr::fillKinds()
{
    try {
        fillChoices(cmbDocName, Vouchers::Narrations::documentKinds(g().cnSet1));
    } catch (const db::DbError& e) {
        FormErrors::report(e, narrationErrorTitle());
    }
    txtNarration->clear();
    cmdSave->setEnabled(false);
    cmdDel->setEnabled(false);
}

void frmDefNarr::kindChosen()
{
    const int kind = chosenKind();
    // Save and Delete need a kind to work on.
    cmdSave->setEnabled(kind > 0);
    cmdDel->setEnabled(false);
    txtNarration->clear();
    if (kind <= 0)
        return;
    try {
        const std::optional<QString> n =
            Vouchers::Narrations::defaultNarration(g().cnSet, g().intCompId, kind);
        if (n) {
            txtNarration->setText(*n);
            cmdDel->setEnabled(true);
        }
    } catch (const db::DbError& e) {
        FormErrors::report(e, narrationErrorTitle());
    }
}

void frmDefNarr::save()
{
    const int kind = chosenKind();
    if (kind <= 0)
        return;
    if (txtNarration->text().isEmpty()) {
        Msg::show(QStringLiteral("Please enter the Narration"), Msg::Icon::None, windowTitle());
        return;
    }
    try {
        const Vouchers::Narrations::Kept kept =
            Vouchers::Narrations::keepDefault(g().cnSet, g().intCompId, kind, txtNarration->text());
        Msg::show(kept == Vouchers::Narrations::Kept::Added
                      ? QStringLiteral("Narration Saved successfully.")
                      : QStringLiteral("Narration Updated successfully."),
                  Msg::Icon::None, windowTitle());
    } catch (const db::DbError& e) {
        FormErrors::report(e, narrationErrorTitle(), QStringLiteral("The narration was not saved."));
        return; // what was typed stays for another try
    }
    fillKinds();
    cmbDocName->setFocus();
}

void frmDefNarr::remove()
{
    const int kind = chosenKind();
    if (kind <= 0 || Msg::show(QStringLiteral("Are you sure you want to delete?"), Msg::Icon::Question,
                               QStringLiteral("Warning"), Msg::Buttons::YesNo) != Msg::Answer::Yes)
        return;
    try {
        Vouchers::Narrations::removeDefault(g().cnSet, g().intCompId, kind);
    } catch (const db::DbError& e) {
        FormErrors::report(e, narrationErrorTitle(), QStringLiteral("The narration was not deleted."));
        return;
    }
    Msg::show(QStringLiteral("Narration Deleted"), Msg::Icon::None, windowTitle());
    fillKinds();
    cmbDocName->setFocus();
}

// ---- Update Narration ----

frmUpNarr::frmUpNarr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmUpNarr"));
    setWindowTitle(QStringLiteral("Update Narration"));
    setAttribute(Qt::WA_DeleteOnClose);
    cmbDocName = narrationList(QStringLiteral("cmbDocName"), this);
    cmbActGrp = narrationList(QStringLiteral("cmbActGrp"), this);
    const Globals& s = g();
    DTPFrDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPFrDt"), s.dtYearFrom);
    DTPToDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPToDt"),
                                       mdlDate::DefaultReportDate(QDate::currentDate()));
    for (QDateEdit* d : {DTPFrDt, DTPToDt})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    lblNarr = new QLabel(this);
    lblNarr->setObjectName(QStringLiteral("lblNarr"));
    lblNarr->setWordWrap(true);
    PgbPro = new QProgressBar(this);
    PgbPro->setObjectName(QStringLiteral("PgbPro"));
    PgbPro->setRange(0, 3);
    PgbPro->setValue(0);
    cmdUpdate = FormButtons::make(QStringLiteral("&Update"), QStringLiteral("cmdUpdate"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    auto* fields = new QGridLayout;
    fields->addWidget(narrationLabel(QStringLiteral("Document &Name :"), cmbDocName, this), 0, 0);
    fields->addWidget(cmbDocName, 0, 1, 1, 3);
    fields->addWidget(narrationLabel(QStringLiteral("Account &Group :"), cmbActGrp, this), 1, 0);
    fields->addWidget(cmbActGrp, 1, 1, 1, 3);
    fields->addWidget(narrationLabel(QStringLiteral("&From Date"), DTPFrDt, this), 2, 0);
    fields->addWidget(DTPFrDt, 2, 1);
    fields->addWidget(narrationLabel(QStringLiteral("&To Date"), DTPToDt, this), 2, 2);
    fields->addWidget(DTPToDt, 2, 3);
    fields->addWidget(new QLabel(QStringLiteral("Narration :"), this), 3, 0);
    fields->addWidget(lblNarr, 3, 1, 1, 3);
    fields->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(PgbPro);
    layout->addStretch();
    layout->addLayout(FormButtons::row({cmdUpdate, cmdClose}));
    resize(520, 260);
    LibFun01::InstallFormKeys(this);

    connect(cmbDocName, &QComboBox::currentIndexChanged, this, &frmUpNarr::choiceChanged);
    connect(cmbActGrp, &QComboBox::currentIndexChanged, this, &frmUpNarr::choiceChanged);
    connect(cmdUpdate, &QPushButton::clicked, this, &frmUpNarr::update);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    fillLists();
}

// The loaded state but for the dates: no kind, no group, nothing to update.
void frmUpNarr::fillLists()
{
    try {
        const Globals& s = g();
        fillChoices(cmbDocName, Vouchers::Narrations::documentKinds(s.cnSet1));
        fillChoices(cmbActGrp, Vouchers::Narrations::accountGroups(s.cnMaster));
    } catch (const db::DbError& e) {
        FormErrors::report(e, narrationErrorTitle());
    }
    lblNarr->clear();
    m_hasNarration = false;
    cmdUpdate->setEnabled(false);
}

// Update needs a kind with a default narration and a group.
void frmUpNarr::choiceChanged()
{
    if (sender() == cmbDocName) {
        m_hasNarration = false;
        lblNarr->clear();
        if (cmbDocName->currentIndex() >= 0) {
            try {
                const std::optional<QString> n = Vouchers::Narrations::defaultNarration(
                    g().cnSet, g().intCompId, cmbDocName->currentData().toInt());
                m_hasNarration = n.has_value();
                lblNarr->setText(n ? *n : QStringLiteral("No Record"));
            } catch (const db::DbError& e) {
                FormErrors::report(e, narrationErrorTitle());
            }
        }
    }
    cmdUpdate->setEnabled(m_hasNarration && cmbActGrp->currentIndex() >= 0);
}

void frmUpNarr::update()
{
    if (!m_hasNarration || cmbDocName->currentIndex() < 0 || cmbActGrp->currentIndex() < 0)
        return;
    PgbPro->setValue(0);
    try {
        Vouchers::Narrations::update(g().cnYear, cmbDocName->currentData().toInt(),
                                     cmbActGrp->currentData().toLongLong(), DTPFrDt->date(), DTPToDt->date(),
                                     lblNarr->text());
    } catch (const db::DbError& e) {
        // Nothing was written: the choice stays for another try.
        FormErrors::report(e, narrationErrorTitle(), QStringLiteral("No narration was updated."));
        return;
    }
    PgbPro->setValue(3);
    Msg::show(QStringLiteral("Updated narrations in all selected documents"), Msg::Icon::None, windowTitle());
    fillLists();
    PgbPro->setValue(0);
}
