#include "CodecTestSupport.h"

static testing::Environment* const hashTableEnvironment = testing::AddGlobalTestEnvironment(new HashTableEnvironment);
