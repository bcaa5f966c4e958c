/*
 * Describes a single edit of an inspector row as a pair of functions, one acting on the wired
 * store and one making the same change directly on a plain object. A mapping test applies both and
 * compares the objects. The factory functions cover the usual kinds of row, and three of them also
 * check what the row shows after the edit.
 */
#pragma once

#include "Support/WiredStore.h"

#include <gmock/gmock.h>

namespace zq::test {

/// Does something to one parameter and says what that must do to the object, for tables that cover every row.
template <class ID, class Object>
struct Edit {
    using Store = WiredStore<ID>;

    ID id;
    // Both functions hold their values by copy, so an edit can sit in a table and run later.
    std::function<void(const Store&)> perform;
    std::function<void(Object&)> expected;

    template <class Value, class Member>
    static Edit set(ID id, Value value, Member member, auto result) {
        return {id, [=](const Store& store) { store.set(id, value); },
                [=](Object& object) { object.*member = result; }};
    }

    template <class Member>
    static Edit pick(ID id, const char* label, Member member, auto result) {
        const auto perform = [=](const Store& store) {
            store.pick(id, label);
            // The row has to show the chosen label again, which checks the way back from the
            // stored value to the menu.
            EXPECT_EQ(store[id].labelsOfSelectedMenuItem().label, label);
        };
        return {id, perform, [=](Object& object) { object.*member = result; }};
    }

    /// Sets 20 and steps by 3.
    template <class Member>
    static Edit number(ID id, Member member, const std::string& unit = "") {
        const auto perform = [=](const Store& store) {
            store.set(id, Number(20));
            store.step(id, Number(3));
            EXPECT_EQ(store[id].stringValue(), "23");
            EXPECT_EQ(store[id].unit.label, unit);
        };
        // 23 needs both actions to arrive: the set alone would leave 20.
        return {id, perform, [=](Object& object) { object.*member = 23; }};
    }

    /// Sets 3 bars and 2 beats, and steps by one beat.
    template <class Member>
    static Edit clock(ID id, Member member, Int result) {
        const auto perform = [=](const Store& store) {
            store.set(id, SegmentedValue(3, 2, 0, 0, 0));
            store.step(id, ClockParameterChangeValue{1, 1});
            // Part 1 is the beat, so the step leads from 3 2 to 3 3. As a position that is 2 bars
            // and 2 beats from the start, 10 beats; as a length it is 15, hence the result passed
            // in. Later parts are not compared, since they count from one in positions and from
            // zero in lengths.
            EXPECT_EQ(std::pair(store[id].clockValue()[0], store[id].clockValue()[1]), std::pair(Int{3}, Int{3}));
        };
        return {id, perform, [=](Object& object) { object.*member = result; }};
    }
};

} // namespace zq::test
