// The list window and the add/edit dialog of the small masters, one component configured per
// table (MasterListDefinition): the list of rows with New, Edit, Delete, Print and Close, the modal
// dialog with a box per field, and for the document extra fields a document chooser above the
// list. The window hands the key to the dialog through its invisible key label, as the dialog
// reads it when it loads.
#pragma once

#include "MasterListStore.h"

#include <QDialog>
#include <QList>
#include <QSize>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

struct MasterListDefinition
{
    struct Column
    {
        QString header;
        int width = 100; // pixels
        int field = 0;   // index of the table's field; -1 the running number
    };

    QString formName;      // objectName of the window ("frmUnitMaster")
    QString title;         // caption
    QString listName;      // objectName of the list ("lvwUnitMst")
    QString keyLabel;      // objectName of the invisible key label ("lblUnitId")
    QList<Column> columns; // visible columns; the hidden key column follows
    QString keyHeader;     // header of the hidden key column
    QString emptyMessage;  // shown by a refresh that finds no row
    QString emptyTitle;    // its caption; empty = the application's title
    QString closeCaption = QStringLiteral("&Close");
    bool askPassword = false;      // Edit and Delete ask the edit/delete password
    bool sortAfterRefresh = false; // a refresh that found rows sorts on the current sort column
    QString printForm;             // the report window Print opens; empty = Print does nothing
    QSize size{420, 400};

    QString entryName; // objectName of the dialog ("frmUnitEntry")
    QString entryTitle;
    QString entryKeyLabel; // objectName of the dialog's key label ("lblUnit1Id")
    QString savedMessage;  // "Unit Entry Saved."

    // Documents of the chooser (text, DocId); a window without them has no chooser.
    QList<QPair<QString, int>> documents;
    bool usesDocuments = false;
    // The table of the chosen document (0 without a chooser).
    std::function<MasterListStore::Table(int docId)> table;
};

class MasterEntryDialog : public QDialog
{
    Q_OBJECT
public:
    // key: the row to edit, 0 for a new one. The dialog works on the masters connection cn.
    MasterEntryDialog(const MasterListDefinition& def, const MasterListStore::Table& table,
                      const QSqlDatabase& cn, qint64 key, QWidget* parent = nullptr);

    // Checks and writes; true when the row was saved (the dialog then closes).
    bool save();
    qint64 key() const { return m_key; }

    QList<QWidget*> boxes; // one per field: QLineEdit or QComboBox
    QLabel* keyLabel = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;

private:
    void checkDuplicate(int field);
    void checkLookup(int field);
    QString text(int field) const;
    void setText(int field, const QString& value);

    MasterListDefinition m_def;
    MasterListStore::Table m_table;
    QSqlDatabase m_cn;
    qint64 m_key = 0;
    StaleEdit::Loaded m_loaded; // the row shown for an edit, as read
    bool m_checking = false;
};

class MasterListWindow : public QDialog
{
    Q_OBJECT
public:
    MasterListWindow(const MasterListDefinition& def, const QSqlDatabase& masters, QWidget* parent = nullptr);

    void refresh();
    void newRow();
    void editRow();
    void deleteRow();
    void showDocument(); // Show of the document chooser
    qint64 selectedKey() const;

    QTreeWidget* list = nullptr;
    QLabel* keyLabel = nullptr;
    QComboBox* cmbDoc = nullptr;
    QPushButton* cmdShow = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool documentChosen(const QString& title);
    int chosenDocId() const;
    void openEntry(qint64 key);
    void print();
    QString displayText(const MasterListStore::Field& f, const QString& stored) const;

    MasterListDefinition m_def;
    QSqlDatabase m_cn;
    bool m_shown = false; // a document's list has been shown
};
