#include "frmFormSetting.h"

#include "DocumentList.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "NumberInput.h"
#include "SettingsCommon.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace EntryFormSetting;

namespace {

void fillCombo(QComboBox* combo, const QList<ComboEntry>& entries, int value)
{
    const QSignalBlocker block(combo);
    combo->clear();
    for (const ComboEntry& e : entries)
        combo->addItem(e.text, e.data);
    combo->setCurrentIndex(combo->findData(value));
}

} // namespace

frmFormSetting::frmFormSetting(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFormSetting"));
    setWindowTitle(QStringLiteral("Form Setting"));
    setModal(false);
    build();
    hideOptions();
    loadEntries();
    LibFun01::InstallFormKeys(this);
}

void frmFormSetting::build()
{
    lstFrmSet = new QListWidget;
    lstFrmSet->setObjectName(QStringLiteral("lstFrmSet"));
    cboFrmSet = new QComboBox;
    cboFrmSet->setObjectName(QStringLiteral("cboFrmSet"));
    txtFrmSet = new QLineEdit;
    txtFrmSet->setObjectName(QStringLiteral("txtFrmSet"));
    txtFrmSet->setReadOnly(true);

    Frame1 = new QGroupBox;
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    int row = 0;
    auto addCombo = [&](const char* name, const char* caption) {
        auto* combo = new QComboBox;
        combo->setObjectName(QString::fromLatin1(name));
        auto* label = new QLabel(QString::fromLatin1(caption));
        m_labels.insert(combo, label);
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row++, 1);
        return combo;
    };
    cboEntColOpt = addCombo("cboEntColOpt", "Entry columns options");
    cboDiscOpt = addCombo("cboDiscOpt", "Discount optios");
    cboTaxOpt = addCombo("cboTaxOpt", "Tax position");
    cboTaxWhat = addCombo("cboTaxWhat", "Tax on what?");
    txtDecRate = new QLineEdit;
    txtDecRate->setObjectName(QStringLiteral("txtDecRate"));
    NumberInput::apply(txtDecRate, NumberInput::Range{0, 9, 0});
    auto* decLabel = new QLabel(QStringLiteral("Decimal in rate"));
    m_labels.insert(txtDecRate, decLabel);
    grid->addWidget(decLabel, row, 0);
    grid->addWidget(txtDecRate, row++, 1);
    int checkRow = 0;
    for (const Check& c : checks()) {
        auto* box = new QCheckBox(QString::fromLatin1(c.caption));
        box->setObjectName(QString::fromLatin1(c.name));
        m_checks.insert(box->objectName(), box);
        grid->addWidget(box, checkRow++, 2);
        if (QLatin1String(c.name) == QLatin1String("chkPack")) {
            txtPack = new QLineEdit;
            txtPack->setObjectName(QStringLiteral("txtPack"));
            grid->addWidget(txtPack, checkRow - 1, 3);
        } else if (QLatin1String(c.name) == QLatin1String("chkIns")) {
            txtCol1 = new QLineEdit;
            txtCol1->setObjectName(QStringLiteral("txtCol1"));
            grid->addWidget(txtCol1, checkRow - 1, 3);
        }
    }
    chkAddTotal = new QCheckBox(QStringLiteral("Add this in total amount"));
    chkAddTotal->setObjectName(QStringLiteral("chkAddTotal"));
    grid->addWidget(chkAddTotal, checkRow++, 2);
    fraOth = new QGroupBox(QStringLiteral("Add other col options"));
    fraOth->setObjectName(QStringLiteral("fraOth"));
    auto* othLayout = new QVBoxLayout(fraOth);
    optOth1 = new QRadioButton(QStringLiteral("Add other col not required"));
    optOth1->setObjectName(QStringLiteral("optOth1"));
    optOth3 = new QRadioButton(QStringLiteral("Add other col required"));
    optOth3->setObjectName(QStringLiteral("optOth3"));
    optOth2 = new QRadioButton(QStringLiteral("Add on free goods required"));
    optOth2->setObjectName(QStringLiteral("optOth2"));
    othLayout->addWidget(optOth1);
    othLayout->addWidget(optOth3);
    othLayout->addWidget(optOth2);
    grid->addWidget(fraOth, row++, 0, 1, 2);

    cmdsave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdsave"));
    cmdclose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdclose"));

    auto* right = new QGridLayout;
    right->addWidget(new QLabel(QStringLiteral("Entry Screen")), 0, 0);
    right->addWidget(cboFrmSet, 0, 1);
    right->addWidget(new QLabel(QStringLiteral("Description")), 1, 0);
    right->addWidget(txtFrmSet, 1, 1);
    QHBoxLayout* top = DocumentList::besideDetails(lstFrmSet, right);
    auto* buttons = FormButtons::row({cmdsave, cmdclose});
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(Frame1);
    main->addLayout(buttons);
    resize(720, 446);

    connect(lstFrmSet, &QListWidget::currentRowChanged, this, &frmFormSetting::entryChosen);
    connect(cboFrmSet, &QComboBox::activated, this, &frmFormSetting::formChosen);
    connect(cboTaxOpt, &QComboBox::currentIndexChanged, this, &frmFormSetting::taxChosen);
    connect(cmdsave, &QPushButton::clicked, this, &frmFormSetting::save);
    connect(cmdclose, &QPushButton::clicked, this, &QDialog::close);
}

