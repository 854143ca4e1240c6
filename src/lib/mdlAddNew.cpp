/*
 * Looks a product up by name and, when the user agrees, adds it with a default unit, sub group and
 * name part. The look-up runs twice: before the question, and again inside the transaction that
 * writes the rows. A result of 0 stands for a refusal and for a database error alike, so a caller
 * cannot tell them apart by it.
 */
#include "mdlAddNew.h"

#include "JZUtil01Products.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "Msg.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"

#include <QComboBox>
#include <QCoreApplication>

namespace mdlAddNew {

qint64 AddProductPrompt(const QSqlDatabase& cn, int companyId, const QString& code, const QString& name,
                        QComboBox* productCombo)
{
    try {
        if (const qint64 id = JZUtil01::FindProductIdByName(cn, companyId, name); id != 0)
            return id;
        const Msg::Answer a =
            Msg::show(QStringLiteral("Product not found in the master.\nDo you want to add new product?"),
                      Msg::Icon::Question, QCoreApplication::applicationName(), Msg::Buttons::YesNo);
        if (a != Msg::Answer::Yes)
            return 0;

        // Opened only after the question is answered, so no transaction of this routine waits on
        // the user.
        db::Transaction tx(cn);
        if (const qint64 id = JZUtil01::FindProductIdByName(cn, companyId, name); id != 0)
            return id; // another user added it meanwhile
        const qint64 part = JZUtil01::FindOrAddNamePart(cn, 1, name, companyId, true);
        const qint64 unit =
            db::scalar(cn, QStringLiteral("select UnitId from UnitMst order by UnitId limit 1")).toLongLong();
        const qint64 group = db::scalar(cn,
                                        QStringLiteral("select PrdGrpId from PrdGrpMst where NewId = ? "
                                                       "order by PrdGrpId limit 1"),
                                        {companyId})
                                 .toLongLong();
        const qint64 prdId = LibFun01::GetNextId(cn, QStringLiteral("Select max(PrdId) from PrdMst"),
                                                 QStringLiteral("Adding product"));
        // The seven values bind in the order of the question marks; the name part's id goes into
        // PrdId1, while PrdId2 to PrdId5 hold 0.
        db::exec(cn,
                 QStringLiteral(
                     "insert into PrdMst (PrdId, NewId, PrdCode, PrdName, PrdSpec, Prdtype, PrdUnit1Id, "
                     "PrdGrpId, PrdMinLevel, PrdMaxLevel, PrdReOrd, PrdTerifCls, PrdIdMark, PrdChaptHead, "
                     "PrdNoCtrl, PrdExt1, PrdExt2, PrdId1, PrdId2, PrdId3, PrdId4, PrdId5) values "
                     "(?, ?, ?, ?, '', 1, ?, ?, 0, 0, 0, '', '', '', '0', '', '', ?, 0, 0, 0, 0)"),
                 {prdId, companyId, code, name, unit, group, part});
        tx.commit();
        // Follows the commit, so the list never gains a name whose insert failed. The item carries
        // the text alone; the new id reaches the caller as the result.
        if (productCombo)
            productCombo->addItem(name);
        return prdId;
    } catch (const db::DbError& e) {
        // Leaving the try block has already destroyed the transaction object, so it is not held
        // while the box is open.
        LibErrorBoxes::show(e, db::ErrorBox{db::ErrorBox::Icon::Warning, QStringLiteral("Informtive message"),
                                            QStringLiteral("Adding product in master: ") + e.description() +
                                                u' ' + QString::number(e.number()) + u' ' + e.source()});
        return 0;
    }
}

} // namespace mdlAddNew
