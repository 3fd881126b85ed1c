#pragma once

#include <vector>

#include "platform/dialog.h"

namespace dunmarch {

/// A list box whose lines each stand for a record.
template <class Record>
class RecordList : public ListBox {
public:
    void addRecord(Record record, std::string_view text) {
        auto* line = new QListWidgetItem(toQString(text));
        line->setData(Qt::UserRole, static_cast<int>(records.size()));
        records.push_back(std::move(record));
        addItem(line);
    }

    void removeRecords() {
        removeLines();
        records.clear();
    }

    /// Null when no line is selected.
    const Record* selectedRecord() const {
        const QListWidgetItem* line = item(selectedRow());
        return line != nullptr ? &records[line->data(Qt::UserRole).toInt()] : nullptr;
    }

    void onRecordSelected(CallbackWith<const Record&> listener) { onSelected(withSelection(std::move(listener))); }
    void onRecordDoubleClicked(CallbackWith<const Record&> listener) {
        onDoubleClicked(withSelection(std::move(listener)));
    }

private:
    Callback withSelection(CallbackWith<const Record&> listener) {
        return [this, listener = std::move(listener)] {
            // A copy, since the listener may fill the list anew.
            if (const Record* record = selectedRecord()) listener(Record(*record));
        };
    }

    std::vector<Record> records;
};

enum class LineOrder { AsAdded, Alphabetical };

/// Adds a list, under its heading when it has one.
template <class Record>
RecordList<Record>* addRecordList(Controls place, const char* name, std::string_view heading,
                                  LineOrder order = LineOrder::AsAdded, QSize size = {620, 180}) {
    if (!heading.empty()) place.label(heading);
    auto* list = place.add(name, new RecordList<Record>);
    list->setMinimumSize(size);
    list->setSortingEnabled(order == LineOrder::Alphabetical);
    return list;
}

/// A dialog that lies aside, so that the map can be watched while its list is browsed.
class BrowsingDialog : public Dialog {
public:
    using Dialog::Dialog;

protected:
    void onInitDialog() override { positionAtThreeQuarters(); }
};

}  // namespace dunmarch
