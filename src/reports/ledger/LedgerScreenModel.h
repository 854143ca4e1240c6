// The list of a ledger screen as a table model over its lines (LedgerScreenLines): the view asks
// for a line's texts only when it draws the line. A right-aligned column's cells and caption are
// right-aligned, a bold cell has the application's font in bold, a red cell a red pen; other cells
// leave the view's own look. No widget: Qt's model API only.
#pragma once

#include "LedgerScreenLines.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QStringList>

#include <functional>
#include <memory>

class LedgerScreenModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    LedgerScreenModel(std::shared_ptr<const LedgerScreenLines> lines, const QStringList& headers,
                      const std::function<bool(int)>& rightAligned, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The posting behind a row (0 and 0 when none); the row must be one of the model's.
    qint64 trnId(int row) const { return m_lines->trnId(row); }
    int docId(int row) const { return m_lines->docId(row); }

private:
    std::shared_ptr<const LedgerScreenLines> m_lines;
    QStringList m_headers;
    QList<bool> m_right; // by column
    QFont m_bold;
};
