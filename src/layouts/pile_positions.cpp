/*
 * Reads and writes of pile coordinates and angles all pass through slot, which turns a group, axis
 * and index into the address of one 16-bit value, or null when the index lies outside the group.
 * On null, read returns the caller's fallback and write drops the value, so layout code can
 * address piles without checking bounds first. Reset uses the same setters and runs in the
 * constructor, so a new object starts with every pile unplaced.
 */
#include "layouts/pile_positions.h"

#include "layouts/exact_arithmetic.h"

#include <cstddef>

namespace {

template <std::size_t N> std::int16_t* pick(std::array<std::int16_t, N>& values, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < N ? &values[static_cast<std::size_t>(index)]
                                                             : nullptr;
}

} // namespace

int TPilePositions::Capacity(TPileGroup group)
{
    switch (group) {
    case TPileGroup::Stock:
        return kStockGroupPiles;
    case TPileGroup::Foundation:
        return kFoundationPiles;
    case TPileGroup::Tableau:
        return kTableauPiles;
    case TPileGroup::Reserve:
        return kReservePiles;
    }
    // Reached only by a value outside the enum; a capacity of 0 makes loops over such a group do
    // nothing.
    return 0;
}

int TPilePositions::Sentinel(TPileGroup group)
{
    switch (group) {
    case TPileGroup::Stock:
        return kStockSentinel;
    case TPileGroup::Foundation:
        return kFoundationSentinel;
    case TPileGroup::Tableau:
        return kTableauSentinel;
    case TPileGroup::Reserve:
        return kReserveSentinel;
    }
    return kStockSentinel;
}

void TPilePositions::Reset()
{
    for (const TPileGroup group :
        {TPileGroup::Stock, TPileGroup::Foundation, TPileGroup::Tableau, TPileGroup::Reserve}) {
        // Runs to the group's capacity, not the game's pile count, so piles the game does not use
        // also read as unplaced.
        for (int i = 0; i < Capacity(group); ++i) {
            Set(group, i, Sentinel(group), Sentinel(group));
            SetAngle(group, i, 0);
        }
    }
}

std::int16_t* TPilePositions::slot(TPileGroup group, int index, Axis axis)
{
    const auto a = static_cast<std::size_t>(axis);
    switch (group) {
    case TPileGroup::Stock:
        return pick(mStock[a], index);
    case TPileGroup::Foundation:
        return pick(mFoundations[a], index);
    case TPileGroup::Tableau:
        return pick(mTableau[a], index);
    case TPileGroup::Reserve:
        return pick(mReserves[a], index);
    }
    return nullptr;
}

const std::int16_t* TPilePositions::slot(TPileGroup group, int index, Axis axis) const
{
    // The cast lets both overloads share one lookup. It is sound because the other overload only
    // computes an address, and the result goes back as a pointer to const.
    return const_cast<TPilePositions*>(this)->slot(group, index, axis);
}

int TPilePositions::read(TPileGroup group, int index, Axis axis, int fallback) const
{
    const std::int16_t* value = slot(group, index, axis);
    return value ? *value : fallback;
}

void TPilePositions::write(TPileGroup group, int index, Axis axis, long long value)
{
    // Values arrive as long long, so callers can pass wide sums; narrowing to 16 bits happens only
    // here.
    if (std::int16_t* target = slot(group, index, axis))
        *target = fnWrap16(value);
}

int TPilePositions::X(TPileGroup group, int index) const
{
    return read(group, index, kX, Sentinel(group));
}

int TPilePositions::Y(TPileGroup group, int index) const
{
    return read(group, index, kY, Sentinel(group));
}

int TPilePositions::Angle(TPileGroup group, int index) const
{
    return read(group, index, kAngle, 0);
}

void TPilePositions::SetX(TPileGroup group, int index, long long value)
{
    write(group, index, kX, value);
}

void TPilePositions::SetY(TPileGroup group, int index, long long value)
{
    write(group, index, kY, value);
}

void TPilePositions::SetAngle(TPileGroup group, int index, long long value)
{
    write(group, index, kAngle, value);
}

void TPilePositions::Set(TPileGroup group, int index, long long x, long long y)
{
    SetX(group, index, x);
    SetY(group, index, y);
}
