// The preview window of a report: one page at a time, with paging, zoom, print and export.
//
// The window is handed to the window host, so it opens inside the main window's work area (on its
// own without a host).
#pragma once

#include "ReportLayout.h"
#include "ReportRequest.h"

#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPrinter;
class QScrollArea;

namespace Printing {

class ReportPreview : public QWidget
{
    Q_OBJECT
public:
    // The window's buttons follow the request's window options.
    ReportPreview(std::shared_ptr<const ReportDocument> doc, const ReportRequest& request,
                  QWidget* parent = nullptr);

    int pageCount() const;
    int currentPage() const { return m_page; } // 0-based
    double zoom() const { return m_zoom; }
    const ReportDocument& document() const { return *m_doc; }
    const ReportRequest& request() const { return m_request; } // the request that made it

    void showPage(int page);
    void setZoom(double zoom);
    // Prints every page on the printer given (the Print button asks for one first).
    void printTo(QPrinter& printer);
    // Writes the report as a PDF file (the Export button asks for the name first).
    void exportTo(const QString& path);
    // Shows the next page that holds the text (from the page after the last match, round to the
    // first), with the text marked; false, with a message, when no page holds it.
    bool find(const QString& text);

    // Where the Export button's file chooser opens: the user's documents folder (home without one).
    static QString exportFolder();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* actionForKey(const QKeyEvent* event) const;
    void refresh();
    // PageDown (down) or PageUp: a screen further, or the next or previous page at the page's end.
    void turn(bool down);
    // The top or the bottom of the page shown.
    void showEdge(bool bottom);
    void printClicked();
    void exportClicked();

    std::shared_ptr<const ReportDocument> m_doc;
    ReportRequest m_request;
    int m_page = 0;
    double m_zoom = 1.0;
    QLabel* m_image = nullptr;
    QLabel* m_pageLabel = nullptr;
    QComboBox* m_zoomBox = nullptr;
    QScrollArea* m_scroll = nullptr;
    QAction* m_first = nullptr;
    QAction* m_prev = nullptr;
    QAction* m_next = nullptr;
    QAction* m_last = nullptr;
    QLineEdit* m_search = nullptr;
    QString m_found;     // the text last found
    QList<int> m_marked; // its items on the page shown
};

// Opens a preview window for the document, through the window host.
ReportPreview* showPreview(std::shared_ptr<const ReportDocument> doc, const ReportRequest& request);

} // namespace Printing
