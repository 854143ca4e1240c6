/*
 * Builds the widgets the stock report windows share and turns what the user chose in them into the
 * destination of a run. Widgets are created under the parent passed in, so Qt deletes them with
 * it, and the small structs returned hold plain pointers that own nothing. Placing, filling and
 * watching are separate steps for some parts: the source box, for one, is made first and connected
 * later. When a run starts, the check prepared by report() fills a Choice, and its output function
 * reads that same Choice afterwards. The open year, the company and the masters database are read
 * from g() at the time of each call.
 */
#include "StockWindowParts.h"
#include "FormLayout.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "ReportOutputBox.h"
#include "StockPosition.h"
#include "StockReportFile.h"
#include "TypeAhead.h"
#include "db/Query.h"
#include "mdlDate.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The row under the cursor of a list of ticks, shown selected while the list has the focus.
class StockTickListFocus : public QObject
{
public:
    // The view is also the parent, so the filter is deleted with it and m_view stays valid for as
    // long as events arrive.
    explicit StockTickListFocus(QTreeWidget* view) : QObject(view), m_view(view) {}

protected:
    // Returns false on every path: the view still handles the focus event itself, and the filter
    // only adds the highlight.
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (obj != m_view)
            return false;
        // The current row survives a loss of focus, so coming back highlights the row that was
        // left. An empty list has no first row either, and then nothing is selected.
        if (ev->type() == QEvent::FocusIn) {
            QTreeWidgetItem* row = m_view->currentItem();
            if (!row)
                row = m_view->topLevelItem(0);
            if (row)
                m_view->setCurrentItem(row, 0,
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        } else if (ev->type() == QEvent::FocusOut &&
                   static_cast<QFocusEvent*>(ev)->reason() != Qt::PopupFocusReason) {
            // Only the highlight goes; the current row and the ticks stay. A popup, such as a
            // context menu, takes the focus just for a while, so the highlight is kept for it.
            m_view->clearSelection();
        }
        return false;
    }

private:
    QTreeWidget* m_view;
};

} // namespace

namespace StockWindowParts {

QDateEdit* datePicker(QWidget* parent, const QString& name, const QDate& date)
{
    QDateEdit* d = FormLayout::makeDateEdit(parent, name, date);
    // Runs when editing ends rather than at each change, so a date that is outside the year while
    // half typed is not disturbed. Without a valid open year the date stays as entered.
    QObject::connect(d, &QDateEdit::editingFinished, d, [d] {
        if (g().dtYearFrom.isValid() && g().dtYearTo.isValid())
            d->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, d->date()));
    });
    return d;
}

QDate yearStart()
{
    return g().dtYearFrom.isValid() ? g().dtYearFrom : QDate::currentDate();
}

QDate defaultEnd()
{
    return mdlDate::ReportToday();
}

PeriodPickers periodPickers(QWidget* parent, QGridLayout* grid, int row, PeriodShape shape,
                            const QString& endCaption, QDate start)
{
    PeriodPickers p;
    // The start picker is created before the end picker because Qt's default tab order follows
    // creation. An invalid `start`, which is also the default argument, means the year's first
    // day.
    p.start = datePicker(parent, QStringLiteral("dtpStartDate"), start.isValid() ? start : yearStart());
    p.end = datePicker(parent, QStringLiteral("dtpEndDate"), defaultEnd());
    auto* startLabel = new QLabel(QStringLiteral("Start Date :"), parent);
    startLabel->setBuddy(p.start);
    auto* endLabel = new QLabel(endCaption, parent);
    endLabel->setBuddy(p.end);
    grid->addWidget(startLabel, row, 0);
    grid->addWidget(p.start, row, 1);
    if (shape == PeriodShape::OneRow) {
        grid->addWidget(endLabel, row, 2);
        grid->addWidget(p.end, row, 3);
    } else {
        // The stacked shape takes up `row` and `row + 1`, so the window's next free row is `row +
        // 2`.
        grid->addWidget(endLabel, row + 1, 0);
        grid->addWidget(p.end, row + 1, 1);
    }
    return p;
}

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

QList<QRadioButton*> closingStockOptions(QWidget* frame, bool withFilter)
{
    QStringList captions{QStringLiteral("Show Products with &Zero Closing Stock"),
                         QStringLiteral("Show &Non - Zero Closing Stock Products"),
                         QStringLiteral("Show &All Selected Produtcs")};
    if (withFilter)
        captions << QStringLiteral("Filter Quantity");
    // The options are returned unplaced and with none ticked. Having the same parent makes them
    // exclude one another, as radio buttons do by default, so they must stay in one frame.
    QList<QRadioButton*> options;
    for (int i = 0; i < captions.size(); ++i)
        options << option(frame, QStringLiteral("optStk%1").arg(i), captions[i]);
    return options;
}

