/*
 * Runs the multiple ledger window, which prints one ledger after another for the accounts of a
 * chosen group. Choosing a group fills the restart list, and leaving that list stores the
 * account's id in the combo's Tag property, where accept finds it. The destination and the print
 * mode decide which controls are live and whether the margin boxes mean lines or inches. In
 * accept, the check fills the shared options, the build hands each finished ledger to a callback
 * that sends it out or collects it, and the delivery callbacks then write what was collected.
 */
#include "rptLedgMulti.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerTemplate.h"
#include "LedgerText.h"
#include "LedgerWindowParts.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "MultiLedgerGraphics.h"
#include "MultiLedgerText.h"
#include "PeriodAccountBox.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportWindowKit.h"
#include "TypeAhead.h"
#include "WorkProgress.h"
#include "db/Query.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The account groups, by their codes (ActGrpCode) and names.
PeriodAccountBox::Lookup multiLedgerGroups()
{
    // Supplies the account box with its ways of finding a group. The functions capture nothing and
    // ask g() for the connection at each call, so they stay usable after this function has
    // returned.
    PeriodAccountBox::Lookup l;
    l.entries = [] {
        QList<QPair<qint64, QString>> list;
        QSqlQuery q = db::exec(
            g().cnMaster, QStringLiteral("SELECT ActGrpId, ActGrpName FROM ActGrpMst ORDER BY ActGrpName"));
        while (q.next())
            list.append({q.value(0).toLongLong(), q.value(1).toString()});
        return list;
    };
    l.byCode = [](const QString& code) { return MultiLedger::groupByCode(g().cnMaster, code); };
    l.byName = [](const QString& name) { return MultiLedger::groupByName(g().cnMaster, name); };
    l.codeOf = [](qint64 groupId) {
        return db::scalar(g().cnMaster, QStringLiteral("SELECT ActGrpCode FROM ActGrpMst WHERE ActGrpId = ?"),
                          {groupId})
            .toString();
    };
    l.unknownCode = MultiLedger::unknownGroupCode();
    l.unknownName = MultiLedger::unknownGroupName();
    return l;
}

void multiLedgerRefocus(QWidget* box)
{
    // The callers run inside editingFinished, often while the focus is already moving to another
    // control; taking it back at once would be undone by that move, so it is done later. A margin
    // box also gets its text selected for retyping, while the account combo is no QLineEdit and
    // only gets the focus.
    TypeAhead::later(box, box, [box] {
        box->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(box))
            line->selectAll();
    });
}

int multiLedgerLines(const QLineEdit* box)
{
    // Blank or unreadable text counts as 0 lines, and fractions are rounded to the nearest whole
    // line: "6.5" gives 7 and "0.25" gives 0.
    return int(std::lround(box->text().trimmed().toDouble()));
}

