/*
 * Looks up one product by code or by name and shows its stock, levels, tax and rates as on a date.
 * The code box and the name list are kept in step: leaving either one runs checkCode or checkName,
 * which finds the product, fills the other box and stores the id in the "Tag" property of
 * TxtPrdCode. show_ reads only that id, not the texts. m_checkedCode and m_checkedName remember
 * what was last looked up, so that leaving an unchanged box does not search again or clear the
 * figures.
 */
#include "FrmPrdStk.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "LibFun01Keys.h"
#include "Msg.h"
#include "PrdQuickStock.h"
#include "TypeAhead.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString& stkTitle()
{
    static const QString t = QStringLiteral("Message");
    return t;
}

} // namespace

FrmPrdStk::FrmPrdStk(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPrdStk"));
    setWindowTitle(QStringLiteral("Product Stock"));
    setAttribute(Qt::WA_DeleteOnClose);

    TxtPrdCode = new QLineEdit(this);
    TxtPrdCode->setObjectName(QStringLiteral("TxtPrdCode"));
    // Holds the id of the product found, with 0 for none; checkCode and checkName set it and show_
    // reads it.
    TxtPrdCode->setProperty("Tag", 0);
    CboPrd = new QComboBox(this);
    CboPrd->setObjectName(QStringLiteral("CboPrd"));
    CboPrd->setEditable(true);
    // Without this, pressing Enter on a typed text would add it to the list as if it were a
    // product.
    CboPrd->setInsertPolicy(QComboBox::NoInsert);
    dtpDate = new QDateEdit(QDate::currentDate(), this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    dtpDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDate->setCalendarPopup(true);
    CmdShow = FormButtons::make(QStringLiteral("&Show"), QStringLiteral("CmdShow"), this);
    CmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("CmdClose"), this);
    connect(CmdShow, &QPushButton::clicked, this, &FrmPrdStk::show_);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(TxtPrdCode, &QLineEdit::editingFinished, this, &FrmPrdStk::checkCode);
    connect(CboPrd->lineEdit(), &QLineEdit::editingFinished, this, &FrmPrdStk::checkName);
    // The apostrophe is never part of a code or a name.
    for (QLineEdit* box : {TxtPrdCode, CboPrd->lineEdit()})
        connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
            // setText does not emit textEdited, so removing the character does not call this
            // handler again.
            if (text.contains(u'\''))
                box->setText(QString(text).remove(u'\''));
        });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Product Name :"), this), 0, 0);
    grid->addWidget(TxtPrdCode, 0, 1);
    grid->addWidget(CboPrd, 0, 2, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("As On Date :"), this), 1, 0);
    grid->addWidget(dtpDate, 1, 1);
    // The order is fixed: show_ fills the labels by position, so a figure added or moved here
    // needs the same change in its list of texts.
    const QList<QPair<QString, QString>> figures{
        {QStringLiteral("LblStk"), QStringLiteral("Stock")},
        {QStringLiteral("LblMaxLvl"), QStringLiteral("Max Level")},
        {QStringLiteral("LblMinLvl"), QStringLiteral("Min Level")},
        {QStringLiteral("LblLocation"), QStringLiteral("Location")},
        {QStringLiteral("lblTaxType"), QStringLiteral("Tax Type")},
        {QStringLiteral("lblTaxPercent"), QStringLiteral("Tax Percent")},
        {QStringLiteral("lblSalRate"), QStringLiteral("Sales Rate")},
        {QStringLiteral("lblMrp"), QStringLiteral("M R P")},
        {QStringLiteral("lblSRateA"), QStringLiteral("Sales Rate:- A")},
        {QStringLiteral("lblSRateB"), QStringLiteral("Sales Rate:- B")},
        {QStringLiteral("lblSRateC"), QStringLiteral("Sales Rate:- C")},
        {QStringLiteral("lblSRateD"), QStringLiteral("Sales Rate:- D")},
        {QStringLiteral("lblSRateE"), QStringLiteral("Sales Rate:- E")}};
    for (int i = 0; i < figures.size(); ++i) {
        auto* value = new QLabel(this);
        value->setObjectName(figures.at(i).first);
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setMinimumWidth(100);
        // Three blocks below the two input rows hold 4, 4 and 5 figures. Figure 5, "Tax Percent",
        // gets row 2 + (5 - 4) = 3 and column 2, with its value in column 3; figure 9, "Sales
        // Rate:- B", gets row 3 and column 4.
        const int row = 2 + (i < 4 ? i : (i < 8 ? i - 4 : i - 8));
        const int column = i < 4 ? 0 : (i < 8 ? 2 : 4);
        grid->addWidget(new QLabel(figures.at(i).second, this), row, column);
        grid->addWidget(value, row, column + 1);
        m_figures << value;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(FormButtons::row({CmdShow, CmdClose}));
    // Twips become pixels, with the width stretched by 1.4: at 96 dpi the window is about 628 by
    // 281 pixels.
    const double pixelsPerTwip = logicalDpiX() / 1440.0;
    resize(int(6735 * pixelsPerTwip * 1.4), int(4215 * pixelsPerTwip));
    LibFun01::InstallFormKeys(this);

    try {
        if (!PrdQuickStock::anyProduct(g().cnMaster, g().intCompId)) {
            Msg::show(PrdQuickStock::kNoProducts, Msg::Icon::Information, stkTitle());
            CmdShow->setEnabled(false);
            // Closing is put off until the event loop runs, since the window is still being
            // constructed and its creator has yet to show it. The early return leaves the name
            // list empty.
            QTimer::singleShot(0, this, &QWidget::close);
            return;
        }
        CboPrd->addItems(PrdQuickStock::productNames(g().cnMaster, g().intCompId));
        // Filling an empty combo box selects its first entry; -1 takes that back, so the window
        // starts with no product chosen.
        CboPrd->setCurrentIndex(-1);
        m_loaded = true;
    } catch (const std::exception& e) {
        FormErrors::report(e, stkTitle());
    }
}

