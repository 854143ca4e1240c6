/*
 * Builds the frames that the ledger windows share and turns what is chosen in them into a report
 * run. A window makes its destination and print mode frames first, then hands both to layOut() for
 * placing. On Ok, ledgerReport() ties the same frames to callbacks that check the input, build the
 * rows, pick the output and open the screen. Those callbacks hold references to the caller's
 * frames, rows and session, so the caller must keep them alive until the report has run.
 */
#include "LedgerWindowParts.h"

#include "FormButtons.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerScreen.h"
#include "Msg.h"
#include "WindowHost.h"
#include "WorkProgress.h"
#include "frmLedger.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace LedgerWindowParts {

// Radio buttons under one parent exclude each other, so `parent` decides which options form a
// group.
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

// Each known letter creates one option and takes the next grid row; an unknown letter takes none.
// With "SPFV" the options fill rows 0 to 3 and the file name box lands on row 4. Options whose
// letter is absent stay null, so code that uses them must either test for null or require the
// letter.
Destination destination(QWidget* parent, const QString& printerCaption, const QString& order)
{
    Destination d;
    d.frDest = new QGroupBox(QStringLiteral("Destination"), parent);
    d.frDest->setObjectName(QStringLiteral("frDest"));
    auto* grid = new QGridLayout(d.frDest);
    int row = 0;
    for (const QChar c : order) {
        QRadioButton* o = nullptr;
        if (c == u'S')
            o = d.optScreen = option(d.frDest, QStringLiteral("optScreen"), QStringLiteral("&Screen"));
        else if (c == u'P')
            o = d.optPrinter = option(d.frDest, QStringLiteral("optPrinter"), printerCaption);
        else if (c == u'F')
            o = d.optFile = option(d.frDest, QStringLiteral("optFile"), QStringLiteral("&File"));
        else if (c == u'V')
            o = d.optPreview =
                option(d.frDest, QStringLiteral("optPreview"), QStringLiteral("&Print Preview"));
        if (o)
            grid->addWidget(o, row++, 0);
    }
    d.txtFileName = FormLayout::addLineEdit(d.frDest, grid, row, QStringLiteral("txtFileName"),
                                            QStringLiteral("File Name"), 100);
    if (d.optFile)
        FormLayout::focusOnChoice(d.optFile, d.txtFileName);
    return d;
}

// The widgets are created in the order they are shown, because Qt's default tab order follows
// creation. That is why the two modes are made through lambdas and why `paper` runs before the
// check box is made. The chosen mode is ticked before any caller can connect to it, so a window
// has to read the starting state itself.
PrintMode printMode(QWidget* parent, bool textFirst, bool textChosen,
                    const std::function<QWidget*(QGroupBox*)>& paper)
{
    PrintMode m;
    m.frPrMode = new QGroupBox(QStringLiteral("Print Mode"), parent);
    m.frPrMode->setObjectName(QStringLiteral("frPrMode"));
    const auto winMode = [&m] {
        m.optWinMode = option(m.frPrMode, QStringLiteral("optWinMode"), QStringLiteral("&Window Mode"));
    };
    const auto textMode = [&m] {
        m.optTextMode = option(m.frPrMode, QStringLiteral("optTextMode"), QStringLiteral("&Text Mode"));
    };
    if (textFirst) {
        textMode();
        winMode();
    } else {
        winMode();
        textMode();
    }
    (textChosen ? m.optTextMode : m.optWinMode)->setChecked(true);
    QWidget* paperRow = paper ? paper(m.frPrMode) : nullptr;
    m.chSelPg =
        FormLayout::makeCheckBox(m.frPrMode, QStringLiteral("chSelPg"), QStringLiteral("Selected Pages"));
    m.grid = new QGridLayout(m.frPrMode);
    m.grid->addWidget(textFirst ? m.optTextMode : m.optWinMode, 0, 0);
    m.grid->addWidget(textFirst ? m.optWinMode : m.optTextMode, 0, 1);
    // With a paper row the rows are 1 for the paper, 2 for the check box and 3 for the page
    // number; without one the last two move up to 1 and 2.
    int row = 1;
    if (paperRow)
        m.grid->addWidget(paperRow, row++, 0, 1, 2);
    m.grid->addWidget(m.chSelPg, row++, 0, 1, 2);
    m.txtPgNo = FormLayout::addNumberEdit(m.frPrMode, m.grid, row, QStringLiteral("txtPgNo"),
                                          QStringLiteral("From Page No. "), NumberInput::Range{0, 99999, 0});
    // Disabled by hand because the check box starts unticked and toggled() fires only on a change.
    m.txtPgNo->setEnabled(false);
    QObject::connect(m.chSelPg, &QCheckBox::toggled, m.txtPgNo, &QWidget::setEnabled);
    return m;
}

// A change between two watched options runs `changed` twice: from Screen to Printer, once for
// Screen going off and once for Printer going on. `changed` must therefore bear being repeated. A
// move from a watched option to Preview still runs it, through the option that is left.
void watchDestination(const Destination& d, QObject* context, const std::function<void()>& changed)
{
    for (QRadioButton* o : {d.optScreen, d.optPrinter, d.optFile})
        QObject::connect(o, &QRadioButton::toggled, context, changed);
}

