// The report preview window.
#include "ReportPreview.h"

#include "Dialogs.h"
#include "Msg.h"
#include "ReportError.h"
#include "ReportProgress.h"
#include "ReportRender.h"
#include "WindowHost.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

namespace Printing {

ReportPreview::ReportPreview(std::shared_ptr<const ReportDocument> doc, const ReportRequest& request,
                             QWidget* parent)
    : QWidget(parent), m_doc(std::move(doc)), m_request(request)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(m_doc->title);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::StrongFocus);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("tbPreview"));
    const auto add = [&](const char* name, const QString& text, const QKeySequence& key, auto slot) {
        QAction* a = bar->addAction(text);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // Paging and zoom are always there: a preview of several pages cannot be read without them.
    m_first =
        add("actFirst", QStringLiteral("|<"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { showPage(0); });
    m_prev = add("actPrev", QStringLiteral("<"), QKeySequence(), [this] { showPage(m_page - 1); });
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    bar->addWidget(m_pageLabel);
    m_next = add("actNext", QStringLiteral(">"), QKeySequence(), [this] { showPage(m_page + 1); });
    m_last = add("actLast", QStringLiteral(">|"), QKeySequence(Qt::CTRL | Qt::Key_End),
                 [this] { showPage(pageCount() - 1); });
    bar->addSeparator();
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cboZoom"));
    for (int percent : {50, 75, 100, 125, 150, 200, 300})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    m_zoomBox->setCurrentIndex(2);
    connect(m_zoomBox, &QComboBox::activated, this,
            [this](int i) { setZoom(m_zoomBox->itemData(i).toDouble()); });
    bar->addWidget(m_zoomBox);
    // "+" and "-" alone zoom as well as Ctrl with them: a reader at the preview has no text to type,
    // and the search box keeps its own "+" and "-" (a line edit takes printable keys first).
    QAction* zoomIn =
        add("actZoomIn", QStringLiteral("+"), QKeySequence::ZoomIn, [this] { setZoom(m_zoom * 1.25); });
    zoomIn->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::Key_Plus), QKeySequence(Qt::Key_Equal)});
    QAction* zoomOut =
        add("actZoomOut", QStringLiteral("-"), QKeySequence::ZoomOut, [this] { setZoom(m_zoom / 1.25); });
    zoomOut->setShortcuts({QKeySequence::ZoomOut, QKeySequence(Qt::Key_Minus)});
    bar->addSeparator();
    // Search: Ctrl+F goes to the box, Enter (or F3) shows the next page that holds the text.
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search"));
    m_search->setClearButtonEnabled(true);
    m_search->setMaximumWidth(220);
    QAction* searchBox = bar->addWidget(m_search);
    QAction* search = add("actSearch", QStringLiteral("&Search"), QKeySequence(Qt::Key_F3),
                          [this] { find(m_search->text()); });
    QAction* focusSearch = new QAction(this);
    focusSearch->setShortcut(QKeySequence::Find);
    focusSearch->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(focusSearch, &QAction::triggered, this, [this] {
        m_search->setFocus();
        m_search->selectAll();
    });
    addAction(focusSearch);
    connect(m_search, &QLineEdit::returnPressed, this, [this] { find(m_search->text()); });
    searchBox->setVisible(m_request.windowOptions().searchButton);
    search->setVisible(m_request.windowOptions().searchButton);
    focusSearch->setEnabled(m_request.windowOptions().searchButton);
    bar->addSeparator();
    QAction* print =
        add("actPrint", QStringLiteral("&Print..."), QKeySequence::Print, &ReportPreview::printClicked);
    QAction* exportAct = add("actExport", QStringLiteral("&Export..."), QKeySequence(Qt::CTRL | Qt::Key_E),
                             &ReportPreview::exportClicked);
    print->setVisible(m_request.windowOptions().printButton);
    exportAct->setVisible(m_request.windowOptions().exportButton);
    add("actClose", QStringLiteral("&Close"), QKeySequence(Qt::Key_Escape), [this] {
        if (parentWidget() && parentWidget()->inherits("QMdiSubWindow"))
            parentWidget()->close();
        else
            close();
    });

    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("lblPageImage"));
    m_image->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPage"));
    m_scroll->setWidget(m_image);
    m_scroll->setWidgetResizable(true);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // The page takes no focus of its own: the window keeps the keyboard and reads with it.
    m_scroll->setFocusPolicy(Qt::NoFocus);

    // The reading keys, wherever the focus is in the window: the arrows move over the page, PageDown
    // and PageUp a screen at a time and on to the next or the previous page at its end.
    const auto key = [this](const char* name, const QKeySequence& sequence, auto slot) {
        auto* a = new QAction(this);
        a->setObjectName(QLatin1String(name));
        a->setShortcut(sequence);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, slot);
        addAction(a);
    };
    const auto step = [this](bool down, QAbstractSlider::SliderAction action) {
        (down ? m_scroll->verticalScrollBar() : m_scroll->horizontalScrollBar())->triggerAction(action);
    };
    key("actLineDown", QKeySequence(Qt::Key_Down),
        [step] { step(true, QAbstractSlider::SliderSingleStepAdd); });
    key("actLineUp", QKeySequence(Qt::Key_Up), [step] { step(true, QAbstractSlider::SliderSingleStepSub); });
    key("actRight", QKeySequence(Qt::Key_Right),
        [step] { step(false, QAbstractSlider::SliderSingleStepAdd); });
    key("actLeft", QKeySequence(Qt::Key_Left), [step] { step(false, QAbstractSlider::SliderSingleStepSub); });
    key("actScreenDown", QKeySequence(Qt::Key_PageDown), [this] { turn(true); });
    key("actScreenUp", QKeySequence(Qt::Key_PageUp), [this] { turn(false); });
    key("actTop", QKeySequence(Qt::Key_Home), [this] {
        showPage(0);
        showEdge(false);
    });
    key("actBottom", QKeySequence(Qt::Key_End), [this] {
        showPage(pageCount() - 1);
        showEdge(true);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    layout->addWidget(m_scroll);
    refresh();
}

int ReportPreview::pageCount() const
{
    return static_cast<int>(m_doc->pages.size());
}

void ReportPreview::showPage(int page)
{
    m_page = qBound(0, page, qMax(0, pageCount() - 1));
    m_marked.clear();
    refresh();
}

bool ReportPreview::find(const QString& text)
{
    // The same text again goes on to the next page that holds it.
    const bool again = !m_marked.isEmpty() && text.trimmed().compare(m_found, Qt::CaseInsensitive) == 0;
    const ReportMatch match = findInReport(*m_doc, text, again ? m_page + 1 : m_page);
    if (match.page < 0) {
        if (!text.trimmed().isEmpty())
            Msg::show(QStringLiteral("\"%1\" is not in the report.").arg(text.trimmed()),
                      Msg::Icon::Information, QStringLiteral("Search"));
        return false;
    }
    m_page = match.page;
    m_found = text.trimmed();
    m_marked = match.items;
    refresh();
    return true;
}

void ReportPreview::setZoom(double zoom)
{
    m_zoom = qBound(0.25, zoom, 4.0);
    // The box shows the zoom in force: a step between its entries joins them in its place.
    int i = 0;
    while (i < m_zoomBox->count() && m_zoomBox->itemData(i).toDouble() < m_zoom - 1e-9)
        ++i;
    if (i == m_zoomBox->count() || m_zoomBox->itemData(i).toDouble() > m_zoom + 1e-9)
        m_zoomBox->insertItem(i, QStringLiteral("%1%").arg(qRound(m_zoom * 100)), m_zoom);
    m_zoomBox->setCurrentIndex(i);
    refresh();
}

void ReportPreview::turn(bool down)
{
    QScrollBar* bar = m_scroll->verticalScrollBar();
    if (down ? bar->value() < bar->maximum() : bar->value() > bar->minimum()) {
        bar->triggerAction(down ? QAbstractSlider::SliderPageStepAdd : QAbstractSlider::SliderPageStepSub);
        return;
    }
    const int page = m_page + (down ? 1 : -1);
    if (page < 0 || page >= pageCount())
        return;
    showPage(page);
    showEdge(!down);
}

void ReportPreview::showEdge(bool bottom)
{
    // The page just drawn is laid out in the scroll area once the events queued now are handled.
    QScrollBar* bar = m_scroll->verticalScrollBar();
    bar->setValue(bottom ? bar->maximum() : bar->minimum());
    QMetaObject::invokeMethod(
        bar, [bar, bottom] { bar->setValue(bottom ? bar->maximum() : bar->minimum()); },
        Qt::QueuedConnection);
}

void ReportPreview::refresh()
{
    m_pageLabel->setText(
        QStringLiteral(" Page %1 of %2 ").arg(pageCount() ? m_page + 1 : 0).arg(pageCount()));
    m_first->setEnabled(m_page > 0);
    m_prev->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < pageCount());
    m_last->setEnabled(m_page + 1 < pageCount());
    QImage image = renderPageImage(*m_doc, m_page, m_zoom);
    if (!m_marked.isEmpty() && m_page < pageCount()) {
        // The texts found are marked as with a highlighter.
        QPainter p(&image);
        const double unitsPerMm = 96.0 * m_zoom / 25.4;
        const ReportPage& items = m_doc->pages.at(m_page);
        for (int i : std::as_const(m_marked))
            if (i < items.size()) {
                const QRectF r = items.rect(i);
                p.fillRect(QRectF(r.left() * unitsPerMm, r.top() * unitsPerMm, r.width() * unitsPerMm,
                                  r.height() * unitsPerMm),
                           QColor(255, 230, 0, 90));
            }
    }
    m_image->setPixmap(QPixmap::fromImage(image));
}

