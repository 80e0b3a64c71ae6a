#pragma once
// Names the rows of a parameter table "row0", "row1", ...: rows of plain structs would otherwise
// be named after their raw bytes.
#include <gtest/gtest.h>

#include <string>

struct RowName {
    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        return "row" + std::to_string(info.index);
    }
};
