// The dispatch and delivery part of the sales window's header: "DC Date", "Order Date", "Dispatch
// Through", "Dispatch Doc No", "Dispatch Date", "Destination", "Vehicle No", the transporter, the
// terms of delivery, the company address the bill prints ("Address") and "Don't &Update Stock".
// The lorry receipt shows the same boxes under its own captions (booking office, from, to,
// declared value, check post naka) with the driver's name. Which boxes a kind shows is decided
// once, when the box is made; the values go in and out as one SalesDispatch::Fields.
#pragma once

#include "InvoiceSettings.h"
#include "SalesDispatch.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QLineEdit;

class SalesDispatchBox : public QWidget
{
    Q_OBJECT
public:
    // orderMode: the sales order window, which keeps no dispatch of its own.
    SalesDispatchBox(int docId, bool orderMode, const Sales::InvoiceSettings& settings, QWidget* parent);

    SalesDispatch::Fields fields() const;
    // A date not given (invalid) shows `missingDate`.
    void setFields(const SalesDispatch::Fields& fields, const QDate& missingDate);
    // An empty new document: boxes emptied, dates on the work date, the first address, the stock
    // updated and its box free again.
    void clear(const QDate& workDate);

    // Lines taken from challans moved the stock already: the bill does not move it again, and the
    // box cannot be changed until the lines go.
    void takeChallanLines();
    // The challan lines were replaced (by an order's): the bill moves the stock, the box is free.
    void releaseChallanLines();
    // Editing a saved bill: the stock box stays locked while the bill holds challan lines.
    void setStockLocked(bool locked);

    // The boxes in the order Enter and Tab reach them.
    QList<QWidget*> tabChain() const;

private:
    QLineEdit* text(const char* name, int maxLength, const char* labelName, const QString& caption, int row,
                    int column);
    QDateEdit* date(const char* name, const char* labelName, const QString& caption, int row, int column);
    // A date and a time box under one caption (the excise invoice's issue and removal).
    QLineEdit* dateAndTime(QDateEdit*& date, const char* dateName, const char* timeName,
                           const char* labelName, const QString& caption, int row, int column);
    void showPair(QWidget* box, bool shown);

    int m_docId;
    int m_transporterRule; // Ext1 digit 23
    QGridLayout* m_grid = nullptr;

    QDateEdit* DTPDCDate = nullptr;
    QDateEdit* DTPOrderDate = nullptr;
    QLineEdit* TxtDispTrue = nullptr;
    QLineEdit* TxtDispDocNo = nullptr;
    QDateEdit* DTPDispDocDate = nullptr;
    QLineEdit* TxtDestination = nullptr;
    QLineEdit* TxtTermDelevary = nullptr;
    QLineEdit* txtVeh = nullptr;
    QLineEdit* txtTPT = nullptr;
    QLineEdit* txtDrvName = nullptr;
    QDateEdit* dtpInv = nullptr;
    QLineEdit* txtTimeInv = nullptr;
    QDateEdit* dtpRem = nullptr;
    QLineEdit* txtTimeRem = nullptr;
    QComboBox* cboAddress = nullptr;
    QCheckBox* ChkUpStk = nullptr;
    QLineEdit* txtRmk = nullptr; // the narration
};
