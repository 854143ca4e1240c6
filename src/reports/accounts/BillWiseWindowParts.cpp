/*
 * Supplies the shared controls of the bill-wise report windows and takes a report from its check
 * to its output. A picker pairs a code box with a list, and both write the chosen id into the code
 * box's "Tag" property, which id() reads back. The destination frame turns its three options and
 * file name into the output setting. accept() gathers a window's check, build and request into one
 * report description and hands it on, with run() as the delivery step. A picker starts with an
 * empty list, so fill() has to come before a choice from it.
 */
#include "BillWiseWindowParts.h"

#include "BillWiseReport.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "LedgerBuild.h"
#include "Msg.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "ReportWindowKit.h"
#include "TypeAhead.h"
#include "WorkProgress.h"
#include "db/Query.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QVBoxLayout>

// The list sits in columns 2 and 3 of the same grid row as the code box. The form becomes the
// parent of the picker and its widgets, so they are deleted with it.
BillWisePicker::BillWisePicker(QWidget* form, QGridLayout* grid, int row, Kind kind, const QString& codeName,
                               const QString& listName, const QString& caption, const Texts& texts)
    : QObject(form), m_form(form), m_kind(kind), m_texts(texts)
{
    m_code = FormLayout::addLineEdit(form, grid, row, codeName, QStringLiteral("Code"), 20);
    m_list = new QComboBox(form);
    m_list->setObjectName(listName);
    auto* label = new QLabel(caption, form);
    label->setBuddy(m_list);
    grid->addWidget(label, row, 2);
    grid->addWidget(m_list, row, 3);
    // 0 stands for no choice throughout this class; id() returns it as it is.
    m_code->setProperty("Tag", 0);
    connect(m_code, &QLineEdit::editingFinished, this, &BillWisePicker::codeLeft);
    connect(m_list, &QComboBox::currentIndexChanged, this, &BillWisePicker::chosen);
}

// Reloads the list and leaves nothing chosen. groupTypes narrows a list of groups and has no
// effect on a list of accounts; when it is empty, the groups of the company are listed whatever
// their type.
void BillWisePicker::fill(const QStringList& groupTypes)
{
    // The first item added to an empty combo box becomes current, which would call chosen() and
    // look up a code for a choice nobody made. The blocker lasts to the end of the function, so
    // the reset to -1 is silent too and the Tag has to be cleared by hand.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    try {
        QSqlQuery q;
        if (m_kind == Kind::Account) {
            // The inner join leaves out accounts whose group has no row in ActGrpMst.
            q = db::exec(g().cnMaster,
                         QStringLiteral("SELECT ActMst.ActId, ActMst.ActName FROM ActMst JOIN ActGrpMst ON "
                                        "ActMst.ActGrpId = ActGrpMst.ActGrpId WHERE ActMst.NewId = ? "
                                        "ORDER BY ActMst.ActName"),
                         {g().intCompId});
        } else {
            // Values are bound in the order of their marks: the company first, then the types. Two
            // types give three parameters, one for NewId and two for the IN list.
            db::Params params{g().intCompId};
            for (const QString& t : groupTypes)
                params << t;
            q = db::exec(
                g().cnMaster,
                QStringLiteral("SELECT ActGrpId, ActGrpName FROM ActGrpMst WHERE NewId = ? ") +
                    (groupTypes.isEmpty()
                         ? QString()
                         : QStringLiteral("AND ActGrpType IN (%1) ").arg(db::marks(groupTypes.size()))) +
                    QStringLiteral("ORDER BY ActGrpName"),
                params);
        }
        // The id travels as item data; codeLeft() finds an item by it and chosen() reads it back.
        while (q.next())
            m_list->addItem(q.value(1).toString(), q.value(0));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    m_list->setCurrentIndex(-1);
    m_code->setProperty("Tag", 0);
}

qint64 BillWisePicker::id() const
{
    return m_code->property("Tag").toLongLong();
}

QString BillWisePicker::name() const
{
    return m_list->currentIndex() >= 0 ? m_list->currentText() : QString();
}

void BillWisePicker::setEnabled(bool on)
{
    m_code->setEnabled(on);
    m_list->setEnabled(on);
}

void BillWisePicker::clear()
{
    m_code->clear();
    m_code->setProperty("Tag", 0);
    m_list->setCurrentIndex(-1);
}

