/*
 * Mirrors an order of battle as tree items and searches them. buildTree makes an item for each
 * entry through makeItem; later the smaller methods follow single changes, which the caller has
 * already made in the document. Items refer to the entries themselves rather than to copies. A
 * change can reach beyond its own item: strength totals stand in the labels above it, and images
 * below it depend on its nation. The search cursor points at an item, so removing or rebuilding
 * items also resets it.
 */
#include "obedit/entry_tree.h"

#include <QHeaderView>
#include <QTreeWidgetItemIterator>

#include "obedit/entry_label.h"
#include "platform/text.h"
#include "platform/wait_cursor.h"
#include "shell/document/organization_images.h"

namespace dunmarch {
namespace {

struct EntryItem : QTreeWidgetItem {
    explicit EntryItem(OobEntry& shown) : entry(shown) {}
    OobEntry& entry;
};

void relabelItem(QTreeWidgetItem& item) {
    // The root is a plain item without an entry, so its fixed text stays.
    if (const OobEntry* entry = EntryTree::entryOf(&item)) item.setText(0, toQString(entryLabel(*entry)));
}

void relabelUpFrom(QTreeWidgetItem* item) {
    for (; item != nullptr; item = item->parent()) relabelItem(*item);
}

bool matches(const OobEntry& entry, const QString& pattern) {
    // The comparison heeds case, and an empty pattern matches every entry.
    return toQString(entry.name).contains(pattern) ||
           (entry.isUnit() && toQString(entry.asUnit()->component).contains(pattern));
}

}  // namespace

EntryTree::EntryTree() {
    // The order counts: buildTree takes the first image for the root, and setItemImage finds the
    // others by index.
    ImageList images = starAndEchelonImages();
    appendNationFlags(images);
    for (const QPixmap& image : images) {
        QIcon& icon = imageList.emplace_back(image);
        // Giving the same picture for the selected state keeps the style from tinting it.
        icon.addPixmap(image, QIcon::Selected);
    }

    setObjectName("tree");
    setIconSize(treeImageSize);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setHeaderHidden(true);
    // Long labels are scrolled to, not cut short.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setResizeContentsPrecision(100);
    buildTree({});
}

OobEntry* EntryTree::entryOf(const Item* item) {
    const auto* entryItem = dynamic_cast<const EntryItem*>(item);
    return entryItem != nullptr ? &entryItem->entry : nullptr;
}

void EntryTree::buildTree(const OrderOfBattle& document) {
    const WaitCursor waitCursor;
    clear();

    auto* top = new Item({"Order Of Battle"});
    QFont bold = font();
    bold.setBold(true);
    top->setFont(0, bold);
    top->setIcon(0, imageList.front());
    for (const auto& entry : document.entries) top->addChild(makeItem(*entry));
    addTopLevelItem(top);

    // Items can be opened only once they belong to a tree, so this follows addTopLevelItem.
    for (int place = 0; place < top->childCount(); ++place) top->child(place)->setExpanded(true);
    top->setExpanded(true);
    setCurrentItem(top);
    // The old cursor's item went with the clearing, so a search under way starts again at the new
    // root.
    if (hasSearch()) findCursor = top;
}

void EntryTree::appendEntry(Item& parent, OobEntry& entry) {
    parent.addChild(makeItem(entry));
    relabelUpFrom(&parent);
    parent.setExpanded(true);
}

void EntryTree::removeItem(Item& item) {
    Item* parent = item.parent();
    // For a first child the index is -1, for which Qt returns null; the selection is then left to
    // Qt.
    Item* previous = parent->child(parent->indexOfChild(&item) - 1);
    releaseFindCursor(item);
    delete parent->takeChild(parent->indexOfChild(&item));
    relabelUpFrom(parent);
    if (previous != nullptr) setCurrentItem(previous);
}

void EntryTree::moveItem(Item& item, int place) {
    Item* parent = item.parent();
    releaseFindCursor(item);
    // The place counts after the item has been taken out: of A, B, C, moving A to 1 gives B, A, C.
    parent->insertChild(place, parent->takeChild(parent->indexOfChild(&item)));
    setCurrentItem(&item);
}

void EntryTree::updateItem(Item& item) {
    relabelUpFrom(&item);
    reimageSubtree(item);
}

void EntryTree::relabelEntries(Item& item) {
    relabelItem(item);
    for (int place = 0; place < item.childCount(); ++place) relabelEntries(*item.child(place));
}

void EntryTree::startSearch(const QString& pattern) {
    findPattern = pattern;
    findCursor = root();
}

bool EntryTree::findNextEntry() {
    // Steps before it looks, so the last find is skipped and the root, which has no entry, is not
    // tested. startSearch must have set the cursor.
    for (QTreeWidgetItemIterator walk(findCursor); *++walk != nullptr;) {
        if (!matches(*entryOf(*walk), findPattern)) continue;
        findCursor = *walk;
        setCurrentItem(findCursor);
        scrollToItem(findCursor);
        return true;
    }
    findCursor = root();
    return false;
}

EntryTree::Item* EntryTree::makeItem(OobEntry& entry) const {
    auto* item = new EntryItem(entry);
    relabelItem(*item);
    setItemImage(*item);
    if (const Organization* organization = entry.asOrganization()) {
        for (const auto& child : organization->children) item->addChild(makeItem(*child));
    }
    return item;
}

void EntryTree::setItemImage(Item& item) const {
    const OobEntry& entry = *entryOf(&item);
    // Under a parent of the same nation an item shows its echelon; at the top level, or where the
    // nation changes, it shows the flag.
    const bool sharesNation = entry.parent != nullptr && entry.parent->nationality == entry.nationality;
    item.setIcon(0, imageList.at(sharesNation ? echelonImageIndex(entry.echelon) : flagImageIndex(entry.nationality)));
}

void EntryTree::reimageSubtree(Item& item) const {
    setItemImage(item);
    for (int place = 0; place < item.childCount(); ++place) reimageSubtree(*item.child(place));
}

void EntryTree::releaseFindCursor(const Item& leaving) {
    // The cursor may sit deep inside the leaving branch, so the items above it are checked as
    // well.
    for (const Item* item = findCursor; item != nullptr; item = item->parent()) {
        if (item == &leaving) findCursor = root();
    }
}

}  // namespace dunmarch
