/*
 * Registers HashTableEnvironment as a global gtest environment for the codec tests.
 */
#include "tests/support/HashTableEnvironment.h"

static testing::Environment* const hashTableEnvironment = testing::AddGlobalTestEnvironment(new huebox::test::HashTableEnvironment);
