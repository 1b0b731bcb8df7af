#pragma once
// The families Qt is given for a family the window's look names. Where the named family is not
// installed, Qt searches its fallbacks for it afresh in every font it sets up; fontconfig resolves
// the name once here, and Qt gets the resolved family first and the named one after it: the same
// face, found at once. Where the named family is installed it is the one fontconfig resolves to,
// and it alone is given.

#include <QStringList>

namespace huebox {

// `named`: the families in order of preference, as a look lists them.
QStringList ResolvedFontFamilies(const QStringList& named);

} // namespace huebox
