#include "BillPrintCodes.h"

#include "Msg.h"
#include "TextBillPrint.h"

#include <QCoreApplication>

namespace BillPrintCodes {

namespace {

bool billPrintCodesIn(const QString& code, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (code == QLatin1StringView(c))
            return true;
    return false;
}

} // namespace

Dispatch dispatch(Table table, const QString& code)
{
    if (code == u"2" || code == u"3")
        return {Action::NotAllowed, {}};
    switch (table) {
    case Table::Sales:
        if (billPrintCodesIn(code, {"1",  "4",  "5",  "6",  "7",  "10", "14", "16", "17", "18", "19", "20",
                                    "31", "32", "34", "37", "38", "39", "40", "41", "47", "48", "52"}))
            return {Action::Layout, code};
        if (code == u"33" || code == u"36")
            return {Action::Nothing, {}};
        break;
    case Table::DocumentBill:
        if (billPrintCodesIn(code, {"1", "5", "14", "16"}))
            return {Action::Layout, code};
        if (code == u"33")
            return {Action::Nothing, {}};
        break;
    case Table::SalesReturnWm:
        if (billPrintCodesIn(code, {"1", "4", "5", "6", "7", "10", "14", "16", "17", "18"}))
            return {Action::Layout, code};
        break;
    }
    return {Action::Invalid, {}};
}

QString invalidText()
{
    return TextBill::invalidFormatText();
}

TextBill::Outcome printText(Table table, int docKind, qint64 spId)
{
    return printText(table, docKind, spId, TextBill::formatCode(docKind));
}

TextBill::Outcome printText(Table table, int docKind, qint64 spId, const QString& formatCode)
{
    const Dispatch d = dispatch(table, formatCode);
    switch (d.action) {
    case Action::Layout:
        // A layout without a section for the kind would send the printer an empty page.
        if (!TextBill::printsKind(d.layoutCode, docKind)) {
            Msg::show(TextBill::kindNotPrintedText(), Msg::Icon::Information,
                      QStringLiteral("Validation Message"));
            return TextBill::Outcome::Refused;
        }
        return TextBill::print(docKind, spId, d.layoutCode);
    case Action::NotAllowed:
        Msg::show(kNotAllowed, Msg::Icon::Information, QStringLiteral("Validation message"));
        break;
    case Action::Nothing:
        break;
    case Action::Invalid:
        Msg::show(invalidText(), Msg::Icon::Information, QCoreApplication::applicationName());
        break;
    }
    return TextBill::Outcome::Refused;
}

} // namespace BillPrintCodes
