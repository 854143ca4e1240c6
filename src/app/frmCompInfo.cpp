#include "frmCompInfo.h"

#include "CompanyDefaults.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "MDIZntCor1.h"
#include "Msg.h"
#include "ShellForms.h"
#include "SubMainZntCor11.h"
#include "db/DbError.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kDefaultsDone = QStringLiteral("Default setting has been performed.");
const QString kDefaultsDoneTitle = QStringLiteral("Informtive message");

void reportError(const db::DbError& e, const QString& what)
{
    FormErrors::report(e, QStringLiteral("Information message"), what);
}

} // namespace

void CompanyFieldsBox::build(QWidget* form, QGridLayout* grid, bool limitLengths)
{
    // Two columns of boxes, so the form fits a small screen: the company's own particulars on
    // the left, the registered office and registration numbers on the right.
    int row = 0;
    int column = 0;
    for (const CompanyStore::CompanyField& f : CompanyStore::companyFields()) {
        if (column == 0 && QLatin1String(f.column) == QLatin1String("NewROAdd1")) {
            column = 2;
            row = 0;
        }
        auto* box = new QLineEdit(form);
        box->setObjectName(QString::fromLatin1(f.control));
        if (limitLengths)
            box->setMaxLength(f.length);
        const QString caption = QString::fromLatin1(f.caption);
        if (!caption.isEmpty())
            grid->addWidget(new QLabel(caption, form), row, column);
        grid->addWidget(box, row, column + 1);
        m_boxes.insert(QString::fromLatin1(f.column), box);
        ++row;
    }
}

CompanyStore::CompanyValues CompanyFieldsBox::values() const
{
    CompanyStore::CompanyValues v;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        v.insert(it.key(), it.value()->text());
    return v;
}

void CompanyFieldsBox::setValues(const CompanyStore::CompanyValues& values)
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        it.value()->setText(values.value(it.key()));
}

QLineEdit* CompanyFieldsBox::nameBox() const
{
    return m_boxes.value(QStringLiteral("NewName"));
}

