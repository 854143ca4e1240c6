#include "MergeMasterKeys.h"

#include "MergeKeyList.h"

namespace MergeMasterKeys {

const QList<Column>& columns()
{
    using B = Becomes;
    using M = MergeMatch::Master;
    static const QList<Column> all{
        {"ActGrpMst", "ActGrpId", B::OwnKey},
        {"ActGrpMst", "NewId", B::Company},
        {"ActGrpMst", "OldId", B::Year},
        {"ActMst", "ActId", B::OwnKey},
        {"ActMst", "NewId", B::Company},
        {"ActMst", "OldId", B::Year},
        {"ActMst", "ActGrpId", B::Master, M::AccountGroup},
        // The salesman link stays at its default: nothing but the account's own window sets it.
        {"ActMst", "SManId", B::Unwritten},
        {"ActDet", "ActId", B::Row, M::Account},
        // The account windows and the imports write 0 here, naming no row.
        {"ActDet", "MCityId", B::Carried},
        {"ActDet", "MStateId", B::Carried},
        {"ActDet", "MCountryId", B::Carried},
        {"TermMst", "TermId", B::OwnKey},
        {"UnitMst", "UnitId", B::OwnKey},
        {"PrdFld", "PrdFldId", B::OwnKey},
        {"PrdFld", "NewId", B::Company},
        // The validation kind of a typed value: a code.
        {"PrdFld", "PrdFldValId", B::Carried},
        {"PrdGrpMn", "PrdGrpMnId", B::OwnKey},
        {"PrdGrpMn", "NewId", B::Company},
        {"PrdGrpMst", "PrdGrpId", B::OwnKey},
        {"PrdGrpMst", "NewId", B::Company},
        {"PrdGrpMst", "PrdGrpMnId", B::Master, M::MainGroup},
        {"PrdMst", "PrdId", B::OwnKey},
        {"PrdMst", "NewId", B::Company},
        {"PrdMst", "PrdGrpId", B::Master, M::SubGroup},
        {"PrdMst", "PrdUnit1Id", B::MasterOrFirst, M::Unit},
        {"PrdMst", "PrdId1", B::Master, M::NamePart1},
        {"PrdMst", "PrdId2", B::Master, M::NamePart2},
        {"PrdMst", "PrdId3", B::Master, M::NamePart3},
        {"PrdMst", "PrdId4", B::Master, M::NamePart4},
        {"PrdMst", "PrdId5", B::Master, M::NamePart5},
        {"PrdMst", "PrdCatId", B::Unwritten},
        {"PrdMst1", "PrdId1", B::OwnKey},
        {"PrdMst1", "NewId", B::Company},
        {"PrdMst2", "PrdId2", B::OwnKey},
        {"PrdMst2", "NewId", B::Company},
        {"PrdMst3", "PrdId3", B::OwnKey},
        {"PrdMst3", "NewId", B::Company},
        {"PrdMst4", "PrdId4", B::OwnKey},
        {"PrdMst4", "NewId", B::Company},
        {"PrdMst5", "PrdId5", B::OwnKey},
        {"PrdMst5", "NewId", B::Company},
        {"PrdSource", "PrdSourceId", B::OwnKey},
        {"PrdSource", "PrdId", B::Row, M::Product},
        {"PrdSource", "ActId", B::Master, M::Account},
        {"PrdDetFld", "PrdDetFldId", B::OwnKey},
        {"PrdDetFld", "PrdId", B::Row, M::Product},
        {"PrdDetFld", "PrdFldId", B::Master, M::ProductField},
        // The rate rows a new product brings and the latest rates of every key.
        {"PrtyWRate", "PrtyWRateId", B::OwnKey},
        {"PrtyWRate", "NewId", B::Company},
        {"PrtyWRate", "PrdId", B::RateItem},
        // The party of a party-wise rate; a general rate names none.
        {"PrtyWRate", "ActId", B::Master, M::Account},
        // The document extra fields, by the merged documents and by their own step.
        {"SPFldMst", "SPFldId", B::OwnKey},
        {"SPFldMst", "SPFldNewId", B::Company},
        {"SPFldMst", "SPFldDocId", B::Kind},
        {"SPFldMst", "SPFldValId", B::Carried},
        // The places and dispatch lists.
        {"LocMst", "LocId", B::OwnKey},
        {"LocMst", "NewId", B::Company},
        {"LocMst", "LocCityId", B::Master, M::City},
        {"LocMst", "LocStateId", B::Master, M::State},
        {"LocMst", "LocCountryId", B::Master, M::Country},
        {"GdnMst", "GdnId", B::OwnKey},
        {"GdnMst", "NewId", B::Company},
        {"GdnMst", "LocId", B::Master, M::Location},
        {"StoreMst", "StoreId", B::OwnKey},
        {"StoreMst", "NewId", B::Company},
        {"StoreMst", "LocId", B::Master, M::Location},
        {"CountryMst", "CountryId", B::OwnKey},
        {"StateMst", "StateId", B::OwnKey},
        {"StateMst", "CountryId", B::Master, M::Country},
        {"CityMst", "CityId", B::OwnKey},
        {"CityMst", "StateId", B::Master, M::State},
        {"PackMst", "TypeId", B::OwnKey},
        // Packing methods are matched over the whole table and added for no company.
        {"PackMst", "NewId", B::Unwritten},
        {"CngeeCat", "CatId", B::OwnKey},
        {"NatRmvMst", "NatRmvId", B::OwnKey},
    };
    return all;
}

QStringList tables()
{
    return MergeKeyList::tables(columns());
}

const Column* find(const QString& table, const QString& column)
{
    return MergeKeyList::find(columns(), table, column);
}

QList<Column> of(const QString& table)
{
    QList<Column> out;
    for (const Column& c : columns())
        if (table.compare(QLatin1String(c.table), Qt::CaseInsensitive) == 0)
            out << c;
    return out;
}

} // namespace MergeMasterKeys
