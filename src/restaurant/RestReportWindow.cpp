/*
 * Builds the options window for one report layout and turns the state of its boxes into a report
 * run. The constructor creates just the boxes that the layout's family uses and leaves the other
 * pointers null, so choice() tests them before reading. print() passes that choice to
 * RestReports::check and, if nothing is refused, to RestReports::request, then runs the result.
 * The bounds of the open year are read from the globals at each use, not kept in the window.
 */
#include "RestReportWindow.h"

#include "Globals.h"
#include "LibFun01Format.h"
#include "Msg.h"
#include "RegisterWindowParts.h"
#include "ReportEngine.h"
#include "ReportOutputBox.h"
#include "mdlDate.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

RestReportWindow::RestReportWindow(RestReports::Layout layout, QWidget* parent)
    : QWidget(parent), m_layout(layout)
{
    RegisterWindowParts::setUp(this, RestReports::formName(layout.family), RestReports::caption(layout));
    auto* main = new QVBoxLayout(this);
    // The two date boxes are created together or not at all, so choice() and the last argument of
    // finish() test DTPFrDt alone.
    if (layout.family != RestReports::Family::Masters) {
        const QDate today = RegisterWindowParts::todayInYear();
        const auto dates = RegisterWindowParts::dates(this, QStringLiteral("DTPFrDt"),
                                                      QStringLiteral("DTPToDt"), today, today);
        DTPFrDt = dates.dtpFrom;
        DTPToDt = dates.dtpTo;
        for (QDateEdit* d : {DTPFrDt, DTPToDt}) {
            d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
            // A date outside the open year is pulled back to its nearer bound when the box is left.
            connect(d, &QDateEdit::editingFinished, this, [d] {
                // With no open year the date stays as typed. A null QDate compares below every
                // valid one, so without these tests an unset dtYearTo would make each date look
                // too late.
                if (g().dtYearFrom.isValid() && g().dtYearTo.isValid() &&
                    (d->date() < g().dtYearFrom || d->date() > g().dtYearTo))
                    d->setDate(LibFun01::ClampDateToYear(g().dtYearFrom, g().dtYearTo, d->date()));
            });
        }
        main->addLayout(dates.row);
    }
    if (layout.family == RestReports::Family::Sales) {
        // out is generic because the two arrays differ in length (5 and 4); texts must not hold
        // more entries than its array. Box i stands for code i + 1 in the report request, so the
        // order of the texts matters. Three boxes go to a row: i = 3 lands in row 1, column 0.
        const auto boxes = [this](const QString& title, const QStringList& texts, const QString& name,
                                  auto& out) {
            auto* frame = new QGroupBox(title, this);
            auto* grid = new QGridLayout(frame);
            for (int i = 0; i < texts.size(); ++i) {
                out[i] = new QCheckBox(texts.at(i), frame);
                out[i]->setObjectName(name + u'_' + QString::number(i));
                out[i]->setChecked(true);
                grid->addWidget(out[i], i / 3, i % 3);
            }
            return frame;
        };
        main->addWidget(boxes(QStringLiteral("Report Category :"), RestReports::categoryTexts(),
                              QStringLiteral("rptType"), rptType));
        main->addWidget(boxes(QStringLiteral("Payment Mode :"), RestReports::payModeTexts(),
                              QStringLiteral("PayMode"), PayMode));
    }
    frDest = RegisterWindowParts::destination(this, QStringLiteral("Destination"), true);
    main->addWidget(frDest);
    const auto buttons = RegisterWindowParts::buttons(this);
    cmdOk = buttons.cmdOk;
    cmdClose = buttons.cmdClose;
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cmdOk);
    row->addWidget(cmdClose);
    main->addLayout(row);
    main->addStretch();
    RegisterWindowParts::finish(
        this, buttons, [this] { print(); },
        DTPFrDt ? static_cast<QWidget*>(DTPFrDt) : static_cast<QWidget*>(frDest->optScreen));
}

RestReports::Choice RestReportWindow::choice() const
{
    RestReports::Choice c;
    c.layout = m_layout;
    // On a master list both dates stay null. RestReports::check and request do not read them for
    // that family.
    if (DTPFrDt) {
        c.from = DTPFrDt->date();
        c.to = DTPToDt->date();
    }
    // A box that was not created reads as false and so replaces the true default of Choice. Only
    // the sales report looks at these flags.
    for (int i = 0; i < 5; ++i)
        c.categories[i] = rptType[i] && rptType[i]->isChecked();
    for (int i = 0; i < 4; ++i)
        c.payModes[i] = PayMode[i] && PayMode[i]->isChecked();
    c.destination = frDest->destination();
    c.fileName = frDest->fileName();
    return c;
}

bool RestReportWindow::print()
{
    const RestReports::Choice c = choice();
    if (const auto refused = RestReports::check(c, g().dtYearFrom, g().dtYearTo)) {
        // The period check that names no title is a plain box; the others inform.
        const bool plain = refused->title.isEmpty() && m_layout.family != RestReports::Family::Masters;
        Msg::show(refused->text, plain ? Msg::Icon::None : Msg::Icon::Information, refused->title);
        // The names are the ones RestReports::check returns. A group name leads to the first box
        // of its group, and an empty name, as for a from date later than the to date, leaves the
        // focus where it is.
        QWidget* focus = refused->focus == u"DTPFrDt"       ? static_cast<QWidget*>(DTPFrDt)
                         : refused->focus == u"DTPToDt"     ? static_cast<QWidget*>(DTPToDt)
                         : refused->focus == u"txtFileName" ? static_cast<QWidget*>(frDest->txtFileName)
                         : refused->focus == u"rptType"     ? static_cast<QWidget*>(rptType[0])
                         : refused->focus == u"PayMode"     ? static_cast<QWidget*>(PayMode[0])
                                                            : nullptr;
        if (focus)
            focus->setFocus();
        return false;
    }
    // m_last is set before the run, so lastRequest() holds this request even if the run fails. A
    // refused choice returns earlier and leaves the previous request in place.
    m_last = RestReports::request(c);
    return Printing::runReportReported(m_last);
}
