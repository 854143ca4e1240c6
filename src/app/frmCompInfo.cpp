/*
 * Collects the particulars and the first financial period of a new company and has CompanyStore
 * create it. The end of the period is checked when the user leaves its box, and everything is
 * validated again on saving. After a successful creation the window closes and the main window
 * goes on to the company selection, since creating a company does not open it.
 */
#include "frmCompInfo.h"

#include "CompanyDefaults.h"
#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "MDIZntCor1.h"
#include "Msg.h"
#include "ShellForms.h"
#include "db/DbError.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCompInfo::frmCompInfo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCompInfo"));
    setWindowTitle(QStringLiteral("Company Information"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    m_fields.build(this, grid, true);
    // Taken after the field box has filled the grid, so the period lands below its last row.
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
    // Derived from the start date just set, so the two boxes begin as a matching pair; a later
    // change of the start does not move the end.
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
    // editingFinished also comes with the Enter key, when the box keeps the focus, and while the
    // window is being hidden. The check is skipped then, and also when the focus goes to a leaving
    // button, so that a wrong date does not stop the user from closing.
    connect(m_to, &QDateEdit::editingFinished, this, [this] {
        if (m_to->hasFocus() || !isVisible() || FormButtons::focusGoesToLeaving())
            return;
        checkPeriod();
    });
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(close, &QPushButton::clicked, this, [this] { ShellForms::closeForm(this); });
    LibFun01::InstallFormKeys(this);
}

// Tests the upper limit only: an end date exactly on the latest allowed day passes. On failure the
// focus goes back to the end date.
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
        // A missing name sends the user to the name box, any other problem to the end date.
        Msg::show(problem, Msg::Icon::Information, QStringLiteral("Validation message"));
        (problem == CompanyStore::kNameMissing ? static_cast<QWidget*>(m_fields.nameBox()) : m_to)
            ->setFocus();
        return false;
    }
    try {
        // SettingsError is handled apart from database errors because it ends the program, while
        // after a database error the window stays open for another try.
        CompanyStore::createCompany(m_fields.values(), m_from->date(), m_to->date());
    } catch (const CompanyStore::SettingsError&) {
        Msg::show(CompanyStore::kTemplateSettingsError, Msg::Icon::Critical,
                  QStringLiteral("Critical message"));
        // Queued, so the exit runs from the event loop after this function and the click handler
        // have returned.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
        return false;
    } catch (const db::DbError& e) {
        ShellForms::reportError(
            e, QStringLiteral("The company could not be created; nothing of it has been kept."));
        return false;
    }
    Msg::show(CompanyDefaults::kDone, Msg::Icon::Information, CompanyDefaults::kDoneTitle);
    g().intFirstRun = 0;
    // Fetched before the window closes and kept in a local variable, so the last step does not
    // touch this object.
    MDIZntCor1* main = MDIZntCor1::current();
    if (main)
        main->showCompanyStatus(QString(), QString());
    ShellForms::closeForm(this);
    // No company is open now: the selection is the user's next step, so it comes up at once.
    if (main)
        main->openForm(QStringLiteral("frmSelZntCor1"));
    return true;
}
