// "Rounding, Printing & Other Settings": the company settings strings, the text-print printer
// and folder, the product-number captions and the fixed heading lines of a document kind. The
// controls are built from the tables of PrdSetStore; the work is done there.
#pragma once

#include "PrdSetStore.h"

#include <QDialog>
#include <QHash>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class frmPrdSet : public QDialog
{
    Q_OBJECT
public:
    explicit frmPrdSet(QWidget* parent = nullptr);

    // The printers offered (installed printers, then "LPT1"); tests set their own list.
    void setPrinters(const QStringList& printers, const QString& defaultPrinter);

    PrdSetStore::State state() const;
    PrdSetStore::PrintValues printValues() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    // The tab strip got the focus: it goes on to the first box of the General, Printer and
    // Heading tabs; on the other tabs the strip keeps it.
    void tabStripFocused();
    void load();
    void setState(const PrdSetStore::State& st);
    void roundToggled(bool on);
    void documentChosen();
    void save();

    QTabWidget* SSTab1 = nullptr;
    QHash<QString, QCheckBox*> m_checks;
    QHash<QString, QRadioButton*> m_options;
    QHash<QString, QButtonGroup*> m_groups; // by option name
    QCheckBox* ChRound = nullptr;
    QComboBox* CboRound = nullptr;
    QComboBox* CboRndStyle = nullptr;
    QComboBox* CboPrinter = nullptr;
    QCheckBox* ChkPrn = nullptr;
    QLineEdit* TxtFldr = nullptr;
    QLineEdit* txtCopies = nullptr;
    QComboBox* cboDoc = nullptr;
    QList<QLineEdit*> m_lines;
    QLineEdit* txtCap1 = nullptr;
    QLineEdit* txtCap2 = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QString m_defaultPrinter;
};
