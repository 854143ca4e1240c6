/*
 * Keeps one print option per document kind, shown as four radio buttons in an exclusive group. The
 * button ids are the DocPrintOptions values themselves, so a stored option selects its button
 * directly and the checked id is saved without any translation. showOption() runs at opening, on
 * every change of document and on Show; save() writes the checked id for the current document.
 */
#include "frmDocPrntSet.h"

#include "DocumentPrintOptions.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "SettingsCommon.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString kErrorTitle = QStringLiteral("Information message");
}

frmDocPrntSet::frmDocPrntSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDocPrntSet"));
    setWindowTitle(QStringLiteral("Document print options settings"));
    setModal(false);
    cmbDocs = new QComboBox;
    cmbDocs->setObjectName(QStringLiteral("cmbDocs"));
    SettingsCommon::addDocumentKinds(cmbDocs, DocPrintOptions::documentKinds());
    cmdShow = FormButtons::make(QStringLiteral("S&how"), QStringLiteral("cmdShow"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Document :")));
    top->addWidget(cmbDocs, 1);
    top->addWidget(cmdShow);

    auto* frame = new QGroupBox(QStringLiteral("Printing options"));
    frame->setObjectName(QStringLiteral("fraOptions"));
    auto* frameLayout = new QVBoxLayout(frame);
    m_options = new QButtonGroup(this);
    // The button pointer is passed by reference, so each call also sets the matching member. The
    // id given to the group must be the DocPrintOptions value, because showOption() finds a button
    // by it and save() stores it.
    auto option = [&](QRadioButton*& button, const char* name, const QString& caption, int id) {
        button = new QRadioButton(caption);
        button->setObjectName(QString::fromLatin1(name));
        m_options->addButton(button, id);
        frameLayout->addWidget(button);
    };
    option(optOptions, "optOptions", QStringLiteral("&1. Show printing options."), DocPrintOptions::Ask);
    option(optGrPrv, "optGrPrv", QStringLiteral("&2. Print in graphics mode preview on screen"),
           DocPrintOptions::GraphicsPreview);
    option(optGrPrnt, "optGrPrnt", QStringLiteral("&3. Print in graphics mode directly on printer"),
           DocPrintOptions::GraphicsPrinter);
    option(optTxt, "optTxt", QStringLiteral("&4. Print in text mode direclty on printer"),
           DocPrintOptions::TextPrinter);

    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdClose = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("cmdClose"));
    auto* buttons = FormButtons::row({cmdSave, cmdClose});
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(frame);
    main->addLayout(buttons);

    // Choosing a document shows its option at once, as Show does, so the buttons never show
    // another document's setting.
    connect(cmbDocs, &QComboBox::currentIndexChanged, this, &frmDocPrntSet::showOption);
    connect(cmdShow, &QPushButton::clicked, this, &frmDocPrntSet::showOption);
    connect(cmdSave, &QPushButton::clicked, this, &frmDocPrntSet::save);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    // The combo was filled before its signal was connected, so its first document caused no call.
    // This one brings the buttons into line with it when the window opens.
    showOption();
    LibFun01::InstallFormKeys(this);
}

void frmDocPrntSet::clearOptions()
{
    // An exclusive group keeps one button checked; it lets go only while not exclusive.
    m_options->setExclusive(false);
    for (QAbstractButton* b : m_options->buttons())
        b->setChecked(false);
    // The group must be exclusive again before the user can click; otherwise two options could be
    // checked together and checkedId() would no longer stand for a single choice.
    m_options->setExclusive(true);
}

void frmDocPrntSet::showOption()
{
    // An empty document list has no current item and hence no id to look up, so the buttons stay
    // as they are.
    if (cmbDocs->currentIndex() < 0)
        return;
    try {
        const DocPrintOptions::Stored s =
            DocPrintOptions::stored(g().cnSet, g().intCompId, cmbDocs->currentData().toInt());
        // A document without a stored row must show no option, or the previous document's button
        // would stay checked and look like its setting. With a row, checking one button is enough,
        // since the exclusive group unchecks the others.
        if (!s.hasRow)
            clearOptions();
        else if (s.option >= 0)
            m_options->button(s.option)->setChecked(true);
        // Any other character leaves the choice as it was.
    } catch (const std::exception& e) {
        FormErrors::report(e, kErrorTitle, QStringLiteral("(Displaying)"));
    }
}

void frmDocPrntSet::save()
{
    // Without a document there is no key to save under, so the method ends without a message.
    if (cmbDocs->currentIndex() < 0)
        return;
    try {
        DocPrintOptions::save(g().cnSet, g().intCompId, cmbDocs->currentData().toInt(),
                              m_options->checkedId());
    } catch (const std::exception& e) {
        // The error title is the same as when showing; the added text tells the user which of the
        // two steps failed. The return keeps the confirmation from following an error.
        FormErrors::report(e, kErrorTitle, QStringLiteral("(Saving)"));
        return;
    }
    Msg::info(QStringLiteral("Setting saved."));
}
