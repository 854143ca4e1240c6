// A company for the excise tests: the settings tests' company with its first year (1 Apr 2024 to
// 31 Mar 2025) open, so every global the windows read is set. Duty rows are written as the
// excise manufacturing purchase (CENVAT credits, Ex1 kind 225), the debit entry and the challan
// write them.
#pragma once

#include "ExciseDuty.h"

#include <QDate>
#include <QString>

namespace ExciseFixture {

// Opens the company (a fresh copy per test).
void openCompany();

// A CENVAT credit of an excise manufacturing purchase line dated isoDate.
void credit(const QString& isoDate, double excise, double educationCess = 0, double higherCess = 0,
            const QString& prefix = QStringLiteral("EP"), qint64 number = 1, qint64 productId = 0);
// A debit entry saved through its store: invoices 1 to 5, the CENVAT and PLA amounts given.
qint64 debitEntry(const QString& isoDate, const ExciseDuty::Heads& cenvat, const ExciseDuty::Heads& pla,
                  const QString& prefix = QStringLiteral("DE"));
// A PLA deposit as a challan's row, with its voucher (File1 kind 176) of the number given.
void deposit(const QString& isoDate, const ExciseDuty::Heads& credits, qint64 number = 1);

} // namespace ExciseFixture
