#pragma once
// The promotional line of the main window, chosen by the second of the current time.

#include <string>

namespace huebox {

struct TPromoEntry {
    const char* caption; // ends with a blank
    const char* url;
};

// The entry for a second 0..59: bands of 16, 15, 15 and 14 seconds.
const TPromoEntry& PromoEntryForSecond(int second);

} // namespace huebox
