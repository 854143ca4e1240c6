// The edit/delete password that entry forms and masters ask before they change or remove a
// saved document (unless the company's settings say not to ask).
#pragma once

#include <QDate>
#include <QString>

namespace VMChkRgt {

// True when the edit or delete may go on: the password typed into the prompt frmEdtDelPass
// matches the company's edit/delete password. A wrong password gives the refusal message; a
// prompt closed without OK refuses silently. The user and the document date do not change the outcome.
bool CheckEditDeletePassword(int userId, const QDate& documentDate);

} // namespace VMChkRgt
