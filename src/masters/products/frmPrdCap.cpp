/*
 * Shows the company's five product captions in edit boxes and writes them back through
 * PrdCaptions. The constructor fills the boxes with showCaptions(); save() checks the texts, asks
 * when products exist, then writes. Save goes off after a write or a declined question and is not
 * turned on again here. The show event leads to followActivation(), which listens to the MDI area
 * and refills the boxes.
 */
#include "frmPrdCap.h"

#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PrdCaptions.h"
#include "PrdFormSupport.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

frmPrdCap::frmPrdCap(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrdCap"));
    setWindowTitle(QStringLiteral("Product Caption"));
    auto* form = new QFormLayout;
    for (int i = 0; i < 5; ++i) {
        txtCap[i] = new QLineEdit(this);
        txtCap[i]->setObjectName(QStringLiteral("txtCap%1").arg(i + 1));
        PrdFormSupport::refuseQuote(txtCap[i]);
        form->addRow(QStringLiteral("Caption %1 :").arg(i + 1), txtCap[i]);
    }
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    LibFun01::InstallFormKeys(this);
    resize(320, 214);
    showCaptions();
}

// Overwrites whatever the boxes hold. A company without stored captions gets five empty boxes;
// when the read throws, the boxes keep their texts.
void frmPrdCap::showCaptions()
{
    try {
        const PrdCaptions::Captions c = PrdCaptions::read(g().cnMaster, g().intCompId);
        for (int i = 0; i < 5; ++i)
            txtCap[i]->setText(c.exists ? c.caps.at(i) : QString());
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

bool frmPrdCap::save()
{
    QStringList caps;
    for (QLineEdit* box : txtCap)
        caps << box->text();
    try {
        // An empty string means the captions pass; otherwise it is the text for the user, and Save
        // stays on for a correction.
        const QString refusal = PrdCaptions::check(caps);
        if (!refusal.isEmpty()) {
            Msg::show(refusal, Msg::Icon::Information, QStringLiteral("Validation Message"));
            txtCap[0]->setFocus();
            return false;
        }
        // Captions change what every product's parts mean; with products on file the user decides.
        if (PrdCaptions::anyProduct(g().cnMaster) &&
            Msg::show(QStringLiteral("Data Integrity Error. There are Products in the Product Master.\nDo "
                                     "you want to continue?"),
                      Msg::Icon::Warning, PrdFormSupport::appTitle(),
                      Msg::Buttons::YesNo) != Msg::Answer::Yes) {
            cmdSave->setEnabled(false);
            return false;
        }
        PrdCaptions::save(g().cnMaster, g().intCompId, g().intYearId, caps);
    } catch (const std::exception& e) {
        // Nothing was written; Save stays available for another try.
        FormErrors::report(e, windowTitle(), QStringLiteral("The captions were not saved."));
        return false;
    }
    cmdSave->setEnabled(false);
    return true;
}

// The frame is looked up on show because QMdiArea::addSubWindow() puts a widget into its frame
// only after the constructor has run.
void frmPrdCap::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    followActivation();
}

// Coming back from another window of the main window shows the stored captions again; coming back
// from a message box or from another program does not, so nothing typed is lost to a question.
void frmPrdCap::followActivation()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    // The comparison with m_sub keeps a second show from connecting the lambda again.
    if (!sub || sub == m_sub)
        return;
    m_sub = sub;
    if (QMdiArea* area = sub->mdiArea()) {
        m_lastActive = area->activeSubWindow();
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
            // Null means that no subwindow is active. Skipping it keeps m_lastActive, so leaving
            // the program and returning finds m_lastActive == m_sub and refills nothing; a visit
            // to another window stores that window, and the return refills.
            if (!w)
                return;
            if (w == m_sub && m_lastActive && m_lastActive != m_sub)
                showCaptions();
            m_lastActive = w;
        });
    }
}
