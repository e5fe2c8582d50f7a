/*
 * Draws from one generator, seeded at first use; a negative `n` gives 0.
 */
#include "platform/random.h"

#include <algorithm>
#include <random>

int random_below(int n) {
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution(0, std::max(n, 0))(generator);
}
