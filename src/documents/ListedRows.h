// The rows of a grid of fixed lines that a window lists from what it read (a party's open bills):
// the model holds no text. A cell's text is worked out by the window's rule only when the view
// asks for it, so a list of thousands of lines costs only the lines on the screen; a serial
// column numbers the rows. A cell typed goes to the window's rule that takes it (the text as the
// column's rule wrote it), and the view hears of the change.
#pragma once

#include "GridModel.h"

#include <QString>

#include <functional>

namespace Documents {

class ListedRows : public GridModel
{
    Q_OBJECT
public:
    // text: a line's cell; take: a typed cell's text into the line.
    using Text = std::function<QString(int row, int col)>;
    using Take = std::function<void(int row, int col, const QString& text)>;
    ListedRows(QList<GridColumn> columns, Text text, Take take, QObject* parent = nullptr);

    // The window lists its lines anew (count of them, all their figures may have changed).
    void relist(int count);

    int lineCount() const { return m_count; }
    QString text(int row, int col) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

protected:
    QString cellText(int row, int col) const override { return text(row, col); }

private:
    Text m_text;
    Take m_take;
    int m_count = 0;
};

} // namespace Documents
