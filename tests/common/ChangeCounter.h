// SQLite's change counter of a file (header bytes 24 to 27): one more for each commit that wrote
// the file, none for a transaction that wrote nothing, so a test of several processes tells by it
// how many of them wrote. 0 for a file that cannot be read.
#pragma once

#include <QFile>
#include <QString>
#include <QtEndian>

inline quint32 changeCounter(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = f.read(28);
    return header.size() < 28 ? 0 : qFromBigEndian<quint32>(header.constData() + 24);
}
