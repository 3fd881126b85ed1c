#pragma once

#include <algorithm>
#include <iterator>
#include <list>
#include <utility>

namespace dunmarch {

/// The list of the battle's records. A record keeps its address for as long as it is listed.
///
/// Players and messages name a record by its position: 1 is the first record, and 0 stands for the last.
template <class T>
class SList : public std::list<T> {
public:
    using std::list<T>::list;

    T& append(T element) { return this->emplace_back(std::move(element)); }
    T& prepend(T element) { return this->emplace_front(std::move(element)); }
    void appendAll(const SList& other) { this->insert(this->end(), other.begin(), other.end()); }

    int count() const { return static_cast<int>(this->size()); }
    bool contains(const T& value) const { return std::find(this->begin(), this->end(), value) != this->end(); }

    /// Null when there is no such position.
    T* atPosition(int position) { return find(*this, position); }
    const T* atPosition(int position) const { return find(*this, position); }

    /// The position of this very record (not of an equal one); 0 when it is not in the list.
    int positionOf(const T& record) const {
        const auto found = locate(record);
        return found == this->end() ? 0 : static_cast<int>(std::distance(this->begin(), found)) + 1;
    }

    /// The iterator to this very record, or `end()`.
    typename std::list<T>::const_iterator locate(const T& record) const {
        return std::find_if(this->begin(), this->end(), [&](const T& element) { return &element == &record; });
    }

    /// Takes this very record out of the list and destroys it.
    void unlink(const T& record) {
        if (const auto found = locate(record); found != this->end()) this->erase(found);
    }

private:
    template <class List>
    static auto* find(List& list, int position) {
        if (list.empty() || position < 0 || position > list.count()) return decltype(&list.back()){};
        return position == 0 ? &list.back() : &*std::next(list.begin(), position - 1);
    }
};

}  // namespace dunmarch
