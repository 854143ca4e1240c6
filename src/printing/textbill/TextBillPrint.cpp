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

Outcome print(int docKind, qint64 spId, const QString& formatCode)
{
    if (formatCode == u"14" || formatCode == u"32")
        return MdlPrint8X6::PrintBill(docKind, spId, formatCode.toInt());
    if (formatCode == u"16")
        return MdlPrint8X6Disc::PrintBill(docKind, spId);
    if (formatCode == u"1")
        return mdlBillPrintDb::PrintBill(docKind, spId);
    if (formatCode == u"4")
        return ReceiptBill::PrintReceiptBill(docKind, spId);
    if (formatCode == u"5")
        return MdlPrint6X6::PrintBill(docKind, spId);
    if (formatCode == u"6")
        return MdlWmPrint::PrintBill(docKind, spId);
    if (formatCode == u"7")
        return MdlPrint5X6::PrintBill(docKind, spId);
    if (formatCode == u"10")
        return MdlRetl5X6::PrintBill(docKind, spId);
    if (formatCode == u"17")
        return MdlRetlQz::PrintBill(docKind, spId);
    if (formatCode == u"31" || formatCode == u"48")
        return MdlSal8X6Dusko::PrintBill(docKind, spId, formatCode);
    if (formatCode == u"18")
        return MdlPrintPimra::PrintBill(docKind, spId);
    if (formatCode == u"19")
        return MdlTufa8X6::PrintBill(docKind, spId);
    if (formatCode == u"20")
        return MdlYorvel8X6::PrintBill(docKind, spId);
    if (MdlKelomir::printsCode(formatCode))
        return MdlKelomir::PrintBill(docKind, spId, formatCode.toInt());
    if (formatCode == u"2" || formatCode == u"3") {
        Msg::show(QStringLiteral("Printing format is not allowd here."), Msg::Icon::Information,
                  QStringLiteral("Validation message"));
        return Outcome::Refused;
    }
    Msg::show(QStringLiteral("Either selected printing format is not valid OR format not selected."),
              Msg::Icon::Information, QCoreApplication::applicationName());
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
