// "BackUp Data" and "Restore Data": every data file copied into a folder the user picks, or back
// from it. A restore first asks, closes the open company and every connection, keeps the files as
// they were in a new safety folder, and ends at the company selection; each window says which
// files it copied and which it could not.
#pragma once

#include <QWidget>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeView;

class frmBackUp : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { Backup, Restore };
    explicit frmBackUp(Mode mode, QWidget* parent = nullptr);

    QLineEdit* txtFolder = nullptr; // the chosen folder; typed, or followed from Dir1
    QTreeView* Dir1 = nullptr;
    QPlainTextEdit* txtReport = nullptr;
    QPushButton* cmdBackUp = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The chosen folder; empty when none.
    QString chosenFolder() const;
    void run();

private:
    void backUp(const QString& folder);
    void restore(const QString& folder);

    Mode m_mode;
    QFileSystemModel* m_folders = nullptr;
};
