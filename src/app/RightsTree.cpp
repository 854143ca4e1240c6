#include "RightsTree.h"

QString RightsTree::cleanCaption(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c != u'&') {
            out += c;
            continue;
        }
        if (i + 1 < caption.size() && caption.at(i + 1) == u'&') {
            out += u'&';
            ++i;
            continue;
        }
        if (i > 0 && i + 1 < caption.size() && caption.at(i - 1) == u' ' && caption.at(i + 1) == u' ')
            out += c;
    }
    return out;
}

void RightsTree::build(const QList<MenuItem>& menus, const QList<OtherControl>& others)
{
    m_nodes.clear();
    m_nodes << Node{kRootKey, kRootText, kRootText, -1, -1, false};
    int lastAtLevel[6] = {-1, -1, -1, -1, -1, -1};
    QString topText;
    for (const MenuItem& m : menus) {
        if (m.name.isEmpty())
            continue;
        const QChar last = m.name.back();
        if (last < u'0' || last > u'5')
            continue;
        const int level = last.digitValue();
        const QString text = cleanCaption(m.caption);
        Node n;
        n.key = m.name;
        n.text = text;
        n.level = level;
        if (level == 0) {
            n.parent = 0;
            n.tag = m.name;
            topText = text;
        } else {
            // A level without a node above it (a malformed menu) hangs under the root.
            n.parent = lastAtLevel[level - 1] >= 0 ? lastAtLevel[level - 1] : 0;
            n.tag = topText;
        }
        m_nodes << n;
        lastAtLevel[level] = static_cast<int>(m_nodes.size()) - 1;
    }
    for (const OtherControl& o : others)
        m_nodes << Node{o.name, o.tag, o.tag, 0, -1, false};
}

int RightsTree::indexOf(const QString& key) const
{
    for (int i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes.at(i).key == key)
            return i;
    }
    return -1;
}

bool RightsTree::isChecked(const QString& key) const
{
    const int i = indexOf(key);
    return i >= 0 && m_nodes.at(i).checked;
}

QList<int> RightsTree::children(int index) const
{
    QList<int> out;
    for (int i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes.at(i).parent == index)
            out << i;
    }
    return out;
}

void RightsTree::checkKeys(const QStringList& keys)
{
    for (Node& n : m_nodes) {
        if (keys.contains(n.key.trimmed()))
            n.checked = true;
    }
}

void RightsTree::setChecked(int index, bool checked)
{
    if (index < 0 || index >= m_nodes.size())
        return;
    m_nodes[index].checked = checked;
    const Node n = m_nodes.at(index);
    const bool isRoot = index == 0;

    // A top-level menu carries its whole branch: every node tagged with its text.
    for (Node& other : m_nodes) {
        if (other.tag == n.text)
            other.checked = checked;
    }
    if (!isRoot) {
        for (int p = n.parent; p >= 0; p = m_nodes.at(p).parent)
            m_nodes[p].checked = true;
    }
    const QList<int> kids = children(index);
    const bool fewChildren = !kids.isEmpty() && kids.size() <= 5;
    if (!isRoot && fewChildren) {
        for (int k : kids)
            m_nodes[k].checked = true;
    }
    if (n.text == m_nodes.at(0).text) {
        const bool all = m_nodes.at(0).checked;
        for (Node& other : m_nodes)
            other.checked = all;
    } else if (!checked && fewChildren) {
        for (int k : kids)
            m_nodes[k].checked = false;
    }
}

QStringList RightsTree::checkedKeys() const
{
    QStringList out;
    for (const Node& n : m_nodes) {
        if (n.checked)
            out << n.key.trimmed();
    }
    return out;
}
