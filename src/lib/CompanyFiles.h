// The open company's data files, as one value that every report build takes: the year's postings
// and documents, the masters, the work tables of DataWork.mdb, the settings catalogue
// (VMDATSet1.mdb: the document kinds and their stock direction) and the company's settings file.
// A build uses the ones it needs; tests fill the ones their fixture makes.
#pragma once

#include <QSqlDatabase>

struct CompanyFiles
{
    QSqlDatabase year;
    QSqlDatabase masters;
    QSqlDatabase work;
    QSqlDatabase catalogue;
    QSqlDatabase settings;

    // The files of the company and year open in the program.
    static CompanyFiles current();
};
