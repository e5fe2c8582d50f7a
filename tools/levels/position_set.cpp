/*
 * Numbers positions and finds them again through an open-addressing table that holds the numbers
 * instead of the positions. `insert` makes room first, then lets `slot_of` find either the
 * position's slot or the vacant one where it belongs.
 */
#include "tools/levels/position_set.h"

#include <algorithm>

namespace levels {
namespace {

constexpr std::uint32_t vacant = std::numeric_limits<std::uint32_t>::max();
constexpr std::size_t fewest_slots = 256;  // a power of two, as every later size is

std::uint32_t hash(const Position& position) {
    constexpr std::uint64_t golden_ratio = 0x9e3779b97f4a7c15;
    std::uint64_t mixed =
        (std::uint64_t{position.player.bit} * most_rows + position.player.row) * golden_ratio;
    for (const Row row : position.blocks) mixed = (mixed ^ row) * golden_ratio;
    return static_cast<std::uint32_t>(mixed >> 32);  // a product is best mixed at its top
}

}  // namespace

std::pair<std::size_t, bool> PositionSet::insert(const Position& position) {
    // Also true while the table has no slots, so the first insert creates it. Growing must come
    // before `slot_of`, which needs a vacant slot to stop at and returns a reference into
    // `slots_`.
    if (2 * size() >= slots_.size()) grow();
    std::uint32_t& slot = slot_of(position);
    if (slot != vacant) return {slot, false};

    if (size() == limit_) throw TooLarge("gave up after " + std::to_string(limit_) + " positions");
    slot = static_cast<std::uint32_t>(size());
    positions_.push_back(position);
    return {slot, true};
}

std::uint32_t& PositionSet::slot_of(const Position& position) {
    for (std::size_t probe = hash(position);; ++probe) {
        std::uint32_t& slot = slots_[probe & (slots_.size() - 1)];
        if (slot == vacant || positions_[slot] == position) return slot;
    }
}

void PositionSet::grow() {
    slots_.assign(std::max(fewest_slots, 2 * slots_.size()), vacant);
    // The numbers stay as they are; only their slots are worked out anew for the larger mask.
    for (std::uint32_t number = 0; number < size(); ++number) slot_of(positions_[number]) = number;
}

}  // namespace levels
