// Numbered lists of entities, and references that remember whom they meant.
#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

namespace standto {

struct Numbered {
    int myNumber = 0;
    std::uint32_t serial = 0; // unlike the number, never given out twice
};

// Finds nothing once its entity is gone, even when a newcomer has taken the number.
template <class Entity>
struct Ref {
    int number = 0; // 0: nobody
    std::uint32_t serial = 0;

    Ref() = default;
    Ref(const Entity& entity) : number(entity.myNumber), serial(entity.serial) {}

    explicit operator bool() const { return number != 0; }
    friend bool operator==(Ref, Ref) = default;
};

// Numbers start at 1 and a removal leaves a gap. An entity never moves in memory, and a loop over the list
// may add and remove entities as it goes.
template <class Entity>
class EntityList {
public:
    class Iterator {
    public:
        using value_type = Entity;
        using difference_type = int;

        Iterator() = default;
        explicit Iterator(const EntityList& list) : list_(&list) { ++*this; }

        Entity& operator*() const { return (*list_)[number_]; }
        bool operator==(std::default_sentinel_t) const { return number_ > list_->highest(); }
        bool operator==(const Iterator&) const = default;

        Iterator& operator++() {
            do ++number_;
            while (number_ <= list_->highest() && !list_->find(number_));
            return *this;
        }

        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }

    private:
        const EntityList* list_ = nullptr;
        int number_ = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    int highest() const { return static_cast<int>(slots_.size()); }
    int nextNumber() const { return highest() + 1; }
    int count() const { return static_cast<int>(std::ranges::distance(begin(), end())); }

    Entity* find(int number) const {
        return number >= 1 && number <= highest() ? slots_[number - 1].get() : nullptr;
    }

    Entity* find(Ref<Entity> ref) const {
        Entity* entity = find(ref.number);
        return entity && entity->serial == ref.serial ? entity : nullptr;
    }

    Entity& operator[](int number) const {
        assert(find(number));
        return *slots_[number - 1];
    }

    Entity& add(int number) {
        assert(number >= 1 && !find(number));
        if (number > highest()) slots_.resize(number);
        Entity& entity = *(slots_[number - 1] = std::make_unique<Entity>());
        entity.myNumber = number;
        entity.serial = ++lastSerial_;
        return entity;
    }

    Entity& add() { return add(nextNumber()); }

    void erase(int number) {
        slots_[number - 1].reset();
        while (!slots_.empty() && !slots_.back()) slots_.pop_back();
    }

private:
    std::vector<std::unique_ptr<Entity>> slots_;
    std::uint32_t lastSerial_ = 0;
};

} // namespace standto
