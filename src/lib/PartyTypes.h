// The account group types whose accounts are parties: the debtors and creditors a document, a
// product's supplier or a party report names. An owner may keep his debtors under a group of type
// Customer (CUST) or his creditors under Supplier (SUPL) as well as under the older types, so
// every place that asks for a party takes its list from here.
#pragma once

#include <QString>
#include <QStringList>

namespace PartyTypes {

// ASST, LIAB, EMPY, PRTY, CUST and SUPL.
QStringList parties();

// The parties' types and CASH: a cash account stands as the party of a cash document.
QStringList partiesOrCash();

// A window's own list of party group types with CUST and SUPL added: a window whose list differs
// from parties() keeps its own types and offers the customers' and suppliers' groups too.
QStringList withCustomersAndSuppliers(QStringList types);

// Whether the group type (as stored: blanks and case do not matter) is in the list.
bool contains(const QStringList& types, const QString& type);

// The group types whose accounts carry an address and registrations in the account master:
// ASST, LIAB, EMPY, CUST and SUPL.
bool hasAddress(const QString& type);

} // namespace PartyTypes
