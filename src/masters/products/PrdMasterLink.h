// What the product master window shares with the dialogs it opens: its masters connection, whether
// the next dialog adds or edits, the id worked on, whether the dialog saved, and the keys of the
// tree's selected node and of its parent and grandparent ("'S12'" and its like; the root "G").
#pragma once

#include <QSqlDatabase>
#include <QString>

struct PrdMasterLink
{
    QSqlDatabase CnView;
    bool blnAdd = false;
    qint64 intId = 0;
    bool blnAddOk = false;
    QString nodeKey;
    QString parentKey;
    QString grandKey;

    // The type letter of a key ("G", "S", "P"; "" for the root or none) and its id.
    static QString keyType(const QString& key) { return key.size() > 2 ? key.mid(1, 1) : QString(); }
    static qint64 keyId(const QString& key)
    {
        return key.size() > 3 ? key.mid(2, key.size() - 3).toLongLong() : 0;
    }
    static QString makeKey(const QString& type, qint64 id)
    {
        return QStringLiteral("'%1%2'").arg(type).arg(id);
    }
};
