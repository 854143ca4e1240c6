/*
 * Lists a register's finished rows in a tree widget and sends that list to the shared list
 * printing. A parameter window completes its own layout with `finishOptions`; its Ok then goes
 * through `openOnce`, which has the report kit build the rows and `make` turn them into a list
 * window. `fill` puts headings, columns and rows on show and keeps the printed headings in
 * `m_headings`. They are stored apart because the list's Tag has two uses: a mark for the key
 * handling while the user works, the headings while a print runs.
 */
#include "RegisterListWindow.h"

#include "FormButtons.h"
#include "Globals.h"
#include "LedgerWindowParts.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "ReportWindowKit.h"
#include "WindowHost.h"
#include "mdlDate.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

int registerListPixels(int twips)
{
    // 15 twips make one pixel at 96 dpi, and adding 7 before the integer division rounds to the
    // nearest pixel: 1000 twips give 1007 / 15 = 67, where plain division would give 66.
    return (twips + 7) / 15;
}

} // namespace

// Builds the window with an empty list: there are no columns until `fill` is called. The
// declaration's strings are read as Latin-1, so a caption outside that character set would show
// wrongly.
RegisterListWindow::RegisterListWindow(const Declaration& d, QWidget* parent) : QWidget(parent)
{
    RegisterWindowParts::setUp(this, QString::fromLatin1(d.name), QString::fromLatin1(d.caption));
    resize(registerListPixels(d.widthTwips), registerListPixels(d.heightTwips));
    head1 = new QLabel(this);
    head1->setObjectName(QString::fromLatin1(d.head1));
    QFont boldFont = head1->font();
    boldFont.setBold(true);
    head1->setFont(boldFont);
    head2 = new QLabel(this);
    head2->setObjectName(QString::fromLatin1(d.head2));

    list = new QTreeWidget(this);
    list->setObjectName(QString::fromLatin1(d.list));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The rows stay in the order the caller built them. Sorting by a column would pull the bold
    // total rows away from the rows they belong to.
    list->setSortingEnabled(false);
    list->setProperty("Tag", LibFun01::kNoEnterTag);
    list->setColumnCount(0);

    auto* frame = new QGroupBox(QString::fromLatin1(d.modeFrame), this);
    optText = LedgerWindowParts::option(frame, QString::fromLatin1(d.textMode.name),
                                        QString::fromLatin1(d.textMode.caption));
    optGraphics = LedgerWindowParts::option(frame, QString::fromLatin1(d.graphicsMode.name),
                                            QString::fromLatin1(d.graphicsMode.caption));
    optText->setChecked(true);
    // Both radio buttons sit in this one frame, which is what makes them exclude each other.
    auto* modes = new QHBoxLayout(frame);
    modes->addWidget(optText);
    modes->addWidget(optGraphics);
    cmdPrint =
        FormButtons::make(QString::fromLatin1(d.print.caption), QString::fromLatin1(d.print.name), this);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(frame);
    bottom->addStretch(1);
    bottom->addWidget(cmdPrint);
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(head1);
    layout->addWidget(head2);
    layout->addWidget(list, 1);
    layout->addLayout(bottom);

    connect(cmdPrint, &QPushButton::clicked, this, &RegisterListWindow::print);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    FormButtons::escapePresses(this, cmdClose);
    LibFun01::InstallFormKeys(this);
    list->setFocus();
}

// May be called again on an open window: headings, columns and rows are all replaced, nothing is
// appended.
void RegisterListWindow::fill(const QString& heading1, const QString& heading2,
                              const QList<mdlVMWLvwPrnt::ListColumn>& columns,
                              const QList<mdlVMWLvwPrnt::ListRow>& rows, const QStringList& printed)
{
    head1->setText(heading1);
    head2->setText(heading2);
    // Each line ends with a tilde, the last one too: "Sales" and "May" become "Sales~May~".
    m_headings.clear();
    for (const QString& line : printed)
        m_headings += line + QLatin1Char('~');
    list->clear();
    list->setColumnCount(int(columns.size()));
    QStringList captions;
    for (const mdlVMWLvwPrnt::ListColumn& c : columns)
        captions << c.text;
    list->setHeaderLabels(captions);
    for (int i = 0; i < columns.size(); ++i) {
        list->setColumnWidth(i, registerListPixels(columns[i].twips));
        // A hidden column keeps its index, so the cells of a row still line up with `columns` and
        // no cell has to be left out.
        list->setColumnHidden(i, columns[i].twips == 0);
        // Only the value 1 means right; every other value is shown on the left. The cells below
        // follow the same test, so a heading stands over its figures.
        list->headerItem()->setTextAlignment(i, columns[i].align == 1 ? Qt::AlignRight | Qt::AlignVCenter
                                                                      : Qt::AlignLeft | Qt::AlignVCenter);
    }
    QList<QTreeWidgetItem*> items;
    for (const mdlVMWLvwPrnt::ListRow& r : rows) {
        auto* item = new QTreeWidgetItem(r.cells);
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i].align == 1)
                item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
            if (r.bold) {
                QFont f = list->font();
                f.setBold(true);
                item->setFont(i, f);
                item->setForeground(i, QBrush(Qt::blue));
            }
        }
        // The items have no parent yet. They are collected and added in one call, and from then on
        // the list owns and deletes them.
        items << item;
    }
    list->addTopLevelItems(items);
    if (!items.isEmpty())
        list->setCurrentItem(items.first());
}

