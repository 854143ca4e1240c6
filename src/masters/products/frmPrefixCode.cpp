/*
 * Asks for a prefix and a code and turns one look-up into an outcome for the caller's line. Enter
 * moves from the prefix box to the code box and there runs lookUp, which replaces m_outcome and
 * accepts the dialog. The outcome is preset in the constructor to one that lineAction reads as
 * Leave, so closing without a look-up changes nothing.
 */
#include "frmPrefixCode.h"

#include "Dialogs.h"
#include "FormButtons.h"
#include "FormErrors.h"
#include "Globals.h"
#include "Msg.h"
#include "PrdCodeRanges.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmPrefixCode::frmPrefixCode(const QString& lineCode, qint64 linePrdId, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_lineCode(lineCode), m_linePrdId(linePrdId)
{
    setObjectName(QStringLiteral("frmPrefixCode"));
    // Esc leaves the line as it was: no product, nothing removed.
    m_outcome.lineCode = lineCode;
    txtPrefix = new QLineEdit(this);
    txtPrefix->setObjectName(QStringLiteral("txtPrefix"));
    txtPrefix->setMaxLength(PrdCodeRanges::kCodeLength);
    txtCode = new QLineEdit(this);
    txtCode->setObjectName(QStringLiteral("txtCode"));
    txtCode->setMaxLength(PrdCodeRanges::kCodeLength);
    cmdClose = FormButtons::make(QStringLiteral("&Close"), QStringLiteral("cmdClose"), this);
    cmdClose->hide();
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Prefix"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Code"), this), 0, 1);
    grid->addWidget(txtPrefix, 1, 0);
    grid->addWidget(txtCode, 1, 1);
    connect(txtPrefix, &QLineEdit::returnPressed, txtCode, [this] { txtCode->setFocus(); });
    connect(txtCode, &QLineEdit::returnPressed, this, &frmPrefixCode::lookUp);
    txtPrefix->setFocus();
}

void frmPrefixCode::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the boxes; it never presses a default button here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    // The other keys keep their dialog meaning, above all Esc, which rejects.
    QDialog::keyPressEvent(event);
}

frmPrefixCode::Outcome frmPrefixCode::ask(const QString& lineCode, qint64 linePrdId, QWidget* parent)
{
    // The result of exec is not needed, since a rejected dialog still holds the preset outcome. It
    // is returned by value because d ends with this function.
    frmPrefixCode d(lineCode, linePrdId, parent);
    Dialogs::exec(d);
    return d.outcome();
}

frmPrefixCode::LineAction frmPrefixCode::lineAction(const Outcome& outcome)
{
    // blnRemovePrd alone does not mean removal, as a match sets it too. A match with id 42 fails
    // the id test here and goes on to Fill.
    if (outcome.blnRemovePrd && outcome.gFGPrdId < 1 && outcome.PrdCodPref.isEmpty())
        return LineAction::Remove;
    if (outcome.gFGPrdId >= 1 && !outcome.PrdCodPref.isEmpty())
        return LineAction::Fill;
    return LineAction::Leave;
}

void frmPrefixCode::lookUp()
{
    const QString title = QStringLiteral("Validation message");
    qint64 found = 0;
    try {
        found = PrdCodeRanges::findProduct(g().cnMaster, g().intCompId, txtPrefix->text(), txtCode->text());
    } catch (const std::exception& e) {
        // After a database error the dialog stays open with m_outcome untouched, so Enter can be
        // tried again.
        FormErrors::report(e, title);
        return;
    }
    // Starts with id 0, no code and no removal; each branch below sets only what differs.
    Outcome o;
    o.lineCode = m_lineCode;
    if (found > 0) {
        o.gFGPrdId = found;
        // Joined as typed: "AB" and "0012" give "AB0012".
        o.PrdCodPref = txtPrefix->text() + txtCode->text();
        o.lineCode = o.PrdCodPref;
        o.blnRemovePrd = true;
    } else if (m_linePrdId <= 0 || m_lineCode.isEmpty()) {
        // The line has no product or no code, so there is nothing to offer for removal. An id
        // without PrdCodPref reads as Leave.
        Msg::show(QStringLiteral("There is no such record in the Table"), Msg::Icon::Information, title);
        o.gFGPrdId = m_linePrdId;
    } else if (Msg::show(QStringLiteral(
                             "There is no such record in the Table.\rDo you want to remove current Product."),
                         Msg::Icon::Question, title, Msg::Buttons::YesNo) == Msg::Answer::Yes) {
        // gFGPrdId stays 0 here, which together with the flag reads as Remove.
        o.blnRemovePrd = true;
    } else {
        o.gFGPrdId = m_linePrdId;
    }
    m_outcome = o;
    accept();
}
