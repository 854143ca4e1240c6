// The net a saved document prints: the amount its save posted to the party, so that a bill agrees
// with the books. A line's amount is worked out when it is typed, from the rate as typed; the rate
// is then stored to its decimals, so adding the stored lines up again can land a paisa away
// (3 x 33.335 less 2.5 %: posted 98.00, re-added 98.01). A document that posted no accounts
// voucher (a challan, a quotation, a document saved without posting) has nothing better than its
// stored lines and footer added up.
#pragma once

#include <QSqlDatabase>

namespace Printing {

// The net of document spId on the year's connection cn, rupees to the paisa.
double SavedNet(qint64 spId, const QSqlDatabase& cn);

// The net of the sales return that sales bill spId took off its own gross (a two-in-one pair saved
// with the return netted in), rupees to the paisa; 0 when the bill carries no return, or carries
// one beside its net. Told by the figures: the bill's lines and footer then add up to its saved net
// plus the return's, so a print that shows them must show the return too to give the net. A return
// whose tax, of the bill's kind and rate, the bill's own tax reversed came off before that tax: its
// net less that tax.
double NettedReturn(qint64 spId, const QSqlDatabase& cn);

} // namespace Printing
