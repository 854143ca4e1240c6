// "Form Setting": for each configurable menu entry, the form that serves it and that form's
// options. The option controls shown depend on the form; EntryFormSetting does the work.
#pragma once

#include "EntryFormSetting.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmFormSetting : public QDialog
{
    Q_OBJECT
public:
    explicit frmFormSetting(QWidget* parent = nullptr);

    // What the option controls hold now.
    EntryFormSetting::Options options() const;
    const EntryFormSetting::OptionSet& optionSet() const { return m_set; }

private:
    void build();
    void loadEntries();
    void entryChosen();
    void formChosen();
    void showOptions(const EntryFormSetting::OptionSet& set);
    void hideOptions();
    void taxChosen();
    void save();

    QListWidget* lstFrmSet = nullptr;
    QComboBox* cboFrmSet = nullptr;
    QLineEdit* txtFrmSet = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* cboEntColOpt = nullptr;
    QComboBox* cboDiscOpt = nullptr;
    QComboBox* cboTaxOpt = nullptr;
    QComboBox* cboTaxWhat = nullptr;
    QHash<QString, QCheckBox*> m_checks;
    QLineEdit* txtDecRate = nullptr;
    QLineEdit* txtPack = nullptr;
    QLineEdit* txtCol1 = nullptr;
    QCheckBox* chkAddTotal = nullptr;
    QGroupBox* fraOth = nullptr;
    QRadioButton* optOth1 = nullptr;
    QRadioButton* optOth2 = nullptr;
    QRadioButton* optOth3 = nullptr;
    QHash<QWidget*, QLabel*> m_labels; // controls with a label of their own
    QPushButton* cmdsave = nullptr;
    QPushButton* cmdclose = nullptr;

    QList<EntryFormSetting::MenuEntry> m_entries;
    QList<EntryFormSetting::FormEntry> m_forms;
    std::optional<EntryFormSetting::Row> m_row; // the selected entry's row
    QString m_formName;                         // the form whose options are shown
    EntryFormSetting::OptionSet m_set;
};
