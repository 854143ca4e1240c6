#include "MergeKeys.h"

namespace MergeKeys {

const QList<Column>& columns()
{
    static const QList<Column> all{
        {"SP", "SPId", Names::OwnKey},
        {"SP", "NewId", Names::Company},
        {"SP", "OldId", Names::Year},
        {"SP", "DocId", Names::Kind},
        {"SP", "SttsId", Names::Status},
        {"SP", "Act1Id", Names::Account},
        {"SP", "Grp1Id", Names::AccountGroup, "Act1Id"},
        {"SP", "Act2Id", Names::Account},
        {"SP", "Grp2Id", Names::AccountGroup, "Act2Id"},
        {"SP", "CNTId", Names::Consignee},
        {"SP", "SManId", Names::Account},
        {"SP", "LinkId", Names::Document},
        {"SP", "DCGRN", Names::Document},
        {"SP", "OrdLinkId", Names::Order},
        {"SP", "File1Id", Names::Voucher},
        {"SP", "UserId", Names::User},
        {"SP", "MadeMark", Names::Mark},
        {"SPDet", "SpDetId", Names::OwnKey},
        {"SPDet", "SpId", Names::Header},
        {"SPDet", "SrNo", Names::Serial},
        {"SPDet", "PrdId", Names::Product},
        {"SPDet", "UnitId", Names::Unit},
        {"SPDet", "PackId", Names::PackingMethod},
        {"SPDet", "LnkTrnId", Names::Document},
    };
    return all;
}

const Column* find(const QString& table, const QString& column)
{
    for (const Column& c : columns()) {
        if (table.compare(QLatin1String(c.table), Qt::CaseInsensitive) == 0 &&
            column.compare(QLatin1String(c.column), Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

} // namespace MergeKeys
