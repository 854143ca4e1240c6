/*
 * Supplies the parts that document windows share: prefix and number boxes, series arrows, the
 * button row and the switching of controls. The constructor makes the two boxes, headerGrid lays
 * them out with the arrows, and addButtons makes the buttons; addButtons must run before apply,
 * which uses them without a null test. Arrow clicks and PgUp or PgDn end in the same seriesStep
 * signal, and showStep presents the step that was found. The widgets are created with the window
 * as parent, which therefore owns them.
 */
#include "DocumentFrame.h"

#include "DocumentNumbers.h"

#include "FormButtons.h"
#include "FormErrors.h"
#include "HeaderBoxes.h"
#include "Msg.h"
#include "db/DbError.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>

namespace Entry {

DocumentFrame::DocumentFrame(QWidget* window) : QObject(window), m_window(window)
{
    prefix = new QLineEdit(window);
    prefix->setObjectName(QStringLiteral("TxtDocPrefix"));
    prefix->setMaxLength(kPrefixMaxLength);
    // A look-up box refuses the single quote, as every box of the program does.
    prefix->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), prefix));
    number = new QLineEdit(window);
    number->setObjectName(QStringLiteral("txtDocNo"));
    // At most nine digits, so the largest number, 999999999, still fits a 32-bit integer. An empty
    // box is accepted too.
    number->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), number));
    // PgUp and PgDn step through the series without leaving the prefix box.
    auto* up = new QShortcut(QKeySequence(Qt::Key_PageUp), prefix, nullptr, nullptr, Qt::WidgetShortcut);
    connect(up, &QShortcut::activated, this, [this] { Q_EMIT seriesStep(Direction::Next); });
    auto* down = new QShortcut(QKeySequence(Qt::Key_PageDown), prefix, nullptr, nullptr, Qt::WidgetShortcut);
    connect(down, &QShortcut::activated, this, [this] { Q_EMIT seriesStep(Direction::Previous); });
}

QGridLayout* DocumentFrame::headerGrid(QDateEdit* date, QLineEdit* partyCode, QComboBox* partyName,
                                       int nameSpan)
{
    auto label = [this](const QString& text, QWidget* buddy) { return headerLabel(text, buddy, m_window); };
    auto* header = new QGridLayout;
    header->addWidget(label(QStringLiteral("D&oc"), prefix), 0, 0);
    header->addWidget(prefix, 0, 1);
    // The arrows are created here, so this call has to come before they are placed beside the
    // number box.
    addSeriesButtons();
    auto* numberRow = new QHBoxLayout;
    numberRow->setSpacing(2);
    numberRow->addWidget(number, 1);
    numberRow->addWidget(up);
    numberRow->addWidget(down);
    header->addLayout(numberRow, 0, 2);
    header->addWidget(label(QStringLiteral("Da&te"), date), 0, 3);
    header->addWidget(date, 0, 4);
    header->addWidget(label(QStringLiteral("Part&y"), partyCode), 1, 0);
    header->addWidget(partyCode, 1, 1, 1, 2);
    header->addWidget(partyName, 1, 3, 1, nameSpan);
    return header;
}

QHBoxLayout* DocumentFrame::addButtons()
{
    newButton = FormButtons::make(QStringLiteral("&New"), QStringLiteral("CmdNew"), m_window);
    edit = FormButtons::make(QStringLiteral("&Edit"), QStringLiteral("CmdEdit"), m_window);
    save = FormButtons::make(QStringLiteral("&Save"), QStringLiteral("CmdSave"), m_window);
    // The double && shows one ampersand, so the button reads "Save&Print" with A as its Alt key.
    // The Alt letters of this row and of headerGrid's labels all differ; a new caption needs a
    // free one, or Alt no longer presses its button directly.
    savePrint = FormButtons::make(QStringLiteral("S&ave&&Print"), QStringLiteral("CmdsavePrint"), m_window);
    remove = FormButtons::make(QStringLiteral("&Delete"), QStringLiteral("CmdDelete"), m_window);
    search = FormButtons::make(QStringLiteral("Sea&rch"), QStringLiteral("CmdSearch"), m_window);
    print = FormButtons::make(QStringLiteral("&Print"), QStringLiteral("CmdPrint"), m_window);
    cancel = FormButtons::make(QStringLiteral("&Cancel"), QStringLiteral("CmdCancel"), m_window);
    close = FormButtons::make(QStringLiteral("C&lose"), QStringLiteral("CmdClose"), m_window);
    return FormButtons::row({newButton, edit, save, savePrint, remove, search, print, cancel, close});
}

