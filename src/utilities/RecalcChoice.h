// Which rules write a saved document again in a recalculation: the sales or purchase window's, or
// one of the forms that save its kind. Told by the document's figures and by the shape of its
// stored voucher, never by the voucher's accounts: the accounts follow the posting definitions, which
// a shop may change and which the recalculation exists to apply, so a change of definitions alone
// changes no document's figures. The choice is made on postings worked out, never written; a
// repair never changes what a bill charged on damaged evidence.
#pragma once

#include "VoucherWriter.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <tuple>

namespace Recalc {

// A voucher line as the choice compares it: its kind (File2.ChqNo: "" the sales or purchase
// account, "6" discount, "7" tax, ..., "17" rounding), its side and its amount in paise.
struct ShapeLine
{
    QString kind;
    QString effect; // VoucherWriter::kDebit or kCredit
    qint64 paise = 0;
    friend bool operator==(const ShapeLine&, const ShapeLine&) = default;
    friend bool operator<(const ShapeLine& a, const ShapeLine& b)
    {
        return std::tie(a.kind, a.effect, a.paise) < std::tie(b.kind, b.effect, b.paise);
    }
};

// The lines of a posting besides the party's, in the order the choice compares them.
QList<ShapeLine> shapeOf(const QList<VoucherWriter::PostingLine>& lines);

// What one set of rules makes of the document, worked out and not written.
struct Candidate
{
    bool givesFigures = false; // its figures are the stored ones, to the paisa
    bool posts = true;         // it posts an accounts voucher (a party named, a kind that posts)
    QList<ShapeLine> posting;  // its voucher's lines for the stored figures (shapeOf)
    // The kinds of line it writes: a stored line of another kind (added by another program) is not
    // its to compare. Empty: every kind.
    QStringList ownKinds;
};

// The document as stored and the window's part in it.
struct ChoiceInput
{
    bool hasVoucher = false;     // the document's accounts voucher and its link are there
    QList<ShapeLine> voucher;    // its lines besides the party's (shapeOf)
    bool windowSaves = false;    // the sales or purchase window saves the kind
    bool optionsDefined = false; // the window's options its calculation needs are set
    // The window: givesFigures, its options' figures the stored ones (only with the options set);
    // posting, its posting of the stored figures (worked out from the stored columns).
    Candidate window;
    QList<Candidate> forms; // in the order the forms are tried
    // A return saved with its bill as a two-in-one pair: the pair's forms write it whenever one of
    // them gives its figures, ahead of the window (the pair's return is not the window's).
    bool pairReturn = false;
    // Which of the forms the company's Sales Invoice menu opens (-1 none of them: the window, or a
    // kind the menu does not save).
    qsizetype menuForm = -1;
};

// What the choice asks of a document, each part worked out only when the choice comes to it: a
// later form, the window's figures or its posting are not worked out when an earlier step decided.
class Evidence
{
public:
    virtual ~Evidence() = default;
    virtual bool hasVoucher() = 0;
    virtual const QList<ShapeLine>& voucher() = 0;
    virtual bool windowSaves() = 0;
    virtual bool optionsDefined() = 0;
    virtual bool pairReturn() = 0;
    // Which of the forms the company's Sales Invoice menu opens; -1 none of them.
    virtual qsizetype menuForm() = 0;
    // Asked only with the window saving the kind and its options defined.
    virtual bool windowGivesFigures() = 0;
    // The window's candidate with its posting (posts, posting); asked only with the window saving
    // the kind.
    virtual const Candidate& windowPosting() = 0;
    virtual qsizetype formCount() = 0;
    // The form's candidate, its posting worked out when it gives the figures.
    virtual const Candidate& form(qsizetype i) = 0;
};

enum class Rules {
    Form,   // the form keeps the stored figures (or, with none giving them, its own) and posts them
    Window, // the window's options work the figures out and it posts them
    Kept,   // left as stored: the window's document, its options undefined
};

struct Choice
{
    Rules rules = Rules::Kept;
    qsizetype form = -1; // Rules::Form: which of the forms
    QString why;
};

// The rules that write the document, in this order:
// 1. a form that gives the stored figures and whose posting has the stored voucher's shape (the
//    first in order): it keeps the figures and writes the voucher on the current definitions;
//    a two-in-one pair's return: else the first form that gives its figures; a document whose
//    voucher is gone: else the form the company's Sales Invoice menu opens, when it gives the
//    figures (a shop billing in a form keeps its bills' posting);
// 2. else the window, when its options give the stored figures;
// 3. else the window, when the stored voucher is its posting of the stored figures: its options,
//    where set, decide the figures; undefined, the document is kept as stored;
// 4. else a form that gives the stored figures (the first): voucher missing, damaged, a stray line,
//    or of neither shape; it keeps the figures and writes its voucher;
// 5. else the window's figures; with its options undefined the document is kept, and a kind only
//    forms save is worked out by the first of them.
Choice chooseRules(Evidence& in);
// The same of a document whose every part is worked out already.
Choice chooseRules(const ChoiceInput& in);

} // namespace Recalc
