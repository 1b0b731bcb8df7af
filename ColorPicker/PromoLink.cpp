/*
 * Rotates the promotional link by the second of the current minute, so each of the four entries
 * holds for about a quarter of a minute. The window shows an entry only when it differs from the
 * one already on show.
 */
#include "ColorPicker/PromoLink.h"

#include "ColorPicker/ColorSelectorForm.h"
#include "platform/controls/URLLabel.h"
#include "platform/core/Clock.h"
#include "texts/MakerTexts.h"

#include <array>

namespace huebox {

namespace {
const std::array<TPromoEntry, 4> kPromoEntries{{
    {"Inspect every pixel with Pixel Loupe ", maker::kProductPage1},
    {"Find the right font fast with Typecase ", maker::kProductPage2},
    {"Tidy your web pages with Tag Sweeper ", maker::kProductPage3},
    {"More fine software from Larkspur Works ", maker::kHomePage},
}};
} // namespace

// Seconds 0 to 15 give the first entry, 16 to 30 the second, 31 to 45 the third, and anything
// later the fourth; for example, second 30 gives the second entry and second 46 the fourth.
const TPromoEntry& PromoEntryForSecond(int second)
{
    if (second < 16)
        return kPromoEntries[0];
    if (second < 31)
        return kPromoEntries[1];
    if (second < 46)
        return kPromoEntries[2];
    return kPromoEntries[3];
}

void TColorSelectorForm::RotatePromoLink()
{
    const TPromoEntry& entry = PromoEntryForSecond(CurrentLocalSecond());
    // The entries live in one static array, so comparing addresses tells whether the entry is
    // already on show; when it is, the labels are left alone.
    if (&entry == promoShown_)
        return;
    promoShown_ = &entry;
    URLlabel1->SetURL(entry.url);
    URLlabel1->SetCaption(entry.caption);
}

} // namespace huebox
