#pragma once

#include <memory>

#include "model/oob/oob_entry.h"

namespace dunmarch {

/// A formation with its subordinate organizations and units.
class Organization final : public OobEntry {
public:
    bool read(std::istream& in) override;
    bool write(std::ostream& out, int depth) const override;

    bool isIndependentFormation() const override;
    bool hasHqUnit() const override { return hqUnit() != nullptr; }
    /// The first HQ unit among the direct children, or null.
    const OobUnit* hqUnit() const;

    void tallyStrength(StrengthTally& tally) const override;
    OobEntry* findById(int wanted) override;
    void collectByText(std::string_view text, std::vector<OobEntry*>& found) override;
    void setNationality(Nationality nation) override;
    int largestId() const override;

    /// Makes the entry the last child, and this its parent.
    OobEntry& addChild(std::unique_ptr<OobEntry> child);
    /// Takes a direct child out and hands it over, without a parent; null when the entry is not one.
    std::unique_ptr<OobEntry> takeChild(const OobEntry& child);

    OobEntryList children;
};

}  // namespace dunmarch
