#include "platform/forms/ClassRegistry.h"

namespace huebox {

TClassRegistry& TClassRegistry::Instance()
{
    static TClassRegistry registry;
    return registry;
}

void TClassRegistry::Register(const std::string& className, Factory factory)
{
    factories_[className] = std::move(factory);
}

QObject* TClassRegistry::Create(const std::string& className, QObject* owner, QWidget* parent) const
{
    const auto it = factories_.find(className);
    return it == factories_.end() ? nullptr : it->second(owner, parent);
}

} // namespace huebox
