#include "platform/drawing/FontFamilies.h"

#include <QHash>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace huebox {
namespace {

// The family fontconfig matches to `named` (after its aliases); the empty string when it has none.
QString Resolve(const QString& named)
{
    const QByteArray name = named.toUtf8();
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), &FcPatternDestroy);
    if (!pattern || !FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData())))
        return QString();
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, pattern.get(), &result), &FcPatternDestroy);
    FcChar8* family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch || !family)
        return QString();
    return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

} // namespace

QStringList ResolvedFontFamilies(const QStringList& named)
{
    static QHash<QString, QString> resolved;
    const auto resolve = [](const QString& name) {
        auto it = resolved.constFind(name);
        if (it == resolved.cend())
            it = resolved.insert(name, Resolve(name));
        return *it;
    };
    // Qt takes the first family it has, and only when it has none, the fallbacks of the first one.
    for (const QString& name : named)
        if (resolve(name).compare(name, Qt::CaseInsensitive) == 0)
            return named;
    if (named.isEmpty())
        return named;
    const QString first = resolve(named.first());
    if (first.isEmpty())
        return named;
    QStringList families{first};
    families.append(named);
    return families;
}

} // namespace huebox
