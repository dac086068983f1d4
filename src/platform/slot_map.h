// Storage that gives out handles. An item keeps its address for as long as it lives.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/handle.h"

namespace standto {

template <class Item>
class SlotMap {
public:
    Handle insert(Item item) {
        if (vacant_.empty()) {
            vacant_.push_back(static_cast<std::uint32_t>(slots_.size()));
            slots_.emplace_back();
        }
        const Handle handle{vacant_.back(), nextGeneration()};
        vacant_.pop_back();
        slots_[handle.slot].generation = handle.generation;
        slots_[handle.slot].item = std::make_unique<Item>(std::move(item));
        return handle;
    }

    Item* find(Handle handle) {
        if (handle.slot >= slots_.size()) return nullptr;
        Slot& slot = slots_[handle.slot];
        return slot.generation == handle.generation ? slot.item.get() : nullptr;
    }

    void erase(Handle handle) {
        if (!find(handle)) return;
        slots_[handle.slot].item.reset();
        vacant_.push_back(handle.slot);
    }

    // Generations go on counting, so a handle from before finds nothing afterwards.
    void clear() {
        slots_.clear();
        vacant_.clear();
    }

    int size() const { return static_cast<int>(slots_.size() - vacant_.size()); }

private:
    struct Slot {
        std::uint32_t generation = 0;
        std::unique_ptr<Item> item; // so that a battle gives back what it took at its height
    };

    std::uint32_t nextGeneration() {
        if (++generation_ == 0) ++generation_;
        return generation_;
    }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> vacant_;
    std::uint32_t generation_ = 0;
};

} // namespace standto
