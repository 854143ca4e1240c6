// The program's state of a company with one year open, on files of a TestDb: masters, settings and
// year files (M1.sdb, X1.sdb, T1_2.sdb), optionally the system file with the company's row and its
// option strings; company 1, year 2 (1 Apr 2024 to 31 Mar 2025), user 1, no edit password asked.
#pragma once

#include "TestDb.h"

#include <QDate>
#include <QString>

struct OpenYear
{
    bool system = true;                     // the system file with the company's row (its NewRes1, NewRes2)
    QString newRes1, newRes2;               // the company's option strings
    QDate lastDocDate = QDate(2024, 5, 10); // the date a new document proposes
};

// Sets the program's state of the open year; the files live as long as the TestDb.
void openYear(TestDb& db, const OpenYear& year = {});
