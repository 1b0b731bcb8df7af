#pragma once
// Holds the block codec's hash table for the whole test program, as start-up does for the program.

#include "FileSrc/BlockCodec.h"

#include <gtest/gtest.h>

#include <memory>

namespace huebox::test {

class HashTableEnvironment : public ::testing::Environment {
public:
    void SetUp() override { lifetime_ = std::make_unique<THashTableLifetime>(); }
    void TearDown() override { lifetime_.reset(); }

private:
    std::unique_ptr<THashTableLifetime> lifetime_;
};

} // namespace huebox::test
