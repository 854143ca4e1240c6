// "Select Company": the tree of companies and years, to choose the year to open, with "Set
// location" for the data folder.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class frmSelZntCor1 : public QWidget
{
    Q_OBJECT
public:
    explicit frmSelZntCor1(QWidget* parent = nullptr);

    void fillTree();
    QString recordedKey() const { return m_key; }
    // Selects and records the node of that key ("O17").
    bool selectKey(const QString& key);
    // OK: opens the recorded year. True when it was opened.
    bool choose();
    // Points the program at another data folder; true when its files were found there.
    bool setLocation(const QString& folder);

private:
    void record(QTreeWidgetItem* item);

    QTreeWidget* m_tree = nullptr;
    QLabel* m_location = nullptr;
    QString m_key;
};
