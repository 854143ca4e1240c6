// The frame every document window shares: the header's number box (prefix and number, the door
// to new and saved documents, PgUp/PgDn walking the series from the prefix) and the row of
// command buttons, enabled by the window's state. The controls are children of the window itself:
// the window places the number box in its own header grid and the button row at its foot, and
// what works on a form's boxes (field definitions, Enter keys) finds them where it always did.
#pragma once

#include "DocumentSeries.h"
#include "DocumentState.h"

#include <QObject>

#include <functional>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Entry {

class DocumentFrame : public QObject
{
    Q_OBJECT
public:
    // Builds the prefix box (20 characters, no quote) and the number box (digits, up to 9) in the
    // window.
    explicit DocumentFrame(QWidget* window);

    // Builds the command buttons and returns their row, in tab order: New, Edit, Save,
    // Save & Print, Delete, Search, Print, Cancel, Close. Called where the window's focus chain
    // wants the buttons, once.
    QHBoxLayout* addButtons();

    // Builds the two series buttons beside the number box (up: the next document, as PgUp; down:
    // the previous one, as PgDn) for a window that shows them; the window places them. They stay
    // out of the focus chain: the keys reach them from the prefix box.
    void addSeriesButtons();

    // The header's first two rows in a new grid: "D&oc" with the prefix box, the number box with the
    // series buttons beside it (addSeriesButtons), "Da&te" with the date box; "Part&y" with the
    // party's code box and its name list over nameSpan columns. Alt+D stays with Delete.
    QGridLayout* headerGrid(QDateEdit* date, QLineEdit* partyCode, QComboBox* partyName, int nameSpan);

    // Enables the frame's own controls for the state: the window's other boxes follow
    // `controls.boxes`.
    void apply(const FrameControls& controls);

    // The same, with every other control placed in the window itself (not its labels) following
    // `controls.boxes` first: a window whose boxes all open and close with the document.
    void applyToWindow(const FrameControls& controls);

    // Shows the next number of the series named in the prefix box in the number box. A failed read
    // is reported under errorTitle and leaves the number box as it was.
    void proposeNumber(const std::function<qint64(const QString& prefix)>& next, const QString& errorTitle);

    // Ends one press of the series walk (stepAt) as the bill windows do: on an empty series its
    // message under kNoDocumentsTitle and reset(); else the edge's message, when there is one, then
    // show(key), and the keyboard left in the prefix box, where the keys walk on.
    void showStep(const Step& step, const std::function<void(qint64 key)>& show,
                  const std::function<void()>& reset);

    // The number typed belongs to a saved document that this window does not open: says so
    // ("This number is already used.") under title and keeps the keyboard in the number box.
    void refuseUsedNumber(const QString& title);
    // The same for another number box of the window (a carried document's).
    static void refuseUsedNumber(QLineEdit* box, const QString& title);

    // Asks "Are you sure to Quit?" under the window's title and closes the window on Yes.
    void closeWhenConfirmed();
    // The same with the window's own question.
    void closeWhenConfirmedBy(const QString& question);

    QLineEdit* prefix = nullptr;
    QLineEdit* number = nullptr;
    QPushButton* newButton = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* save = nullptr;
    QPushButton* savePrint = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* search = nullptr;
    QPushButton* print = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* close = nullptr;
    QPushButton* up = nullptr; // the series buttons, when the window has them
    QPushButton* down = nullptr;

Q_SIGNALS:
    // PgUp (Next) or PgDn (Previous) pressed in the prefix box, or a series button.
    void seriesStep(Entry::Direction direction);

private:
    QWidget* m_window;
};

} // namespace Entry