void frmFormSetting::loadEntries()
{
    try {
        m_entries = menuEntries(g().cnSet1);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    if (m_entries.isEmpty()) {
        DocumentList::tellEmpty();
        return;
    }
    for (const MenuEntry& m : m_entries) {
        auto* item = new QListWidgetItem(m.menuUsrName, lstFrmSet);
        item->setData(Qt::UserRole, m.menuListId);
    }
    lstFrmSet->setCurrentRow(0);
}

void frmFormSetting::hideOptions()
{
    for (QComboBox* c : {cboEntColOpt, cboDiscOpt, cboTaxOpt, cboTaxWhat}) {
        c->setVisible(false);
        m_labels.value(c)->setVisible(false);
    }
    for (QCheckBox* c : std::as_const(m_checks))
        c->setVisible(false);
    txtDecRate->setVisible(false);
    m_labels.value(txtDecRate)->setVisible(false);
    txtPack->setVisible(false);
    txtCol1->setVisible(false);
    chkAddTotal->setVisible(false);
    fraOth->setVisible(false);
}

void frmFormSetting::entryChosen()
{
    const int index = lstFrmSet->currentRow();
    m_row.reset();
    m_formName.clear();
    {
        const QSignalBlocker block(cboFrmSet);
        cboFrmSet->clear();
    }
    txtFrmSet->clear();
    if (index < 0 || index >= m_entries.size()) {
        showOptions(OptionSet{});
        return;
    }
    try {
        m_forms = formsFor(g().cnSet1, m_entries.at(index).docType);
        {
            const QSignalBlocker block(cboFrmSet);
            for (const FormEntry& f : m_forms)
                cboFrmSet->addItem(f.formUsrName, f.formListId);
            cboFrmSet->setCurrentIndex(-1);
        }
        // The entry's own row: its form and its digits, never another entry's.
        m_row = readRow(g().cnSet, g().intCompId, g().intYearId, m_entries.at(index).menuListId);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
    }
    if (m_row) {
        const QSignalBlocker block(cboFrmSet);
        cboFrmSet->setCurrentIndex(cboFrmSet->findData(m_row->formListId));
        m_formName = m_row->formName;
    }
    const int form = cboFrmSet->currentIndex();
    txtFrmSet->setText(form >= 0 ? m_forms.at(form).formDesc : QString());
    showOptions(optionSetFor(m_formName));
}

void frmFormSetting::formChosen()
{
    const int form = cboFrmSet->currentIndex();
    m_formName = form >= 0 ? m_forms.at(form).formName : QString();
    txtFrmSet->setText(form >= 0 ? m_forms.at(form).formDesc : QString());
    showOptions(optionSetFor(m_formName));
}

void frmFormSetting::showOptions(const OptionSet& set)
{
    m_set = set;
    hideOptions();
    const Options o = readOptions(m_row ? m_row->ext1 : QString(), m_row ? m_row->capQty1 : QString(),
                                  m_row ? m_row->capCol1 : QString(), set);
    const auto showCombo = [this](QComboBox* c, const QList<ComboEntry>& entries, int value) {
        fillCombo(c, entries, value);
        c->setVisible(!entries.isEmpty());
        m_labels.value(c)->setVisible(!entries.isEmpty());
    };
    showCombo(cboEntColOpt, set.entCol, o.entCol);
    showCombo(cboDiscOpt, set.disc, o.disc);
    showCombo(cboTaxOpt, set.tax, o.tax);
    showCombo(cboTaxWhat, set.taxWhat, o.taxWhat);
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it) {
        const bool shown = set.checks.contains(it.key());
        it.value()->setVisible(shown);
        it.value()->setChecked(shown && o.ticked.value(it.key()));
    }
    txtDecRate->setVisible(set.decRate);
    m_labels.value(txtDecRate)->setVisible(set.decRate);
    txtDecRate->setText(o.decRate);
    txtPack->setVisible(set.packCaption);
    txtPack->setText(o.packCaption);
    txtCol1->setVisible(set.addColumn);
    txtCol1->setText(o.colCaption);
    chkAddTotal->setVisible(set.addColumn);
    chkAddTotal->setChecked(o.addInTotal);
    fraOth->setVisible(set.otherFrame);
    for (QRadioButton* r : {optOth1, optOth3, optOth2}) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    if (o.other == 0)
        optOth1->setChecked(true);
    else if (o.other == 1)
        optOth3->setChecked(true);
    else if (o.other == 2)
        optOth2->setChecked(true);
    taxChosen();
}