ValueBasis valueBasisBox(QWidget* parent)
{
    ValueBasis v;
    v.box = new QGroupBox(QStringLiteral("Calculate Value By"), parent);
    v.box->setObjectName(QStringLiteral("FrVal"));
    auto* column = new QVBoxLayout(v.box);
    const QStringList captions{QStringLiteral("Last Purchase Rate"), QStringLiteral("Last Sales Rate"),
                               QStringLiteral("As Per Master Purchase Rate"),
                               QStringLiteral("As Per Master Sales Rate"),
                               QStringLiteral("Last Revised Purchase Rate")};
    // The position in the list is the meaning of the choice: OptVal0 is the last purchase rate and
    // OptVal4 the last revised one. A caption moved without its RateBasis value would price the
    // report by another basis.
    for (int i = 0; i < captions.size(); ++i) {
        QRadioButton* o = option(v.box, QStringLiteral("OptVal%1").arg(i), captions[i]);
        column->addWidget(o);
        v.options << o;
    }
    return v;
}

QuantityFilter quantityFilter(QWidget* frame, QGridLayout* grid)
{
    QuantityFilter f;
    f.compare = new QComboBox(frame);
    f.compare->setObjectName(QStringLiteral("CboComp"));
    f.compare->addItem(QStringLiteral("Equal To"), 0);
    f.compare->addItem(QStringLiteral("Less Than"), 1);
    f.compare->addItem(QStringLiteral("Greater Than"), 2);
    // The pattern below also matches an empty box and sets no limit on the number of digits, so
    // whoever reads the quantity has to allow for both.
    f.quantity = new QLineEdit(QStringLiteral("0"), frame);
    f.quantity->setObjectName(QStringLiteral("TxtQty"));
    // Whole quantities only: no decimal point, no minus sign.
    f.quantity->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), f.quantity));
    grid->addWidget(f.compare, 3, 1);
    grid->addWidget(f.quantity, 3, 2);
    return f;
}

void QuantityFilter::follow(bool filter) const
{
    // Const because only the widgets change, not the pointers. Turning the filter on leaves the
    // quantity alone; turning it off resets it, so an old number is not left in the disabled box.
    compare->setEnabled(filter);
    quantity->setEnabled(filter);
    if (!filter)
        quantity->setText(QStringLiteral("0"));
}

QProgressBar* progressBar(QWidget* parent, const QString& name)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name);
    // A child hidden explicitly stays hidden when its window is shown; without this the idle bar
    // would appear with the window.
    bar->hide();
    return bar;
}

void treeWindowLayout(QWidget* window, QLayout* options, QWidget* tree, QProgressBar* bar, QPushButton* ok,
                      QPushButton* close)
{
    auto* columns = new QHBoxLayout;
    columns->addLayout(options);
    columns->addWidget(tree, 1);
    // This becomes the window's own layout, so the window must not have one already. The stretch
    // factors of 1 give spare space to the tree and its row, not to the options, the bar or the
    // buttons.
    auto* layout = new QVBoxLayout(window);
    layout->addLayout(columns, 1);
    layout->addWidget(bar);
    layout->addLayout(FormButtons::row({ok, close}));
}

void tickListKeys(QTreeWidget* view)
{
    view->setFocusPolicy(Qt::StrongFocus);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // Installing a filter does not pass ownership; the parent given in the constructor takes care
    // of that. A second call on the same view would add a second filter.
    view->installEventFilter(new StockTickListFocus(view));
}

void clampToYear(QDateEdit* start, QDateEdit* end)
{
    if (!g().dtYearFrom.isValid() || !g().dtYearTo.isValid())
        return;
    // Each date is clamped on its own. Whether the start still lies before the end is not looked
    // at here.
    for (QDateEdit* d : {start, end}) {
        const QDate kept = LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, d->date());
        if (kept != d->date())
            d->setDate(kept);
    }
}

Printing::ReportOutputBox* outputBox(QWidget* parent, OutputKeys keys, const QString& fileLabel)
{
    Printing::OutputBoxOptions o;
    o.title = QStringLiteral("Destination");
    o.mnemonics = keys == OutputKeys::Mnemonics;
    o.fileLabel = fileLabel;
    o.fileOnlyWhenChosen = true;
    return new Printing::ReportOutputBox(parent, o);
}

bool destination(const Printing::ReportOutputBox* box, int& code, QString& filePath, bool fixedFile)
{
    code = int(box->destination());
    // Cleared before anything is decided, so the path of an earlier run cannot be taken for this
    // one's.
    filePath.clear();
    if (code != 2)
        return true;
    if (!box->checkFileName())
        return false;
    if (fixedFile)
        return true;
    // The path is tested first, so mayWrite() is not asked about an empty one. After a refusal
    // `filePath` can still hold the path, so callers must go by the result.
    filePath = StockReportFile::pathFor(box->fileName());
    return !filePath.isEmpty() && StockReportFile::mayWrite(filePath);
}