double multiLedgerInches(const QLineEdit* box)
{
    // Only blank or unreadable text falls back to a quarter inch; a typed "0" is a real value and
    // stays 0.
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

    PeriodAccountBox::Setup setup;
    setup.typedName = true;
    setup.tagName = true;
    m_account = new PeriodAccountBox(setup, multiLedgerGroups(), this);
    m_account->addInterest(3, chkInt, txtIntRate);

    m_dest = LedgerWindowParts::destination(this, QStringLiteral("Printer"), QStringLiteral("SPFV"));
    // Checked before the toggled signals are connected, so no handler runs yet; the constructor
    // calls modeChanged and destinationChanged itself near its end.
    m_dest.optPrinter->setChecked(true);

    frPrMode = new QGroupBox(QStringLiteral("Print Mode"), this);
    frPrMode->setObjectName(QStringLiteral("frPrMode"));
    optTextMode =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optTextMode"), QStringLiteral("&Text Mode"));
    optWinMode =
        LedgerWindowParts::option(frPrMode, QStringLiteral("optWinMode"), QStringLiteral("&Window Mode"));
    optTextMode->setChecked(true);
    chSelPg = FormLayout::makeCheckBox(frPrMode, QStringLiteral("chSelPg"), QStringLiteral("Selected Pages"));
    cmbAct = new QComboBox(frPrMode);
    cmbAct->setObjectName(QStringLiteral("cmbAct"));
    cmbAct->setEditable(true);
    // Typed text never becomes a new entry, so the list holds just what groupChosen put there and
    // accountLeft can test a name against it.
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
    optA4 = LedgerWindowParts::option(Frame2, QStringLiteral("optA4"), QStringLiteral("A4 Page"));
    opt12 = LedgerWindowParts::option(Frame2, QStringLiteral("opt12"), QStringLiteral("8.5 X 12 Inch"));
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
    // The captions are fetched back from column 0 of the margin grid because modeChanged rewrites
    // them when the unit changes. This depends on addLineEdit placing its label in that column; a
    // different layout would leave these pointers wrong or null.
    labTop = qobject_cast<QLabel*>(marginGrid->itemAtPosition(0, 0)->widget());
    labBotm = qobject_cast<QLabel*>(marginGrid->itemAtPosition(1, 0)->widget());

    labPage = new QLabel(QStringLiteral("-"), this);
    labPage->setObjectName(QStringLiteral("labPage"));
    labPrnName = new QLabel(QStringLiteral("-"), this);
    labPrnName->setObjectName(QStringLiteral("labPrnName"));
    labPage->hide();
    labPrnName->hide();

    lblHlp = new QLabel(this);
    lblHlp->setObjectName(QStringLiteral("lblHlp"));
    lblHlp->setWordWrap(true);
    // Room for the longer help text, which wraps to four lines.
    lblHlp->setMinimumHeight(lblHlp->fontMetrics().lineSpacing() * 4);

    cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    auto* boxes = new QGridLayout;
    boxes->addWidget(m_dest.frDest, 0, 0, 2, 1);
    boxes->addWidget(frPrMode, 0, 1);
    boxes->addWidget(Frame2, 1, 1);
    boxes->addWidget(Frame3, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_account);
    layout->addLayout(boxes);
    layout->addWidget(labPage);
    layout->addWidget(labPrnName);
    layout->addWidget(lblHlp);
    layout->addLayout(FormButtons::row({cmdOk, cmdClose}));

    connect(m_account, &PeriodAccountBox::chosen, this, &rptLedgMulti::groupChosen);
    connect(cmbAct->lineEdit(), &QLineEdit::editingFinished, this, &rptLedgMulti::accountLeft);
    connect(txttop, &QLineEdit::editingFinished, this, [this] { marginLeft(txttop); });
    connect(txtbottom, &QLineEdit::editingFinished, this, [this] { marginLeft(txtbottom); });
    // The restart account applies to both print modes, the page number to Text Mode only.
    // modeChanged applies the same rule to the page box, so the two have to be kept in step.
    connect(chSelPg, &QCheckBox::toggled, this, [this](bool on) {
        cmbAct->setEnabled(on);
        txtPgNo->setEnabled(on && optTextMode->isChecked());
    });
    // Changing the choice toggles two buttons, the old one off and the new one on, so the handler
    // can run twice. It works from the buttons' current state and not from the signal's argument.
    for (QRadioButton* o : {m_dest.optScreen, m_dest.optPrinter, m_dest.optFile, m_dest.optPreview})
        connect(o, &QRadioButton::toggled, this, &rptLedgMulti::destinationChanged);
    connect(optTextMode, &QRadioButton::toggled, this, &rptLedgMulti::modeChanged);
    connect(cmdOk, &QPushButton::clicked, this, &rptLedgMulti::accept);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    m_account->fill();
    modeChanged();
    destinationChanged();
    // The Selected Pages box starts unticked and has sent no toggled signal, so its handler has
    // not yet disabled these two.
    cmbAct->setEnabled(false);
    txtPgNo->setEnabled(false);
    LibFun01::InstallFormKeys(this);
    m_account->txtActCode->setFocus();
}

rptLedgMulti::~rptLedgMulti()
{
    // The boxes lose the focus while the window goes: no check may run then.
    m_account->quiet();
    // The child boxes are deleted by the QWidget base destructor, after this class's own members
    // are gone. Cutting the connections here keeps accountLeft and marginLeft from running at that
    // point; the lambdas are cut as well because they were connected with this window as their
    // context.
    for (QObject* box : {static_cast<QObject*>(cmbAct->lineEdit()), static_cast<QObject*>(txttop),
                         static_cast<QObject*>(txtbottom)})
        disconnect(box, nullptr, this, nullptr);
}

