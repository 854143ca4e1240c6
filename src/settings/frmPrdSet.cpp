#include "frmPrdSet.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "NumberInput.h"
#include "RefusalBox.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

const QString kTitle = QStringLiteral("Product Master Settings");

// The window's own wording of an error: "description source number" under "Error message".
void reportError(const std::exception& e)
{
    const QString title = QStringLiteral("Error message");
    if (FormErrors::reportCommon(e, title))
        return;
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) {
        Msg::show(d->description() + u' ' + d->source() + u' ' + QString::number(d->number()),
                  Msg::Icon::Information, title);
        return;
    }
    Msg::show(QString::fromLocal8Bit(e.what()), Msg::Icon::Information, title);
}

} // namespace

frmPrdSet::frmPrdSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrdSet"));
    setWindowTitle(QStringLiteral("Rounding, Printing & Other Settings"));
    setModal(false);
    build();
    QStringList printers = QPrinterInfo::availablePrinterNames();
    printers << QStringLiteral("LPT1");
    setPrinters(printers, QPrinterInfo::defaultPrinterName());
    load();
    LibFun01::InstallFormKeys(this);
}

void frmPrdSet::build()
{
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const QStringList tabNames{"&General",
                               "&Printer/Others",
                               "&Fixed Heading",
                               "S&ales Rate System",
                               "Product &Number Control System",
                               "&Tax system",
                               "&Hotel Settings",
                               "S&ystems"};
    QList<QVBoxLayout*> tabs;
    for (const QString& name : tabNames) {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* scroll = new QScrollArea;
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        SSTab1->addTab(scroll, name);
        tabs << layout;
    }
    auto tab = [&](PrdSetStore::Tab t) { return tabs.at(static_cast<int>(t)); };

    // Rounding on the first tab.
    ChRound = new QCheckBox(QStringLiteral("Round Document Net Amount by"));
    ChRound->setObjectName(QStringLiteral("ChRound"));
    CboRound = new QComboBox;
    CboRound->setObjectName(QStringLiteral("CboRound"));
    for (int i = 0; i < PrdSetStore::roundUnits().size(); ++i)
        CboRound->addItem(PrdSetStore::roundUnits().at(i), i + 1);
    CboRndStyle = new QComboBox;
    CboRndStyle->setObjectName(QStringLiteral("CboRndStyle"));
    for (int i = 0; i < PrdSetStore::roundStyles().size(); ++i)
        CboRndStyle->addItem(PrdSetStore::roundStyles().at(i), i + 1);
    auto* roundRow = new QHBoxLayout;
    roundRow->addWidget(ChRound);
    roundRow->addWidget(CboRound);
    roundRow->addWidget(new QLabel(QStringLiteral("Rounding Style")));
    roundRow->addWidget(CboRndStyle);
    tab(PrdSetStore::Tab::General)->addLayout(roundRow);
    connect(ChRound, &QCheckBox::toggled, this, &frmPrdSet::roundToggled);

    for (const PrdSetStore::Check& c : PrdSetStore::checks()) {
        auto* box = new QCheckBox(QString::fromLatin1(c.caption));
        box->setObjectName(QString::fromLatin1(c.control));
        m_checks.insert(box->objectName(), box);
        tab(c.tab)->addWidget(box);
    }
    for (const PrdSetStore::Group& gr : PrdSetStore::groups()) {
        auto* frame = new QGroupBox(QString::fromLatin1(gr.frame));
        auto* layout = new QVBoxLayout(frame);
        auto* group = new QButtonGroup(this);
        for (const PrdSetStore::Choice& c : gr.choices) {
            auto* option = new QRadioButton(QString::fromLatin1(c.caption));
            option->setObjectName(QString::fromLatin1(c.control));
            option->setProperty("value", QString::fromLatin1(c.value));
            group->addButton(option);
            layout->addWidget(option);
            m_options.insert(option->objectName(), option);
        }
        m_groups.insert(QString::fromLatin1(gr.option->name), group);
        tab(gr.tab)->addWidget(frame);
    }

    // Printer and folder, copies.
    auto* printer = new QFormLayout;
    CboPrinter = new QComboBox;
    CboPrinter->setObjectName(QStringLiteral("CboPrinter"));
    ChkPrn = new QCheckBox(QStringLiteral("Default Printer"));
    ChkPrn->setObjectName(QStringLiteral("ChkPrn"));
    TxtFldr = new QLineEdit;
    TxtFldr->setObjectName(QStringLiteral("TxtFldr"));
    auto* browse = FormButtons::make(QStringLiteral("..."), QStringLiteral("Dir1"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(TxtFldr);
    folderRow->addWidget(browse);
    txtCopies = new QLineEdit;
    txtCopies->setObjectName(QStringLiteral("txtCopies"));
    NumberInput::apply(txtCopies, NumberInput::Range{0, 9, 0}); // empty or 0 prints one copy
    printer->addRow(QStringLiteral("For Text Mode Printing Use Printer - "), CboPrinter);
    printer->addRow(QString(), ChkPrn);
    printer->addRow(QStringLiteral("Local working folder :"), folderRow);
    printer->addRow(QStringLiteral("Number of copies of bill to print (1 to 9)"), txtCopies);
    tab(PrdSetStore::Tab::Printer)->insertLayout(0, printer);
    connect(ChkPrn, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            CboPrinter->setCurrentText(m_defaultPrinter);
    });
    connect(CboPrinter, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { ChkPrn->setChecked(!t.isEmpty() && t == m_defaultPrinter); });
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString dir = QFileDialog::getExistingDirectory(this, QString(), TxtFldr->text());
        if (!dir.isEmpty())
            TxtFldr->setText(QDir::toNativeSeparators(dir));
    });

    // Fixed heading lines.
    auto* heading = new QFormLayout;
    cboDoc = new QComboBox;
    cboDoc->setObjectName(QStringLiteral("cboDoc"));
    heading->addRow(QStringLiteral("Document :"), cboDoc);
    for (int i = 1; i <= 5; ++i) {
        auto* line = new QLineEdit;
        line->setObjectName(QStringLiteral("TxtLine") + QString::number(i));
        line->setMaxLength(100);
        heading->addRow(QStringLiteral("Line %1 :").arg(i), line);
        m_lines << line;
    }
    tab(PrdSetStore::Tab::Heading)->addLayout(heading);
    connect(cboDoc, &QComboBox::activated, this, &frmPrdSet::documentChosen);

    // Product-number captions.
    auto* caps = new QFormLayout;
    txtCap1 = new QLineEdit;
    txtCap1->setObjectName(QStringLiteral("txtCap1"));
    txtCap2 = new QLineEdit;
    txtCap2->setObjectName(QStringLiteral("txtCap2"));
    caps->addRow(QStringLiteral("Caption first"), txtCap1);
    caps->addRow(QStringLiteral("Caption second"), txtCap2);
    tab(PrdSetStore::Tab::ProductNumber)->addLayout(caps);
    for (QVBoxLayout* l : tabs)
        l->addStretch();

    cmdSave = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("cmdSave"));
    cmdCancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("cmdCancel"));
    auto* buttons = FormButtons::row({cmdSave, cmdCancel});
    auto* main = new QVBoxLayout(this);
    main->addWidget(SSTab1);
    main->addLayout(buttons);
    // A click on a tab gives the strip the focus, as Tab does.
    SSTab1->tabBar()->setFocusPolicy(Qt::StrongFocus);
    SSTab1->tabBar()->installEventFilter(this);
    resize(730, 486);
    connect(cmdSave, &QPushButton::clicked, this, &frmPrdSet::save);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
}

