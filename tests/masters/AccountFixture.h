// A company open for the account tests: system database, masters file with the starting groups
// and accounts (company 1), and year files listed in OldMst, all in a fresh folder that is the
// data folder. The open year is the first one added.
#pragma once

#include "Globals.h"
#include "TestDb.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class AccountFixture
{
public:
    AccountFixture();
    ~AccountFixture();

    // Adds a year of company 1 (OldMst row and its file); the first one added is opened as cnYear.
    QSqlDatabase addYear(int yearId, const QDate& from, const QString& fileName);

    // Adds an account of company 1 and returns its id.
    qint64 addAccount(qint64 id, const QString& name, qint64 groupId, const QString& code = QString());

    // Rows of a masters table, with an optional condition.
    qint64 count(const QString& table, const QString& where = QString(),
                 const QVariantList& params = {}) const;

    TestDb files;
    QSqlDatabase sys;
    QSqlDatabase masters;
    QSqlDatabase settings; // the company's settings file (its posting definitions)
};
