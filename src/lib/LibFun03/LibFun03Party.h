// Excise opening balances of the CENVAT and PLA registers, the product whose number range holds a
// typed number, and the side on which a document kind posts its party.
#pragma once

#include <QDate>

namespace LibFun03 {

// Duty heads of the excise registers.
enum DutyKind { Excise = 1, EducationCess = 2, HigherEducationCess = 3 };

// CENVAT credit before the date, for the open company and year: the head's amount over the Ex1
// rows of ExDocId 225 dated before the date and the year's opening row, less the same over
// ExDocId 226 (ExciseDuty::cenvatBefore). 0 for another kind.
// A failed query shows the head's notice box and propagates (db::DbError, reported).
double GetOpeningCenvatBalance(int dutyKind, const QDate& date);

// PLA balance before the date: the head's debits less its credits over the PLA rows of the open
// company and year dated before the date and its opening row (ExciseDuty::plaBefore, with the
// opposite sign). 0 for another kind. Failures as above.
double GetOpeningPlaBalance(int dutyKind, const QDate& date);

// The product (masters file, g().cnMaster) whose range, extra fields 6 (start) and 7 (end) read
// as numbers, encloses the number; the lowest product id when ranges overlap; 0 when none.
qint64 FindProductByCodeRange(qint64 number);

// 1 when a document of the kind debits the party, 2 when it credits it, 0 when it has no party effect.
int GetPartyEffectOfDocType(int docId);

} // namespace LibFun03
