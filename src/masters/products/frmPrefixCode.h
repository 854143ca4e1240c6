// The product code prefix dialog of the purchase entry: the operator types a serial code as a
// prefix and a number; Enter in the number box finds the product whose code range holds it
// (PrdCodeRanges::findProduct) and closes. When nothing matches on a line that has a product, it
// asks whether to remove that product from the line.
//
// The purchase window calls ask() with the line's product code and id and applies the outcome as
// lineAction() says. Every opening starts afresh, and Esc closes with an outcome that leaves the
// line as it was.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class frmPrefixCode : public QDialog
{
    Q_OBJECT
public:
    struct Outcome
    {
        qint64 gFGPrdId = 0; // the product found, the line's product kept, or 0
        QString PrdCodPref;  // prefix and code as typed when a range matched, else empty
        bool blnRemovePrd = false;
        QString lineCode; // the code the line takes: the typed one on a match, else as it came
    };

    frmPrefixCode(const QString& lineCode, qint64 linePrdId, QWidget* parent = nullptr);
    const Outcome& outcome() const { return m_outcome; }

    // Shows the dialog modally and returns its outcome.
    static Outcome ask(const QString& lineCode, qint64 linePrdId, QWidget* parent = nullptr);

    // What the caller does with its line: Remove when the operator agreed to take the product away
    // (blnRemovePrd, no product, no code); Fill when a range matched (the product found goes on
    // the line with lineCode as its code); else Leave. A "No" to the removal leaves the line as it
    // is: filling it again with its own product would reset the quantity and rate typed on it.
    enum class LineAction { Leave, Remove, Fill };
    static LineAction lineAction(const Outcome& outcome);

    // The look-up Enter in the code box runs; it closes the dialog.
    void lookUp();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_lineCode;
    qint64 m_linePrdId = 0;
    Outcome m_outcome;
    QLineEdit* txtPrefix = nullptr;
    QLineEdit* txtCode = nullptr;
    QPushButton* cmdClose = nullptr;
};