void FrmPrdStk::clearFigures()
{
    for (QLabel* l : m_figures)
        l->clear();
}

// Runs when the code box is left. It returns false only for a code that was not found; a failed
// look-up is reported and still gives true.
bool FrmPrdStk::checkCode()
{
    // When the focus is going to a control that leaves the window, the check is skipped, so an
    // unknown code does not hold the operator back.
    if (FormButtons::focusGoesToLeaving())
        return true;
    bool ok = true;
    const QString text = TxtPrdCode->text().trimmed();
    if (text == m_checkedCode)
        return true;
    m_checkedCode = text;
    if (!text.isEmpty()) {
        try {
            // The last argument picks the search: true looks for a code here, false for a name in
            // checkName.
            const qint64 id = PrdQuickStock::find(g().cnMaster, g().intCompId, text, true);
            if (id != 0) {
                TxtPrdCode->setProperty("Tag", id);
                CboPrd->setCurrentText(PrdQuickStock::name(g().cnMaster, id));
                // Marks the name just filled in as checked, so that leaving the name box does not
                // look the same product up again.
                m_checkedName = CboPrd->currentText().trimmed();
            } else {
                m_checkedCode.clear(); // checked again when left again
                Msg::show(PrdQuickStock::kCodeNotFound, Msg::Icon::Information, stkTitle());
                // The focus is moved afterwards, because this runs while the box is still losing
                // it.
                TypeAhead::focusLater(TxtPrdCode);
                ok = false;
            }
        } catch (const std::exception& e) {
            FormErrors::report(e, stkTitle());
        }
    }
    // Figures shown so far belong to the earlier choice and go away until "Show" is pressed again.
    clearFigures();
    return ok;
}

// The counterpart of checkCode for the name box. An emptied name also clears the code and sets the
// id to 0, so no product is chosen.
bool FrmPrdStk::checkName()
{
    if (FormButtons::focusGoesToLeaving())
        return true;
    bool ok = true;
    const QString text = CboPrd->currentText().trimmed();
    // An empty text is let through even when it is unchanged, so that the code and the id are
    // cleared along with it.
    if (text == m_checkedName && !text.isEmpty())
        return true;
    m_checkedName = text;
    if (text.isEmpty()) {
        TxtPrdCode->clear();
        TxtPrdCode->setProperty("Tag", 0);
    } else {
        try {
            const qint64 id = PrdQuickStock::find(g().cnMaster, g().intCompId, text, false);
            if (id != 0) {
                TxtPrdCode->setProperty("Tag", id);
                TxtPrdCode->setText(PrdQuickStock::code(g().cnMaster, id));
                m_checkedCode = TxtPrdCode->text().trimmed();
            } else {
                // Forgetting the refused name makes the same text count as new, so it is searched
                // again the next time the box is left.
                m_checkedName.clear();
                Msg::show(PrdQuickStock::kNameNotFound, Msg::Icon::Information, stkTitle());
                TypeAhead::focusLater(CboPrd);
                ok = false;
            }
        } catch (const std::exception& e) {
            FormErrors::report(e, stkTitle());
        }
    }
    clearFigures();
    return ok;
}

void FrmPrdStk::show_()
{
    const qint64 id = TxtPrdCode->property("Tag").toLongLong();
    // Without a product found there is nothing to ask for, so the operator is sent to the name box
    // and the database is not read.
    if (id == 0) {
        Msg::show(PrdQuickStock::kSelectProduct, Msg::Icon::Information, stkTitle());
        CboPrd->setFocus();
        return;
    }
    try {
        const PrdQuickStock::Figures f =
            PrdQuickStock::show(g().cnMaster, g().cnYear, g().intCompId, g().intYearId, id, dtpDate->date());
        // Eight single figures followed by the rates, in the order of the labels from the
        // constructor; the rates start at position 8, "Sales Rate:- A".
        const QStringList texts = QStringList{f.stock,   f.maxLevel,   f.minLevel, f.location,
                                              f.taxType, f.taxPercent, f.salRate,  f.mrp} +
                                  f.rates;
        // value(i) gives an empty text past the end of the list, so with fewer than five rates the
        // remaining labels become blank.
        for (int i = 0; i < m_figures.size(); ++i)
            m_figures.at(i)->setText(texts.value(i));
    } catch (const std::exception& e) {
        FormErrors::report(e, stkTitle());
    }
    // Reached after an error as well, so the next code can be typed at once.
    TxtPrdCode->setFocus();
}
