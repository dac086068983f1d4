// Short-lived display objects. Most remove themselves; the list is for cutting the rest short.
#pragma once

#include <vector>

#include "platform/display.h"

namespace standto {

class EffectList {
public:
    Object add(Object piece) {
        if (pieces_.size() == pieces_.capacity()) {
            std::erase_if(pieces_, [](Object old) { return !old.exists(); });
            pieces_.reserve(2 * pieces_.size());
        }
        return pieces_.emplace_back(piece);
    }

    void removeAll() {
        for (Object piece : pieces_) piece.remove();
        pieces_.clear();
    }

private:
    std::vector<Object> pieces_;
};

} // namespace standto
