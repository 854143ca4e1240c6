// What a window is opened for. The opener hands it to the new window before it shows, and the
// window reads its document kind, the document to show, its variant and the rest from here,
// never from the program state. Openers name only what they set:
//
//     WindowHost::openForm(FormRequest{.formName = QStringLiteral("RptPrdMst"), .docId = 2});
#pragma once

#include <QList>
#include <QString>

struct FormRequest
{
    // The form, as the menus and the entry-form table name it. Empty with a menu name: the form
    // that the company's entry-form settings give that menu.
    QString formName{};
    // The menu chosen; empty when opened from elsewhere.
    QString menuName{};
    // Document kind: lngDocId of an entry form, LocalDocId of the excise purchase voucher, intDocId
    // of a report; -1 none.
    int docId = -1;
    // Caption set before the window shows; empty keeps the form's own.
    QString caption{};
    // The document or voucher the window opens on (an SPId, a File1Id); 0 a new one.
    qint64 showId = 0;
    // Which of its variants the window is; 0 none. intDecide of the sales document family (1
    // invoice, 3 challan, 4 return, ...) and of the document extra-field master, rptno of the
    // restaurant reports, indicator of the short registers, intTaxRegMenu of the tax register (1
    // sales product-wise, 2 purchase product-wise, 3 sales bill-wise, 4 purchase bill-wise: its
    // option captions and layout follow from it), intDocType of the pending-documents report.
    int variant = 0;
    // The sales or purchase window keeps orders (BlnSalOrOrd or BlnPurOrOrd False).
    bool orderMode = false;
    // Column layout of the sales grid (intSalColType), read from the entry-form table.
    int columnLayout = 0;
    // objectName of the control that takes the keyboard; empty: the window's first control.
    QString focus{};
    // Level a drill-down window starts at: "GRP" the account groups, "MGRP" the main product groups.
    QString startLevel{};
    // The master record the window works on: the product, sub group or group of the rate form, the
    // account group of the schedules (0 there: every group).
    qint64 recordId = 0;
    // What that record is where it varies: "Product", "Sub group" or "Group".
    QString recordType{};
    // The document kinds a report covers (strPendDocIds).
    QList<int> docKinds{};
    // A further window for this choice, even of a form that keeps one window.
    bool newWindow = false;
};
