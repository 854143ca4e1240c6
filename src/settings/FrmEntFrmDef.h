// "Entry Form Definition": the header and footer field flags of one document kind. The kind's
// flags are shown as soon as it is chosen, and Save writes what is shown into that kind's row.
#pragma once

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QPushButton;

class FrmEntFrmDef : public QDialog
{
    Q_OBJECT
public:
    explicit FrmEntFrmDef(QWidget* parent = nullptr);

    int shownDocId() const { return m_shownDocId; }

private:
    void showFlags();
    void save();

    QComboBox* cboDoc = nullptr;
    QHash<QString, QCheckBox*> m_checks; // by column
    QPushButton* CmdShow = nullptr;
    QPushButton* CmdSave = nullptr;
    QPushButton* CmdCancel = nullptr;
    int m_shownDocId = 0; // the kind whose flags the boxes hold; 0 none
};
