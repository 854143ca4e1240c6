/*
 * Fills the shared state behind g() with start-up values and company particulars, and runs small
 * queries that depend on it. InitGlobals sets the status id that CompYrFilter later binds, while
 * the company and year ids used by CompYrFilter and CorrectEx1 must already have been set
 * elsewhere. Connections come from the caller. IsTableFree and CorrectEx1 turn a database error
 * into a message box and false; LoadCompanyInfo lets it pass to its caller.
 */
#include "SubMainZntCor11.h"

#include "AppPaths.h"
#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "Msg.h"
#include "db/DataFiles.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QSqlQuery>

namespace SubMainZntCor11 {

void InitGlobals()
{
    Globals& s = g();
    s.intSalFormOpen = 0;
    s.intPurFormOpen = 0;
    s.intSOFormOpen = 0;
    s.intPOFormOpen = 0;

    s.strDataPath = AppPaths::dataFolder();
    // The data path must be set before this line, because the joins below read it. The settings
    // file alone is placed in the program folder.
    s.strSysDb = AppPaths::join(s.strDataPath, db::fixedFileName(db::FileKind::System));
    s.strWorkDb = AppPaths::join(s.strDataPath, db::fixedFileName(db::FileKind::Work));
    s.strSettingsDb = AppPaths::join(AppPaths::programFolder(), db::fixedFileName(db::FileKind::Provision));
    s.strSet1Db = AppPaths::join(s.strDataPath, db::fixedFileName(db::FileKind::Catalogue));

    s.strEngnDat = QStringLiteral("FY042003.MDB");
    s.dtLockFrom = QDate(1900, 1, 1);
    s.dtLockTo = QDate(1900, 1, 1);
    s.strSttsId = QStringLiteral("1");
    // Both captions are padded to the same 14 characters: 6 and 8 blanks here, 9 and 5 blanks
    // below.
    s.strSrNoCap = QStringLiteral("Sr.No.        ");
    s.strOtherNoCap = QStringLiteral("Other No.     ");
}

RowFilter CompYrFilter()
{
    // The values stand in the order of the placeholders and are read from the globals at each
    // call.
    return {QStringLiteral("NewId = ? And OldId = ? And SttsId = ?"),
            {g().intCompId, g().intYearId, g().strSttsId}};
}

void LoadCompanyInfo(int companyId, const QSqlDatabase& cn)
{
    QSqlQuery q = db::exec(cn, QStringLiteral("Select * from NewMst where NewId = ?"), {companyId});
    if (!q.next()) {
        Msg::show(QStringLiteral(
                      "Not found any company defined till now, Please create the firm and then proceed."),
                  Msg::Icon::Critical, QStringLiteral("First message"));
        // Leaves before the first assignment, so no particulars of two companies get mixed.
        return;
    }
    const auto text = [&q](const char* column) { return q.value(QString::fromLatin1(column)).toString(); };
    Globals& s = g();
    s.strCompName = text("NewName");
    s.strCompAdd1 = text("NewAdd1");
    s.strCompAdd2 = text("NewAdd2");
    s.strCompCity = text("NewCity");
    s.strCompPin = text("NewZip");
    s.strCompState = text("NewState");
    s.strCompPhone = text("NewPhone");
    s.strCompFax = text("NewFax");
    s.strCompEmail = text("NewEmail");
    s.strCompURL = text("NewURL");
    // No column is read for this field and strCompPhone2, so they are emptied lest a previously
    // loaded company's text remain.
    s.strCompAddExt.clear();
    s.strCompPhone2.clear();
    s.strCompECCNo = text("ECCNo");
    s.strCompExRegNo = text("ExRegNo");
    s.strCompExDiv = text("ExDiv");
    s.strCompExRange = text("ExRange");
    s.strCompExComm = text("ExComm");
    s.strCompCSTNo = text("CSTNo");
    s.strCompSSTNo = text("SSTNo");
    s.strCompAdd1R = text("NewROAdd1");
    s.strCompAdd2R = text("NewROAdd2");
    s.strCompCityR = text("NewROCity");
    s.strCompPinR = text("NewROZip");
}

bool IsTableFree(const QSqlDatabase& cn, int tableId)
{
    try {
        // The one id is bound five times, once per placeholder; a match in TblId4 alone already
        // makes the table not free.
        return !db::exists(cn,
                           QStringLiteral("select 1 from TblTrn where TblId1 = ? or TblId2 = ? or TblId3 = ? "
                                          "or TblId4 = ? or TblId5 = ?"),
                           {tableId, tableId, tableId, tableId, tableId});
    } catch (const db::DbError& e) {
        LibErrorBoxes::show(
            e, LibErrorBoxes::supportBoxFor(e, QStringLiteral("Velmora library detected following error."),
                                            QStringLiteral("Velmora internal error"), false));
        // A failed lookup counts as occupied, so false means either in use or not known.
        return false;
    }
}

bool CorrectEx1(const QSqlDatabase& cn)
{
    const Globals& s = g();
    try {
        db::Transaction tx(cn);
        QSqlQuery rows = db::exec(cn,
                                  QStringLiteral("select rowid, ExTrnId, ExDocPref, ExDocNo from Ex1 where "
                                                 "NewId = ? and OldId = ? and ExDocId = 225"),
                                  {s.intCompId, s.intYearId});
        // Row ids are collected first and deleted after the loop, so the table does not change
        // under the select still reading it.
        QList<qint64> orphans;
        while (rows.next()) {
            // All the keys must match in one SP row. The prefix is trimmed and the number
            // converted first: " A " and "12" are looked up as "A" and 12.
            const bool found = db::exists(
                cn,
                QStringLiteral("select 1 from SP where NewId = ? and OldId = ? and DocId = 225 and SpId = ? "
                               "and DocPref = ? and DocNo = ?"),
                {s.intCompId, s.intYearId, rows.value(1), rows.value(2).toString().trimmed(),
                 LibFun01::Val(rows.value(3).toString())});
            if (!found)
                orphans << rows.value(0).toLongLong();
        }
        for (const qint64 rowid : orphans)
            db::exec(cn, QStringLiteral("delete from Ex1 where rowid = ?"), {rowid});
        // Reached with no orphans too, so true means the check completed, not that rows were
        // deleted.
        tx.commit();
        return true;
    } catch (const db::DbError& e) {
        LibErrorBoxes::show(e, db::ErrorBox{db::ErrorBox::Icon::Information,
                                            QStringLiteral("Information Message"),
                                            QStringLiteral("CorrectEx1 ") + QString::number(e.number()) +
                                                u' ' + e.description()});
        return false;
    }
}

} // namespace SubMainZntCor11
