// The sales account's pair of header boxes (code and name list), checked the same way in the bill
// and in its return window once either box is left.
#pragma once

class QComboBox;
class QLineEdit;

namespace SalesAccountBox {

// The code box left: the code looked up among the company's sales accounts and the check applied
// (a refusal shown with the keyboard kept in the box; an account found named in the list). A
// failed read is reported and changes nothing.
void codeLeft(QLineEdit* code, QComboBox* name);

// The name list left: as codeLeft, by the name in the list.
void nameLeft(QLineEdit* code, QComboBox* name);

} // namespace SalesAccountBox
