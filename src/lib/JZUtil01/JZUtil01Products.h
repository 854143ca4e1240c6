// Adding a product by name on the spot, from an entry form whose user typed a name the master
// does not hold, and offering a new product at once in the product lists of the open forms.
//
// The product is added in one transaction on the masters file: its name parts (PrdMst1 to
// PrdMst5), then the PrdMst row, each key the largest plus one read inside the transaction. The
// sub group is asked before the transaction begins, so no write lock is held while the user
// chooses. A failure adds nothing and gives 0, so no line gets a product that does not exist.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace JZUtil01 {

// The PrdId of the company's product whose name, trimmed and in upper case (its first 200
// characters), equals the name's; 0 when there is none. A database error propagates.
qint64 FindProductIdByName(const QSqlDatabase& cn, int companyId, const QString& name);

// Adds a product of that name and returns its PrdId; cn is the masters file. The user chooses
// its sub group in the dialog frmJZSelPrdGrp (0 when the company has none); it is a finished
// product ("3") with unit 1, no code, and the company's product number control. A product of
// that name that exists by the time the transaction runs (another user added it a moment ago) is
// returned instead of a second one. yearId is not used. On a database error the box "Adding
// product in master: ..." is shown, nothing is added and 0 is returned; an empty name adds nothing
// and gives 0.
qint64 AddProductByName(const QString& name, int companyId, int yearId, const QSqlDatabase& cn);

// The look-up-then-add service the entry forms call when the user agreed to add a typed name:
// the existing product of that name, else a new one (AddProductByName). 0 on failure.
qint64 FindOrAddProduct(const QString& name, int companyId, int yearId, const QSqlDatabase& cn);

// A form with a product list registers a listener to be told of every product added while it is
// open; the handle removes it again (in the form's destructor).
using ProductListener = std::function<void(qint64 productId, const QString& name)>;
int AddProductListener(ProductListener listener);
void RemoveProductListener(int handle);

// Offers a new product at once in every open entry form: each open combo box named cmbPrd or
// cboPrd (compared without regard to case) gets the name with the id as item data, unless it
// already holds that id; then every registered listener is told.
void AddProductToOpenForms(qint64 productId, const QString& name);

// The id of the name part in PrdMst<part> (1 to 5) whose text, trimmed and in upper case, equals
// that of text; a row with the next key is added when there is none. With companyOnly the search
// is limited to the company's rows. Runs inside the caller's transaction on cn.
qint64 FindOrAddNamePart(const QSqlDatabase& cn, int part, const QString& text, int companyId,
                         bool companyOnly);

} // namespace JZUtil01
