// "Delete Company / Year": the tree of companies and years, to delete a company or one of its
// years with its files.
#pragma once

#include <QString>
#include <QWidget>

class QTreeWidget;

class frmDelCmpYr : public QWidget
{
    Q_OBJECT
public:
    explicit frmDelCmpYr(QWidget* parent = nullptr);

    void fillTree();
    bool selectKey(const QString& key);
    // Delete: true when the rows were deleted.
    bool deleteSelected();

protected:
    void changeEvent(QEvent* event) override;

private:
    QTreeWidget* m_tree = nullptr;
    QString m_key;
};
