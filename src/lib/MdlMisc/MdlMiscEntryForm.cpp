#include "MdlMiscEntryForm.h"

#include "Globals.h"
#include "LibFun01.h"
#include "db/DbError.h"
#include "db/Query.h"

#include <QSqlQuery>
#include <QWidget>

namespace MdlMisc {

const QList<EntryFormField>& entryFormFields()
{
    static const QList<EntryFormField> fields{
        {"DueDate", {"TxtDueDays", "DTPDueDate", "LblDueDay", "LblDueDt"}},
        {"DocAct", {"txtActCode", "cmbActName", "LblDocAct"}},
        {"DcNo", {"TxtDcNo", "DTPDCDate", "LblDcNo", "LblDCDt", "CmdDC", "txtTPT"}},
        {"GRNNo", {"txtGRNNo", "DTPGRNDate", "LblGrnNo", "LblGrnDt", "CmdGRN"}},
        {"PONo", {"TxtOrderNo", "DTPOrderDate", "LblOrdNo", "LblOrdDt"}},
        {"SMan", {"lblSMan", "txtSMan", "cmbSMan"}},
        {"BillNo", {"TxtBillNo", "DTPBillDate", "LblBillNo", "LblBillDt"}},
        {"DispDocNo", {"TxtDispDocNo", "DTPDispDocDate", "LblDispNo", "LblDispDt"}},
        {"DispThrough", {"TxtDispTrue", "LblDispThru"}},
        {"Destination", {"TxtDestination", "LblDest"}},
        {"TermsDelevary", {"TxtTermDelevary", "LblTerm"}},
        {"DiscVal", {"TxtDiscRate", "TxtDiscVal", "LblDisc"}},
        {"STaxVal", {"TxtSTaxRate", "TxtSTaxVal", "CboTax"}},
        {"SurVal", {"TxtSurRate", "TxtSurVal", "lblSur"}},
        {"TOTVal", {"TxtTOTRate", "TxtTOTVal", "lblTot"}},
        {"AddOthVal", {"TxtAORate", "TxtAOVal", "LblAO"}},
        {"LessOthVal", {"TxtLORate", "TxtLOVal", "LblLO"}},
        {"DocRmk", {"txtRmk", "lblRmk"}},
        {"LRNo", {"txtLRNo", "DTPLRDate", "lblLRNo", "lblLRDt"}},
        {"FreightVal", {"CmbFrieghtType", "TxtFrieghtValue", "LblFrType", "LblFrVal"}},
    };
    return fields;
}

void ApplyEntryFormDef(QWidget* form, int companyId, int docId)
{
    if (!form)
        return;
    QStringList columns;
    for (const EntryFormField& f : entryFormFields())
        columns << QLatin1String(f.column);
    QList<QVariant> values;
    bool hasRow = false;
    try {
        QSqlQuery q = db::exec(g().cnSet,
                               QStringLiteral("SELECT %1 FROM EntFrmDef WHERE NewId = ? AND DocId = ? "
                                              "ORDER BY EntFrmDefId LIMIT 1")
                                   .arg(columns.join(QStringLiteral(", "))),
                               {companyId, docId});
        hasRow = q.next();
        for (int i = 0; hasRow && i < columns.size(); ++i)
            values << q.value(i);
    } catch (const db::DbError&) { // the form opens with the visibility it has
        return;
    }

    QMultiHash<QString, QWidget*> controls;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty())
            controls.insert(w->objectName().toUpper(), w);
    }
    const QList<EntryFormField>& fields = entryFormFields();
    for (int i = 0; i < fields.size(); ++i) {
        for (const QString& name : fields.at(i).controls) {
            const QList<QWidget*> matching = controls.values(name.toUpper());
            if (matching.isEmpty())
                continue;
            bool visible = true;
            if (hasRow) {
                const QVariant& v = values.at(i);
                if (v.isNull())
                    continue;
                visible = LibFun01::Val(v.toString()) != 0;
            } else if (name == QLatin1String("txtTPT")) {
                continue;
            }
            for (QWidget* w : matching)
                w->setVisible(visible);
        }
    }
}

} // namespace MdlMisc