// The layout is installed on `window` itself, which must not have one yet; the frames and the
// `extra` layout become the window's through it.
Buttons layOut(QWidget* window, QWidget* account, QLayout* extra, QWidget* destination, QWidget* mode)
{
    Buttons b;
    b.cmdOk = FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), window);
    b.cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), window);
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(destination);
    boxes->addWidget(mode);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(account);
    if (extra)
        layout->addLayout(extra);
    layout->addLayout(boxes);
    layout->addLayout(FormButtons::row({b.cmdOk, b.cmdClose}));
    QObject::connect(b.cmdClose, &QPushButton::clicked, window, &QWidget::close);
    return b;
}

// The page counts only for a printer run with the box ticked; in that case a text of blanks is
// refused like an empty one. The number itself is not judged here.
bool checkPageNo(bool printer, const QCheckBox* chSelPg, QLineEdit* txtPgNo, const QString& title)
{
    if (!printer || !chSelPg->isChecked() || !txtPgNo->text().trimmed().isEmpty())
        return true;
    Msg::show(QStringLiteral("Enter Page No."), Msg::Icon::Information, title);
    txtPgNo->setFocus();
    return false;
}

// Reads optFile without a null test, so the destination must have been made with the letter F.
bool checkFileName(const Destination& d)
{
    if (!d.optFile->isChecked() || !d.txtFileName->text().trimmed().isEmpty())
        return true;
    Msg::show(QStringLiteral("Please enter correct file name."), Msg::Icon::Information,
              QStringLiteral("Validation message"));
    d.txtFileName->setFocus();
    return false;
}

// Options a window did not offer are null and are passed over. Whatever is left counts as the
// printer, even when nothing is chosen, and without a `windowMode` button it is the text printer.
ReportWindowKit::Output output(const Destination& d, const QRadioButton* windowMode)
{
    using ReportWindowKit::Output;
    if (d.optScreen && d.optScreen->isChecked())
        return Output::Screen;
    if (d.optPreview && d.optPreview->isChecked())
        return Output::Preview;
    if (d.optFile && d.optFile->isChecked())
        return Output::TextFile;
    return windowMode && windowMode->isChecked() ? Output::Printer : Output::TextPrinter;
}

// The options are copied into the callback, while the session and `rows` are held by reference and
// must outlive it. Each run replaces the whole content of `rows`.
std::function<void(WorkProgress&)> build(LedgerBuild::Session& session, const LedgerBuild::Options& o,
                                         LedgerBuild::Rows& rows)
{
    return [&session, o, &rows](WorkProgress& progress) {
        rows = LedgerBuild::rows(session, o, CompanyFiles::current(), &progress);
    };
}

// The refusal is worked out at once from `o`, whereas the checks and the output read the frames
// only when they are called. The frames need both the P and the F option, since the check reads
// them without a null test. Only the screen is delivered here; a window sets the other outputs
// itself.
ReportWindowKit::Report ledgerReport(QWidget* window, LedgerBuild::Session& session,
                                     const LedgerBuild::Options& o, const Destination& d, const PrintMode& m,
                                     QPointer<QWidget>& screen, const QString& name, LedgerBuild::Rows& rows)
{
    ReportWindowKit::Report report;
    report.window = window;
    report.refusal = LedgerBuild::checkOptions(o);
    report.check = [&d, &m] {
        // The page check comes first and a failure stops there, so the user gets one message and
        // one focus change at a time.
        return checkPageNo(d.optPrinter->isChecked(), m.chSelPg, m.txtPgNo) && checkFileName(d);
    };
    report.title = window->windowTitle();
    report.work = QStringLiteral("Building the ledger...");
    report.failure = QStringLiteral("The ledger was not built.");
    report.build = build(session, o, rows);
    report.output = [&d, &m] { return output(d, m.optWinMode); };
    report.deliver[ReportWindowKit::Output::Screen] = [&screen, &rows, &name, &o] {
        showLedgerScreen(screen, rows, name, o);
    };
    return report;
}

LedgerText::Options textOptions(const QString& name, const LedgerBuild::Options& o)
{
    LedgerText::Options t;
    t.accountName = name;
    t.from = o.from;
    t.to = o.to;
    return t;
}

// `draw` is not called on an invalid printer, and its false result leads to the same message.
void printDrawn(const std::function<bool(QPrinter&)>& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!printer.isValid() || !draw(printer))
        Msg::show(QStringLiteral("Invalid Printer Name."), Msg::Icon::Critical, QStringLiteral("Message"));
}

void showLedgerScreen(QPointer<QWidget>& screen, const LedgerBuild::Rows& rows, const QString& name,
                      const LedgerBuild::Options& o)
{
    // The QPointer turns null by itself once the old screen is deleted, so a screen the user has
    // already closed and destroyed is not touched.
    if (screen)
        screen->close();
    auto* s = new frmLedger(rows, LedgerScreen::heading(name, o.from, o.to), o.to, o.interestOn);
    screen = s;
    WindowHost::showWindow(s);
}

} // namespace LedgerWindowParts
