#include "rptLedgMulti.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerTemplate.h"
#include "LedgerText.h"
#include "LibFun01Format.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "MultiLedgerGraphics.h"
#include "MultiLedgerText.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "WorkProgress.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

QRadioButton* multiLedgerOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

void multiLedgerRefocus(QWidget* box)
{
    QTimer::singleShot(0, box, [box] {
        box->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
    });
}

int multiLedgerLines(const QLineEdit* box)
{
    return int(std::lround(box->text().trimmed().toDouble()));
}

double multiLedgerInches(const QLineEdit* box)
{
    bool ok = false;
    const double v = box->text().trimmed().toDouble(&ok);
    return ok ? v : 0.25;
}

} // namespace

rptLedgMulti::rptLedgMulti(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("rptLedgMulti"));
    setWindowTitle(QStringLiteral("Multiple ledger printing"));
    setAttribute(Qt::WA_DeleteOnClose);

    QDate to = QDate::currentDate();
    if (g().dtYearFrom.isValid() && g().dtYearTo.isValid())
        to = LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, to);
    auto* grid = new QGridLayout;
    DTPFrDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPFrDt"), g().dtYearFrom);
    DTPToDt = FormLayout::makeDateEdit(this, QStringLiteral("DTPToDt"), to);
    auto* fromLabel = new QLabel(QStringLiteral("From Date"), this);
    fromLabel->setBuddy(DTPFrDt);
    auto* toLabel = new QLabel(QStringLiteral("To Date"), this);
    toLabel->setBuddy(DTPToDt);
    grid->addWidget(fromLabel, 0, 0);
    grid->addWidget(DTPFrDt, 0, 1);
    grid->addWidget(toLabel, 0, 2);
    grid->addWidget(DTPToDt, 0, 3);
    txtActCode =
        FormLayout::addLineEdit(this, grid, 1, QStringLiteral("txtActCode"), QStringLiteral("Code"), 20);
    cmbActName = new QComboBox(this);
    cmbActName->setObjectName(QStringLiteral("cmbActName"));
    cmbActName->setEditable(true);
    cmbActName->setInsertPolicy(QComboBox::NoInsert);
    auto* nameLabel = new QLabel(QStringLiteral("Account"), this);
    nameLabel->setBuddy(cmbActName);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(cmbActName, 2, 1, 1, 3);
    chkInt = new QCheckBox(QStringLiteral("Calculate interest by rate"), this);
    chkInt->setObjectName(QStringLiteral("chkInt"));
    grid->addWidget(chkInt, 3, 0, 1, 2);
    txtIntRate = FormLayout::addNumberEdit(this, grid, 3, QStringLiteral("txtIntRate"),
                                           QStringLiteral("% per year"), NumberInput::Range{0, 999.99, 2}, 2);

    auto* frDest = new QGroupBox(QStringLiteral("Destination"), this);
    frDest->setObjectName(QStringLiteral("frDest"));
    optScreen = multiLedgerOption(frDest, QStringLiteral("optScreen"), QStringLiteral("&Screen"));
    optPrinter = multiLedgerOption(frDest, QStringLiteral("optPrinter"), QStringLiteral("Printer"));
    optFile = multiLedgerOption(frDest, QStringLiteral("optFile"), QStringLiteral("&File"));
    optPreview = multiLedgerOption(frDest, QStringLiteral("optPreview"), QStringLiteral("&Print Preview"));
    optPrinter->setChecked(true);
    auto* destGrid = new QGridLayout(frDest);
    destGrid->addWidget(optScreen, 0, 0);
    destGrid->addWidget(optPrinter, 1, 0);
    destGrid->addWidget(optFile, 2, 0);
    destGrid->addWidget(optPreview, 3, 0);
    txtFileName = FormLayout::addLineEdit(frDest, destGrid, 4, QStringLiteral("txtFileName"),
                                          QStringLiteral("File Name"), 100);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    optTextMode = multiLedgerOption(frPrMode, QStringLiteral("optTextMode"), QStringLiteral("&Text Mode"));
    optWinMode = multiLedgerOption(frPrMode, QStringLiteral("optWinMode"), QStringLiteral("&Window Mode"));
    optTextMode->setChecked(true);
    chSelPg = new QCheckBox(QStringLiteral("Selected Pages"), frPrMode);
    chSelPg->setObjectName(QStringLiteral("chSelPg"));
    cmbAct = new QComboBox(frPrMode);
    cmbAct->setObjectName(QStringLiteral("cmbAct"));
    cmbAct->setEditable(true);
    cmbAct->setInsertPolicy(QComboBox::NoInsert);
    auto* actLabel = new QLabel(QStringLiteral("Account "), frPrMode);
    actLabel->setBuddy(cmbAct);
    auto* modeGrid = new QGridLayout(frPrMode);
    modeGrid->addWidget(optTextMode, 0, 0);
    modeGrid->addWidget(optWinMode, 0, 1);
    modeGrid->addWidget(chSelPg, 1, 0, 1, 2);
    modeGrid->addWidget(actLabel, 2, 0);
    modeGrid->addWidget(cmbAct, 2, 1);
    txtPgNo = FormLayout::addNumberEdit(frPrMode, modeGrid, 3, QStringLiteral("txtPgNo"),
                                        QStringLiteral("From Page No. "), NumberInput::Range{0, 99999, 0});

    Frame2 = new QGroupBox(QStringLiteral("Paper Size"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    optA4 = multiLedgerOption(Frame2, QStringLiteral("optA4"), QStringLiteral("A4 Page"));
    opt12 = multiLedgerOption(Frame2, QStringLiteral("opt12"), QStringLiteral("8.5 X 12 Inch"));
    optA4->setChecked(true);
    auto* paperRow = new QHBoxLayout(Frame2);
    paperRow->addWidget(optA4);
    paperRow->addWidget(opt12);

    auto* Frame3 = new QGroupBox(QStringLiteral("Page Margin"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* marginGrid = new QGridLayout(Frame3);
    txttop = FormLayout::addLineEdit(Frame3, marginGrid, 0, QStringLiteral("txttop"),
                                     QStringLiteral("Top Lines"), 6);
    txtbottom = FormLayout::addLineEdit(Frame3, marginGrid, 1, QStringLiteral("txtbottom"),
                                        QStringLiteral("Bottom Lines"), 6);
    labTop = qobject_cast<QLabel*>(marginGrid->itemAtPosition(0, 0)->widget());
    labBotm = qobject_cast<QLabel*>(marginGrid->itemAtPosition(1, 0)->widget());

    lblHlp = new QLabel(this);
    lblHlp->setObjectName(QStringLiteral("lblHlp"));
    lblHlp->setWordWrap(true);
    // Room for the longer help text, which wraps to four lines.
    lblHlp->setMinimumHeight(lblHlp->fontMetrics().lineSpacing() * 4);

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    auto* boxes = new QGridLayout;
    boxes->addWidget(frDest, 0, 0, 2, 1);
    boxes->addWidget(frPrMode, 0, 1);
    boxes->addWidget(Frame2, 1, 1);
    boxes->addWidget(Frame3, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(boxes);
    layout->addWidget(lblHlp);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    connect(txtActCode, &QLineEdit::editingFinished, this, &rptLedgMulti::codeLeft);
    connect(cmbActName, &QComboBox::activated, this,
            [this](int index) { groupChosen(cmbActName->itemData(index).toLongLong()); });
    connect(cmbActName->lineEdit(), &QLineEdit::editingFinished, this, &rptLedgMulti::nameLeft);
    connect(cmbAct->lineEdit(), &QLineEdit::editingFinished, this, &rptLedgMulti::accountLeft);
    connect(txttop, &QLineEdit::editingFinished, this, [this] { marginLeft(txttop); });
    connect(txtbottom, &QLineEdit::editingFinished, this, [this] { marginLeft(txtbottom); });
    connect(chSelPg, &QCheckBox::toggled, this, [this](bool on) {
        cmbAct->setEnabled(on);
        txtPgNo->setEnabled(on && optTextMode->isChecked());
    });
    for (QRadioButton* o : {optScreen, optPrinter, optFile, optPreview})
        connect(o, &QRadioButton::toggled, this, &rptLedgMulti::destinationChanged);
    connect(optTextMode, &QRadioButton::toggled, this, &rptLedgMulti::modeChanged);
    connect(cmdOk, &QPushButton::clicked, this, &rptLedgMulti::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    try {
        QSqlQuery q = db::exec(
            g().cnMaster, QStringLiteral("SELECT ActGrpId, ActGrpName FROM ActGrpMst ORDER BY ActGrpName"));
        while (q.next())
            cmbActName->addItem(q.value(1).toString(), q.value(0));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    cmbActName->setCurrentIndex(-1);
    cmbActName->setEditText(QString());
    modeChanged();
    destinationChanged();
    cmbAct->setEnabled(false);
    txtPgNo->setEnabled(false);
    LibFun01::InstallFormKeys(this);
    txtActCode->setFocus();
}

rptLedgMulti::~rptLedgMulti()
{
    // The boxes lose the focus while the window goes: no check may run then.
    for (QObject* box : {static_cast<QObject*>(txtActCode), static_cast<QObject*>(cmbActName->lineEdit()),
                         static_cast<QObject*>(cmbAct->lineEdit()), static_cast<QObject*>(txttop),
                         static_cast<QObject*>(txtbottom)})
        disconnect(box, nullptr, this, nullptr);
}

void rptLedgMulti::groupChosen(qint64 groupId)
{
    txtActCode->setProperty("Tag", groupId);
    cmbActName->setProperty("Tag", groupId);
    try {
        const QSignalBlocker quietCode(txtActCode);
        txtActCode->setText(db::scalar(g().cnMaster,
                                       QStringLiteral("SELECT ActGrpCode FROM ActGrpMst WHERE ActGrpId = ?"),
                                       {groupId})
                                .toString());
        const QSignalBlocker quietName(cmbActName);
        cmbActName->setCurrentIndex(cmbActName->findData(groupId));
        // The restart list holds the chosen group's accounts only.
        cmbAct->clear();
        for (const auto& [id, name] : MultiLedger::groupAccounts(g().cnMaster, groupId))
            cmbAct->addItem(name, id);
        cmbAct->setCurrentIndex(-1);
        cmbAct->setEditText(QString());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void rptLedgMulti::codeLeft()
{
    const QString code = txtActCode->text().trimmed();
    if (code.isEmpty() || FormButtons::focusGoesToLeaving())
        return;
    qint64 id = 0;
    try {
        id = MultiLedger::groupByCode(g().cnMaster, code);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (id <= 0) {
        RefusalBox::show(MultiLedger::unknownGroupCode(), this);
        multiLedgerRefocus(txtActCode);
        return;
    }
    groupChosen(id);
}

void rptLedgMulti::nameLeft()
{
    if (FormButtons::focusGoesToLeaving())
        return;
    const QString name = cmbActName->currentText().trimmed();
    if (name.isEmpty()) {
        txtActCode->clear();
        txtActCode->setProperty("Tag", QVariant());
        cmbActName->setProperty("Tag", QVariant());
        return;
    }
    qint64 id = 0;
    try {
        id = MultiLedger::groupByName(g().cnMaster, name);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (id <= 0) {
        RefusalBox::show(MultiLedger::unknownGroupName(), this);
        multiLedgerRefocus(cmbActName);
        return;
    }
    groupChosen(id);
}

void rptLedgMulti::accountLeft()
{
    const QString name = cmbAct->currentText().trimmed();
    if (name.isEmpty() || FormButtons::focusGoesToLeaving()) {
        cmbAct->setProperty("Tag", QVariant());
        return;
    }
    const int index = cmbAct->findText(name, Qt::MatchFixedString);
    if (index < 0) {
        Msg::show(QStringLiteral("Account does Not Exist"), Msg::Icon::Information,
                  QStringLiteral("Information Message"));
        multiLedgerRefocus(cmbAct);
        return;
    }
    cmbAct->setProperty("Tag", cmbAct->itemData(index));
}

void rptLedgMulti::destinationChanged()
{
    const bool printer = optPrinter->isChecked();
    txtFileName->setEnabled(optFile->isChecked());
    frPrMode->setEnabled(printer);
    Frame2->setEnabled(printer);
    txttop->setEnabled(printer);
    txtbottom->setEnabled(printer);
    if (optScreen->isChecked() || optFile->isChecked())
        lblHlp->clear();
    else if (printer)
        modeChanged();
    // The file name is what is typed next.
    if (optFile->isChecked() && isVisible())
        txtFileName->setFocus();
}

void rptLedgMulti::modeChanged()
{
    const bool text = optTextMode->isChecked();
    labTop->setText(text ? QStringLiteral("Top Lines") : QStringLiteral("Top Inch"));
    labBotm->setText(text ? QStringLiteral("Bottom Lines") : QStringLiteral("Bottom Inch"));
    txttop->setText(text ? QString() : QStringLiteral("0.25"));
    txtbottom->setText(text ? QString() : QStringLiteral("0.25"));
    Frame2->setVisible(text);
    txtPgNo->setEnabled(text && chSelPg->isChecked());
    lblHlp->setText(
        text ? QStringLiteral("This printing mode is suitable dot matrix printer. You can use either 8.5 X "
                              "12 Inch paper or A4 paper.")
             : QStringLiteral("This printing mode is suitable for lasor printer or, inkjet printer etc. "
                              "The printer name and paper size is taken from your default printer and "
                              "default page size. To change it, goto control panel and change default "
                              "printer and paper size."));
}

void rptLedgMulti::marginLeft(QLineEdit* box)
{
    if (FormButtons::focusGoesToLeaving())
        return;
    const Documents::Refusal r =
        box == txtbottom
            ? MultiLedger::checkMargins(txttop->text(), txtbottom->text(), optWinMode->isChecked())
            : MultiLedger::checkMargin(txttop->text(), QStringLiteral("txttop"));
    if (r) {
        RefusalBox::show(r, this);
        multiLedgerRefocus(box);
    }
}

void rptLedgMulti::accept()
{
    if (g().dtYearFrom.isValid() && g().dtYearTo.isValid()) {
        DTPFrDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPFrDt->date()));
        DTPToDt->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, DTPToDt->date()));
    }
    if (DTPFrDt->date() > DTPToDt->date()) {
        Msg::show(QStringLiteral("ToDate Should be Greater than From Date"), Msg::Icon::None, QString());
        return;
    }
    // The margins are checked again: a run never prints beyond the page.
    Documents::Refusal margins = MultiLedger::checkMargin(txttop->text(), QStringLiteral("txttop"));
    if (!margins)
        margins = MultiLedger::checkMargins(txttop->text(), txtbottom->text(),
                                            optPrinter->isChecked() && optWinMode->isChecked());
    if (margins) {
        RefusalBox::show(margins, this);
        return;
    }
    if (optFile->isChecked() && txtFileName->text().trimmed().isEmpty()) {
        Msg::show(QStringLiteral("Please enter correct file name."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        txtFileName->setFocus();
        return;
    }
    const qint64 groupId = txtActCode->property("Tag").toLongLong();
    // No group chosen: nothing to print.
    if (groupId <= 0)
        return;
    const bool printer = optPrinter->isChecked();
    const bool textMode = optTextMode->isChecked();
    const bool selected = printer && chSelPg->isChecked();

    MultiLedger::Options o;
    o.build.from = DTPFrDt->date();
    o.build.to = DTPToDt->date();
    o.build.companyId = g().intCompId;
    o.build.yearId = g().intYearId;
    o.build.interestOn = chkInt->isChecked();
    o.build.rate = txtIntRate->text().toDouble();
    o.linesPerPage = opt12->isChecked() ? MultiLedger::kLines12Inch : MultiLedger::kLinesA4;
    if (textMode || !printer) {
        o.topLines = multiLedgerLines(txttop);
        o.bottomLines = multiLedgerLines(txtbottom);
    }
    if (selected && !cmbAct->currentText().trimmed().isEmpty()) {
        o.firstActId = cmbAct->property("Tag").toLongLong();
        // An account that is not in the group prints nothing.
        if (o.firstActId == 0)
            return;
    }
    MultiLedgerText::Options t;
    t.from = o.build.from;
    t.to = o.build.to;
    t.linesPerPage = o.linesPerPage;
    t.topLines = o.topLines;
    t.bottomLines = o.bottomLines;
    t.startPage =
        selected && textMode && !txtPgNo->text().trimmed().isEmpty() ? qMax(1, txtPgNo->text().toInt()) : 1;
    if (optFile->isChecked())
        t.startPage = 1;

    m_printed.clear();
    QByteArray file;
    QList<MultiLedger::Ledger> drawn;
    try {
        const LedgerBuild::Files files{g().cnYear, g().cnMaster, g().cnWork};
        MultiLedger::run(m_session, groupId, o, files, [&](const MultiLedger::Ledger& l) {
            m_printed << l.name;
            if (optScreen->isChecked() || optPreview->isChecked()) {
                // A report window per account, made while the account's rows are in the table.
                Printing::runReportReported(LedgerTemplate::request(m_session.runId(), l.name, t.from, t.to));
            } else if (optFile->isChecked()) {
                file += MultiLedgerText::write(l, t);
            } else if (textMode) {
                // Each account reaches the printer as a print job of its own.
                LedgerText::deliver(MultiLedgerText::write(l, t), LedgerText::Delivery::Printer);
            } else {
                drawn << l;
            }
        });
    } catch (const std::exception& e) {
        // The account being built is rolled back; those before it are already out.
        FormErrors::report(e, QStringLiteral("Informative message"),
                           QStringLiteral("The ledgers were not all built."));
        return;
    }
    if (optFile->isChecked()) {
        // Every account of the run in the one file.
        LedgerText::deliver(file, LedgerText::Delivery::File, txtFileName->text().trimmed());
    } else if (printer && !textMode && !drawn.isEmpty()) {
        MultiLedgerGraphics::Options w;
        w.from = t.from;
        w.to = t.to;
        w.topInch = multiLedgerInches(txttop);
        w.bottomInch = multiLedgerInches(txtbottom);
        QPrinter device(QPrinter::HighResolution);
        if (!device.isValid() || !MultiLedgerGraphics::print(drawn, w, device))
            Msg::show(QStringLiteral("Invalid Printer Name."), Msg::Icon::Critical,
                      QStringLiteral("Message"));
    }
}