frmCompInfo::frmCompInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCompInfo"));
    setWindowTitle(QStringLiteral("Company Information"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_fields.build(this, grid, true);
    const int row = grid->rowCount();
    m_from = new QDateEdit(this);
    m_from->setObjectName(QStringLiteral("dtpFinDate"));
    m_to = new QDateEdit(this);
    m_to->setObjectName(QStringLiteral("DTPToDt"));
    for (QDateEdit* d : {m_from, m_to}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    m_from->setDate(CompanyStore::defaultPeriodFrom(QDate::currentDate()));
    m_to->setDate(CompanyStore::defaultPeriodTo(m_from->date()));
    grid->addWidget(new QLabel(QStringLiteral("Period From"), this), row, 0);
    auto* period = new QHBoxLayout;
    period->addWidget(m_from);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(m_to);
    grid->addLayout(period, row, 1);
    outer->addLayout(grid);

    m_save = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdsave"), this);
    auto* close = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdclose"), this);
    outer->addLayout(FormButtons::row({m_save, close}));

    m_save->setEnabled(false);
    connect(m_fields.nameBox(), &QLineEdit::textChanged, this,
            [this](const QString& text) { m_save->setEnabled(!text.isEmpty()); });
    connect(m_to, &QDateEdit::editingFinished, this, [this] {
        if (m_to->hasFocus() || !isVisible())
            return;
        checkPeriod();
    });
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(close, &QPushButton::clicked, this, [this] { ShellForms::closeForm(this); });
    LibFun01::InstallFormKeys(this);
}

bool frmCompInfo::checkPeriod()
{
    if (m_to->date() <= CompanyStore::latestPeriodTo(m_from->date()))
        return true;
    Msg::show(CompanyStore::kPeriodTooLong, Msg::Icon::Information, QStringLiteral("Validation message"));
    m_to->setFocus();
    return false;
}

bool frmCompInfo::save()
{
    const QString problem = CompanyStore::validateNewCompany(m_fields.values(), m_from->date(), m_to->date());
    if (!problem.isEmpty()) {
        Msg::show(problem, Msg::Icon::Information, QStringLiteral("Validation message"));
        (problem == CompanyStore::kNameMissing ? static_cast<QWidget*>(m_fields.nameBox()) : m_to)
            ->setFocus();
        return false;
    }
    try {
        CompanyStore::createCompany(m_fields.values(), m_from->date(), m_to->date());
    } catch (const CompanyStore::SettingsError&) {
        Msg::show(CompanyStore::kTemplateSettingsError, Msg::Icon::Critical,
                  QStringLiteral("Critical message"));
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        return false;
    } catch (const db::DbError& e) {
        reportError(e, QStringLiteral("The company could not be created; nothing of it has been kept."));
        return false;
    }
    Msg::show(kDefaultsDone, Msg::Icon::Information, kDefaultsDoneTitle);
    g().intFirstRun = 0;
    if (MDIZntCor1* main = MDIZntCor1::current())
        main->showCompanyStatus(QString(), QString());
    ShellForms::closeForm(this);
    return true;
}

frmCompEditCor1::frmCompEditCor1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCompEditCor1"));
    setWindowTitle(QStringLiteral("Company Information"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_fields.build(this, grid, false);
    outer->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    m_save = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdsave"), this);
    auto* defaults =
        FormButtons::make(QStringLiteral("Set &Default Setting"), QStringLiteral("cndSet"), this);
    auto* close = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdclose"), this);
    buttons->addWidget(defaults);
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(close);
    outer->addLayout(buttons);

    connect(m_fields.nameBox(), &QLineEdit::textChanged, this,
            [this](const QString& text) { m_save->setEnabled(!text.isEmpty()); });
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(defaults, &QPushButton::clicked, this, [this] { setDefaults(); });
    connect(close, &QPushButton::clicked, this, [this] { ShellForms::closeForm(this); });
    LibFun01::InstallFormKeys(this);

    m_save->setEnabled(false);
    defaults->setEnabled(g().intCompId > 0);
    if (g().intCompId > 0) {
        try {
            m_fields.setValues(CompanyStore::loadCompany(g().intCompId));
        } catch (const db::DbError& e) {
            reportError(e, QStringLiteral("The company's particulars cannot be read."));
        }
    }
}

bool frmCompEditCor1::save()
{
    if (g().intCompId <= 0) {
        Msg::show(QStringLiteral("Please select the company then proceed."), Msg::Icon::Information,
                  QStringLiteral("Informative message."));
        return false;
    }
    try {
        CompanyStore::saveCompany(g().intCompId, m_fields.values());
        SubMainZntCor11::LoadCompanyInfo(g().intCompId, g().cnSys);
    } catch (const db::DbError& e) {
        reportError(e, QStringLiteral("The company's particulars have not been saved."));
        return false;
    }
    if (MDIZntCor1* main = MDIZntCor1::current())
        main->showCompanyStatus(g().strCompName, main->periodStatus());
    ShellForms::closeForm(this);
    return true;
}

void frmCompEditCor1::setDefaults()
{
    const QString question = QStringLiteral(
        "This will perform the default settings of following;\n1. General setting\n2. Entry form setting\n"
        "3. Document print format setting\n4. Entry form customisation\n5. Product code system setting for "
        "retail\n\n"
        "If you have already defined some setting from above then it will be over written to default "
        "setting.\n"
        "Are you sure you want 'Zentavo' to perform default setting for you?");
    if (Msg::show(question, Msg::Icon::Question, QStringLiteral("Confirmation message"),
                  Msg::Buttons::YesNo) == Msg::Answer::No)
        return;
    try {
        CompanyDefaults::CreateDefaultFormDefs(g().intCompId, g().intYearId, g().cnSys, g().cnSet);
    } catch (const db::DbError& e) {
        reportError(e, QStringLiteral("The default settings have not been written."));
        return;
    }
    Msg::show(kDefaultsDone, Msg::Icon::Information, kDefaultsDoneTitle);
}
