#include "RecalcChoice.h"

#include "Rounding.h"

#include <algorithm>
#include <cmath>

namespace Recalc {

namespace {

// The stored lines a candidate's posting is compared with: those of the kinds it writes.
QList<ShapeLine> recalcChoiceOwn(const QList<ShapeLine>& stored, const QStringList& ownKinds)
{
    if (ownKinds.isEmpty())
        return stored;
    QList<ShapeLine> out;
    for (const ShapeLine& l : stored) {
        if (ownKinds.contains(l.kind))
            out << l;
    }
    return out;
}

// Whether the candidate's posting has the stored voucher's shape: a voucher it posts, line for
// line by kind, side and amount; or none, where it posts none.
bool recalcChoiceShaped(Evidence& in, const Candidate& c)
{
    if (!c.posts)
        return !in.hasVoucher();
    return in.hasVoucher() && recalcChoiceOwn(in.voucher(), c.ownKinds) == c.posting;
}

// A document worked out in full beforehand.
class RecalcChoiceKnown : public Evidence
{
public:
    explicit RecalcChoiceKnown(const ChoiceInput& in) : in_(in) {}
    bool hasVoucher() override { return in_.hasVoucher; }
    const QList<ShapeLine>& voucher() override { return in_.voucher; }
    bool windowSaves() override { return in_.windowSaves; }
    bool optionsDefined() override { return in_.optionsDefined; }
    bool pairReturn() override { return in_.pairReturn; }
    qsizetype menuForm() override { return in_.menuForm; }
    bool windowGivesFigures() override { return in_.window.givesFigures; }
    const Candidate& windowPosting() override { return in_.window; }
    qsizetype formCount() override { return in_.forms.size(); }
    const Candidate& form(qsizetype i) override { return in_.forms[i]; }

private:
    const ChoiceInput& in_;
};

} // namespace

QList<ShapeLine> shapeOf(const QList<VoucherWriter::PostingLine>& lines)
{
    QList<ShapeLine> out;
    for (const VoucherWriter::PostingLine& l : lines)
        out << ShapeLine{l.kind.left(2).trimmed(), l.effect.trimmed(),
                         qint64(std::llround(Rounding::halfAwayFromZero(l.amount, 2) * 100))};
    std::sort(out.begin(), out.end());
    return out;
}

Choice chooseRules(Evidence& in)
{
    // The forms in order, each worked out only when the ones before it did not decide.
    const auto firstForm = [&in](bool shaped) -> qsizetype {
        for (qsizetype i = 0; i < in.formCount(); ++i) {
            const Candidate& c = in.form(i);
            if (c.givesFigures && (!shaped || recalcChoiceShaped(in, c)))
                return i;
        }
        return -1;
    };
    if (const qsizetype f = firstForm(true); f >= 0)
        return {Rules::Form, f, QStringLiteral("a form gives its figures and its voucher's shape")};
    if (in.pairReturn()) {
        if (const qsizetype f = firstForm(false); f >= 0)
            return {Rules::Form, f, QStringLiteral("a form of its two-in-one pair gives its figures")};
    }
    // With the voucher gone nothing tells the form's posting from the window's: the form the shop
    // bills in keeps it, ahead of the window's options.
    if (!in.hasVoucher()) {
        const qsizetype m = in.menuForm();
        if (m >= 0 && m < in.formCount() && in.form(m).givesFigures)
            return {Rules::Form, m,
                    QStringLiteral("its voucher is gone; the form its company bills in gives its figures")};
    }
    const bool windowSaves = in.windowSaves();
    if (windowSaves && in.optionsDefined() && in.windowGivesFigures())
        return {Rules::Window, -1, QStringLiteral("the window's options give its figures")};
    if (windowSaves && recalcChoiceShaped(in, in.windowPosting()))
        return in.optionsDefined()
                   ? Choice{Rules::Window, -1,
                            QStringLiteral("its voucher is the window's, whose options decide")}
                   : Choice{Rules::Kept, -1,
                            QStringLiteral("its voucher is the window's, whose options are undefined")};
    if (const qsizetype f = firstForm(false); f >= 0)
        return {Rules::Form, f, QStringLiteral("a form gives its figures; its voucher is of neither shape")};
    if (windowSaves)
        return in.optionsDefined()
                   ? Choice{Rules::Window, -1, QStringLiteral("no form gives its figures")}
                   : Choice{Rules::Kept, -1,
                            QStringLiteral("no rules give its figures; the window's options are undefined")};
    if (in.formCount() > 0)
        return {Rules::Form, 0, QStringLiteral("no rules give its figures; only forms save its kind")};
    return {Rules::Kept, -1, QStringLiteral("no rules work it out")};
}

Choice chooseRules(const ChoiceInput& in)
{
    RecalcChoiceKnown known(in);
    return chooseRules(known);
}

} // namespace Recalc
