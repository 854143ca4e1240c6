/*
 * Turns a typed name into a product id, either by finding the product or by adding it, and
 * announces new products to the open forms. An addition asks for the group, begins the
 * transaction, searches again, and writes the name parts before the product row that carries their
 * ids. The adding routines do not announce the product themselves: that is a separate call, made
 * with the finished id. Listeners are kept in one map for the whole process.
 */
#include "JZUtil01Products.h"

#include "CompanySettings.h"
#include "Globals.h"
#include "LibErrorBoxes.h"
#include "LibFun01.h"
#include "Msg.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "frmJZSelPrdGrp.h"

#include <QApplication>
#include <QComboBox>
#include <QMap>
#include <QPointer>

namespace JZUtil01 {

namespace {

// The two lengths belong together: five parts of 40 characters cover the 200 of the full name, so
// changing one means changing the other or the number of parts.
constexpr int kPartLength = 40;
constexpr int kNameLength = 200;

// The map is created on first use, so a listener can register at any time. It is ordered by
// handle, which makes the order of calls the order of registration.
QMap<int, ProductListener>& listeners()
{
    static QMap<int, ProductListener> l;
    return l;
}

void reportAddError(const db::DbError& e)
{
    // The helper that failed may have its own box.
    LibErrorBoxes::show(e, db::ErrorBox{db::ErrorBox::Icon::Warning, QStringLiteral("Informtive message"),
                                        QStringLiteral("Adding product in master: ") + e.description() +
                                            u' ' + QString::number(e.number()) + u' ' + e.source()});
}

} // namespace

qint64 FindProductIdByName(const QSqlDatabase& cn, int companyId, const QString& name)
{
    const QString key = name.trimmed().toUpper().left(kNameLength);
    // Among several products of the same name the lowest id wins. When no row matches, the
    // conversion of the empty result gives the 0 that callers read as not found.
    return db::scalar(cn,
                      QStringLiteral("select PrdId from PrdMst where NewId = ? and upper(trim(PrdName)) = ? "
                                     "order by PrdId limit 1"),
                      {companyId, key})
        .toLongLong();
}

qint64 FindOrAddNamePart(const QSqlDatabase& cn, int part, const QString& text, int companyId,
                         bool companyOnly)
{
    Q_ASSERT(part >= 1 && part <= 5);
    // Table and column names cannot be bound, so they are built from the part number: part 3 gives
    // PrdMst3, PrdId3 and PrdName3. The text and the company are bound as parameters.
    const QString n = QString::number(part);
    const QString table = QStringLiteral("PrdMst") + n;
    const QString idCol = QStringLiteral("PrdId") + n;
    const QString nameCol = QStringLiteral("PrdName") + n;
    db::Params params{text.trimmed().toUpper()};
    QString sql = QStringLiteral("select ") + idCol + QStringLiteral(" from ") + table +
                  QStringLiteral(" where upper(trim(") + nameCol + QStringLiteral(")) = ?");
    // The condition and its parameter are added together, so the number of placeholders matches
    // the values in both cases.
    if (companyOnly) {
        sql += QStringLiteral(" and NewId = ?");
        params << companyId;
    }
    sql += QStringLiteral(" order by ") + idCol + QStringLiteral(" limit 1");
    const QVariant found = db::scalar(cn, sql, params);
    if (found.isValid() && !found.isNull())
        return found.toLongLong();
    const qint64 id =
        LibFun01::GetNextId(cn, QStringLiteral("Select max(") + idCol + QStringLiteral(") from ") + table,
                            QStringLiteral("Adding product"));
    // The new row records the given company even when the search covered all companies, so a part
    // written for one company can later serve another.
    db::exec(cn,
             QStringLiteral("insert into ") + table + QStringLiteral(" (") + idCol +
                 QStringLiteral(", NewId, ") + nameCol + QStringLiteral(") values (?, ?, ?)"),
             {id, companyId, text});
    return id;
}

qint64 AddProductByName(const QString& name, int companyId, int /*yearId*/, const QSqlDatabase& cn)
{
    if (name.trimmed().isEmpty())
        return 0;
    try {
        const QString control =
            CompanySettings::load(g().cnSys, companyId).text(CompanySettings::NumberControlOn);
        const QString numberControl = control.trimmed().isEmpty() ? QStringLiteral("0") : control;
        // Asked before the transaction: no file stays locked while the user chooses.
        const qint64 group = frmJZSelPrdGrp::choose(cn, companyId);

        db::Transaction tx(cn);
        if (const qint64 existing = FindProductIdByName(cn, companyId, name); existing > 0)
            return existing; // added by another user meanwhile: nothing to write
        qint64 parts[5] = {0, 0, 0, 0, 0};
        for (int i = 0; i < 5; ++i) {
            // The first part is written whatever the length, a later one only when at least one
            // character falls into it. A name of 85 characters fills three parts, of 40, 40 and 5;
            // at i = 3 it is shorter than 121, the loop ends, and the last two ids stay 0.
            if (i > 0 && name.size() < i * kPartLength + 1)
                break;
            parts[i] = FindOrAddNamePart(cn, i + 1, name.mid(i * kPartLength, kPartLength), companyId, false);
        }
        const qint64 prdId = LibFun01::GetNextId(cn, QStringLiteral("Select max(PrdId) from PrdMst"),
                                                 QStringLiteral("Adding product"));
        db::exec(cn,
                 QStringLiteral(
                     "insert into PrdMst (PrdId, NewId, PrdName, PrdSpec, PrdCode, Prdtype, PrdGrpId, "
                     "PrdUnit1Id, PrdMinLevel, PrdMaxLevel, PrdReOrd, PrdTerifCls, PrdIdMark, PrdChaptHead, "
                     "PrdNoCtrl, PrdExt1, PrdExt2, PrdId1, PrdId2, PrdId3, PrdId4, PrdId5) values "
                     "(?, ?, ?, '', '', 3, ?, 1, 0, 0, 0, '', '', '', ?, '', '', ?, ?, ?, ?, ?)"),
                 {prdId, companyId, name.left(kNameLength), group, numberControl, parts[0], parts[1],
                  parts[2], parts[3], parts[4]});
        tx.commit();
        return prdId;
    } catch (const db::DbError& e) {
        reportAddError(e);
        return 0;
    }
}

qint64 FindOrAddProduct(const QString& name, int companyId, int yearId, const QSqlDatabase& cn)
{
    // The search has its own handler, so a failed search returns 0 and is not taken for a missing
    // name, which would lead on to an addition.
    try {
        if (const qint64 id = FindProductIdByName(cn, companyId, name); id > 0)
            return id;
    } catch (const db::DbError& e) {
        reportAddError(e);
        return 0;
    }
    return AddProductByName(name, companyId, yearId, cn);
}

int AddProductListener(ProductListener listener)
{
    static int next = 0;
    // Handles start at 1 and are not given out again after a removal, so an old handle does not
    // reach a later listener.
    listeners().insert(++next, std::move(listener));
    return next;
}

void RemoveProductListener(int handle)
{
    listeners().remove(handle);
}

void AddProductToOpenForms(qint64 productId, const QString& name)
{
    // Widgets exist only under a QApplication. In a process without one the combo boxes are
    // skipped and the listeners are still called.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        for (QWidget* w : QApplication::allWidgets()) {
            auto* combo = qobject_cast<QComboBox*>(w);
            if (!combo)
                continue;
            const QString n = combo->objectName();
            if (n.compare(QLatin1String("cmbPrd"), Qt::CaseInsensitive) != 0 &&
                n.compare(QLatin1String("cboPrd"), Qt::CaseInsensitive) != 0)
                continue;
            if (combo->findData(productId) >= 0)
                continue;
            combo->addItem(name, productId);
        }
    }
    // A listener may remove itself (its form closing): call a copy.
    const QList<ProductListener> current = listeners().values();
    // A listener registered during this loop is not in the copy and first hears of the next
    // product.
    for (const ProductListener& l : current)
        l(productId, name);
}

} // namespace JZUtil01
