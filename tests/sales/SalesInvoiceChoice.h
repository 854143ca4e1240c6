// The company's choice of the form its Sales Invoice menu opens, made as the entry-form setting
// window saves it.
#pragma once

#include "EntryFormSetting.h"

#include <QString>

#include <functional>

namespace SalesInvoiceChoice {

// Chooses the form (its entry-form name) for Sales Invoice with the options an untouched setting
// window leaves, changed as given; fails the running test where the catalogue lacks either.
void choose(const QString& formName, const std::function<void(EntryFormSetting::Options&)>& change = {});

// Each place a refusal may send the operator to, as it is named where the menu does not open it now:
// its words and the way to choose it.
struct Places
{
    QString window;    // the sales window as its settings are now
    QString windowSet; // the sales window under other settings
    QString classic;
    QString lineTax; // the form with tax on every line
    QString card;    // the card-payment form
    QString twoInOne;
    QString twoInOneNoSalesman; // the two-in-one form without salesman
    QString shortTwoInOne;
};
Places places();

} // namespace SalesInvoiceChoice