// Resolves a typed code to an id and brings the list into line with it. An empty box is not looked
// up, so the present choice stays.
void BillWisePicker::codeLeft()
{
    const QString code = m_code->text().trimmed();
    if (code.isEmpty() || FormButtons::focusGoesToLeaving())
        return;
    qint64 found = 0;
    try {
        found = m_kind == Kind::Account ? LedgerBuild::accountByCode(g().cnMaster, g().intCompId, code)
                                        : BillWiseReport::groupByCode(g().cnMaster, g().intCompId, code);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    if (found <= 0) {
        // Cleared here as well as in chosen(), because setting the index to -1 emits nothing when
        // it is already -1. The typed text stays in the box to be corrected.
        m_code->setProperty("Tag", 0);
        m_list->setCurrentIndex(-1);
        RefusalBox::show(Documents::Refusal::with(Documents::Refusal::Icon::Warning, m_texts.unknownCode,
                                                  QStringLiteral("Validation message")),
                         m_form);
        // Enter moves on once the box is left; the code box takes the focus back after it.
        TypeAhead::later(m_code, m_code, [box = m_code] {
            box->setFocus();
            box->selectAll();
        });
        return;
    }
    // Set before the list moves: if the item is already current, no signal comes and chosen() does
    // not run. Otherwise chosen() stores the same id again and rewrites the box with the stored
    // code.
    m_code->setProperty("Tag", found);
    const int index = m_list->findData(found);
    if (index >= 0) {
        m_list->setCurrentIndex(index);
    } else {
        // A group of the company that the list leaves out is still accepted.
        m_list->addItem(
            db::scalar(g().cnMaster,
                       m_kind == Kind::Account
                           ? QStringLiteral("SELECT ActName FROM ActMst WHERE ActId = ?")
                           : QStringLiteral("SELECT ActGrpName FROM ActGrpMst WHERE ActGrpId = ?"),
                       {found})
                .toString(),
            found);
        m_list->setCurrentIndex(m_list->count() - 1);
    }
}

void BillWisePicker::chosen(int index)
{
    // The code text is left alone here, so an unknown code stays visible after codeLeft() drops
    // the choice.
    if (index < 0) {
        m_code->setProperty("Tag", 0);
        return;
    }
    const qint64 id = m_list->itemData(index).toLongLong();
    // Stored ahead of the lookup, so the choice holds even if reading its code fails.
    m_code->setProperty("Tag", id);
    try {
        // setText() does not emit editingFinished, so this does not lead back into codeLeft().
        m_code->setText(
            db::scalar(g().cnMaster,
                       m_kind == Kind::Account
                           ? QStringLiteral("SELECT ActUsrCode1 FROM ActMst WHERE ActId = ?")
                           : QStringLiteral("SELECT ActGrpCode FROM ActGrpMst WHERE ActGrpId = ?"),
                       {id})
                .toString());
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

BillWiseDestination::BillWiseDestination(QWidget* form) : QObject(form)
{
    m_frame = new QGroupBox(QStringLiteral("Destination"), form);
    m_frame->setObjectName(QStringLiteral("frDest"));
    m_screen = BillWiseWindow::option(m_frame, QStringLiteral("optScreen"), QStringLiteral("&Screen"));
    m_printer = BillWiseWindow::option(m_frame, QStringLiteral("optPrinter"), QStringLiteral("&Printer"));
    m_file = BillWiseWindow::option(m_frame, QStringLiteral("optFile"), QStringLiteral("&File"));
    m_screen->setChecked(true);
    auto* grid = new QGridLayout(m_frame);
    grid->addWidget(m_screen, 0, 0, 1, 2);
    grid->addWidget(m_printer, 1, 0, 1, 2);
    grid->addWidget(m_file, 2, 0, 1, 2);
    m_fileName = FormLayout::addLineEdit(m_frame, grid, 3, QStringLiteral("txtFileName"),
                                         QStringLiteral("File Name"), 100);
    // A switch toggles two buttons, so changed() runs twice; it just reads the state of m_file,
    // which makes the repeat harmless.
    for (QRadioButton* o : {m_screen, m_printer, m_file})
        connect(o, &QRadioButton::toggled, this, &BillWiseDestination::changed);
    FormLayout::focusOnChoice(m_file, m_fileName);
    // Screen was checked before the signals were connected, so the file name box gets its first
    // state from this call.
    changed();
}

void BillWiseDestination::changed()
{
    m_fileName->setEnabled(m_file->isChecked());
}

bool BillWiseDestination::toFile() const
{
    return m_file->isChecked();
}

BillWisePrint::Output BillWiseDestination::output() const
{
    BillWisePrint::Output o;
    // 2 is file, 1 printer and 0 screen. The file name is passed along in each case.
    o.destination = m_file->isChecked() ? 2 : m_printer->isChecked() ? 1 : 0;
    o.fileName = m_fileName->text().trimmed();
    return o;
}

Documents::Refusal BillWiseDestination::checkFile() const
{
    // A name of blanks alone counts as missing. The refusal carries the object name of the box
    // concerned.
    if (m_file->isChecked() && m_fileName->text().trimmed().isEmpty())
        return Documents::Refusal::info(QStringLiteral("Please enter correct file name."),
                                        QStringLiteral("Validation message"), QStringLiteral("txtFileName"));
    return {};
}

namespace BillWiseWindow {

QRadioButton* option(QWidget* parent, const QString& name, const QString& caption)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

QGroupBox* optionFrame(QWidget* parent, const QString& name, const QString& caption,
                       const QList<QRadioButton*>& options)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    auto* box = new QVBoxLayout(frame);
    for (QRadioButton* o : options) {
        // Radio buttons exclude their siblings under one parent, so moving them into the frame
        // keeps this choice independent of other frames on the form.
        o->setParent(frame);
        box->addWidget(o);
    }
    if (!options.isEmpty())
        options.first()->setChecked(true);
    return frame;
}

void nothingFound(const QString& text)
{
    Msg::show(text, Msg::Icon::Information, QStringLiteral("Informative message"));
}

// The lambdas refer to the parameters and to local variables, so none of them may be kept or
// called after this function returns.
void accept(const BillWiseDestination& destination, const QString& title, const QString& errorTitle,
            const QString& nothing, const std::function<bool()>& check,
            const std::function<int(WorkProgress&)>& work,
            const std::function<Printing::ReportRequest()>& request)
{
    using ReportWindowKit::Output;
    int rows = 0;
    ReportWindowKit::Report report;
    report.check = check;
    report.title = title;
    report.work = QStringLiteral("Listing the bills...");
    // The row count is kept for the empty test below: a build that returns 0 leads to the text in
    // nothing.
    report.build = [&](WorkProgress& progress) { rows = work(progress); };
    report.errorCaption = errorTitle;
    report.failure = QStringLiteral("The report was not built.");
    report.empty = [&] { return rows == 0; };
    report.emptyText = nothing;
    report.output = [&] { return ReportWindowKit::templateOutput(destination.output().destination); };
    // The request is made at delivery, not before. An exception from making or running it is
    // reported under errorTitle and becomes false, the same result as a failed run.
    const auto send = [&] {
        try {
            return run(request());
        } catch (const std::exception& e) {
            FormErrors::report(e, errorTitle);
            return false;
        }
    };
    report.deliverTemplate(send);
    ReportWindowKit::accept(report);
}

// Returns false if the report did not run. Success is announced for a file alone, since neither
// screen nor printer gets a message here.
bool run(const Printing::ReportRequest& request)
{
    if (!Printing::runReportReported(request))
        return false;
    if (request.destination() == Printing::Destination::File)
        Msg::show(QStringLiteral("Report Transferd in ") + request.printFileName() +
                      QStringLiteral(" File Successfully."),
                  Msg::Icon::Information, QStringLiteral("Information message"));
    return true;
}

// Shows a date as 05-Apr-2024, for example. No date is set here, so the caller has to supply the
// starting value.
QDateEdit* date(QWidget* form, QGridLayout* grid, int row, const QString& name, const QString& caption)
{
    auto* d = new QDateEdit(form);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    d->setCalendarPopup(true);
    auto* label = new QLabel(caption, form);
    label->setBuddy(d);
    grid->addWidget(label, row, 0);
    grid->addWidget(d, row, 1);
    return d;
}

Buttons okClose(QWidget* form, QVBoxLayout* layout, const std::function<void()>& accept)
{
    Buttons b{FormButtons::make(QStringLiteral("&Ok"), QStringLiteral("cmdOk"), form),
              FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), form)};
    layout->addLayout(FormButtons::row({b.cmdOk, b.cmdClose}));
    // accept is captured by copy, as the reference passed in may be gone by the time of a click.
    // With form as context, the connection ends when the form is destroyed.
    QObject::connect(b.cmdOk, &QPushButton::clicked, form, [accept] { accept(); });
    QObject::connect(b.cmdClose, &QPushButton::clicked, form, &QWidget::close);
    return b;
}

} // namespace BillWiseWindow