bool frmPrdSet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SSTab1->tabBar() && event->type() == QEvent::FocusIn) {
        // Shift+Tab stops on the strip, so the operator can still walk back past it; a click
        // goes on once the tab it chose is shown.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, &frmPrdSet::tabStripFocused);
        else if (reason != Qt::BacktabFocusReason)
            tabStripFocused();
    }
    return QDialog::eventFilter(watched, event);
}

void frmPrdSet::tabStripFocused()
{
    if (!SSTab1->tabBar()->hasFocus())
        return;
    QWidget* to = nullptr;
    switch (static_cast<PrdSetStore::Tab>(SSTab1->currentIndex())) {
    case PrdSetStore::Tab::General:
        to = m_checks.value(QStringLiteral("ChPrdCode"));
        break;
    case PrdSetStore::Tab::Printer:
        to = ChkPrn;
        break;
    case PrdSetStore::Tab::Heading:
        to = cboDoc;
        break;
    default:
        break;
    }
    if (to)
        to->setFocus(Qt::TabFocusReason);
}

void frmPrdSet::setPrinters(const QStringList& printers, const QString& defaultPrinter)
{
    const QString current = CboPrinter->currentText();
    m_defaultPrinter = defaultPrinter;
    CboPrinter->clear();
    CboPrinter->addItems(printers);
    CboPrinter->setCurrentIndex(CboPrinter->findText(current, Qt::MatchExactly));
}

