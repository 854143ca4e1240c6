// The text bill of the excise trading invoice ("Bill.txt"): the values alone at the places of the
// pre-printed excise invoice, the invoice number double width, the body condensed. Besides the
// invoice it prints its excise particulars: the RG23D entry and page, the duty per unit and in
// total, the buyer's excise registration and, from the purchase the first line's RG entry was
// received by, the supplier's registration, bill number and purchase lines. A layout on the text
// bill engine: the invoice's lines fill seven places at least and never break a page.
#pragma once

#include "TextBillEngine.h"

namespace ExciseSaleBill {

const TextBill::Layout& layout();

// Prints invoice spId (kind 2) for the open company.
TextBill::Outcome PrintBill(qint64 spId);

// The sales tax types of the invoice, stored by their code (1 for the first).
QString taxTypeName(int code);
QStringList taxTypeNames();

} // namespace ExciseSaleBill
