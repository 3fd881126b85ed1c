#pragma once

#include "model/oob/order_of_battle.h"

// What the editor does to a whole order of battle and the game never needs.

namespace dunmarch {

/// True when the stream is still good.
bool writeOrderOfBattle(const OrderOfBattle& document, std::ostream& out);
/// The outline: one name a line, with a tab for each level.
void printOrderOfBattle(const OrderOfBattle& document, std::ostream& out);

/// In tree order.
std::vector<OobUnit*> allUnits(OrderOfBattle& document);
/// The list that holds the children of `parent`; for null, the top level.
OobEntryList& entriesUnder(OrderOfBattle& document, Organization* parent);
int takeNextId(OrderOfBattle& document);

enum class CloneIds { Keep, ReplaceThoseInUse };

/// A deep copy that has no parent. The document's next id ends above every id of the copy.
std::unique_ptr<OobEntry> cloneEntry(OrderOfBattle& document, const OobEntry& entry, CloneIds ids);
/// A deep copy whose ids are not in use in the document. An entry that was cut out gets its own ids back.
std::unique_ptr<OobEntry> pasteClone(OrderOfBattle& document, const OobEntry& entry);

/// Makes all ids different and less than the next id. True when that changed anything.
bool fixIndexing(OrderOfBattle& document);

void renameComponent(OrderOfBattle& document, Nationality nation, const HeapString& oldName, const HeapString& newName);

}  // namespace dunmarch
