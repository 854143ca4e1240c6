// The profile window's number boxes: the prefix and number typed (a saved document shown, a free
// number offered as a new one), a new document begun, the walk through the series, and the search
// list opened from them.

#include "VariantWindow.h"

#include "AccountBoxes.h"
#include "ChargeBoxes.h"
#include "DocumentChange.h"
#include "DocumentDelete.h"
#include "DocumentFrame.h"
#include "DocumentLoad.h"
#include "DocumentNumbers.h"
#include "DocumentPick.h"
#include "DueDateBoxes.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "FormRegistry.h"
#include "FormRequest.h"
#include "FrmBilAdjDoc.h"
#include "Globals.h"
#include "GridDelegate.h"
#include "GridEntry.h"
#include "GridRows.h"
#include "HeaderBoxes.h"
#include "ItemColumns.h"
#include "ItemLists.h"
#include "ItemSheet.h"
#include "LeadingNumber.h"
#include "LibFun01Keys.h"
#include "LineEntry.h"
#include "MdlMisc.h"
#include "MdlMiscEntryForm.h"
#include "Msg.h"
#include "NumberBoxRule.h"
#include "ProductPick.h"
#include "RefusalBox.h"
#include "SessionContext.h"
#include "VariantChallan.h"
#include "WindowHost.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "mdlRptFun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace Entry {

namespace {

const QString& variantNumberingTitle()
{
    static const QString title = QStringLiteral("Information message");
    return title;
}

} // namespace

void VariantWindow::prefixLeft()
{
    if (m_state != DocumentState::Opened || focusLeft(this))
        return;
    m_frame->proposeNumber(
        [this](const QString& prefix) {
            return nextNumber(g().cnYear, m_kind, g().intCompId, g().intYearId, prefix);
        },
        variantNumberingTitle());
}

void VariantWindow::numberLeft()
{
    // The number put back after a No is not asked about again as the keys move on from the box (a
    // Return typed in the box asks again).
    if ((std::exchange(m_numberPutBack, false) && !m_frame->number->hasFocus()) ||
        m_state != DocumentState::Opened || focusLeft(this) || FormButtons::focusGoesToNew() ||
        m_frame->number->text().trimmed().isEmpty())
        return;
    takeTypedNumber({.state =
                         [this](qint64* id) {
                             return numberState(g().cnYear, m_kind, g().intCompId, g().intYearId,
                                                m_frame->prefix->text(), m_frame->number->text().toLongLong(),
                                                id);
                         },
                     // A document shown leaves the keys in the prefix box, where PgUp and PgDn walk its
                     // series. The series walk starts again from a document typed by its number.
                     .show =
                         [this](qint64 id) {
                             m_series = {};
                             if (!showDocument(id))
                                 return false;
                             m_frame->prefix->setFocus();
                             return true;
                         },
                     .refuse =
                         [this](NumberState state) {
                             if (state == NumberState::Shared && !m_profile.numbering.sharedHeld.isEmpty()) {
                                 Msg::show(m_profile.numbering.sharedHeld, Msg::Icon::Warning,
                                           m_profile.numbering.sharedHeldTitle);
                                 stayIn(m_frame->number);
                                 return;
                             }
                             m_frame->refuseUsedNumber(variantNumberingTitle());
                         },
                     .question = m_profile.numbering.askNew,
                     .startNew = [this] { enterNew(); },
                     .putBack =
                         [this] {
                             if (m_profile.numbering.emptyOnNo) {
                                 m_frame->prefix->clear();
                                 m_frame->number->clear();
                             } else {
                                 // The box holds again the number it held before the operator typed (the one
                                 // proposed or last saved).
                                 while (m_frame->number->isUndoAvailable())
                                     m_frame->number->undo();
                                 m_numberPutBack = true;
                             }
                             stayIn(m_frame->number);
                         },
                     .errorTitle = variantNumberingTitle(),
                     .errorLead = {}});
}

void VariantWindow::startNew()
{
    try {
        m_frame->number->setText(QString::number(
            nextNumber(g().cnYear, m_kind, g().intCompId, g().intYearId, m_frame->prefix->text())));
    } catch (const db::DbError& e) {
        FormErrors::report(e, variantNumberingTitle());
        return;
    }
    enterNew();
}

void VariantWindow::enterNew()
{
    m_series = {};
    m_sheet->clear();
    resetAttached();
    setState(DocumentState::Entering);
    m_sheet->toFirstLine();
    if (m_attachedSheet)
        m_attachedSheet->toFirstLine();
    m_date->setFocus();
}

void VariantWindow::stepSeries(Direction direction)
{
    if (takesTyping(m_state))
        return;
    const qint64 shown = m_id > 0 ? m_frame->number->text().toLongLong() : 0;
    // A form known by the supplier's bill walks every document of its kind.
    std::optional<Step> step =
        stepAt(m_series, g().cnYear, m_kind, g().intCompId, g().intYearId,
               m_billBox ? QString() : m_frame->prefix->text(), direction, shown, variantNumberingTitle(),
               QStringLiteral("(Series) "),
               m_profile.numbering.stayAtEnd ? Opening::StayAtEnd : Opening::WrapToFirst);
    if (!step)
        return;
    const QString& noun = m_profile.numbering.seriesNoun;
    if (!noun.isEmpty() && !step->message.isEmpty())
        step->message = step->edge == Step::Edge::Last    ? QStringLiteral("Last %1 of the series").arg(noun)
                        : step->edge == Step::Edge::First ? QStringLiteral("First %1 of the series").arg(noun)
                                                          : step->message;
    if (step->key > 0 && showDocument(step->key))
        homeBox()->setFocus();
    // A prefix of no documents clears the form, under the title of a search that found none.
    if (step->edge == Step::Edge::Empty) {
        reset();
        Msg::show(step->message, Msg::Icon::Information,
                  noun.isEmpty() ? QString(kNoDocumentsTitle) : QStringLiteral("Search ") + noun);
    } else if (!step->message.isEmpty()) {
        // The family's own words come under no title.
        Msg::show(step->message, Msg::Icon::Information,
                  noun.isEmpty() ? QStringLiteral("Information message") : QString());
    }
}

void VariantWindow::search()
{
    if (m_profile.search) {
        const qint64 chosen = m_profile.search(this);
        m_series = {};
        // Nothing chosen: the document shown is read afresh (another PC may have changed it); one
        // gone meanwhile leaves the window idle.
        if ((chosen > 0 && showDocument(chosen)) || m_id <= 0 || showDocument(m_id))
            return;
        reset();
        return;
    }
    Search s;
    // A kind kept with the orders lists its own orders.
    if (m_kind.store.header == QLatin1String("SPOrd")) {
        s.table = DocumentSearch::Table::Orders;
        s.orderForm = true;
    }
    s.docId = m_profile.docId;
    s.companyId = g().intCompId;
    s.yearId = g().intYearId;
    s.shown = m_id;
    const Searched searched = searchFromNumberBox(
        g().cnYear, g().cnMaster, s, [this](qint64 id) { return showDocument(id); }, [this] { reset(); },
        {m_frame->prefix, m_frame->number}, this);
    if (searched != Searched::Shown && m_profile.searchMissEmptiesPrefix)
        m_frame->prefix->clear();
}

} // namespace Entry
