/*
 * Builds a dialog with one check box for each entry of EntryFormFlags::flags and carries the ticks
 * to and from the settings database. m_checks ties each column name to its box, so showFlags and
 * save walk that map without naming a flag. showFlags notes the loaded kind in m_shownDocId, and
 * save refuses to write unless it equals the chosen kind.
 */
#include "FrmEntFrmDef.h"

#include "EntryFormFlags.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "SettingsCommon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FrmEntFrmDef::FrmEntFrmDef(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmEntFrmDef"));
    setWindowTitle(QStringLiteral("Entry Form Definition"));
    setModal(false);
    cboDoc = new QComboBox;
    cboDoc->setObjectName(QStringLiteral("cboDoc"));
    SettingsCommon::addDocumentKinds(cboDoc, EntryFormFlags::documentKinds());
    CmdShow = FormButtons::make(QStringLiteral("S&how"), QStringLiteral("CmdShow"));
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Document :")));
    top->addWidget(cboDoc, 1);
    top->addWidget(CmdShow);

    auto* grid = new QGridLayout;
    const QList<EntryFormFlags::Flag>& flags = EntryFormFlags::flags();
    for (int i = 0; i < flags.size(); ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(flags.at(i).caption));
        box->setObjectName(QString::fromLatin1(flags.at(i).check));
        // The column is the key for loading and saving, so it must be unique: a repeated one would
        // replace the earlier box in the map.
        m_checks.insert(QString::fromLatin1(flags.at(i).column), box);
        // Fills the grid downwards, 12 boxes to a column: index 13 lands in row 1 of column 1,
        // both counted from 0.
        grid->addWidget(box, i % 12, i / 12);
    }
    CmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("CmdSave"));
    CmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("CmdCancel"));
    auto* buttons = FormButtons::row({CmdSave, CmdCancel});
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(grid);
    main->addLayout(buttons);

    // Choosing a kind shows its flags at once, so the boxes never hold another kind's flags.
    connect(cboDoc, &QComboBox::currentIndexChanged, this, &FrmEntFrmDef::showFlags);
    // Show loads the same kind again, which drops unsaved ticks or retries a read that failed.
    connect(CmdShow, &QPushButton::clicked, this, &FrmEntFrmDef::showFlags);
    connect(CmdSave, &QPushButton::clicked, this, &FrmEntFrmDef::save);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::close);
    // The combo box was filled before its signal was connected, so the flags of the first kind are
    // loaded here.
    showFlags();
    LibFun01::InstallFormKeys(this);
}

void FrmEntFrmDef::showFlags()
{
    // Cleared before the read: if that fails, the boxes keep the ticks of the former kind, and 0
    // stops save from writing them under the new one.
    m_shownDocId = 0;
    if (cboDoc->currentIndex() < 0)
        return;
    const int docId = cboDoc->currentData().toInt();
    try {
        const std::optional<EntryFormFlags::Values> v = EntryFormFlags::read(g().cnSet, g().intCompId, docId);
        // A kind without a row shows the defaults and still counts as shown, so it can be saved.
        const EntryFormFlags::Values values = v ? *v : EntryFormFlags::defaultsWithoutRow();
        for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
            it.value()->setChecked(values.value(it.key()));
        m_shownDocId = docId;
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
}

void FrmEntFrmDef::save()
{
    const int docId = SettingsCommon::chosenData(cboDoc);
    // After a failed load m_shownDocId is 0 while the chosen kind is, say, 7, so the save ends
    // here.
    if (docId == 0 || docId != m_shownDocId) {
        Msg::show(QStringLiteral("Please select the document and press 'Show'."), Msg::Icon::Information,
                  QStringLiteral("Message"));
        return;
    }
    EntryFormFlags::Values values;
    // Boxes without a tick are passed as false, not left out, so the values name every column in
    // m_checks.
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
        values.insert(it.key(), it.value()->isChecked());
    try {
        EntryFormFlags::save(g().cnSet, g().intCompId, docId, values);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    Msg::show(QStringLiteral("Record Saved."), Msg::Icon::Information, QStringLiteral("Message"));
}