void DocumentFrame::addSeriesButtons()
{
    auto make = [this](const QString& arrow, const char* name, Direction direction) {
        auto* b = new QPushButton(arrow, m_window);
        b->setObjectName(QLatin1String(name));
        // Without a focus policy a click leaves the focus where it is, so stepping does not count
        // as leaving the box being edited.
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(arrow) + 16);
        // The direction is captured by value, because the parameter is gone by the time the button
        // is clicked.
        connect(b, &QPushButton::clicked, this, [this, direction] { Q_EMIT seriesStep(direction); });
        return b;
    };
    up = make(QStringLiteral("\u25B2"), "cmdUp", Direction::Next);
    down = make(QStringLiteral("\u25BC"), "cmdDown", Direction::Previous);
    up->setToolTip(QStringLiteral("Next in the series (PgUp in the prefix box)"));
    down->setToolTip(QStringLiteral("Previous in the series (PgDn in the prefix box)"));
}

void DocumentFrame::apply(const FrameControls& c)
{
    for (QWidget* w : {static_cast<QWidget*>(save), static_cast<QWidget*>(savePrint)})
        w->setEnabled(c.boxes);
    for (QWidget* w : {static_cast<QWidget*>(number), static_cast<QWidget*>(newButton)})
        w->setEnabled(c.number);
    prefix->setEnabled(c.prefix);
    // The arrows exist only once addSeriesButtons has run; a window that does not use headerGrid
    // may have none, hence the null test.
    for (QPushButton* b : {up, down}) {
        if (b)
            b->setEnabled(c.prefix);
    }
    search->setEnabled(c.search);
    // Cancel and Close stay enabled in every state, so the operator has a way out whatever the
    // other flags say.
    cancel->setEnabled(true);
    close->setEnabled(true);
    edit->setEnabled(c.edit);
    remove->setEnabled(c.remove);
    print->setEnabled(c.print);
    edit->setVisible(c.editShown);
    remove->setVisible(c.deleteShown);
}

void DocumentFrame::applyToWindow(const FrameControls& c)
{
    // The frame's own controls are set once, by apply: a box with the focus that went off and on
    // again would lose the focus and run its leave check in between.
    const QList<QWidget*> own{prefix, number, newButton, edit,  save, savePrint, remove,
                              search, print,  cancel,    close, up,   down};
    for (QWidget* w : m_window->findChildren<QWidget*>()) {
        // findChildren also returns nested widgets, but only direct children of the window are
        // switched: Qt disables a container's contents along with it. Labels are skipped, so
        // captions are not greyed.
        if (qobject_cast<QLabel*>(w) || w->parentWidget() != m_window || own.contains(w))
            continue;
        w->setEnabled(c.boxes);
    }
    apply(c);
}

void DocumentFrame::proposeNumber(const std::function<qint64(const QString& prefix)>& next,
                                  const QString& errorTitle)
{
    try {
        // If `next` throws, setText is not reached and the box keeps the number it had.
        number->setText(QString::number(next(prefix->text())));
    } catch (const db::DbError& e) {
        FormErrors::report(e, errorTitle);
    }
}

void DocumentFrame::showStep(const Step& step, const std::function<void(qint64 key)>& show,
                             const std::function<void()>& reset)
{
    // Key 0 means there is no document to show: the message is given and the window reset. Any
    // other key is shown, after its message if it has one.
    if (step.key == 0) {
        Msg::show(step.message, Msg::Icon::Information, QString(kNoDocumentsTitle));
        reset();
        return;
    }
    if (!step.message.isEmpty())
        Msg::show(step.message, Msg::Icon::Information, QString());
    show(step.key);
    // PgUp and PgDn work only in the prefix box, so the focus returns there for the operator to go
    // on stepping.
    prefix->setFocus();
}

void DocumentFrame::refuseUsedNumber(const QString& title)
{
    refuseUsedNumber(number, title);
}

void DocumentFrame::refuseUsedNumber(QLineEdit* box, const QString& title)
{
    Msg::show(QStringLiteral("This number is already used."), Msg::Icon::Information, title);
    // This comes after the message, which takes the focus while it is open.
    stayIn(box);
}

void DocumentFrame::closeWhenConfirmed()
{
    closeWhenConfirmedBy(QStringLiteral("Are you sure to Quit?"));
}

void DocumentFrame::closeWhenConfirmedBy(const QString& question)
{
    // QWidget::close sends a close event, so the window's own closeEvent can still refuse after a
    // Yes.
    if (Msg::askYesNo(question, m_window->windowTitle()))
        m_window->close();
}

} // namespace Entry
