#pragma once

#include <QTreeWidget>
#include <unordered_map>

#include "model/oob/order_of_battle.h"
#include "shell/document/organization_images.h"

namespace dunmarch {

/// The organizations of an order of battle, without their units, under one root item.
///
/// Items point into the order of battle: `fill` again, or `clearEntries`, when that is read anew.
class OrganizationTree : public QTreeWidget {
public:
    OrganizationTree(QString rootTitle, const OobEntryList& entries, QWidget* parent = nullptr);

    /// The tree's images become these, followed by the flags of the nations.
    void loadImages(ImageList firstImages = starAndEchelonImages());
    void fill();
    void clearEntries();

    QTreeWidgetItem* rootItem() const { return topLevelItem(0); }
    /// Null for the root and for a nation's item.
    OobEntry* entryOf(const QTreeWidgetItem* item) const;
    OobEntry* selectedEntry() const { return entryOf(currentItem()); }
    /// Deletes the item and all below it.
    void removeItem(QTreeWidgetItem* item);
    /// Does nothing when there is no such image.
    void setItemImage(QTreeWidgetItem* item, int imageIndex);

    /// Puts the top-level organizations under one item for each nation.
    bool groupByNation = false;
    /// Leaves out that side's organizations and all that they hold.
    PerSide<bool> hideSide{};

protected:
    /// Negative for no image.
    virtual int imageIndexFor(const OobEntry& entry) const;

private:
    void fillByNation(QTreeWidgetItem* root);
    void insertEntry(OobEntry& entry, QTreeWidgetItem* parent);
    void forget(const QTreeWidgetItem* item);

    QString title;
    const OobEntryList& topEntries;
    ImageList images;
    std::unordered_map<const QTreeWidgetItem*, OobEntry*> itemEntries;
};

}  // namespace dunmarch
