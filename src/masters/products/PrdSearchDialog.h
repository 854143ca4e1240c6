// The two "Search Product" dialogs, one class: frmSrchPrd picks one product (by code or name),
// frmSrchMultiPrd ticks any number (and adds the searches by name parts, extra fields and
// supplier). The look-ups are PrdSearch's; the dialog only lists them and hands the choice back.
//
// After the dialog closes the caller reads chosenId() (also written to g().lngSrchPrdId: 0 when
// nothing was chosen) and, for the multiple search, checkedIds() (empty when nothing was ticked,
// or when a row was double-clicked).
#pragma once

#include "PrdSearch.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;

class PrdSearchDialog : public QDialog
{
    Q_OBJECT
public:
    enum class Kind { Single, Multi };
    explicit PrdSearchDialog(Kind kind, QWidget* parent = nullptr);

    // Opens "Search Product" (the form frmSrchPrd) and returns the product chosen, 0 when none;
    // nothing, after saying so, when the form is not there.
    static std::optional<qint64> pickOne();

    qint64 chosenId() const { return m_chosen; }
    const QList<qint64>& checkedIds() const { return m_checked; }

    // The searches as the boxes run them when they are left; false when a check refused the text
    // (the message shown, the focus kept in the box).
    bool searchText(PrdSearch::Column column);
    bool checkPart(int part);
    bool checkSource(bool byCode);
    void showParts();
    void showFields();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMulti(class QVBoxLayout* layout);
    void fill(const QList<PrdSearch::Row>& rows, bool resetSort);
    void optionChanged();
    void ok();
    void cancel();
    void activated(QTreeWidgetItem* item);
    void follow();
    void keepFocus(QWidget* box);

    Kind m_kind;
    qint64 m_current = 0; // id of the current row
    qint64 m_chosen = 0;
    QList<qint64> m_checked;
    int m_sortColumn = -1; // the column a header click sorted on; -1 the query's order
    QList<qint64> m_partIds{0, 0, 0, 0, 0};

    QRadioButton* optPrdSel0 = nullptr; // "Product &Name"
    QRadioButton* optPrdSel1 = nullptr; // "Product &Code"
    QLineEdit* txtPrdName = nullptr;
    QLineEdit* txtPrdCode = nullptr;
    QTreeWidget* lvwPrd = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QCheckBox* ChSelAll = nullptr;
    QList<QComboBox*> cmbPrd;
    QList<QLabel*> lblPart;
    QPushButton* cmdShow1 = nullptr;
    QTableWidget* Fg = nullptr;
    QPushButton* cmdShow2 = nullptr;
    QComboBox* cmbPrdSrc = nullptr;
    QLineEdit* txtPrdSrc = nullptr;
};