ReportWindowKit::Report report(QWidget* window, const Documents::Refusal& refused,
                               const Printing::ReportOutputBox* box, Choice& choice, bool withScreen)
{
    ReportWindowKit::Report r;
    r.window = window;
    r.refusal = refused;
    // The check and the output both refer to the caller's Choice, and the check to the box, so
    // these must outlive the report. The output is meaningful only after the check has filled the
    // Choice. Without a "Screen" choice nothing here writes `choice.screen`, which has to be false
    // beforehand.
    r.check = [box, &choice, withScreen] {
        return withScreen ? screenOrDestination(box, choice.screen, choice.destination, choice.filePath,
                                                choice.fixedFile)
                          : destination(box, choice.destination, choice.filePath, choice.fixedFile);
    };
    r.output = [&choice] {
        return choice.screen ? ReportWindowKit::Output::Screen
                             : ReportWindowKit::templateOutput(choice.destination);
    };
    r.errorCaption = QStringLiteral("Information message");
    return r;
}

bool screenOrDestination(const Printing::ReportOutputBox* box, bool& screen, int& code, QString& filePath,
                         bool fixedFile)
{
    // Screen gives true, code 0 and no path, and skips the file checks. The printer gives false
    // and code 0, and a file gives false, code 2 and its path, or no path when the file is fixed.
    screen = box->optScreen->isChecked();
    code = 0;
    filePath.clear();
    if (!screen && !destination(box, code, filePath, fixedFile))
        return false;
    // The printer choice is captioned "Print Preview" in these windows: it opens the preview window.
    if (box->optPrinter->isChecked())
        code = 0;
    return true;
}

void fillSources(QComboBox* box)
{
    box->clear();
    try {
        // A supplier can be the source of many products, and DISTINCT lists it once.
        QSqlQuery q =
            db::exec(g().cnMaster,
                     QStringLiteral("SELECT DISTINCT PrdSource.ActId, ActMst.ActName FROM PrdSource JOIN "
                                    "ActMst ON ActMst.ActId = PrdSource.ActId WHERE ActMst.NewId = ? "
                                    "ORDER BY ActMst.ActName"),
                     {g().intCompId});
        while (q.next())
            box->addItem(q.value(1).toString(), q.value(0));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    // Adding to an empty box makes the first entry current, which would look like a chosen
    // supplier. This also runs after a failed query.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

namespace {

void stockSourceLeft(QComboBox* box)
{
    // No check and no message in this case; the "Tag" keeps the value it had.
    if (FormButtons::focusGoesToLeaving())
        return;
    const QString typed = box->currentText().trimmed();
    // An empty box is a valid answer meaning no supplier, so the id is dropped without a message.
    if (typed.isEmpty()) {
        box->setProperty("Tag", QVariant());
        return;
    }
    qint64 id = 0;
    try {
        id = StockPosition::supplierByName(g().cnMaster, g().intCompId, typed);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (id <= 0) {
        // Dropped before the message, so an unknown name cannot leave the previous supplier's id
        // in force. The focus is asked back only after the message has been shown.
        box->setProperty("Tag", QVariant());
        Msg::show(QStringLiteral("Product Source not found."), Msg::Icon::Information,
                  QStringLiteral("Validation Message"));
        TypeAhead::focusLater(box);
        return;
    }
    // The id is stored even if the list has no entry for it. Selecting the entry replaces the
    // typed text with the listed name, and it does not emit activated(), so this function is not
    // entered again.
    box->setProperty("Tag", id);
    const int index = box->findData(id);
    if (index >= 0)
        box->setCurrentIndex(index);
}

} // namespace

SourceBox sourceBox(QWidget* parent)
{
    SourceBox s;
    s.box = new QComboBox(parent);
    s.box->setObjectName(QStringLiteral("cmbSource"));
    // Being editable gives the box the line edit that watchSourceBox() connects to. NoInsert keeps
    // Enter from adding typed names to the list of suppliers.
    s.box->setEditable(true);
    s.box->setInsertPolicy(QComboBox::NoInsert);
    s.label = new QLabel(QStringLiteral("Product Source "), parent);
    s.label->setBuddy(s.box);
    return s;
}

void watchSourceBox(QComboBox* box)
{
    // Typing ends in the first signal and picking from the list in the second, so both lead to the
    // same check. Filling the box raises neither. Call this once for a box, since a second call
    // would run each check twice.
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box, [box] { stockSourceLeft(box); });
    QObject::connect(box, &QComboBox::activated, box, [box] { stockSourceLeft(box); });
    fillSources(box);
}

} // namespace StockWindowParts
