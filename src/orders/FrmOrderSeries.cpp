// The order and challan window's walk through its saved documents and its product list in the
// challan's quotation mode: the series keys, the question before a new document under a typed
// number, and the list narrowed to the party's latest quotation.
#include "DocumentFrame.h"
#include "FormErrors.h"
#include "FrmOrder.h"
#include "Globals.h"
#include "HeaderBoxes.h"
#include "Msg.h"
#include "OrderFrame.h"
#include "QuotedProducts.h"
#include "db/DbError.h"

#include <QLineEdit>

void FrmOrder::stepSeries(Entry::Direction direction)
{
    // Only the forms whose documents this window shows walk their series: a document half shown
    // would look like one without lines.
    if (Entry::takesTyping(m_state) || !savesHere())
        return;
    const Globals& s = g();
    // On the end document of the series the first press shows it again, without a word.
    const std::optional<Entry::Step> step =
        Entry::stepAt(m_series, s.cnYear, m_kind, s.intCompId, s.intYearId, TxtDocPrefix->text(), direction,
                      txtDocNo->text().toLongLong(), QStringLiteral("Information message"),
                      QStringLiteral("(Series) "), Entry::Opening::StayAtEnd);
    if (!step)
        return;
    const Orders::SeriesBox box = Orders::seriesBox(lngDocId, step->edge);
    if (!box.text.isEmpty())
        Msg::show(box.text, Msg::Icon::Information, box.title);
    if (step->key <= 0) {
        ResetForm();
    } else {
        showDocument(step->key);
    }
    // The keys walk on from the prefix box: it keeps the focus.
    TxtDocPrefix->setFocus();
}

bool FrmOrder::newUnderTypedNumber()
{
    const QString question = QString::fromLatin1(m_variant->newQuestion);
    if (question.isEmpty())
        return true;
    if (Msg::show(question, Msg::Icon::Question, QStringLiteral("Question"), Msg::Buttons::YesNo) ==
        Msg::Answer::Yes)
        return true;
    if (!m_variant->typedNumberKeptOnNo) {
        // Back to the document on screen; with none, both boxes empty.
        TxtDocPrefix->clear();
        txtDocNo->clear();
        restoreNumber();
    }
    Entry::stayIn(txtDocNo);
    return false;
}

void FrmOrder::offerQuotedProducts()
{
    if (lngDocId != Orders::kChallan || m_settings.intRatePickUp != 3 || !m_products)
        return;
    const Globals& s = g();
    try {
        Entry::QuotedProducts::offer(*m_products, s.cnYear, s.cnMaster, s.intCompId, s.intYearId,
                                     TxtParty->property("Tag").toLongLong());
    } catch (const db::DbError& e) {
        FormErrors::report(e, QStringLiteral("Information message"), QStringLiteral("(Quotation) "));
    }
}
