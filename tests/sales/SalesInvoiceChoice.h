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

} // namespace SalesInvoiceChoice
