#include "ConDocPrint.h"

#include "Globals.h"
#include "SavedNet.h"
#include "db/Query.h"
#include "mdlTextPrint.h"

namespace ConDocPrint {

QList<qint64> invoicesInRange(const QString& prefix, int from, int to)
{
    const Globals& gl = g();
    QList<qint64> ids;
    QSqlQuery q =
        db::exec(gl.cnYear,
                 QStringLiteral("SELECT SPId FROM SP WHERE NewId = ? AND OldId = ? AND DocId = 7 AND "
                                "IFNULL(DocPref, '') = ? AND DocNo BETWEEN ? AND ? ORDER BY DocNo, SPId"),
                 {gl.intCompId, gl.intYearId, prefix, from, to});
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

QString defaultPrefix()
{
    const Globals& gl = g();
    return db::scalar(
               gl.cnYear,
               QStringLiteral("SELECT DocPref FROM SP WHERE NewId = ? AND OldId = ? ORDER BY SPId LIMIT 1"),
               {gl.intCompId, gl.intYearId})
        .toString();
}

SalesBillPrint::Outcome printBill(qint64 spId, SalesBillPrint::Choice choice)
{
    choice.caller = SalesBillPrint::Caller::Consolidated;
    SalesBillPrint::Document doc;
    doc.docKind = 7;
    doc.spId = spId;
    if (SalesBillPrint::partyFigures(spId, 0).party != 0) {
        doc.billAmt = Printing::SavedNet(spId, g().cnYear);
        doc.amountInWords = mdlTextPrint::AmountInWords(doc.billAmt, 0);
    }
    return SalesBillPrint::print(doc, choice);
}

int printRange(const QString& prefix, int from, int to, const SalesBillPrint::Choice& choice)
{
    int printed = 0;
    for (const qint64 spId : invoicesInRange(prefix, from, to))
        if (printBill(spId, choice).result == SalesBillPrint::Result::Printed)
            ++printed;
    return printed;
}

} // namespace ConDocPrint