void frmFormSetting::taxChosen()
{
    // "Add on free goods" is offered only while tax is entered with the products.
    if (!m_set.otherFrame)
        return;
    const bool inProducts = cboTaxOpt->currentIndex() >= 0 && cboTaxOpt->currentData().toInt() == 2;
    optOth2->setVisible(inProducts);
    if (!inProducts && optOth2->isChecked()) {
        optOth2->setAutoExclusive(false);
        optOth2->setChecked(false);
        optOth2->setAutoExclusive(true);
    }
}

Options frmFormSetting::options() const
{
    Options o;
    o.entCol = SettingsCommon::chosenData(cboEntColOpt);
    o.disc = SettingsCommon::chosenData(cboDiscOpt);
    o.tax = SettingsCommon::chosenData(cboTaxOpt);
    o.taxWhat = SettingsCommon::chosenData(cboTaxWhat);
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
        o.ticked.insert(it.key(), it.value()->isChecked());
    o.decRate = txtDecRate->text();
    o.packCaption = txtPack->text();
    o.colCaption = txtCol1->text();
    o.addInTotal = chkAddTotal->isChecked();
    o.other = optOth1->isChecked() ? 0 : optOth3->isChecked() ? 1 : optOth2->isChecked() ? 2 : -1;
    return o;
}

void frmFormSetting::save()
{
    const int entry = lstFrmSet->currentRow();
    if (entry < 0) {
        DocumentList::tellNoneChosen();
        return;
    }
    const int form = cboFrmSet->currentIndex();
    if (form < 0 || cboFrmSet->currentText().trimmed().isEmpty()) {
        Msg::show(QStringLiteral("Please select item form combo"), Msg::Icon::Information, QString());
        return;
    }
    try {
        EntryFormSetting::save(g().cnSet, g().intCompId, g().intYearId, m_entries.at(entry), m_forms.at(form),
                               options(), m_set);
        m_row = readRow(g().cnSet, g().intCompId, g().intYearId, m_entries.at(entry).menuListId);
    } catch (const std::exception& e) {
        FormErrors::report(e, windowTitle());
        return;
    }
    DocumentList::tellSaved();
    Msg::show(
        QStringLiteral("The new setting will not changed the values of already saved data as per your new "
                       "setting.You need to edit the vouchers and save them to update the values as per your "
                       "new settings."),
        Msg::Icon::Information, QStringLiteral("Help message"));
}
