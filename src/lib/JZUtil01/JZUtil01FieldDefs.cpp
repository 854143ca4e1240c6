/*
 * Reads the field definitions of a document kind and shows or hides the form's controls and grid
 * columns by them. The rows are all read before the form is touched, so a failed query leaves the
 * form as it was. Controls are found by name in an index built once per call, grid columns by
 * their number. Rows take effect in the query's order.
 */
#include "JZUtil01FieldDefs.h"

#include "Globals.h"
#include "LibErrorBoxes.h"
#include "Msg.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QAbstractItemView>
#include <QHash>
#include <QSqlQuery>
#include <QTableView>
#include <QWidget>

namespace JZUtil01 {

// The extern declaration in the header gives this const pointer external linkage; without it the
// name would be private to this source file.
const char* const kNewReleaseMessage = "This is new release of 'Zentavo'. Please make X1, X2 files for this "
                                       "company. For assistance please contact"
                                       "\n\nVelmora support department\nsupport@velmora.in";

namespace {

// One FormDef2 row, its texts trimmed and its nulls already turned into empty text or 0 by the
// query. name2 holds a column number in a grid row and a control name in any other row.
struct Def
{
    QString type;
    QString name;
    QString name2;
    QString label;
    int required = 0;
};

// The form's controls by upper-case name; several controls may share a name.
QMultiHash<QString, QWidget*> controlsByName(QWidget* form)
{
    QMultiHash<QString, QWidget*> map;
    const QList<QWidget*> all = form->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->objectName().isEmpty())
            map.insert(w->objectName().toUpper(), w);
    }
    return map;
}

QTableView* itemGrid(QWidget* form)
{
    // The first match is taken. A form without such a grid gives null, and the rows for grid
    // columns then change nothing.
    const QList<QTableView*> grids = form->findChildren<QTableView*>();
    for (QTableView* t : grids) {
        if (t->objectName().compare(QLatin1String("Fg"), Qt::CaseInsensitive) == 0)
            return t;
    }
    return nullptr;
}

} // namespace

bool ApplyFormFieldDefs(QWidget* form, int docId)
{
    if (!form)
        return false;
    QList<Def> defs;
    try {
        QSqlQuery q = db::exec(
            g().cnSet,
            QStringLiteral("SELECT IFNULL(b.CtrlType, ''), IFNULL(b.CtrlName, ''), "
                           "IFNULL(b.CtrlName2, ''), IFNULL(b.CtrlLblname, ''), IFNULL(b.Required, 0) "
                           "FROM FormDef1 a INNER JOIN FormDef2 b ON a.FormDef1Id = b.FormDef1Id "
                           "WHERE a.NewId = ? AND a.DocId = ? ORDER BY b.CtrlType, b.FormDef2Id"),
            {g().intCompId, docId});
        while (q.next())
            defs << Def{q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                        q.value(2).toString().trimmed(), q.value(3).toString().trimmed(), q.value(4).toInt()};
    } catch (const db::DbError& e) {
        // This test comes first so that an error that carries its own box is shown through it,
        // even if its text would also match the missing table test below.
        if (db::isCollision(e) || e.box()) {
            LibErrorBoxes::show(e, db::ErrorBox{db::ErrorBox::Icon::Warning,
                                                QStringLiteral("Informative message"), QString()});
        } else if (e.description().contains(QLatin1String("no such table"), Qt::CaseInsensitive)) {
            Msg::show(QString::fromUtf8(kNewReleaseMessage), Msg::Icon::Warning,
                      QStringLiteral("Important message"));
        } else {
            Msg::show(QStringLiteral("Update customisation settings: ") + e.description() + u' ' +
                          QString::number(e.number()) + u' ' + e.source(),
                      Msg::Icon::Warning, QStringLiteral("Informative message"));
        }
        return false;
    }

    const QMultiHash<QString, QWidget*> controls = controlsByName(form);
    QTableView* grid = itemGrid(form);
    for (const Def& d : defs) {
        if (d.type.compare(QLatin1String("FG"), Qt::CaseInsensitive) == 0) {
            bool isNumber = false;
            const int column = d.name2.toInt(&isNumber);
            // A column number that is not numeric, is negative or lies past the end is passed
            // over. In a grid of 7 columns the numbers 0 to 6 are accepted and 7 is not.
            if (d.required == 0 && grid && isNumber && column >= 0 && grid->model() &&
                column < grid->model()->columnCount())
                // Hidden rather than narrowed to nothing: the view's arrow keys, Home and End
                // and its editing then pass the column, as they pass a column nobody can see.
                grid->setColumnHidden(column, true);
            // A grid row ends here, so its names are not looked up among the controls.
            continue;
        }
        // Where two rows name the same control, the later row decides whether it shows.
        for (const QString& name : {d.name, d.label, d.name2}) {
            if (name.isEmpty())
                continue;
            const QList<QWidget*> matching = controls.values(name.toUpper());
            for (QWidget* w : matching)
                w->setVisible(d.required != 0);
        }
    }
    return true;
}

} // namespace JZUtil01
