#include "FurModTemp.h"

#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "Msg.h"
#include "db/DbError.h"

#include <QHash>

namespace FurModTemp {
namespace {

struct CodeRow
{
    const char* code;
    std::initializer_list<int> docIds;
};

// Every document type id with a code; ids not listed have none.
const QHash<int, QString>& docTypeCodes()
{
    static const QHash<int, QString> codes = [] {
        const CodeRow rows[] = {
            {"OPBL", {-1}},
            {"PURC", {1,   6,   8,   13,  86,  92,  107, 109, 111, 113, 115,
                      117, 119, 121, 123, 134, 150, 151, 170, 225, 229}},
            {"SALE", {2,   5,   7,   14,  87,  93,  104, 105, 106, 108, 110, 112, 114, 116, 118,
                      120, 122, 124, 135, 141, 146, 148, 161, 162, 163, 165, 210, 224, 228}},
            {"MRNS", {3, 9, 78, 88, 94, 125, 126, 127, 132, 166, 167, 168, 169, 172, 199}},
            {"DLCH", {4, 10, 79, 89, 95, 128, 129, 130, 131, 133, 149, 152, 156, 157, 158, 159, 171, 173}},
            {"SLRT", {11, 80, 90, 96, 142}},
            {"PRRT", {12, 81, 91, 97}},
            {"RCPT", {15, 67, 136, 160, 175}},
            {"PMNT", {16, 68}},
            {"EXSTK", {52, 83, 101, 103}},
            {"SHSTK", {53, 82, 100, 102}},
            {"CSDP", {62}},
            {"CSWT", {63}},
            {"JV", {64, 69, 138, 139}},
            {"DRNT", {65, 70, 137, 154}},
            {"CRNT", {66, 71}},
            {"GDM", {72, 73}},
            {"BILL", {75, 76}},
            {"QTN", {77}},
            {"OPSTK", {84, 85, 98, 99, 202}},
            {"OPD", {140}},
            {"MCONV", {200, 201}},
            {"TRANS", {183, 184, 204, 205}},
            {"PATTI", {220}},
            {"TR-6", {176}},
            {"LR", {257}},
        };
        QHash<int, QString> map;
        for (const CodeRow& row : rows) {
            for (const int id : row.docIds) {
                // The first code listed for an id wins, as in a chain of tests.
                if (!map.contains(id))
                    map.insert(id, QString::fromLatin1(row.code));
            }
        }
        return map;
    }();
    return codes;
}

} // namespace

QString GetDocTypeCode(int docId)
{
    return docTypeCodes().value(docId);
}

qint64 GetBillSeriesId(int trnCode, const QDate& date)
{
    const LibFun01::FieldValue series = LibFun01::GetFieldValue(
        g().cnMaster,
        QStringLiteral("Select BillNoId from TblNo where TrnCode = ? and substr(StDate, 1, 10) <= ? "
                       "order by StDate desc limit 1"),
        {trnCode, date.toString(Qt::ISODate)});
    if (series.isEmpty()) {
        Msg::show(QStringLiteral("From where to start bill number is not defined.\n"
                                 "Please define, from where bill number should start."),
                  Msg::Icon::Information, QStringLiteral("Validation message"));
        return 0;
    }
    return static_cast<qint64>(series.toNumber());
}

qint64 GetNextSeriesDocNo(int trnCode, const QDate& date)
{
    const qint64 series = GetBillSeriesId(trnCode, date);
    if (series == 0)
        return 0;
    return LibFun01::GetNextId(
        g().cnYear, QStringLiteral("Select Max(DocNo) from Trn1 where TrnCode = ? and BillNoId = ?"),
        QStringLiteral("Next document number"), {trnCode, series});
}

bool SeriesDocNoExists(int trnCode, qint64 docNo, const QSqlDatabase& cn)
{
    return LibFun01::RecordExists(
        cn, QStringLiteral("Select DocNo from Trn1 where TrnCode = ? and DocNo = ?"), {trnCode, docNo});
}

QString GetProductIdList(int kind, qint64 id, const QSqlDatabase& cn)
{
    QString sql;
    if (kind == 1)
        sql = QStringLiteral(
            "Select PrdMst.PrdId from PrdMst inner join PrdCat on PrdMst.PrdCatId = PrdCat.PrdCatId "
            "where PrdCat.PrdCatId = ? order by PrdMst.PrdId");
    else if (kind == 2)
        sql = QStringLiteral(
            "Select PrdMst.PrdId from PrdMst inner join PrdGrp on PrdMst.PrdGrpId = PrdGrp.PrdGrpId "
            "where PrdGrp.PrdGrpId = ? order by PrdMst.PrdId");
    else
        return QString();
    try {
        QSqlQuery q = db::exec(cn, sql, {id});
        QString list;
        while (q.next())
            list += q.value(0).toString() + u',';
        return list;
    } catch (db::DbError& e) {
        LibErrorBoxes::attachSupportBox(e, QStringLiteral("Velmora library detected following error."),
                                        QStringLiteral("Velmora internal error"), true);
        throw;
    }
}

double ZeroValue(const QVariant&, const QVariant&, const QVariant&, const QVariant&, const QVariant&)
{
    return 0;
}

double HundredValue()
{
    return 100;
}

} // namespace FurModTemp
