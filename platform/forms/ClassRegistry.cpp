/*
 * Keeps the single map from description class names to factories and binding names. Register
 * replaces an existing name; Create and Find give null for unregistered names.
 */
#include "platform/forms/ClassRegistry.h"

namespace huebox {

TClassRegistry& TClassRegistry::Instance()
{
    static TClassRegistry registry;
    return registry;
}

void TClassRegistry::Register(const std::string& className, Entry entry)
{
    factories_[className] = std::move(entry);
}

QObject* TClassRegistry::Create(const std::string& className, QObject* owner, QWidget* parent) const
{
    const Entry* entry = Find(className);
    return entry ? entry->factory(owner, parent) : nullptr;
}

const TClassRegistry::Entry* TClassRegistry::Find(const std::string& className) const
{
    const auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : &it->second;
}

} // namespace huebox
