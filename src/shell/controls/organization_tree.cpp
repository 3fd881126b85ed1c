/*
 * Builds a tree widget from an order of battle by walking its organizations recursively. Each
 * organization's item is recorded in a map that leads back to its entry, and that map must lose an
 * item whenever the tree does. Changes to the grouping or to the hidden sides show only after the
 * next fill.
 */
#include "shell/controls/organization_tree.h"

#include "platform/text.h"

namespace dunmarch {

OrganizationTree::OrganizationTree(QString rootTitle, const OobEntryList& entries, QWidget* parent)
    : QTreeWidget(parent), title(std::move(rootTitle)), topEntries(entries) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setIconSize(treeImageSize);
}

void OrganizationTree::loadImages(ImageList firstImages) {
    images = std::move(firstImages);
    appendNationFlags(images);
}

void OrganizationTree::clearEntries() {
    // The map's keys are the items that clear() deletes, so both are emptied together.
    itemEntries.clear();
    clear();
}

void OrganizationTree::fill() {
    clearEntries();
    auto* root = new QTreeWidgetItem(this, {title});
    setItemImage(root, 0);
    if (groupByNation) {
        fillByNation(root);
    } else {
        for (const auto& entry : topEntries) insertEntry(*entry, root);
    }
    root->setExpanded(true);
}

void OrganizationTree::fillByNation(QTreeWidgetItem* root) {
    for (const Nationality nation : allNationalities) {
        // The item is created before it is known whether the nation has any organizations, since
        // insertEntry needs a parent. One that stays childless, perhaps because its side is
        // hidden, is removed again below.
        auto* nationItem = new QTreeWidgetItem(root, {nationalityName(nation)});
        setItemImage(nationItem, flagImageIndex(nation));
        for (const auto& entry : topEntries) {
            if (entry->nationality == nation) insertEntry(*entry, nationItem);
        }
        if (nationItem->childCount() > 0) {
            nationItem->setExpanded(true);
        } else {
            removeItem(nationItem);
        }
    }
}

void OrganizationTree::insertEntry(OobEntry& entry, QTreeWidgetItem* parent) {
    const Organization* organization = entry.asOrganization();
    // Returning here also drops everything below the entry, because children are reached only
    // through the recursion.
    if (organization == nullptr || (isSide(entry.side()) && hideSide[entry.side()])) return;

    auto* item = new QTreeWidgetItem(parent, {toQString(entry.name)});
    itemEntries.emplace(item, &entry);
    setItemImage(item, imageIndexFor(entry));
    for (const auto& child : organization->children) insertEntry(*child, item);
}

int OrganizationTree::imageIndexFor(const OobEntry& entry) const {
    // A flag appears only where it tells something new: on a child whose nationality differs from
    // its parent's, or on a top-level entry when no nation item above it carries the flag. The
    // others show their echelon.
    const bool showsFlag = entry.parent != nullptr ? entry.nationality != entry.parent->nationality : !groupByNation;
    return showsFlag ? flagImageIndex(entry.nationality) : echelonImageIndex(entry.echelon);
}

void OrganizationTree::setItemImage(QTreeWidgetItem* item, int imageIndex) {
    if (imageIndex >= 0 && imageIndex < std::ssize(images)) item->setIcon(0, images[imageIndex]);
}

OobEntry* OrganizationTree::entryOf(const QTreeWidgetItem* item) const {
    const auto found = itemEntries.find(item);
    return found != itemEntries.end() ? found->second : nullptr;
}

void OrganizationTree::removeItem(QTreeWidgetItem* item) {
    // Must come before the delete, which destroys the children that forget still has to visit.
    forget(item);
    delete item;
}

void OrganizationTree::forget(const QTreeWidgetItem* item) {
    itemEntries.erase(item);
    for (int i = 0; i < item->childCount(); ++i) forget(item->child(i));
}

}  // namespace dunmarch
