// The reduced product entry form: the product entry dialog with a single name part that is the
// product's name (each product owns its part-1 value), without extra fields, additional
// details or identification mark; codes are always the group code and three digits, and
// F12 does not save. A product renamed to another product's name is refused ("This name already
// exists."), as a new one is: a product's name is unique in its company, and two products of one
// name could not be told apart in any list, look-up by name or import.
#pragma once

#include "FrmProductAddMaster.h"

class FrmPrdAddSmall : public FrmProductAddMaster
{
    Q_OBJECT
public:
    explicit FrmPrdAddSmall(PrdMasterLink& link, QWidget* parent = nullptr);
};
