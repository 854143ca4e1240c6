/*
 * Shows the particulars of the open company for editing and writes them back. The shared field box
 * carries the values between the screen and CompanyStore, and the globals say which company is
 * meant. A successful save also refreshes the globals and the status bar, then closes the window.
 * The command for default settings is independent of the fields and leaves them as they are.
 */
#include "frmCompEditCor1.h"

#include "CompanyDefaults.h"
#include "FormButtons.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "MDIZntCor1.h"
#include "Msg.h"
#include "ShellForms.h"
#include "SubMainZntCor11.h"
#include "db/DbError.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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

    // Connected before the values are loaded, so that filling in a stored name switches Save on by
    // itself.
    connect(m_fields.nameBox(), &QLineEdit::textChanged, this,
            [this](const QString& text) { m_save->setEnabled(!text.isEmpty()); });
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    connect(defaults, &QPushButton::clicked, this, [this] { setDefaults(); });
    connect(close, &QPushButton::clicked, this, [this] { ShellForms::closeForm(this); });
    LibFun01::InstallFormKeys(this);

    // Save starts off and is enabled by the text handler above. If the company cannot be read, the
    // name stays empty and Save stays off until something is typed, so blank particulars do not
    // overwrite the stored ones with one click.
    m_save->setEnabled(false);
    // The defaults are written for the id in the globals, so without an open company the command
    // is off.
    defaults->setEnabled(g().intCompId > 0);
    if (g().intCompId > 0) {
        try {
            m_fields.setValues(CompanyStore::loadCompany(g().intCompId));
        } catch (const db::DbError& e) {
            ShellForms::reportError(e, QStringLiteral("The company's particulars cannot be read."));
        }
    }
}

// Returns true only when the particulars were stored and read back; otherwise the window stays
// open with the entries in it.
bool frmCompEditCor1::save()
{
    if (g().intCompId <= 0) {
        Msg::show(QStringLiteral("Please select the company then proceed."), Msg::Icon::Information,
                  QStringLiteral("Informative message."));
        return false;
    }
    try {
        CompanyStore::saveCompany(g().intCompId, m_fields.values());
        // Reads the saved row back into the globals, so that strCompName, shown in the status bar
        // below, is the new name.
        SubMainZntCor11::LoadCompanyInfo(g().intCompId, g().cnSys);
    } catch (const db::DbError& e) {
        ShellForms::reportError(e, QStringLiteral("The company's particulars have not been saved."));
        return false;
    }
    // The main window may be absent, and then there is no status bar to update. The period did not
    // change, so its present text is passed back.
    if (MDIZntCor1* main = MDIZntCor1::current())
        main->showCompanyStatus(g().strCompName, main->periodStatus());
    ShellForms::closeForm(this);
    return true;
}

// Overwrites the settings at once after a yes; it does not wait for Save, and closing the window
// does not undo it.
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
        ShellForms::reportError(e, QStringLiteral("The default settings have not been written."));
        return;
    }
    Msg::show(CompanyDefaults::kDone, Msg::Icon::Information, CompanyDefaults::kDoneTitle);
}