void rptLedgMulti::groupChosen(qint64 groupId)
{
    // The slot is called from Qt's signal handling, which exceptions must not pass through, so a
    // failed query is reported here.
    try {
        // The restart list holds the chosen group's accounts only.
        cmbAct->clear();
        // The account id travels as the item's data, and accountLeft later copies it into Tag.
        for (const auto& [id, name] : MultiLedger::groupAccounts(g().cnMaster, groupId))
            cmbAct->addItem(name, id);
        // Adding the first item to an empty combo makes it the current one. Index -1 and an empty
        // edit text undo that, so that no restart account seems to be chosen.
        cmbAct->setCurrentIndex(-1);
        cmbAct->setEditText(QString());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void rptLedgMulti::accountLeft()
{
    // Tag carries the id of the restart account to accept. An empty name clears it, and so does
    // leaving for a button that abandons the window, in which case the name is not checked either.
    const QString name = cmbAct->currentText().trimmed();
    if (name.isEmpty() || FormButtons::focusGoesToLeaving()) {
        cmbAct->setProperty("Tag", QVariant());
        return;
    }
    // MatchFixedString compares the whole text without regard to case: "cash" finds "Cash" but not
    // "Cash in Hand".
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
    const bool printer = m_dest.optPrinter->isChecked();
    m_dest.txtFileName->setEnabled(m_dest.optFile->isChecked());
    // Disabling the group also disables the mode buttons, the restart account and the page number
    // inside it. The margin boxes are switched one by one because they sit in a frame that is not
    // touched here.
    frPrMode->setEnabled(printer);
    Frame2->setEnabled(printer);
    txttop->setEnabled(printer);
    txtbottom->setEnabled(printer);
    if (m_dest.optScreen->isChecked() || m_dest.optFile->isChecked())
        lblHlp->clear();
    else if (printer)
        modeChanged();
    // The file name is what is typed next.
    if (m_dest.optFile->isChecked() && isVisible())
        m_dest.txtFileName->setFocus();
}

void rptLedgMulti::modeChanged()
{
    const bool text = optTextMode->isChecked();
    labTop->setText(text ? QStringLiteral("Top Lines") : QStringLiteral("Top Inch"));
    labBotm->setText(text ? QStringLiteral("Bottom Lines") : QStringLiteral("Bottom Inch"));
    // The old number would mean something else in the other unit (6 lines are not 6 inches), so
    // the margins are reset. setText does not send editingFinished, so marginLeft does not run for
    // these values.
    txttop->setText(text ? QString() : QStringLiteral("0.25"));
    txtbottom->setText(text ? QString() : QStringLiteral("0.25"));
    // The paper choice only decides the number of lines on a text page; Window Mode takes its page
    // from the printer.
    Frame2->setVisible(text);
    txtPgNo->setEnabled(text && chSelPg->isChecked());
    if (text) {
        labPage->setText(QStringLiteral("-"));
        labPrnName->setText(QStringLiteral("-"));
    } else {
        // The printer Window Mode prints on: the default one, on its default page.
        const QPrinter printer(QPrinter::HighResolution);
        // paintRect is the printable area, not the sheet: 8.27 x 11.69 inch paper with 0.25 inch
        // margins all round gives 7.77 x 11.19.
        const QRectF inches = printer.pageLayout().paintRect(QPageLayout::Inch);
        labPage->setText(MultiLedger::pageSizeText(inches.width(), inches.height()));
        labPrnName->setText(MultiLedger::printerText(printer.printerName()));
    }
    labPage->setVisible(!text);
    labPrnName->setVisible(!text);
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
    // Someone on the way out of the window is not held back by a bad margin.
    if (FormButtons::focusGoesToLeaving())
        return;
    // Leaving the top box checks that margin alone, as the bottom one may still have to be typed;
    // leaving the bottom box checks the two together. The last argument tells checkMargins whether
    // Window Mode is on.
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
    using ReportWindowKit::Output;
    // These locals are shared by reference among the callbacks below: the check fills the options
    // and the group, the build fills the file text or the drawn list, and the deliveries read
    // them. The callbacks are therefore valid only until this function returns.
    MultiLedger::Options o;
    MultiLedgerText::Options t;
    qint64 groupId = 0;
    QByteArray file;
    QList<MultiLedger::Ledger> drawn;
    ReportWindowKit::Report report;
    report.window = this;
    report.check = [&] {
        m_account->clampToYear();
        const PeriodAccountBox::Value v = m_account->value();
        // Equal dates pass, so a period of one day is allowed.
        if (v.from > v.to) {
            Msg::show(QStringLiteral("ToDate Should be Greater than From Date"), Msg::Icon::None, QString());
            return false;
        }
        // The margins are checked again: a run never prints beyond the page.
        Documents::Refusal margins = MultiLedger::checkMargin(txttop->text(), QStringLiteral("txttop"));
        // The pair is checked only when the top margin has passed, so one refusal at most is
        // shown. Window Mode counts here only when the printer is the destination.
        if (!margins)
            margins = MultiLedger::checkMargins(txttop->text(), txtbottom->text(),
                                                m_dest.optPrinter->isChecked() && optWinMode->isChecked());
        if (margins) {
            RefusalBox::show(margins, this);
            return false;
        }
        if (!LedgerWindowParts::checkFileName(m_dest))
            return false;
        groupId = v.id;
        // No group chosen: nothing to print.
        if (groupId <= 0)
            return false;
        // Selected Pages can stay ticked while its group is disabled for another destination, so
        // it counts only together with the printer.
        const bool printer = m_dest.optPrinter->isChecked();
        const bool textMode = optTextMode->isChecked();
        const bool selected = printer && chSelPg->isChecked();
        o.build.from = v.from;
        o.build.to = v.to;
        o.build.companyId = g().intCompId;
        o.build.yearId = g().intYearId;
        o.build.interestOn = chkInt->isChecked();
        o.build.rate = txtIntRate->text().toDouble();
        o.linesPerPage = opt12->isChecked() ? MultiLedger::kLines12Inch : MultiLedger::kLinesA4;
        // For drawn pages on the printer the boxes hold inches, which the printer delivery reads
        // for itself, and the line counts keep their defaults. For other destinations they are
        // read as lines even if Window Mode was left on: its "0.25" then rounds to 0 lines.
        if (textMode || !printer) {
            o.topLines = multiLedgerLines(txttop);
            o.bottomLines = multiLedgerLines(txtbottom);
        }
        // A blank account leaves firstActId at its default. For a typed one the id comes from Tag,
        // where a cleared value reads as 0.
        if (selected && !cmbAct->currentText().trimmed().isEmpty()) {
            o.firstActId = cmbAct->property("Tag").toLongLong();
            // An account that is not in the group prints nothing.
            if (o.firstActId == 0)
                return false;
        }
        t.from = o.build.from;
        t.to = o.build.to;
        t.linesPerPage = o.linesPerPage;
        t.topLines = o.topLines;
        t.bottomLines = o.bottomLines;
        // The page number applies to text on the printer only: "3" starts at page 3, while a blank
        // or "0" starts at page 1.
        t.startPage = selected && textMode && !txtPgNo->text().trimmed().isEmpty()
                          ? qMax(1, txtPgNo->text().toInt())
                          : 1;
        if (m_dest.optFile->isChecked())
            t.startPage = 1;
        return true;
    };
    report.title = windowTitle();
    report.work = QStringLiteral("Building the ledgers...");
    report.output = [&] { return LedgerWindowParts::output(m_dest, optWinMode); };
    // The screen, the preview and the text printer take each account while its rows are held (the
    // template reads them from memory); the file and the drawn print take them all once the run
    // is over.
    report.build = [&](WorkProgress&) {
        // Cleared here and not in the check, so a refused Ok leaves the names of the previous run
        // in place.
        m_printed.clear();
        // Read once, so that the ledgers of one run all go the same way.
        const Output out = report.output();
        // The callback gets each ledger as it is finished. What has to outlast the call is copied:
        // the file text is appended to one buffer and the drawn ledgers go into a list.
        MultiLedger::run(m_session, groupId, o, CompanyFiles::current(), [&](const MultiLedger::Ledger& l) {
            m_printed << l.name;
            if (out == Output::Screen || out == Output::Preview)
                Printing::runReportReported(
                    LedgerTemplate::request(m_session.runId(), l.rows, l.name, t.from, t.to));
            else if (out == Output::TextFile)
                file += MultiLedgerText::write(l, t);
            else if (out == Output::TextPrinter)
                // Each account reaches the printer as a print job of its own.
                LedgerText::deliver(MultiLedgerText::write(l, t), LedgerText::Delivery::Printer);
            else
                drawn << l;
        });
    };
    // The account being built is rolled back; those before it are already out.
    report.errorCaption = QStringLiteral("Informative message");
    report.failure = QStringLiteral("The ledgers were not all built.");
    // Every account of the run in the one file.
    report.deliver[Output::TextFile] = [&] {
        LedgerText::deliver(file, LedgerText::Delivery::File, m_dest.txtFileName->text().trimmed());
    };
    report.deliver[Output::Printer] = [&] {
        // With no ledger collected, printDrawn is not called at all.
        if (drawn.isEmpty())
            return;
        MultiLedgerGraphics::Options w;
        w.from = t.from;
        w.to = t.to;
        // The margins are taken from the boxes as inches, so a box left blank prints with 0.25.
        w.topInch = multiLedgerInches(txttop);
        w.bottomInch = multiLedgerInches(txtbottom);
        // All the ledgers go to one printer device in a single call, unlike the text printer,
        // which is served account by account during the build.
        LedgerWindowParts::printDrawn(
            [&](QPrinter& device) { return MultiLedgerGraphics::print(drawn, w, device); });
    };
    ReportWindowKit::accept(report);
}
