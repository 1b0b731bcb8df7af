#pragma once
// What every object built from a window description offers besides its Qt meta-object properties.
// Controls derive from a QWidget class and TComponent; non-visual components from QObject and
// TComponent. Published properties are Q_PROPERTYs under the names the descriptions use (Caption,
// Align, DefFontName, ...), written in the saved order by the description reader.

#include "platform/forms/Events.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace huebox {

class TStream;
struct TDescValue;

// Extra saved values of a component that are not meta-object properties (binary values such as a
// stored file's bytes, string lists such as a page held in the description).
class TFiler {
public:
    struct Definition {
        std::string name;
        std::function<void(const TDescValue&)> read;
        std::function<TDescValue()> write;
        bool hasData;
    };
    // A binary value: the reader gets a stream holding exactly the saved bytes, positioned at the
    // first; the writer fills an empty stream. Saved only when hasData is true.
    void DefineBinaryProperty(const std::string& name, std::function<void(TStream&)> reader,
                              std::function<void(TStream&)> writer, bool hasData);
    // Any other value kind (a list of strings, ...).
    void DefineProperty(const std::string& name, std::function<void(const TDescValue&)> reader,
                        std::function<TDescValue()> writer, bool hasData);
    const std::vector<Definition>& Definitions() const { return definitions_; }

private:
    std::vector<Definition> definitions_;
};

class TComponent {
public:
    virtual ~TComponent() = default;
    // Extra saved values (see TFiler).
    virtual void DefineProperties(TFiler&) {}
    // Whether a published property is saved by the description writer (its "saved when" rule).
    virtual bool IsPropertyStored(std::string_view /*name*/) const { return true; }
    // Called once every value of the whole description has been applied.
    virtual void Loaded() {}
    // Where child controls of this control go; null means the control itself.
    virtual QWidget* ChildContainer() { return nullptr; }
};

} // namespace huebox