void ReportPreview::printTo(QPrinter& printer)
{
    const auto progress = makeProgressDialog(QStringLiteral("Printing"));
    printDocument(*m_doc, printer, 1, progress.get());
}

void ReportPreview::exportTo(const QString& path)
{
    const auto progress = makeProgressDialog(QStringLiteral("Export"));
    writePdf(*m_doc, path, progress.get());
}

void ReportPreview::printClicked()
{
    std::unique_ptr<QPrinter> printer = makePrinter(QString());
    QPrintDialog dialog(printer.get(), this);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    if (Dialogs::exec(dialog) != QDialog::Accepted)
        return;
    try {
        printTo(*printer);
    } catch (const ReportError& e) {
        if (e.number() != ReportError::kCancelled)
            Msg::show(e.description(), Msg::Icon::Critical, QStringLiteral("Print"));
    }
}

QString ReportPreview::exportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() || !QDir(documents).exists() ? QDir::homePath() : documents;
}

void ReportPreview::exportClicked()
{
    // The report's title names the file; a character no file name may hold becomes a dash.
    QString name = m_doc->title.trimmed();
    static const QRegularExpression notInNames(QStringLiteral("[\\\\/:*?\"<>|]"));
    name.replace(notInNames, QStringLiteral("-"));
    if (name.isEmpty())
        name = QStringLiteral("Report");
    QFileDialog dialog(this, QStringLiteral("Export"), exportFolder(), QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("dlgExport"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QDir(exportFolder()).filePath(name + QStringLiteral(".pdf")));
    if (Dialogs::exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    if (path.isEmpty())
        return;
    try {
        exportTo(path);
    } catch (const ReportError& e) {
        if (e.number() != ReportError::kCancelled)
            Msg::show(e.description(), Msg::Icon::Critical, QStringLiteral("Export"));
    }
}

QAction* ReportPreview::actionForKey(const QKeyEvent* event) const
{
    // The key as pressed, and a symbol such as "+" also without the Shift that typed it and the
    // keypad it came from, so "+" is one key whether typed as Shift+= or on the keypad.
    const int key = event->key();
    Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    QList<QKeySequence> keys{QKeySequence(QKeyCombination(mods, Qt::Key(key)))};
    const bool symbol = key > Qt::Key_Space && key < Qt::Key_A;
    if (symbol && (mods & Qt::ShiftModifier))
        keys << QKeySequence(QKeyCombination(mods & ~Qt::ShiftModifier, Qt::Key(key)));
    for (QAction* a : findChildren<QAction*>()) {
        if (!a->isVisible() || !a->isEnabled())
            continue;
        for (const QKeySequence& shortcut : a->shortcuts())
            for (const QKeySequence& k : keys)
                if (!shortcut.isEmpty() && shortcut.matches(k) == QKeySequence::ExactMatch)
                    return a;
    }
    return nullptr;
}

bool ReportPreview::event(QEvent* event)
{
    // The preview's own keys (Ctrl+P prints, Escape closes) win over the main window's menu keys
    // while the preview has the focus: the key comes back as a key press and is handled below.
    if (event->type() == QEvent::ShortcutOverride && actionForKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    if (QAction* a = actionForKey(event)) {
        a->trigger();
        return;
    }
    QWidget::keyPressEvent(event);
}

ReportPreview* showPreview(std::shared_ptr<const ReportDocument> doc, const ReportRequest& request)
{
    auto* w = new ReportPreview(std::move(doc), request);
    if (request.windowState() == 2)
        w->setWindowState(Qt::WindowMaximized);
    WindowHost::showWindow(w);
    w->setFocus();
    return w;
}

} // namespace Printing
