// What the bill-wise, credit limit and ageing windows share: the picker of an account or group by
// code or name, and the Destination frame with its file name box.
#pragma once

#include "BillWisePrint.h"
#include "Refusal.h"

#include <QObject>

#include <functional>

class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;

// A code box and a name list picking one account or one account group of the open company. The
// chosen id is kept in the code box's "Tag" property (0 when none). An unknown code is refused
// with the window's message and the focus stays in the code box.
class BillWisePicker : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Account, Group };
    struct Texts
    {
        QString unknownCode; // "There is no Account with this code!"
    };
    // Puts the code box and the name list on `row` of the grid, named codeName and listName.
    BillWisePicker(QWidget* form, QGridLayout* grid, int row, Kind kind, const QString& codeName,
                   const QString& listName, const QString& caption, const Texts& texts);

    // Fills the list: every account of the company, or the company's groups of the given types
    // (all groups when empty).
    void fill(const QStringList& groupTypes = {});
    qint64 id() const;
    QString name() const;
    void setEnabled(bool on);
    // Empties the code, the choice and the id.
    void clear();
    QLineEdit* code() const { return m_code; }
    QComboBox* list() const { return m_list; }

private:
    void codeLeft();
    void chosen(int index);

    QWidget* m_form;
    Kind m_kind;
    Texts m_texts;
    QLineEdit* m_code = nullptr;
    QComboBox* m_list = nullptr;
};

// The Destination frame: "&Screen" (the preview window), "&Printer", "&File" with the file name.
class BillWiseDestination : public QObject
{
    Q_OBJECT
public:
    explicit BillWiseDestination(QWidget* form);
    QGroupBox* frame() const { return m_frame; }
    BillWisePrint::Output output() const;
    bool toFile() const;
    // An empty file name for "&File": "Please enter correct file name.", focus to the box.
    Documents::Refusal checkFile() const;

private:
    void changed();

    QGroupBox* m_frame = nullptr;
    QRadioButton* m_screen = nullptr;
    QRadioButton* m_printer = nullptr;
    QRadioButton* m_file = nullptr;
    QLineEdit* m_fileName = nullptr;
};

class WorkProgress;

namespace BillWiseWindow {

// A radio button named `name` with its caption.
QRadioButton* option(QWidget* parent, const QString& name, const QString& caption);
// A frame of radio buttons stacked in the given order, the first chosen.
QGroupBox* optionFrame(QWidget* parent, const QString& name, const QString& caption,
                       const QList<QRadioButton*>& options);
// A date box named `name` ("dd-MMM-yyyy", with its calendar) and its caption on `row` of the grid;
// its date is the window's to set.
QDateEdit* date(QWidget* form, QGridLayout* grid, int row, const QString& name, const QString& caption);

struct Buttons
{
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdClose = nullptr;
};
// "&Ok" and "&Close" on the last row of `layout`: Ok runs `accept`, Close closes the window.
Buttons okClose(QWidget* form, QVBoxLayout* layout, const std::function<void()>& accept);

// Shows "There is no any document pending." (or the text given) as a build that found nothing.
void nothingFound(const QString& text = QStringLiteral("There is no any document pending."));
// The declared Ok of a bill-wise window on the report kit: `check`, then `work` (the rows it
// wrote) under a progress box titled `title` ("Listing the bills..."), an error box titled
// `errorTitle`, `nothing` when it wrote no rows, then the request `request` makes, to the
// destination the frame chose (a failure to print told under `errorTitle`).
void accept(const BillWiseDestination& destination, const QString& title, const QString& errorTitle,
            const QString& nothing, const std::function<bool()>& check,
            const std::function<int(WorkProgress&)>& work,
            const std::function<Printing::ReportRequest()>& request);
// Hands a request to the report layer; for a file, tells where it went. False when it failed
// (after its box).
bool run(const Printing::ReportRequest& request);

} // namespace BillWiseWindow