// The tag is overwritten after the reading, because outside a print the list's own Tag holds the
// key-handling mark and not the headings.
mdlVMWLvwPrnt::ListData RegisterListWindow::listing() const
{
    mdlVMWLvwPrnt::ListData data = mdlVMWLvwPrnt::readListView(*list);
    data.tag = m_headings;
    return data;
}

void RegisterListWindow::print()
{
    if (!optText->isChecked() && !optGraphics->isChecked())
        return;
    // The headings must be in the Tag before the print call and the mark must be back after it, or
    // Enter in the list would be handled differently from then on.
    list->setProperty("Tag", m_headings);
    mdlVMWLvwPrnt::PrintListView(*list, optText->isChecked() ? 0 : 1, 0);
    list->setProperty("Tag", LibFun01::kNoEnterTag);
}

// Appends to `layout`, so call it after the window's own boxes have been added. The pointers
// returned belong to the options window.
RegisterListWindow::OptionsTail RegisterListWindow::finishOptions(QWidget* options, QVBoxLayout* layout,
                                                                  const std::function<void()>& ok,
                                                                  QWidget* first)
{
    OptionsTail tail;
    const RegisterWindowParts::Dates dates =
        RegisterWindowParts::dates(options, QStringLiteral("DTPFrDt"), QStringLiteral("DTPToDt"),
                                   g().dtYearFrom, mdlDate::DefaultReportDate(QDate::currentDate()));
    tail.from = dates.dtpFrom;
    tail.to = dates.dtpTo;
    for (QDateEdit* d : {tail.from, tail.to})
        d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    layout->addLayout(dates.row);
    tail.bar = new QProgressBar(options);
    tail.bar->setObjectName(QStringLiteral("PgbPro"));
    tail.bar->setValue(0);
    layout->addWidget(tail.bar);
    const RegisterWindowParts::Buttons buttons = RegisterWindowParts::buttons(options);
    layout->addLayout(FormButtons::row({buttons.cmdOk, buttons.cmdClose}));
    RegisterWindowParts::finish(options, buttons, ok, first);
    return tail;
}

// `focus` is used without a test and must not be null. The focus moves after the message has been
// closed, so the user lands in the box to correct.
void RegisterListWindow::refuse(const char* text, QWidget* focus)
{
    Msg::show(QString::fromLatin1(text), Msg::Icon::None, QCoreApplication::applicationName());
    focus->setFocus();
}

// `current` is a QPointer and turns null by itself when its window is destroyed, so the next Ok
// builds a new list.
void RegisterListWindow::openOnce(
    QPointer<RegisterListWindow>& current, QWidget* options, QProgressBar* bar,
    const std::function<QList<mdlVMWLvwPrnt::ListRow>(WorkProgress&)>& build,
    const std::function<RegisterListWindow*(const QList<mdlVMWLvwPrnt::ListRow>&)>& make)
{
    if (current) {
        WindowHost::showWindow(current);
        current->raise();
        current->activateWindow();
        return;
    }
    using ReportWindowKit::Output;
    // The rows live here so that the build step can hand them to the delivery step. Both lambdas
    // hold references to locals and parameters, so they must not be kept beyond this call.
    QList<mdlVMWLvwPrnt::ListRow> rows;
    ReportWindowKit::Report report;
    report.window = options;
    report.bar = bar;
    report.build = [&](WorkProgress& progress) { rows = build(progress); };
    report.errorCaption = QStringLiteral("Information message");
    report.output = [] { return Output::Screen; };
    report.deliver[Output::Screen] = [&] {
        current = make(rows);
        WindowHost::showWindow(current);
    };
    ReportWindowKit::accept(report);
    // The bar stays where the last list left it.
    bar->show();
}
