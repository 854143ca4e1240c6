/*
 * Declares, for the tables a year's merge writes, which columns hold a key, code or serial and
 * what each one names, so that table writing can be driven by data. One constant list holds the
 * declarations, and the two look-ups pass it to the shared templates of MergeKeyList: one reduces
 * it to its table names, the other picks the entry of one table and column. Nothing here reads a
 * database or translates a value; an entry only says which kind of translation applies. The list
 * is built on first use and not changed afterwards, so the functions can be called in any order.
 */
#include "MergeKeys.h"

#include "MergeKeyList.h"

namespace MergeKeys {

// The meaning belongs to the pair of table and column, not to the column's name alone: LinkId is a
// Document in SP but Carried in File1, and UserId is a User in SP but the MergingUser in
// PrdEntDet. A column that names another row therefore needs its own entry for each table it
// stands in.
const QList<Column>& columns()
{
    // The fourth value is given on every AccountGroup entry and on no other. It names the account
    // column of the same table that the group goes with: SP pairs Grp1Id with Act1Id and Grp2Id
    // with Act2Id, so swapping them would tie a group to the wrong account. Carried entries are
    // listed although their value is kept, which tells a column known to need no translation from
    // one nobody has declared.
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
        // A quotation's terms.
        {"SPTerm", "SPTermId", Names::OwnKey},
        {"SPTerm", "SPId", Names::Header},
        {"SPTerm", "TermId", Names::Term},
        // The rows beside the lines.
        {"SPDetQty", "SpDetQtyId", Names::OwnKey},
        {"SPDetQty", "SpDetId", Names::Line},
        {"SPDetQty", "SpId", Names::Header},
        {"SPDetQty", "SrNo", Names::Serial},
        {"SPDetQty", "PrdId", Names::Product},
        // The window's own numbering of the break-up while it was typed, no row of the books.
        {"SPDetQty", "TempId", Names::Carried},
        {"SPFldDet", "SPFldDetId", Names::OwnKey},
        {"SPFldDet", "SPId", Names::Header},
        {"SPFldDet", "SPFldId", Names::Field},
        {"PrdEnt", "PrdEntId", Names::OwnKey},
        {"PrdEnt", "NewId", Names::Company},
        {"PrdEnt", "OldId", Names::Year},
        {"PrdEnt", "PrdId", Names::Product},
        {"PrdEntDet", "PrdEntDetId", Names::OwnKey},
        {"PrdEntDet", "PrdEntId", Names::Entry},
        {"PrdEntDet", "NewId", Names::Company},
        {"PrdEntDet", "OldId", Names::Year},
        // The godown and the cost centre: numbers the program writes as constants, no other
        // company's row.
        {"PrdEntDet", "GdnId", Names::Carried},
        {"PrdEntDet", "CostId", Names::Carried},
        {"PrdEntDet", "LocId", Names::Location},
        {"PrdEntDet", "DocId", Names::Kind},
        {"PrdEntDet", "SpId", Names::Header},
        {"PrdEntDet", "SpDetId", Names::Line},
        {"PrdEntDet", "SF1Id", Names::StockJournal},
        {"PrdEntDet", "SF2Id", Names::StockLine},
        {"PrdEntDet", "UnitId", Names::Unit},
        {"PrdEntDet", "UserId", Names::MergingUser},
        // The stock journal.
        {"SF1", "SF1Id", Names::OwnKey},
        {"SF1", "NewId", Names::Company},
        {"SF1", "OldId", Names::Year},
        {"SF1", "SttsId", Names::Status},
        {"SF1", "DocId", Names::Kind},
        {"SF1", "PartyId", Names::Account},
        {"SF1", "MadeMark", Names::Mark},
        {"SF2", "SF2Id", Names::OwnKey},
        {"SF2", "SF1Id", Names::StockJournal},
        {"SF2", "SrNo", Names::Serial},
        {"SF2", "PrdId", Names::Product},
        {"SF2", "UnitId", Names::Unit},
        {"SF2", "PrdGrpId", Names::Unwritten},
        {"SF2", "PrdGrpMnId", Names::Unwritten},
        // The accounts vouchers, a document's and the vouchers of their own.
        {"File1", "File1Id", Names::OwnKey},
        {"File1", "NewId", Names::Company},
        {"File1", "OldId", Names::Year},
        {"File1", "SttsId", Names::Status},
        {"File1", "SManId", Names::Account},
        {"File1", "DocId", Names::Kind},
        {"File1", "GrpId", Names::AccountGroup, "ActId"},
        {"File1", "ActId", Names::Account},
        {"File1", "DrawnBank", Names::Account},
        // The line's kind and the voucher's link kind (what its window lets be edited): codes.
        {"File1", "LnId", Names::Carried},
        {"File1", "LinkId", Names::Carried},
        {"File1", "MadeMark", Names::Mark},
        {"File2", "File2Id", Names::OwnKey},
        {"File2", "File1Id", Names::Voucher},
        {"File2", "GrpId", Names::AccountGroup, "ActId"},
        {"File2", "ActId", Names::Account},
        {"File2", "DrawnBank", Names::Account},
        {"File3", "File3Id", Names::OwnKey},
        {"File3", "File2Id", Names::VoucherLine},
        {"File3", "File1Id", Names::Voucher},
        {"File3", "PersId", Names::Account},
        {"File3", "DrawnBank", Names::Account},
        {"File4", "File4Id", Names::OwnKey},
        {"File4", "File1Id", Names::Voucher},
        // The posting links.
        {"MdlsDefM", "MdlDefMId", Names::OwnKey},
        {"MdlsDefM", "MdlId", Names::Kind},
        {"MdlsDefM", "MdlFrTrnId", Names::Header},
        {"MdlsDefM", "MdlToTrnId", Names::Header},
        {"MdlsDefM", "EngnId", Names::Kind},
        {"MdlsDefM", "EngnFrTrnId", Names::Posting},
        {"MdlsDefM", "EngnToTrnId", Names::Posting},
        // The party's bill-wise item.
        {"AgA1", "AgA1Id", Names::OwnKey},
        {"AgA1", "NewId", Names::Company},
        {"AgA1", "OldId", Names::Year},
        {"AgA1", "LocId", Names::Location},
        {"AgA1", "DocId", Names::Kind},
        {"AgA1", "File1Id", Names::Voucher},
        {"AgA1", "GrpId", Names::AccountGroup, "ActId"},
        {"AgA1", "ActId", Names::Account},
        // The opening figures.
        {"OpBal", "OpBalId", Names::OwnKey},
        {"OpBal", "NewId", Names::Company},
        {"OpBal", "OldId", Names::Year},
        {"OpBal", "SttsId", Names::Status},
        {"OpBal", "ActId", Names::Account},
        {"OpBal", "ActGrpId", Names::AccountGroup, "ActId"},
        {"OpStk", "OpStkId", Names::OwnKey},
        {"OpStk", "NewId", Names::Company},
        {"OpStk", "OldId", Names::Year},
        {"OpStk", "DocId", Names::Kind},
        {"OpStk", "SrNo", Names::Serial},
        {"OpStk", "PrdId", Names::Product},
        {"OpStk", "UnitId", Names::Unit},
        {"OpStk", "RefId", Names::Constant},
        {"OpStk", "PrdGrpId", Names::ProductGroup},
        {"OpStk", "PrdGrpMnId", Names::ProductGroup},
    };
    // A reference to the static list, not a copy: find() hands out pointers into it, which would
    // dangle if each call built its own list.
    return all;
}

// The names come in the order of their first entry, SP first and OpStk last, and the list is built
// anew on each call. That is no order of dependence: PrdEntDet comes before SF1 and SF2, whose
// keys it names.
QStringList tables()
{
    // Repeats are dropped by exact spelling here, though find() ignores case, so a table written
    // in two cases would come out twice.
    return MergeKeyList::tables(columns());
}

// Gives null for a pair not declared, so test the result before reading it. The entry belongs to
// the list and stays valid while the program runs; callers must not delete it.
const Column* find(const QString& table, const QString& column)
{
    // A linear search in which the first match wins: "sp" with "linkid" finds the Document entry
    // of SP, and a second entry for the same pair would never be reached.
    return MergeKeyList::find(columns(), table, column);
}

} // namespace MergeKeys
