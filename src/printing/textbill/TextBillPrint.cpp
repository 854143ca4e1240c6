/*
 * Chooses the text layout for a saved document from its text-format code and hands the document to
 * the shared layout printer. Printing and the question whether a kind can be printed go through
 * one lookup, so both know the same codes. The lookup yields a layout and a variant number that
 * travel together. The shorter print call first fetches the code chosen for the document kind, and
 * a code without a layout ends in a message and a refusal.
 */
#include "TextBillPrint.h"

#include "MdlKelomir.h"
#include "MdlPrint5X6.h"
#include "MdlPrint6X6.h"
#include "MdlPrint8X6.h"
#include "MdlPrint8X6Disc.h"
#include "MdlPrintPimra.h"
#include "MdlRetl5X6.h"
#include "MdlRetlQz.h"
#include "MdlSal8X6Dusko.h"
#include "MdlTufa8X6.h"
#include "MdlWmPrint.h"
#include "MdlYorvel8X6.h"
#include "Msg.h"
#include "ReceiptBill.h"
#include "mdlBillPrintDb.h"
#include "mdlRptFunPrint.h"

#include <QCoreApplication>

namespace TextBill {

namespace {

// The layout of a text-format code and the variant it prints; nothing for a code of no layout.
std::optional<std::pair<const Layout*, int>> textBillLayoutOf(const QString& formatCode)
{
    // Text that is not a number gives 0 here, but the codes below are compared as text: "14"
    // selects its layout with variant 14, while "014" equals none of the literals.
    const int variant = formatCode.toInt();
    if (formatCode == u"14" || formatCode == u"32")
        return std::pair{&MdlPrint8X6::layout(), variant};
    if (formatCode == u"16")
        return std::pair{&MdlPrint8X6Disc::layout(), 0};
    if (formatCode == u"1")
        return std::pair{&mdlBillPrintDb::layout(), 0};
    if (formatCode == u"4")
        return std::pair{&ReceiptBill::layout(), 0};
    if (formatCode == u"5")
        return std::pair{&MdlPrint6X6::layout(), 0};
    if (formatCode == u"6")
        return std::pair{&MdlWmPrint::layout(), 0};
    if (formatCode == u"7")
        return std::pair{&MdlPrint5X6::layout(), 0};
    if (formatCode == u"10")
        return std::pair{&MdlRetl5X6::layout(), 0};
    if (formatCode == u"17")
        return std::pair{&MdlRetlQz::layout(), 0};
    if (formatCode == u"31" || formatCode == u"48")
        return std::pair{&MdlSal8X6Dusko::layout(), variant};
    if (formatCode == u"18")
        return std::pair{&MdlPrintPimra::layout(), 0};
    if (formatCode == u"19")
        return std::pair{&MdlTufa8X6::layout(), 0};
    if (formatCode == u"20")
        return std::pair{&MdlYorvel8X6::layout(), 0};
    if (MdlKelomir::printsCode(formatCode))
        return std::pair{&MdlKelomir::layout(), variant};
    return std::nullopt;
}

} // namespace

QString invalidFormatText()
{
    return QStringLiteral("Either selected printing format is not valid OR format not selected.\n") +
           chooseFormatText();
}

bool printsKind(const QString& formatCode, int docKind)
{
    const auto l = textBillLayoutOf(formatCode);
    // The section function is tested before it is called, because a layout may leave it empty;
    // such a layout counts as printing no kind.
    return l && l->first->section && l->first->section(docKind, l->second);
}

Outcome print(int docKind, qint64 spId, const QString& formatCode)
{
    if (const auto l = textBillLayoutOf(formatCode))
        return printLayout(*l->first, docKind, spId, l->second);
    // These two codes have no entry in the lookup and get a message of their own, apart from the
    // one for an unknown or missing code.
    if (formatCode == u"2" || formatCode == u"3") {
        Msg::show(QStringLiteral("Printing format is not allowd here."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        return Outcome::Refused;
    }
    Msg::show(invalidFormatText(), Msg::Icon::Information, QCoreApplication::applicationName());
    return Outcome::Refused;
}

Outcome print(int docKind, qint64 spId)
{
    return print(docKind, spId, formatCode(docKind));
}

QString formatCode(int docKind)
{
    return mdlRptFun::GetPrintFormat(docKind, 2).at(0);
}

} // namespace TextBill
