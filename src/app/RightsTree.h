// The rights editor's tree as plain data: one node per menu of the section's window, built from
// the menus in their order by the depth digit that ends each name, with the ticking rules of the
// editor. No widget: the form mirrors the nodes into its tree view.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class RightsTree
{
public:
    // A menu of the window in menu order: its objectName and caption ("&Main").
    struct MenuItem
    {
        QString name;
        QString caption;
    };
    // A control other than a menu whose name ends in X: its name and Tag.
    struct OtherControl
    {
        QString name;
        QString tag;
    };

    struct Node
    {
        QString key;
        QString text;
        QString tag;
        int parent = -1; // index of the parent; -1 for the root
        int level = -1;  // menu depth 0 to 5; -1 root and other controls
        bool checked = false;
    };

    static constexpr QLatin1StringView kRootKey = QLatin1StringView("M");
    static constexpr QLatin1StringView kRootText = QLatin1StringView("MainMenu");

    // The caption without its access-key marks: every "&" goes except the middle of " & " (and
    // "&&", which stands for one "&").
    static QString cleanCaption(const QString& caption);

    RightsTree() = default;

    // Builds the tree: the root, then each menu whose name ends in 0 to 5 under the most recently
    // added node of the level one lower (0 under the root), then the other controls under the
    // root. Names ending otherwise are skipped.
    void build(const QList<MenuItem>& menus, const QList<OtherControl>& others = {});
    void clear() { m_nodes.clear(); }

    const QList<Node>& nodes() const { return m_nodes; }
    int indexOf(const QString& key) const;
    bool isChecked(const QString& key) const;
    QList<int> children(int index) const;

    // Ticks each node whose key equals one of the names (the stored rights of a user).
    void checkKeys(const QStringList& keys);

    // The operator ticks or unticks a node: sets it and carries the change as the editor does.
    void setChecked(int index, bool checked);
    void setChecked(const QString& key, bool checked) { setChecked(indexOf(key), checked); }

    // Keys of the ticked nodes in the tree's order, root first.
    QStringList checkedKeys() const;

private:
    QList<Node> m_nodes;
};
