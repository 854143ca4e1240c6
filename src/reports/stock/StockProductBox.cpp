/*
 * Keeps a code box and a name combo on the same product. The combo's items carry the product ids
 * as their data, which is how an id finds its name in the list. Text typed in either box is looked
 * up in the masters when the box is left, while a search result goes straight to choose. Setting
 * the boxes from code raises neither editingFinished nor activated, so filling one box does not
 * start the lookup of the other.
 */
#include "StockProductBox.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "FormLayout.h"
#include "Globals.h"
#include "PrdSearchDialog.h"
#include "RefusalBox.h"
#include "StockLedgerBuild.h"
#include "TypeAhead.h"
#include "db/Query.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

// The widgets and this object are all made for form and go with it. Two grid rows are taken, row
// and row + 1.
StockProductBox::StockProductBox(QWidget* form, QGridLayout* grid, int row, const QString& searchCaption)
    : QObject(form), m_form(form)
{
    cboProduct = new QComboBox(form);
    cboProduct->setObjectName(QStringLiteral("cboProduct"));
    cboProduct->setEditable(true);
    // Typed text is only looked up; without this, Enter would add it to the list as an item that
    // has no product id.
    cboProduct->setInsertPolicy(QComboBox::NoInsert);
    auto* nameLabel = new QLabel(QStringLiteral("Product Name:"), form);
    nameLabel->setBuddy(cboProduct);
    grid->addWidget(nameLabel, row, 0);
    grid->addWidget(cboProduct, row, 1, 1, 3);
    txtPrdId =
        FormLayout::addLineEdit(form, grid, row + 1, QStringLiteral("txtPrdId"), QStringLiteral("Code"), 20);
    cmdAdvSrchPrd = FormButtons::make(searchCaption, QStringLiteral("cmdAdvSrchPrd"), form);
    grid->addWidget(cmdAdvSrchPrd, row + 1, 2, 1, 2);
    connect(txtPrdId, &QLineEdit::editingFinished, this, &StockProductBox::codeLeft);
    // Enter, leaving the box and a pick from the list all lead to nameLeft, so it can run more
    // than once for one choice; its comparison with productId() ends the repeats.
    connect(cboProduct->lineEdit(), &QLineEdit::editingFinished, this, &StockProductBox::nameLeft);
    connect(cboProduct, &QComboBox::activated, this, &StockProductBox::nameLeft);
    connect(cmdAdvSrchPrd, &QPushButton::clicked, this, &StockProductBox::search);
}

qint64 StockProductBox::productId() const
{
    // Gives 0 when no product is chosen, whether Tag is unset or holds 0.
    return txtPrdId->property("Tag").toLongLong();
}

QString StockProductBox::code() const
{
    return txtPrdId->text().trimmed();
}

void StockProductBox::fill()
{
    cboProduct->clear();
    try {
        QSqlQuery q =
            db::exec(g().cnMaster,
                     QStringLiteral("SELECT PrdId, PrdName FROM PrdMst WHERE NewId = ? ORDER BY PrdName"),
                     {g().intCompId});
        while (q.next())
            cboProduct->addItem(q.value(1).toString(), q.value(0));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
    // The first item added to an empty combo becomes the current one, so the selection is taken
    // away after the loop. The same happens after a failed read.
    cboProduct->setCurrentIndex(-1);
    cboProduct->setEditText(QString());
}

void StockProductBox::keepFocus(QWidget* box)
{
    // Enter moves on after the box is left; the box takes the focus back once it has, and the keys
    // typed meanwhile go to it.
    TypeAhead::focusLater(box);
}

void StockProductBox::codeLeft()
{
    const QString typed = code();
    if (typed.isEmpty() || FormButtons::focusGoesToLeaving())
        return;
    qint64 id = 0;
    try {
        id = StockLedger::productByCode(g().cnMaster, g().intCompId, typed);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    // The name and Tag are cleared so that no earlier product stays chosen behind an unknown code.
    // The typed code stays in its box to be corrected.
    if (id <= 0) {
        cboProduct->setCurrentIndex(-1);
        cboProduct->setEditText(QString());
        txtPrdId->setProperty("Tag", QVariant());
        RefusalBox::show(StockLedger::unknownCode(), m_form);
        keepFocus(txtPrdId);
        return;
    }
    txtPrdId->setProperty("Tag", id);
    // For a product that is not in the list findData gives -1, and setting that index empties the
    // text. The name read from the masters therefore has to be set afterwards.
    const int index = cboProduct->findData(id);
    cboProduct->setCurrentIndex(index);
    if (index < 0)
        cboProduct->setEditText(StockLedger::productName(g().cnMaster, id));
}

void StockProductBox::nameLeft()
{
    // In this case the name is neither looked up nor refused, so no refusal pulls the focus back.
    if (FormButtons::focusGoesToLeaving())
        return;
    const QString typed = cboProduct->currentText().trimmed();
    // Emptying the name drops the choice: the code and the product id go with it, without a
    // message.
    if (typed.isEmpty()) {
        txtPrdId->clear();
        txtPrdId->setProperty("Tag", QVariant());
        return;
    }
    qint64 id = 0;
    try {
        id = StockLedger::productByName(g().cnMaster, g().intCompId, typed);
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
        return;
    }
    // The mirror of codeLeft: here the code and Tag go, and the typed name stays to be corrected.
    if (id <= 0) {
        txtPrdId->clear();
        txtPrdId->setProperty("Tag", QVariant());
        RefusalBox::show(StockLedger::unknownName(), m_form);
        keepFocus(cboProduct);
        return;
    }
    // The name still belongs to the chosen product, so its code and name need not be read again.
    if (id == productId())
        return;
    choose(id);
}

// Tag is set before the masters are read, so the product stays chosen even when reading its code
// or name fails and is reported.
void StockProductBox::choose(qint64 id)
{
    txtPrdId->setProperty("Tag", id);
    try {
        txtPrdId->setText(StockLedger::productCode(g().cnMaster, id));
        const int index = cboProduct->findData(id);
        cboProduct->setCurrentIndex(index);
        if (index < 0)
            cboProduct->setEditText(StockLedger::productName(g().cnMaster, id));
    } catch (const std::exception& e) {
        FormErrors::report(e, QStringLiteral("Informative message"));
    }
}

void StockProductBox::search()
{
    // No value leaves the boxes as they are, an id above 0 is chosen, and anything else clears the
    // choice.
    const std::optional<qint64> chosen = PrdSearchDialog::pickOne();
    if (!chosen)
        return;
    if (*chosen > 0) {
        choose(*chosen);
    } else {
        // A cancelled search leaves no product chosen.
        txtPrdId->clear();
        cboProduct->setCurrentIndex(-1);
        cboProduct->setEditText(QString());
        txtPrdId->setProperty("Tag", 0);
    }
}
