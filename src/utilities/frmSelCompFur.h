// "Select Company": the companies of another data folder with their years as a tree; OK takes a
// year only, the node last clicked, reached or collapsed.
#pragma once

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

class frmSelCompFur : public QDialog
{
    Q_OBJECT
public:
    explicit frmSelCompFur(const QString& folder, QWidget* parent = nullptr);

    QTreeWidget* TvwNewOld = nullptr;

    int companyId() const { return m_companyId; }
    int yearId() const { return m_yearId; }

    void accept() override;

private:
    int m_companyId = 0;
    int m_yearId = 0;
    QTreeWidgetItem* m_touched = nullptr; // the node last clicked, reached or collapsed; none yet
};