void frmPrdSet::load()
{
    CboRound->setCurrentIndex(-1);
    CboRndStyle->setCurrentIndex(-1);
    roundToggled(false);
    CboPrinter->setCurrentIndex(-1);
    try {
        QSqlQuery docs = db::exec(
            g().cnSet1,
            QStringLiteral("Select DocId, DocName from DocIdDef where MdlId in (6, 8) order by DocName"));
        while (docs.next())
            cboDoc->addItem(docs.value(1).toString(), docs.value(0));
        cboDoc->setCurrentIndex(-1);
        if (db::exists(g().cnSys, QStringLiteral("Select 1 from NewMst where NewId = ?"), {g().intCompId}))
            setState(PrdSetStore::fromStrings(CompanySettings::load(g().cnSys, g().intCompId)));
        const PrdSetStore::Stored s = PrdSetStore::loadPrint(g().cnSet, g().intCompId);
        txtCap1->setText(s.cap1);
        txtCap2->setText(s.cap2);
        if (s.hasPrintSet) {
            TxtFldr->setText(s.folder);
            const int i = CboPrinter->findText(s.printer, Qt::MatchExactly | Qt::MatchCaseSensitive);
            CboPrinter->setCurrentIndex(i);
            // A setting saved on a computer without a printer names none: nothing is missing, and a
            // box would only take the operator's first key.
            if (i < 0 && !s.printer.trimmed().isEmpty())
                Msg::show(QStringLiteral("Printer ") + s.printer +
                              QStringLiteral(" not found in the collection."),
                          Msg::Icon::Critical, QStringLiteral("Message"));
        }
    } catch (const std::exception& e) {
        reportError(e);
    }
}

void frmPrdSet::setState(const PrdSetStore::State& st)
{
    for (auto it = m_checks.begin(); it != m_checks.end(); ++it)
        it.value()->setChecked(st.ticked.value(it.key()));
    for (const PrdSetStore::Group& gr : PrdSetStore::groups()) {
        const QString chosen = st.chosen.value(QString::fromLatin1(gr.option->name));
        for (const PrdSetStore::Choice& c : gr.choices) {
            if (chosen == QLatin1String(c.value))
                m_options.value(QString::fromLatin1(c.control))->setChecked(true);
        }
    }
    const QSignalBlocker block(ChRound);
    ChRound->setChecked(st.round);
    CboRound->setEnabled(st.round);
    CboRound->setCurrentIndex(st.round ? st.roundUnit - 1 : -1);
    CboRndStyle->setEnabled(st.round && st.roundStyle > 0);
    CboRndStyle->setCurrentIndex(st.round ? st.roundStyle - 1 : -1);
    txtCopies->setText(st.copies);
}

PrdSetStore::State frmPrdSet::state() const
{
    PrdSetStore::State st;
    for (auto it = m_checks.begin(); it != m_checks.end(); ++it)
        st.ticked.insert(it.key(), it.value()->isChecked());
    for (auto it = m_groups.begin(); it != m_groups.end(); ++it) {
        QAbstractButton* b = it.value()->checkedButton();
        st.chosen.insert(it.key(), b ? b->property("value").toString() : QString());
    }
    st.round = ChRound->isChecked();
    st.roundUnit = st.round ? CboRound->currentData().toInt() : 0;
    st.roundStyle = st.round ? CboRndStyle->currentData().toInt() : 0;
    st.copies = txtCopies->text();
    return st;
}

PrdSetStore::PrintValues frmPrdSet::printValues() const
{
    PrdSetStore::PrintValues p;
    p.printer = CboPrinter->currentIndex() >= 0 ? CboPrinter->currentText() : QString();
    p.folder = TxtFldr->text();
    p.cap1 = txtCap1->text();
    p.cap2 = txtCap2->text();
    p.docId = cboDoc->currentIndex() >= 0 ? cboDoc->currentData().toInt() : 0;
    for (int i = 0; i < 5; ++i)
        p.lines[i] = m_lines.at(i)->text();
    return p;
}

void frmPrdSet::roundToggled(bool on)
{
    CboRound->setEnabled(on);
    CboRndStyle->setEnabled(on);
    CboRound->setCurrentIndex(on ? 0 : -1);
    CboRndStyle->setCurrentIndex(on ? 0 : -1);
}

void frmPrdSet::documentChosen()
{
    if (cboDoc->currentIndex() < 0)
        return;
    try {
        const QStringList lines =
            PrdSetStore::headingLines(g().cnSet, g().intCompId, cboDoc->currentData().toInt());
        for (int i = 0; i < 5; ++i)
            m_lines.at(i)->setText(lines.at(i));
    } catch (const std::exception& e) {
        reportError(e);
    }
}

void frmPrdSet::save()
{
    const PrdSetStore::State st = state();
    const PrdSetStore::PrintValues p = printValues();
    const Documents::Refusal r = PrdSetStore::validate(st, p);
    if (!r.ok()) {
        RefusalBox::show(r, this);
        return;
    }
    if (!p.folder.trimmed().isEmpty() && !QDir(p.folder.trimmed()).exists())
        QDir().mkpath(p.folder.trimmed());
    PrdSetStore::Applied a;
    try {
        a = PrdSetStore::save(g().cnSys, g().cnSet, g().cnMaster, g().intCompId, st, p);
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    if (a.copiesOutOfRange)
        Msg::show(PrdSetStore::kCopiesRange, Msg::Icon::Information, QStringLiteral("Informative message"));
    Msg::show(QStringLiteral("Settings Saved"), Msg::Icon::Information, kTitle);
    close();
}
