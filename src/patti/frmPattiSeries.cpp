// The patti window's number box: the prefix and number checked on leaving, and the PgUp/PgDn walk
// through the series.

#include "frmPatti.h"

#include "AccountBoxes.h"
#include "AccountLookup.h"
#include "DocumentChange.h"
#include "DocumentFrame.h"
#include "DocumentNumbers.h"
#include "DocumentPick.h"
#include "DocumentSearch.h"
#include "DueDateBoxes.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemLists.h"
#include "JZUtil01Products.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "NumberBoxRule.h"
#include "PattiKind.h"
#include "PattiPosting.h"
#include "PattiReports.h"
#include "ProductPick.h"
#include "RefusalBox.h"
#include "ReportEngine.h"
#include "SessionContext.h"
#include "WindowHost.h"
#include "db/DbError.h"
#include "mdlRptFun.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString& pattiSeriesTitle()
{
    static const QString title = QStringLiteral("Information Message");
    return title;
}

} // namespace

// Proposes a number only while the window is idle; in other states the number on screen must stay
// with its patti.
void frmPatti::prefixLeft()
{
    if (m_state != State::Opened || Entry::focusLeft(this))
        return;
    proposeNumber();
}

void frmPatti::proposeNumber()
{
    // The series remembered for PgUp/PgDn may belong to another prefix, so it is dropped before a
    // new number is proposed.
    m_series = {};
    m_frame->proposeNumber(
        [](const QString& prefix) {
            return Entry::nextNumber(g().cnYear, PattiKind::kind(), g().intCompId, g().intYearId, prefix);
        },
        pattiSeriesTitle());
}

void frmPatti::numberLeft()
{
    // The number is judged only in the idle state, and not when the focus is on its way to New,
    // since startNew proposes a number and begins the patti without the question.
    if (m_state != State::Opened || FormButtons::focusGoesToLeaving() || Entry::focusLeft(this) ||
        FormButtons::focusGoesToNew())
        return;
    // An emptied box is no number to look up: the prefix is cleared too and the window goes back
    // to its idle state.
    if (TxtDocNo->text().trimmed().isEmpty()) {
        TxtDocPrefix->clear();
        SetDefaults();
        return;
    }
    Entry::takeTypedNumber(
        {.state =
             [this](qint64* id) {
                 // Text that is not a number is looked up as 0, as toLongLong gives 0 for it.
                 return Entry::numberState(g().cnYear, PattiKind::kind(), g().intCompId, g().intYearId,
                                           TxtDocPrefix->text(), TxtDocNo->text().toLongLong(), id);
             },
         .show = [this](qint64 id) { return showPatti(id); },
         .refuse = [this](Entry::NumberState) { m_frame->refuseUsedNumber(pattiSeriesTitle()); },
         .question = QStringLiteral("Do you want to add new Patti?"),
         .startNew = [this] { enterNew(); },
         .putBack =
             [this] {
                 TxtDocPrefix->clear();
                 TxtDocNo->clear();
                 restoreNumber();
                 Entry::stayIn(TxtDocNo);
             },
         .errorTitle = pattiSeriesTitle(),
         .errorLead = QStringLiteral("(Validating) ")});
}

// Replaces whatever number was in the box before beginning. numberLeft calls enterNew directly
// instead, so that the number typed there is kept.
void frmPatti::startNew()
{
    if (m_state != State::Opened)
        return;
    proposeNumber();
    enterNew();
}

void frmPatti::enterNew()
{
    m_series = {};
    m_rows->clearLines();
    // The state comes before the move to the first line, because the grid asks m_state whether it
    // takes typing.
    setState(State::Entering);
    m_gridEntry->toFirstLine();
    // Done last, so that entry begins at the date and not in the grid.
    DTPDate->setFocus();
}

// Does nothing while a patti is being typed, so a step cannot replace unsaved entries.
void frmPatti::stepSeries(Entry::Direction direction)
{
    if (Entry::takesTyping(m_state))
        return;
    const Globals& s = g();
    // m_series is handed in on each step and lasts between steps until proposeNumber or enterNew
    // empties it. Without a result the screen stays as it is.
    const std::optional<Entry::Step> step =
        Entry::stepAt(m_series, s.cnYear, PattiKind::kind(), s.intCompId, s.intYearId, TxtDocPrefix->text(),
                      direction, TxtDocNo->text().toLongLong(), pattiSeriesTitle(),
                      QStringLiteral("(Command) "), Entry::Opening::StayAtEnd);
    if (!step)
        return;
    // The edge only chooses a message; what is shown next depends on the key alone, so a patti can
    // still be shown after "Last Patti of the series".
    switch (step->edge) {
    case Entry::Step::Edge::Last:
        Msg::show(QStringLiteral("Last Patti of the series"), Msg::Icon::Information, pattiSeriesTitle());
        break;
    case Entry::Step::Edge::First:
        Msg::show(QStringLiteral("First Patti of the series"), Msg::Icon::Information, pattiSeriesTitle());
        break;
    case Entry::Step::Edge::Empty:
        Msg::show(QString(Entry::kNoDocuments), Msg::Icon::Information, QStringLiteral("Search Patti"));
        break;
    case Entry::Step::Edge::None:
        break;
    }
    // No key means there is no patti to show, so the window returns to idle.
    if (step->key <= 0)
        SetDefaults();
    else
        showPatti(step->key);
    TxtDocPrefix->setFocus();
}
