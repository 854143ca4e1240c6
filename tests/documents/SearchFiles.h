// The files the search and picker tests read: the masters file of company 1 with the parties 100
// "Ravi Traders" and 101 "Mohan Stores" (the cash account 1 comes with the file), and the year file
// of company 1, year 2; and a document header of theirs written in one line.
#pragma once

#include "TestData.h"
#include "TestDb.h"

struct SearchFiles
{
    QSqlDatabase year, master;
};

inline SearchFiles searchFiles(TestDb& t)
{
    SearchFiles f;
    f.master = t.make("M1.sdb", db::FileKind::Masters);
    f.year = t.make("T1_2.sdb", db::FileKind::Year);
    TestData::Masters(f.master).account(100, "Ravi Traders", 4).account(101, "Mohan Stores", 4);
    return f;
}

// A header: key, kind, prefix, number, ISO date and party (Act1Id).
inline TestData::Doc searchDoc(qint64 id, int docId, const char* prefix, qint64 number, const char* date,
                               qint64 party)
{
    return TestData::Doc(docId, prefix, number).id(id).date(date).party(party);
}
