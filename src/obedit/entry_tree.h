#pragma once

#include <QTreeWidget>

#include "model/oob/order_of_battle.h"

namespace dunmarch {

/// Shows an order of battle under one root item. Whoever changes the document tells the tree, which mirrors it.
class EntryTree : public QTreeWidget {
public:
    using Item = QTreeWidgetItem;

    EntryTree();

    Item* root() const { return topLevelItem(0); }
    /// Null when nothing is selected.
    Item* selectedItem() const { return selectedItems().value(0); }
    /// Null for the root and for null.
    static OobEntry* entryOf(const Item* item);

    /// Shows the document with its top level opened, and selects the root.
    void buildTree(const OrderOfBattle& document);
    /// For an entry that has become the last child of `parent`'s.
    void appendEntry(Item& parent, OobEntry& entry);
    /// For an entry that has left the document.
    void removeItem(Item& item);
    /// For an entry that has another place among its siblings. It ends selected and closed.
    void moveItem(Item& item, int place);
    /// For an entry that was edited: renews its label and those above it, its image and those below it.
    void updateItem(Item& item);
    /// Renews the labels of the item and of all below it.
    void relabelEntries(Item& item);

    bool hasSearch() const { return findCursor != nullptr; }
    /// The search will start at the top.
    void startSearch(const QString& pattern);
    /// Selects the next entry whose name or component holds the pattern. After a false result it starts again.
    bool findNextEntry();

private:
    Item* makeItem(OobEntry& entry) const;
    void setItemImage(Item& item) const;
    void reimageSubtree(Item& item) const;
    void releaseFindCursor(const Item& leaving);

    std::vector<QIcon> imageList;
    /// Where the search goes on; null before the first one.
    Item* findCursor = nullptr;
    QString findPattern;
};

}  // namespace dunmarch
